/*
 * Simulates particle effects and works out the space their live particles take up. Play, Pause and
 * Stop switch a state that Simulate reads on its next step: it ages and moves live particles
 * unless paused, and emits while playing. Rates, distance travelled and due bursts become counts
 * for Spawn, which caps them by the system's own limit and by a budget shared between systems, and
 * Spawn1 then fills in one particle at a time. Enabling registers the system with the render
 * module; disabling drops its particles and unregisters it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace {
// The world's gravity as particles feel it (scaled by each system's gravity modifier).
const Vector3 kGravity(0, -9.81f, 0);
// Float delays meet double clocks: a microsecond of slack keeps bursts frame-exact.
constexpr double kTimeSlack = 1e-6;
}  // namespace

float MinMaxCurve::Evaluate(float time, float lerp) const {
  switch (mode) {
    case ParticleSystemCurveMode::Constant: return constantMax;
    case ParticleSystemCurveMode::TwoConstants: return Mathf::LerpUnclamped(constantMin, constantMax, lerp);
    case ParticleSystemCurveMode::Curve: return curve.Evaluate(time) * curveMultiplier;
  }
  return constantMax;
}

Color MinMaxGradient::Evaluate(float time, float lerp) const {
  switch (mode) {
    case ParticleSystemGradientMode::Color: return colorMax;
    case ParticleSystemGradientMode::TwoColors: return Color::LerpUnclamped(colorMin, colorMax, lerp);
    case ParticleSystemGradientMode::Gradient: return gradient.Evaluate(time);
  }
  return colorMax;
}

// With no system or no live particle the base class answers. Otherwise the box starts from the
// first particle instead of a default Bounds, so nothing but particles shapes it.
Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* ps = GetComponent<ParticleSystem>().get();
  if (!ps || ps->particles_.empty()) return Renderer::bounds();
  const bool local = ps->main_.simulationSpace == ParticleSystemSimulationSpace::Local;
  const Matrix4x4& m = transform().localToWorldMatrix();
  Bounds b;
  bool first = true;
  for (const auto& p : ps->particles_) {
    const Vector3 c = local ? m.MultiplyPoint3x4(p.position) : p.position;
    const Bounds one(c, Vector3::one * std::abs(p.size));
    if (first) b = one;
    else b.Encapsulate(one);
    first = false;
  }
  return b;
}

// State, clock, carries and registration slot keep their defaults, so the clone starts stopped and
// registers itself when it is enabled.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o),
      main_(o.main_),
      emission_(o.emission_),
      shape_(o.shape_),
      colorOverLifetime_(o.colorOverLifetime_),
      sizeOverLifetime_(o.sizeOverLifetime_) {}

ParticleSystem::~ParticleSystem() {
  if (slot_.module) slot_.module->Remove(*this);
}

// Play(false) starts this system alone; child systems are started by their own enabling.
// EngineDisable left the state at Stopped, so an effect enabled again begins its cycle at 0.
void ParticleSystem::EngineEnable() {
  RenderModule::Get().Add(*this);
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::EngineDisable() {
  // An effect switched off is gone; switched on again it starts over.
  particles_.clear();
  state_ = State::Stopped;
  if (slot_.module) slot_.module->Remove(*this);
}

// Runs f here first, then on the systems below. The list may hold this system too, and its
// references may be empty, hence both checks.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  f(*this);
  if (!withChildren) return;
  for (const Ref<ParticleSystem>& child : gameObject().GetComponentsInChildren<ParticleSystem>())
    if (ParticleSystem* ps = child.get(); ps && ps != this) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    // Only a stopped system has its clock, carries and burst counters reset; a paused one falls
    // through and continues where it was.
    if (ps.state_ == State::Playing) return;
    if (ps.state_ == State::Stopped) {
      ps.time_ = 0;
      ps.finished_ = false;
      ps.rateCarry_ = ps.distanceCarry_ = 0;
      // Forgetting the last position keeps a move made while stopped from counting as distance to
      // emit over.
      ps.hasLastPosition_ = false;
      ps.burstCycles_.assign(ps.emission_.bursts.size(), 0);
    }
    ps.state_ = State::Playing;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
    // Stopping also ends a pause: Simulate skips only Paused, so frozen particles age and play out
    // again.
    ps.state_ = State::Stopped;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    // A stopped system can be frozen while particles remain. A stopped and empty one stays
    // Stopped, so the next Play still resets it.
    if (ps.state_ == State::Playing || !ps.particles_.empty()) ps.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (isEmitting() || !particles_.empty()) return true;
  if (!withChildren) return false;
  for (const Ref<ParticleSystem>& child : gameObject().GetComponentsInChildren<ParticleSystem>())
    if (const ParticleSystem* ps = child.get(); ps && ps != this && (ps->isEmitting() || !ps->particles_.empty()))
      return true;
  return false;
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  int budget = RenderModule::Get().ParticleRoom();
  Spawn(count, budget);
}

// Returns how many were really made and takes them off the budget. With maxParticles 1000, 990
// alive and a budget of 50, a request for 20 yields 10. If the limit was lowered below the live
// count, room is negative and nothing spawns.
int ParticleSystem::Spawn(int count, int& budget) {
  const int room = std::min(std::max(main_.maxParticles, 0) - particleCount(), budget);
  count = std::min(count, room);
  if (count <= 0) return 0;
  const Transform& t = transform();
  const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
  const Matrix4x4 toSpace = world ? t.localToWorldMatrix() : Matrix4x4::identity;
  const Quaternion rotation = world ? t.rotation() : Quaternion::identity;
  // Grow geometrically up to the cap, so a steady stream does not reallocate every frame.
  const size_t needed = particles_.size() + static_cast<size_t>(count);
  if (needed > particles_.capacity())
    particles_.reserve(std::min(static_cast<size_t>(main_.maxParticles), std::max(needed, particles_.capacity() * 2)));
  for (int i = 0; i < count; ++i) Spawn1(toSpace, rotation);
  budget -= count;
  return count;
}

void ParticleSystem::Spawn1(const Matrix4x4& toSpace, const Quaternion& rotation) {
  // A point and direction in the shape's own space (+Z forward).
  Vector3 point = Vector3::zero, dir = Vector3::forward;
  auto unitSphere = [this] {
    for (;;) {
      Vector3 v(rng_.Range(-1, 1), rng_.Range(-1, 1), rng_.Range(-1, 1));
      float sq = v.sqrMagnitude();
      // Draws outside the unit ball are rejected so the cube's corners are not favoured, and
      // near-zero ones so the division stays sound.
      if (sq > 1e-6f && sq <= 1) return v / std::sqrt(sq);
    }
  };
  // Radius fraction: uniform in area/volume over [1 - thickness, 1].
  auto radial = [this](float power) {
    // Thickness 0.5 with power 2 gives inner 0.5 and u in 0.25..1, so u = 0.64 becomes radius 0.8.
    // Thickness 0 leaves just the outer surface.
    const float inner = Mathf::Clamp01(1 - shape_.radiusThickness);
    const float u = rng_.Range(std::pow(inner, power), 1);
    return std::pow(u, 1 / power);
  };
  if (shape_.enabled) {
    switch (shape_.shapeType) {
      case ParticleSystemShapeType::Sphere:
      case ParticleSystemShapeType::Hemisphere: {
        dir = unitSphere();
        if (shape_.shapeType == ParticleSystemShapeType::Hemisphere && dir.z < 0) dir.z = -dir.z;
        point = dir * (shape_.radius * radial(3));
        break;
      }
      case ParticleSystemShapeType::Cone: {
        const float phi = rng_.Range(0, 2 * Mathf::PI);
        const float r = radial(2);
        // The same r sets both start point and tilt: the centre shoots straight ahead, the rim at
        // the full angle, and r = 0.5 with 25 degrees tilts by 12.5.
        const float tilt = Mathf::Clamp(shape_.angle, 0.0f, 90.0f) * Mathf::Deg2Rad * r;
        const float c = std::cos(phi), s = std::sin(phi);
        point = Vector3(c, s, 0) * (shape_.radius * r);
        dir = Vector3(c * std::sin(tilt), s * std::sin(tilt), std::cos(tilt));
        break;
      }
      case ParticleSystemShapeType::Box: {
        point = Vector3(rng_.Range(-0.5f, 0.5f) * shape_.scale.x, rng_.Range(-0.5f, 0.5f) * shape_.scale.y,
                        rng_.Range(-0.5f, 0.5f) * shape_.scale.z);
        break;
      }
      case ParticleSystemShapeType::Circle: {
        const float phi = rng_.Range(0, 2 * Mathf::PI);
        dir = Vector3(std::cos(phi), std::sin(phi), 0);
        point = dir * (shape_.radius * radial(2));
        break;
      }
      case ParticleSystemShapeType::Edge: {
        point = Vector3(rng_.Range(-shape_.radius, shape_.radius), 0, 0);
        dir = Vector3::up;
        break;
      }
    }
  }
  const float cycle = main_.duration > 0 ? static_cast<float>(time_ / main_.duration) : 0;
  Particle p;
  p.position = toSpace.MultiplyPoint3x4(point);
  p.velocity = (rotation * dir) * main_.startSpeed.Evaluate(cycle, rng_.NextFloat());
  // The lower limit keeps the lifetime above zero, since drawing divides by it to get the
  // particle's age.
  p.lifetime = p.remaining = std::max(main_.startLifetime.Evaluate(cycle, rng_.NextFloat()), 1e-4f);
  p.size = main_.startSize.Evaluate(cycle, rng_.NextFloat());
  p.rotation = main_.startRotation.Evaluate(cycle, rng_.NextFloat());
  p.color = main_.startColor.Evaluate(cycle, rng_.NextFloat());
  // Drawn once at birth, so two-value modes keep one blend for the particle's whole life instead
  // of flickering each frame.
  p.randomColor = rng_.NextFloat();
  p.randomSize = rng_.NextFloat();
  particles_.push_back(p);
}

void ParticleSystem::EmitBursts(double to, int& budget) {
  // Every burst cycle due by `to` that has not fired yet in this loop (a long frame fires
  // what it skipped over).
  burstCycles_.resize(emission_.bursts.size(), 0);
  for (size_t i = 0; i < emission_.bursts.size(); ++i) {
    const ParticleBurst& b = emission_.bursts[i];
    const float interval = std::max(b.repeatInterval, 1e-4f);
    for (;;) {
      const int fired = burstCycles_[i];
      if (b.cycleCount > 0 && fired >= b.cycleCount) break;
      // Time 1, interval 0.5 and three cycles fall due at 1, 1.5 and 2. Multiplying by the count
      // avoids the drift of repeated adding.
      const double due = static_cast<double>(b.time) + static_cast<double>(interval) * fired;
      if (due > to + kTimeSlack || due >= main_.duration) break;
      // Counted before the probability roll, so a failed roll uses up its cycle and is not tried
      // again next frame.
      burstCycles_[i] = fired + 1;
      if (b.probability < 1 && rng_.NextFloat() >= b.probability) continue;
      const int count = Mathf::RoundToInt(b.count.Evaluate(0, rng_.NextFloat()));
      Spawn(count, budget);
    }
  }
}

void ParticleSystem::Simulate(float dt, int& budget) {
  if (state_ == State::Paused || dt <= 0) return;
  const Transform& t = transform();
  const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;

  // Live particles: age, fall, move.
  const float gravityScale =
      main_.gravityModifier.Evaluate(main_.duration > 0 ? static_cast<float>(time_ / main_.duration) : 0);
  Vector3 gravity = kGravity * gravityScale;
  // Local particles live in the object's axes, so world-down is turned into them; otherwise they
  // would fall sideways on a tilted object.
  if (!world) gravity = Quaternion::Inverse(t.rotation()) * gravity;
  size_t alive = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.remaining -= dt;
    if (p.remaining <= 0) continue;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    // Survivors are packed forward in their old order. The write index never passes the read
    // index, so nothing unread is overwritten.
    particles_[alive++] = p;
  }
  particles_.resize(alive);

  if (state_ != State::Playing) return;
  // A finished one-shot stays Playing until its last particle dies, then becomes Stopped so that
  // Play can restart it.
  if (finished_) {
    if (particles_.empty()) state_ = State::Stopped;  // a one-shot has played out
    return;
  }

  // Emission over this frame's slice of the cycle.
  const double duration = std::max(main_.duration, 0.05f);
  const double from = time_, to = time_ + dt;
  const Vector3 here = t.position();
  if (emission_.enabled) {
    const float cycle = static_cast<float>(from / duration);
    // Fractions carry over between frames: 10 per second at 0.016 s adds 0.16, so the seventh
    // frame reaches 1.12, spawns one and keeps 0.12.
    rateCarry_ += std::max(emission_.rateOverTime.Evaluate(cycle, rng_.NextFloat()), 0.0f) * dt;
    if (hasLastPosition_) {
      const float moved = (here - lastPosition_).magnitude();
      distanceCarry_ += std::max(emission_.rateOverDistance.Evaluate(cycle, rng_.NextFloat()), 0.0f) * moved;
    }
    const int byTime = static_cast<int>(rateCarry_), byDistance = static_cast<int>(distanceCarry_);
    rateCarry_ -= static_cast<float>(byTime);
    distanceCarry_ -= static_cast<float>(byDistance);
    // The whole part has already left the carries, so particles refused by a cap are not owed
    // later.
    if (byTime + byDistance > 0) Spawn(byTime + byDistance, budget);
    EmitBursts(std::min(to, duration), budget);
  }
  // Tracked even with emission off, so switching it on does not release the distance moved
  // meanwhile.
  lastPosition_ = here;
  hasLastPosition_ = true;

  time_ = to;
  if (time_ + kTimeSlack >= duration) {
    if (main_.loop) {
      // Keeps the overshoot: 5.01 in a 5 second cycle becomes 0.01. The old cycle's bursts have
      // fired by now, so the counters reset and bursts due at the start of the new loop fire in
      // this same frame.
      time_ = std::max(std::fmod(time_ + kTimeSlack, duration) - kTimeSlack, 0.0);
      burstCycles_.assign(emission_.bursts.size(), 0);
      if (emission_.enabled) EmitBursts(time_, budget);
    } else {
      time_ = duration;
      finished_ = true;
    }
  }
}

}  // namespace engine
