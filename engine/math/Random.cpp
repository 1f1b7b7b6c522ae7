/*
 * Turns one xorshift step into integers, floats, directions, orientations and colours. Random
 * works on the state returned by Global, Rng on its own, and both share the seeding, step and
 * range helpers. Results depend on how many numbers were drawn before, so adding or removing a
 * draw shifts everything that follows in that state.
 */
#include "engine/math/Random.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

Random::State Seeded(uint32_t seed) {
  Random::State s;
  s.s0 = seed;
  // Wraps modulo 2^32. The added 1 keeps the state from being all zeros, from which xorshift never
  // leaves: seed 0 gives s1 = 1.
  s.s1 = 1812433253u * s.s0 + 1u;
  s.s2 = 1812433253u * s.s1 + 1u;
  s.s3 = 1812433253u * s.s2 + 1u;
  return s;
}

uint32_t Step(Random::State& s) {
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

// 23 bits fit a float exactly, and the divisor is the largest such value, so 1 is reachable.
float UnitInclusive(uint32_t bits) { return static_cast<float>(bits & 0x7FFFFFu) / 8388607.0f; }

int RangeInt(uint32_t bits, int a, int b) {
  if (b <= a) return a;
  // Subtracts in 64 bits because b − a can overflow an int. With a = −2, b = 3 and bits = 17 the
  // span is 5, 17 % 5 is 2 and the result is 0.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(static_cast<int64_t>(a) + bits % span);
}

// The current engine's state; code run with no engine at all (math tests) shares a fixed one.
Random::State& Global() {
  if (Engine* e = Engine::CurrentFast()) return e->random();
  static Random::State noEngine = Seeded(1);
  return noEngine;
}

}  // namespace

void Random::SetSeed(uint32_t seed) { Global() = Seeded(seed); }
Random::State Random::GetState() { return Global(); }
void Random::SetState(const State& state) { Global() = state; }
uint32_t Random::Next() { return Step(Global()); }
float Random::value() { return UnitInclusive(Next()); }
float Random::Range(float a, float b) { return a + (b - a) * value(); }
// An empty range returns without drawing, so the sequence doesn't advance.
int Random::Range(int a, int b) { return b <= a ? a : RangeInt(Next(), a, b); }

Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    // Rejecting points outside keeps the density even; about half the tries pass, so the number of
    // draws varies.
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    float sq = p.sqrMagnitude();
    // Points too near the centre would give a poorly defined direction.
    if (sq <= 1.0f && sq > 1e-4f) return p / std::sqrt(sq);
  }
}

Quaternion Random::rotation() {
  // Shoemake's uniform rotation from three uniform numbers.
  float u1 = value(), u2 = value(), u3 = value();
  // a² + b² = 1, so the quaternion is already unit length up to rounding.
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  float t2 = 2.0f * Mathf::PI * u2, t3 = 2.0f * Mathf::PI * u3;
  return Quaternion::Normalize({a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
  float h = Mathf::Lerp(hueMin, hueMax, value());
  float s = Mathf::Lerp(saturationMin, saturationMax, value());
  float v = Mathf::Lerp(valueMin, valueMax, value());
  Color c = Color::HSVToRGB(h, s, v);
  // Alpha costs a draw even when its range has no width, so a call uses four numbers whatever the
  // arguments.
  c.a = Mathf::Lerp(alphaMin, alphaMax, value());
  return c;
}

// Advances the global generator by one draw, so creation order affects the seeds.
Rng::Rng() : state_(Seeded(Random::Next())) {}
Rng::Rng(uint32_t seed) : state_(Seeded(seed)) {}
uint32_t Rng::Next() { return Step(state_); }
int Rng::Next(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
int Rng::Next(int a, int b) { return b <= a ? a : RangeInt(Next(), a, b); }
double Rng::NextDouble() { return Next() * (1.0 / 4294967296.0); }
// Takes the top 24 bits, which a float holds exactly; converting all 32 could round up to 1.
float Rng::NextFloat() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
float Rng::Range(float a, float b) { return a + (b - a) * UnitInclusive(Next()); }

}  // namespace engine
