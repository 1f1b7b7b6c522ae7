/*
 * Turns elapsed time into a share of the curve's length and places the object there. Rebuild
 * samples the curve into table_, points paired with the distance travelled so far, and PointAt
 * looks positions up in it by distance, which keeps the speed even however the points are spaced.
 * Update advances the clock and handles the end of a run; Place does the moving, also for Start
 * and the elapsedTime setter.
 */
#include "kits/spline/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace kit::spline {

using namespace engine;

namespace {

constexpr int kSamplesPerSegment = 32;

float Knot(float t, const Vector3& a, const Vector3& b) {
  // Coincident points would give a zero knot step and divide by zero below.
  return t + std::max(std::sqrt((b - a).magnitude()), 1e-4f);
}

// The line through a at ta and b at tb, also beyond them: with ta = 0, tb = 1 and t = 1.5 it gives
// -0.5a + 1.5b. CentripetalPoint needs this for its outer pairs.
Vector3 Mix(const Vector3& a, const Vector3& b, float ta, float tb, float t) {
  return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}

}  // namespace

Vector3 CentripetalPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) {
  const float t0 = 0, t1 = Knot(t0, p0, p1), t2 = Knot(t1, p1, p2), t3 = Knot(t2, p2, p3);
  const float t = t1 + (t2 - t1) * u;
  const Vector3 a1 = Mix(p0, p1, t0, t1, t), a2 = Mix(p1, p2, t1, t2, t), a3 = Mix(p2, p3, t2, t3, t);
  const Vector3 b1 = Mix(a1, a2, t0, t2, t), b2 = Mix(a2, a3, t1, t3, t);
  return Mix(b1, b2, t1, t2, t);
}

void Animate::Rebuild() const {
  // points and closed are public and may change at any time, so each query compares them with the
  // copies the table was built from.
  if (builtFrom_ == points && builtClosed_ == closed && !table_.empty()) return;
  builtFrom_ = points;
  builtClosed_ = closed;
  table_.clear();
  const int n = static_cast<int>(points.size());
  if (n == 0) return;
  if (n == 1) {
    table_.push_back({0, points[0]});
    return;
  }
  auto at = [&](int i) -> Vector3 {
    // The second modulo is for negative indexes: with four points, -1 % 4 is -1, and adding 4
    // gives the last point, 3.
    if (closed) return points[static_cast<std::size_t>(((i % n) + n) % n)];
    // Open ends: mirrored phantom points keep the end tangents along the first and last legs.
    if (i < 0) return points[0] * 2 - points[1];
    if (i >= n) return points[static_cast<std::size_t>(n - 1)] * 2 - points[static_cast<std::size_t>(n - 2)];
    return points[static_cast<std::size_t>(i)];
  };
  const int segments = closed ? n : n - 1;
  table_.push_back({0, points[0]});
  float total = 0;
  Vector3 last = points[0];
  for (int s = 0; s < segments; ++s)
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      const Vector3 p = CentripetalPoint(at(s - 1), at(s), at(s + 1), at(s + 2), static_cast<float>(k) / kSamplesPerSegment);
      total += (p - last).magnitude();
      table_.push_back({total, p});
      last = p;
    }
}

float Animate::length() const {
  Rebuild();
  return table_.empty() ? 0 : table_.back().distance;
}

Vector3 Animate::PointAt(float fraction) const {
  Rebuild();
  if (table_.empty()) return transform().position();
  const float total = table_.back().distance;
  if (total <= 0) return table_.front().position;
  const float s = std::clamp(fraction, 0.0f, 1.0f) * total;
  // The first sample at or past s, blended with the one before: between samples at 2 and 6, s = 3
  // lies a quarter of the way.
  auto it = std::lower_bound(table_.begin(), table_.end(), s, [](const Sample& a, float d) { return a.distance < d; });
  if (it == table_.begin()) return it->position;
  if (it == table_.end()) return table_.back().position;
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  const float span = b.distance - a.distance;
  return span <= 0 ? b.position : a.position + (b.position - a.position) * ((s - a.distance) / span);
}

float Animate::Fraction() const {
  if (duration <= 0) return 1;
  const float f = std::clamp(elapsed_ / duration, 0.0f, 1.0f);
  return backwards_ ? 1 - f : f;
}

void Animate::Place() {
  if (points.empty()) return;
  const float f = Fraction();
  const Vector3 p = PointAt(f);
  if (alignToPath && points.size() > 1) {
    const float total = std::max(length(), 1e-4f);
    // Looks half a unit to each side, but at most 1% of the curve: 0.005 at length 100, 0.01 at
    // length 10. At the ends PointAt clamps, leaving a one-sided difference.
    const float step = std::min(0.5f / total, 0.01f);
    Vector3 dir = PointAt(f + step) - PointAt(f - step);
    if (backwards_) dir = dir * -1.0f;
    if (dir.sqrMagnitude() > 1e-10f) {
      transform().SetPositionAndRotation(p, Quaternion::LookRotation(dir));
      return;
    }
  }
  transform().SetPosition(p);
}

// Leaves playing and direction alone: on PingPong's return leg t counts from the last point.
void Animate::elapsedTime(float t) {
  elapsed_ = std::clamp(t, 0.0f, std::max(duration, 0.0f));
  Place();
}

// Goes on from elapsed_; to replay a finished Once, set elapsedTime(0) first.
void Animate::Play() { playing_ = true; }
void Animate::Pause() { playing_ = false; }

void Animate::Start() {
  if (playOnAwake) Play();
  Place();
}

void Animate::Update() {
  if (!playing_) return;
  const float d = std::max(duration, 0.0f);
  elapsed_ += Time::deltaTime();
  if (elapsed_ >= d) {
    switch (loop) {
      case LoopMode::Once:
        elapsed_ = d;
        playing_ = false;
        break;
      case LoopMode::Loop:
        elapsed_ = d > 0 ? std::fmod(elapsed_, d) : 0;
        break;
      case LoopMode::PingPong:
        // The overshoot carries into the next leg: at duration 5, 5.2 becomes 0.2, which on the
        // way back is share 0.96.
        elapsed_ = d > 0 ? std::fmod(elapsed_, d) : 0;
        backwards_ = !backwards_;
        break;
    }
  }
  Place();
}

}  // namespace kit::spline
