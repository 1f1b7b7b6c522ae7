/*
 * Implements half-to-even rounding, a damped follower and 2-D gradient noise. Round and
 * RoundDigits share one helper that takes the magnitude from which the type holds no fractions.
 * PerlinNoise hashes the four corners of a cell through a constant table, so equal inputs give
 * equal noise on every run.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

// Halves to even without touching the FPU rounding mode.
template <class T>
T RoundHalfEven(T v, T integralFrom) {
  if (!(std::fabs(v) < integralFrom)) return v;  // already integral, or inf/NaN
  T down = std::floor(v);
  T diff = v - down;  // exact in binary floating point
  if (diff > T(0.5)) return down + 1;
  if (diff < T(0.5)) return down;
  // On an exact tie the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5 (down = -3) gives
  // -2.
  return std::fmod(down, T(2)) == 0 ? down : down + 1;
}

}  // namespace

float Mathf::Round(float f) { return RoundHalfEven(f, 8388608.0f); }

double RoundDigits(double v, int digits) {
  digits = Mathf::Clamp(digits, 0, 15);
  double scale = 1.0;
  for (int i = 0; i < digits; ++i) scale *= 10.0;
  double scaled = v * scale;
  // The negated test also catches NaN and a product that overflowed to infinity, returning v
  // unscaled.
  if (!(std::fabs(scaled) < 4503599627370496.0)) return v;  // 2^52: no fraction left to round
  return RoundHalfEven(scaled, 4503599627370496.0) / scale;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A polynomial approximation of exp(-x).
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance still to cover is what enforces maxSpeed; target is then moved to match,
  // and the real one stays in originalTarget.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True once output has reached or passed the real target from current's side; snapping and
  // zeroing the velocity stops any oscillation. The caller must carry currentVelocity from one
  // call to the next.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

namespace {

// A fixed shuffle of 0..255, doubled so corner lookups never wrap.
constexpr std::array<uint8_t, 512> MakePermutation() {
  std::array<uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
  // Changing this seed or the shift steps reshuffles the table and so changes all noise output.
  uint32_t s = 0x9E3779B9u;
  for (int i = 255; i > 0; --i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    int j = static_cast<int>(s % static_cast<uint32_t>(i + 1));
    uint8_t t = p[i];
    p[i] = p[j];
    p[j] = t;
  }
  std::array<uint8_t, 512> doubled{};
  for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
  return doubled;
}

constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

// Its slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Grad(int hash, double x, double y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

int Lattice(double floored) {
  // Reducing before the cast keeps huge coordinates within int range. fmod keeps the sign, so -1
  // needs the correction to become 255.
  double m = std::fmod(floored, 256.0);
  if (m < 0) m += 256.0;
  return static_cast<int>(m) & 255;
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  double fx = std::floor(static_cast<double>(x));
  double fy = std::floor(static_cast<double>(y));
  int xi = Lattice(fx);
  int yi = Lattice(fy);
  double xf = x - fx;
  double yf = y - fy;
  double u = Fade(xf);
  double v = Fade(yf);
  int aa = kPerm[kPerm[xi] + yi];
  // The largest index is 255 + 255 + 1 = 511, the table's last entry.
  int ab = kPerm[kPerm[xi] + yi + 1];
  int ba = kPerm[kPerm[xi + 1] + yi];
  int bb = kPerm[kPerm[xi + 1] + yi + 1];
  double x1 = Grad(aa, xf, yf) + u * (Grad(ba, xf - 1, yf) - Grad(aa, xf, yf));
  double x2 = Grad(ab, xf, yf - 1) + u * (Grad(bb, xf - 1, yf - 1) - Grad(ab, xf, yf - 1));
  double n = x1 + v * (x2 - x1);  // within [-1, 1]
  return Clamp01(static_cast<float>(0.5 + 0.5 * n));
}

}  // namespace engine
