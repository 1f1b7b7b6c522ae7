#include "kits/traffic/Traffic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace kit::traffic {

using namespace engine;

namespace {

constexpr float kGap = 6;          // metres kept to what is ahead, at rest
constexpr float kGapPerSpeed = 1.5f;  // seconds of speed added to it
constexpr float kStopLine = 0.5f;  // metres short of a junction box a waiting vehicle stops
constexpr float kHardBraking = 12; // m/s^2 when something appears inside the planned stop
constexpr float kCastHeight = 0.8f, kCastRadius = 0.6f;
constexpr float kLostLane = 8;     // metres off its lane before a vehicle gives up driving
constexpr float kMaxYawRate = 90;  // degrees per second

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }
float FlatDistance(const Vector3& a, const Vector3& b) { return Flat(a - b).magnitude(); }

}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------

void System::Seed() {
  if (seeded_) return;
  // From the run's seed, not the shared stream: what other objects draw at start must not
  // change the traffic.
  const Engine* e = Engine::CurrentOrNull();
  rng_ = Rng(seed ? seed : (e ? e->runSeed() : 1u) * 2654435761u + 0x51ED27u);
  seeded_ = true;
}

void System::Start() { Seed(); }

void System::OnDestroy() {
  vehicles_.clear();
  junctions_.clear();
}

std::vector<Ref<Vehicle>> System::vehicles() const {
  std::vector<Ref<Vehicle>> out;
  for (const auto& v : vehicles_)
    if (v && !v->gameObject().IsPendingDestroy()) out.push_back(v);
  return out;
}

int System::vehicleCount() const { return static_cast<int>(vehicles().size()); }

int System::drivingCount() const {
  int n = 0;
  for (const auto& v : vehicles()) n += v->isDriving ? 1 : 0;
  return n;
}

float System::spawnOuter() const { return minDistanceToAdd + std::fabs(removalDistance) * 0.5f; }
float System::removalRing() const { return minDistanceToAdd + std::fabs(removalDistance); }

// ---- taking vehicles out ---------------------------------------------------------------------

void System::Release(Vehicle& v) {
  if (v.held_) {
    auto it = junctions_.find(v.held_.get());
    if (it != junctions_.end() && it->second.holder.get() == &v) it->second.holder.reset();
  }
  v.held_.reset();
  v.waitingSince_ = -1;
}

void System::Forget(Vehicle& v) {
  Release(v);
  std::erase_if(vehicles_, [&](const Ref<Vehicle>& r) { return !r || r.get() == &v; });
}

bool System::RemoveVehicle(GameObject& vehicle) {
  auto marker = vehicle.GetComponent<Vehicle>();
  if (!marker || vehicle.IsPendingDestroy()) return false;
  marker->isDriving = false;
  Forget(*marker);
  engine::Destroy(vehicle);
  ++removed_;
  return true;
}

void System::StopDriving(GameObject& vehicle) {
  auto marker = vehicle.GetComponent<Vehicle>();
  if (!marker) return;
  marker->isDriving = false;
  Release(*marker);
  // A plain body from now on: free to tip and spin; its velocity is left as it is.
  if (auto body = vehicle.GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::None);
}

// ---- the rings -------------------------------------------------------------------------------

void System::Refresh() {
  Seed();
  std::erase_if(vehicles_, [](const Ref<Vehicle>& v) { return !v || v->gameObject().IsPendingDestroy(); });
  for (auto it = junctions_.begin(); it != junctions_.end();) {
    if (!it->second.holder && !it->second.queued && !it->second.first) it = junctions_.erase(it);
    else ++it;
  }
  if (!player) return;
  const Vector3 centre = player->position();
  for (const auto& v : std::vector<Ref<Vehicle>>(vehicles_)) {
    if (FlatDistance(v->transform().position(), centre) <= removalRing()) continue;
    Forget(*v);
    engine::Destroy(v->gameObject());
  }
  int missing = numberOfVehicles - drivingCount();
  for (int tries = 0; missing > 0 && tries < 4; ++tries)
    while (missing > 0 && SpawnOne()) --missing;
}

