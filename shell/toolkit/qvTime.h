#pragma once
// The toolkit's front to the engine clock: slow motion together with the physics step, and
// deltas that follow or ignore the slow motion.
namespace engine {
class Animator;
}

namespace com::tarvel::games {

class qvTime {
 public:
  static bool UseUnscaledTime;

  static float timeScale();
  static void SetTimeScale(float scale);
  static float deltaTime();
  static float smoothDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float time();

  // Time scale and physics step change together; nothing is stacked.
  static void SetMotionTimeScale(float newScale);
  static void ResetMotionTimeScale();
  // Fraction of the current (or, in a transition, the next) state's normalised time.
  static float GetNormalizedTime(engine::Animator& animator, int layer, int digits);

 private:
  static bool UnscaledMode();
};

}  // namespace com::tarvel::games
