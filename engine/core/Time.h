#pragma once
// The game's clocks: scaled, unscaled and the fixed physics step.
namespace engine {

namespace detail {
// Delays arrive as floats (0.1f is not 0.1); a microsecond of slack keeps timings frame-exact.
inline constexpr double kTimeEpsilon = 1e-6;
}  // namespace detail

struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);  // guarded: (0.0001, 1]
  static float fixedUnscaledDeltaTime();
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);  // guarded: [0, 100]
  static float time();
  static double timeAsDouble();
  static float fixedTime();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static float timeSinceLevelLoad();
  static int frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