// In the main camera's view with nothing solid between: a car would pop up in plain sight.
bool System::InPlainSight(const Vector3& p) const {
  Ref<Camera> cam = Camera::main();
  if (!cam || !cam->isActiveAndEnabled()) return false;
  for (const Vector3& part : {p + Vector3::up * 0.5f, p + Vector3::up * 1.5f}) {
    const Vector3 vp = cam->WorldToViewportPoint(part);
    if (vp.z <= 0 || vp.x < -0.05f || vp.x > 1.05f || vp.y < -0.05f || vp.y > 1.05f) continue;
    if (!Physics::Linecast(cam->transform().position(), part, sightBlockLayers, QueryTriggerInteraction::Ignore)) return true;
  }
  return false;
}

bool System::SpawnPointClear(const Vector3& p) const {
  for (const auto& v : vehicles_)
    if (v && Vector3::Distance(v->transform().position(), p) < spawnClearance) return false;
  if (player && Vector3::Distance(player->position(), p) < spawnClearance) return false;
  return Physics::OverlapSphere(p + Vector3::up, spawnClearance, spawnBlockLayers, QueryTriggerInteraction::Ignore).empty();
}

bool System::SpawnOne() {
  if (!lanes || !player) return false;
  std::vector<const GameObject*> usable;
  for (const auto& t : templates)
    if (t) usable.push_back(t.get());
  if (usable.empty()) {
    if (!warnedNoTemplates_) Log::Warning("[kit:traffic] no vehicle templates: nothing spawns", this);
    warnedNoTemplates_ = true;
    return false;
  }
  const Vector3 centre = player->position();
  const auto& all = lanes->lanes;
  if (all.empty()) return false;
  for (int attempt = 0; attempt < 24; ++attempt) {
    const Ref<Lane>& lane = all[rng_.Next(static_cast<int>(all.size()))];
    // Never inside a junction box, and room for a car on the lane.
    if (!lane || lane->junction || lane->length() < 10) continue;
    const float s = rng_.Range(5.0f, lane->length() - 5);
    const Vector3 p = lane->PointAt(s);
    const float d = FlatDistance(p, centre);
    if (d < spawnInner() || d > spawnOuter() || !SpawnPointClear(p) || InPlainSight(p)) continue;

    SpawnAt(*usable[rng_.Next(static_cast<int>(usable.size()))], lane, s);
    return true;
  }
  return false;
}

Ref<Vehicle> System::SpawnAt(const GameObject& source, const Ref<Lane>& lane, float along) {
  Seed();
  if (!lane) return {};
  const Vector3 p = lane->PointAt(along);
  const Vector3 dir = Flat(lane->DirectionAt(along));
  const Quaternion facing = Quaternion::LookRotation(dir.sqrMagnitude() > 0 ? dir.normalized() : Vector3::forward);
  GameObject& car = Instantiate(source, p + Vector3::up * 0.05f, facing);
  car.SetActive(true);
  Ref<Vehicle> v = car.GetComponent<Vehicle>();
  if (!v) {
    Vehicle& added = car.AddComponent<Vehicle>();
    if (auto box = car.GetComponent<BoxCollider>()) {
      added.halfLength = box->size().z * 0.5f + std::fabs(box->center().z);
      added.halfWidth = box->size().x * 0.5f;
    }
    v = Ref<Vehicle>(added);
  }
  v->isDriving = true;
  v->lane_ = lane;
  v->along_ = along;
  v->speed_ = 0;
  ChooseNext(*v);
  // Upright while the kit drives it; StopDriving frees it.
  if (auto body = car.GetComponent<Rigidbody>())
    body->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  vehicles_.push_back(v);
  return v;
}

// ---- driving ---------------------------------------------------------------------------------

