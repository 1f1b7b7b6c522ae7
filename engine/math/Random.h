#pragma once
// The game's random numbers: xorshift128 with a fixed seeding rule, so a seed replays a run.
// Never std:: distributions (their output differs between standard libraries).
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The run's generator: the current engine's state, seeded from its configuration.
class Random {
 public:
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  };

  // s0 = seed, s(i+1) = 1812433253·s(i) + 1.
  static void SetSeed(uint32_t seed);
  static void InitState(int seed) { SetSeed(static_cast<uint32_t>(seed)); }
  static State GetState();
  static void SetState(const State& state);

  static uint32_t Next();
  // (Next() & 0x7FFFFF) / 8388607: both 0 and 1 can come out.
  static float value();
  // a + (b − a)·value(): both ends inclusive.
  static float Range(float a, float b);
  // a + Next() mod (b − a): max exclusive; a when b ≤ a.
  static int Range(int a, int b);
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  // Uniformly distributed orientation.
  static Quaternion rotation();
  static Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                        float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1);
};

// A generator with its own state (spawners, traffic, effects), same algorithm as Random.
class Rng {
 public:
  // Seeded from the global generator, so it follows the run's seed.
  Rng();
  explicit Rng(uint32_t seed);

  uint32_t Next();
  // In [0, n); 0 when n ≤ 0.
  int Next(int n);
  // In [a, b); a when b ≤ a.
  int Next(int a, int b);
  // In [0, 1).
  double NextDouble();
  // In [0, 1).
  float NextFloat();
  // Both ends inclusive, like Random::Range.
  float Range(float a, float b);

  Random::State GetState() const { return state_; }
  void SetState(const Random::State& state) { state_ = state; }

 private:
  Random::State state_;
};

}  // namespace engine
