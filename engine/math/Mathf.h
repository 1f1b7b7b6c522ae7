#pragma once
// Scalar math in the game's vocabulary. Everything is 32-bit float except
// RoundDigits, which works on the double the game stores money and times in.
#include <cfloat>
#include <climits>
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "engine/math/TimeSource.h"

namespace engine {

// Float to int with saturation instead of undefined behaviour; NaN gives 0.
// Truncates toward zero like a cast.
constexpr int SaturateToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return static_cast<int>(v);
}

// v·10^digits rounded to nearest with halves to even, then scaled back, all in double:
// 2.125 → 2.12, 2.375 → 2.38, and a widened 1.005f (1.00499999…) → 1.0.
// digits is clamped to [0, 15]; values too large to carry a fraction come back unchanged.
double RoundDigits(double v, int digits);

namespace detail {
template <class T>
concept MathArithmetic = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
// Mixed int/float calls (Max(0, speed)) resolve to the float overload, as the ported code expects.
template <class... T>
concept MixedArithmetic = (MathArithmetic<T> && ...) && !(std::is_same_v<T, int> && ...) &&
                          !(std::is_same_v<T, float> && ...);
}  // namespace detail

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // Smallest positive (denormal) float.
  static constexpr float Epsilon = 1.401298E-45f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static constexpr float Abs(float f) { return f < 0 ? -f : (f == 0 ? 0.0f : f); }
  static constexpr int Abs(int v) { return v < 0 ? (v == INT_MIN ? INT_MAX : -v) : v; }

  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  template <class A, class B>
    requires detail::MixedArithmetic<A, B>
  static constexpr float Min(A a, B b) { return Min(static_cast<float>(a), static_cast<float>(b)); }
  template <class A, class B>
    requires detail::MixedArithmetic<A, B>
  static constexpr float Max(A a, B b) { return Max(static_cast<float>(a), static_cast<float>(b)); }
  // An empty list gives 0.
  static constexpr float Min(std::initializer_list<float> values) { return Fold(values, false); }
  static constexpr float Max(std::initializer_list<float> values) { return Fold(values, true); }
  static constexpr int Min(std::initializer_list<int> values) { return Fold(values, false); }
  static constexpr int Max(std::initializer_list<int> values) { return Fold(values, true); }

  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float p) { return std::exp(p); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  static int FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
  static int CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }
  // Nearest, halves to even (2.5 → 2, 3.5 → 4), independent of the FPU rounding mode.
  static float Round(float f);
  static int RoundToInt(float f) { return SaturateToInt(Round(f)); }

  // Sign(0) is 1.
  static constexpr float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

  // The lower bound wins when lo > hi; friction clamps rely on it, so never std::clamp.
  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  template <class V, class L, class H>
    requires detail::MixedArithmetic<V, L, H>
  static constexpr float Clamp(V v, L lo, H hi) {
    return Clamp(static_cast<float>(v), static_cast<float>(lo), static_cast<float>(hi));
  }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Interpolates along the shorter way round the circle.
  static float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
  }
  // 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }
  // Shortest signed difference, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  // t − floor(t/L)·L, kept inside [0, L] against rounding.
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
  }
  static constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), FLT_EPSILON * 8.0f);
  }

  // Critically damped spring towards target; never overshoots it.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity, float deltaTime = MathDeltaTime());
  // Like SmoothDamp, going the short way round.
  static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed = Infinity, float deltaTime = MathDeltaTime()) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
  }

  // 2-D gradient noise in [0, 1]; 0.5 on integer lattice points and for non-finite input.
  static float PerlinNoise(float x, float y);

  static constexpr bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
  // Smallest power of two ≥ v: 1 for v ≤ 1; saturates at 2^30, the largest int power of two.
  static constexpr int NextPowerOfTwo(int v) {
    if (v <= 1) return 1;
    if (v > (1 << 30)) return 1 << 30;
    unsigned u = static_cast<unsigned>(v) - 1;
    u |= u >> 1;
    u |= u >> 2;
    u |= u >> 4;
    u |= u >> 8;
    u |= u >> 16;
    return static_cast<int>(u + 1);
  }
  // Nearest power of two; ties go up (3 → 4).
  static constexpr int ClosestPowerOfTwo(int v) {
    int next = NextPowerOfTwo(v);
    int prev = next >> 1;
    if (prev == 0 || v >= next) return next;
    return (v - prev < next - v) ? prev : next;
  }

 private:
  template <class T>
  static constexpr T Fold(std::initializer_list<T> values, bool takeMax) {
    if (values.size() == 0) return T(0);
    T best = *values.begin();
    for (T v : values) best = takeMax ? (v > best ? v : best) : (v < best ? v : best);
    return best;
  }
};

}  // namespace engine