void System::ChooseNext(Vehicle& v) {
  v.next_.reset();
  if (!v.lane_) return;
  std::vector<const Ref<Lane>*> ways;
  for (const auto& n : v.lane_->next)
    if (n) ways.push_back(&n);
  if (!ways.empty()) v.next_ = *ways[rng_.Next(static_cast<int>(ways.size()))];
}

// Asks for the junction ahead; the box goes to the vehicle that has waited longest, one at a time.
bool System::WantJunction(Vehicle& v, Junction& j) {
  JunctionState& st = junctions_[&j];
  if (st.holder.get() == &v) return true;
  if (v.waitingSince_ < 0) v.waitingSince_ = Time::fixedTime();
  if (!st.first || v.waitingSince_ < st.firstSince) {
    st.first = Ref<Vehicle>(v);
    st.firstSince = v.waitingSince_;
  }
  const bool free = !st.holder || !st.holder->isDriving;
  const bool myTurn = !st.queued || st.queued.get() == &v || !st.queued->isDriving;
  if (!free || !myTurn || v.held_) return false;
  st.holder = Ref<Vehicle>(v);
  st.queued.reset();
  v.held_ = Ref<Junction>(j);
  v.waitingSince_ = -1;
  return true;
}

float System::CastAhead(Vehicle& v, const Vector3& from, const Vector3& dir, float length) {
  std::array<RaycastHit, 16> hits;
  const int n = Physics::SphereCastNonAlloc(from, kCastRadius, dir, hits, length, obstacleLayers,
                                            QueryTriggerInteraction::Ignore);
  float best = -1;
  for (int i = 0; i < n; ++i) {
    const RaycastHit& h = hits[i];
    if (!h.collider) continue;
    const Transform& t = h.collider->transform();
    if (t.IsChildOf(v.transform())) continue;
    // Driving traffic counts only on this vehicle's way; cross traffic is the junction's business.
    if (auto other = h.collider->GetComponentInParent<Vehicle>()) {
      if (other.get() == &v) continue;
      if (other->isDriving && other->lane_) {
        const Lane* l = other->lane_.get();
        bool onMyWay = l == v.lane_.get() || l == v.next_.get();
        if (!onMyWay && v.next_)
          for (const auto& after : v.next_->next) onMyWay = onMyWay || after.get() == l;
        if (!onMyWay) continue;
      }
    }
    const float gap = 0.1f + h.distance + kCastRadius;
    if (best < 0 || gap < best) best = gap;
  }
  return best;
}

void System::Drive(Vehicle& v, float dt) {
  auto body = v.GetComponent<Rigidbody>();
  if (!body || !v.lane_) return;
  const Vector3 pos = body->position();

  // Where on the lane: forward only, and on to the next lane past the end.
  v.along_ = std::max(v.along_, v.lane_->Project(pos));
  if (v.along_ >= v.lane_->length() - 0.01f && v.next_) {
    v.lane_ = v.next_;
    v.along_ = v.lane_->Project(pos);
    ChooseNext(v);
  }
  Vector3 onLane;
  v.lane_->Project(pos, &onLane);
  if (FlatDistance(onLane, pos) > kLostLane) {
    StopDriving(v.gameObject());
    return;
  }

  // Let go of a junction once clear of it.
  if (v.held_) {
    Junction* j = v.held_.get();
    const Vector3 rear = pos - v.transform().forward() * v.halfLength;
    const bool still = v.lane_->junction.get() == j || (v.next_ && v.next_->junction.get() == j) ||
                       j->Contains(pos + Vector3::up) || j->Contains(rear + Vector3::up);
    if (!still) Release(v);
  }

  const Lane& lane = *v.lane_;
  const float toEnd = lane.length() - v.along_;
  const float frontToEnd = toEnd - v.halfLength;
  float target = lane.speedLimit;
  auto stopWithin = [&](float d) { return std::sqrt(2 * braking * std::max(0.0f, d)); };
  if (v.next_) {
    const float nextLimit = v.next_->speedLimit;
    target = std::min(target, std::sqrt(nextLimit * nextLimit + 2 * braking * std::max(0.0f, toEnd)));
    if (Junction* j = v.next_->junction.get()) {
      const float v0 = v.speed_;
      const bool close = frontToEnd < v0 * v0 / (2 * braking) + 8;
      // Only the first in line may hold the box: one that took it with a car still ahead of it
      // (spawned into the gap, or stopped short of the line) would wait behind a car that waits
      // for the box, for ever.
      const bool queued = v.obstacle_ >= 0 && v.obstacle_ < frontToEnd;
      if (queued && v.held_.get() == j) Release(v);
      if (close && (queued || !WantJunction(v, *j))) target = std::min(target, stopWithin(frontToEnd - kStopLine));
    }
  } else {
    target = std::min(target, stopWithin(toEnd - 1));  // a lane with no way on
  }
  if (lane.junction && !v.held_) WantJunction(v, *lane.junction);

  // The path a little ahead: where to steer and where to look.
  auto pathPoint = [&](float ahead) {
    const float s = v.along_ + ahead;
    if (s <= lane.length() || !v.next_) return lane.PointAt(s);
    return v.next_->PointAt(s - lane.length());
  };
  const Vector3 fwd = Flat(v.transform().forward()).normalized();
  // The speed the kit set, unless the body does much less (held up by a collision); ground
  // friction takes a little off every step, which the next step gives back.
  const float actual = std::max(0.0f, Vector3::Dot(body->velocity(), fwd));
  const float speed = std::min(v.speed_, actual + 1.0f);
  Vector3 lookDir = Flat(pathPoint(v.halfLength + kGap) - pos);
  lookDir = lookDir.sqrMagnitude() > 1e-4f ? lookDir.normalized() : fwd;
  const float castLength = kGap + kGapPerSpeed * speed + speed * speed / (2 * braking) + 4;
  const Vector3 from = pos + fwd * (v.halfLength + 0.1f) + Vector3::up * kCastHeight;
  v.obstacle_ = CastAhead(v, from, lookDir, castLength);
  if (v.obstacle_ >= 0) {
    const float room = v.obstacle_ - kGap;
    target = std::min(target, std::max(0.0f, std::min(room / kGapPerSpeed, stopWithin(room))));
  }

  // Speed: gentle up, planned stops at `braking`, harder for a surprise.
  float next = speed;
  if (target > speed) next = std::min(target, speed + acceleration * dt);
  else next = std::max(target, speed - std::max(braking, (speed - target) / dt > braking * 1.5f ? kHardBraking : braking) * dt);
  v.speed_ = next;

  // Yaw toward a point ahead on the path, turning only while moving.
  Vector3 aim = Flat(pathPoint(std::max(4.0f, 0.8f * speed + 3)) - pos);
  float yawRate = 0;
  if (aim.sqrMagnitude() > 1e-4f) {
    const float error = Vector3::SignedAngle(fwd, aim.normalized(), Vector3::up);
    yawRate = Mathf::Clamp(error * 3, -kMaxYawRate, kMaxYawRate) * Mathf::Clamp01(next / 1.5f);
  }
  const Vector3 vel = body->velocity();
  body->SetVelocity(fwd * next + Vector3::up * vel.y);
  body->SetAngularVelocity(Vector3::up * (yawRate * Mathf::Deg2Rad));
}

void System::FixedUpdate() {
  Seed();
  const float dt = Time::fixedDeltaTime();
  // The longest waiter of the last step is the next one let in.
  for (auto& [j, st] : junctions_) {
    st.queued = st.first;
    st.first.reset();
  }
  for (const auto& v : std::vector<Ref<Vehicle>>(vehicles_)) {
    if (!v || v->gameObject().IsPendingDestroy()) continue;
    if (v->isDriving) Drive(*v, dt);
    else Release(*v);
  }
  untilTick_ -= dt;
  if (untilTick_ <= 0) {
    untilTick_ += spawnInterval;
    if (untilTick_ <= 0) untilTick_ = spawnInterval;
    Refresh();
  }
}

}  // namespace kit::traffic
