/*
 * Checks and stores an agent's settings and passes its work to the navigation world, which owns
 * the crowd and does the planning and steering. Enabling registers the agent and tries to place
 * it; a crowd index of 0 or more means it stands on the mesh. Settings the crowd holds a copy of
 * are pushed to it on change, while the others are read from the fields when needed.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/NavMeshWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

bool Usable(float v) { return std::isfinite(v) && v >= 0; }

NavMeshWorld::Impl* WorldOf(const NavMeshAgent& a) {
  NavMeshWorld* w = NavMeshWorld::Find();
  return w ? &w->impl() : nullptr;
}

}  // namespace

// Run-time state keeps its defaults, so the copy gets its own crowd slot when enabled; a copied
// crowdIndex_ would let two agents drive one slot.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Behaviour(o),
      speed_(o.speed_),
      angularSpeed_(o.angularSpeed_),
      acceleration_(o.acceleration_),
      stoppingDistance_(o.stoppingDistance_),
      radius_(o.radius_),
      height_(o.height_),
      baseOffset_(o.baseOffset_),
      autoBraking_(o.autoBraking_),
      updatePosition_(o.updatePosition_),
      updateRotation_(o.updateRotation_),
      areaMask_(o.areaMask_),
      avoidance_(o.avoidance_),
      avoidancePriority_(o.avoidancePriority_) {}

// The world's agent list and the crowd slot hold raw pointers to this object, so they must let go
// before it dies.
NavMeshAgent::~NavMeshAgent() {
  if (!registered_) return;
  if (auto* w = WorldOf(*this)) w->RemoveAgent(*this);
}

// The body comes first because AddAgent may place the agent and write its transform at once.
void NavMeshAgent::EngineEnable() {
  TakeBody();
  NavMeshWorld::Get().impl().AddAgent(*this);
}

void NavMeshAgent::EngineDisable() {
  if (auto* w = WorldOf(*this)) w->RemoveAgent(*this);
  ReleaseBody();
}

// Runs again in the first update after enable; by then a body taken here is kinematic, so the
// early return leaves madeKinematic_ set.
void NavMeshAgent::TakeBody() {
  auto body = gameObject().GetComponent<Rigidbody>();
  if (!body || body->isKinematic()) return;
  // Gravity and contacts would fight the agent over the transform.
  body->SetIsKinematic(true);
  madeKinematic_ = true;
}

void NavMeshAgent::ReleaseBody() {
  bodyChecked_ = false;
  if (!madeKinematic_) return;
  madeKinematic_ = false;
  if (auto body = gameObject().GetComponent<Rigidbody>(); body && body->isKinematic()) body->SetIsKinematic(false);
}

// ---------------------------------------------------------------- settings

void NavMeshAgent::SetSpeed(float v) {
  if (!Usable(v)) return;
  speed_ = v;
  // PushParams keeps the crowd's present speed cap; the new speed counts once Steer works out the
  // next cap.
  if (auto* w = WorldOf(*this)) w->PushParams(*this);
}

void NavMeshAgent::SetAngularSpeed(float v) {
  if (Usable(v)) angularSpeed_ = v;
}

void NavMeshAgent::SetAcceleration(float v) {
  if (!Usable(v)) return;
  acceleration_ = v;
  // Steer also brakes by this value: with 8 and 0.5 m of room the cap is sqrt(2 * 8 * 0.5), about
  // 2.8 m/s.
  if (auto* w = WorldOf(*this)) w->PushParams(*this);
}

void NavMeshAgent::SetStoppingDistance(float v) {
  if (Usable(v)) stoppingDistance_ = v;
}

void NavMeshAgent::SetRadius(float v) {
  if (!Usable(v) || v < 0.01f) return;
  radius_ = v;
  if (auto* w = WorldOf(*this)) w->PushParams(*this);
}

void NavMeshAgent::SetHeight(float v) {
  if (!Usable(v) || v < 0.01f) return;
  height_ = v;
  if (auto* w = WorldOf(*this)) w->PushParams(*this);
}

void NavMeshAgent::SetBaseOffset(float v) {
  if (!std::isfinite(v)) return;
  baseOffset_ = v;
  if (auto* w = WorldOf(*this); w && crowdIndex_ >= 0) w->WriteTransform(*this, 0);
}

void NavMeshAgent::SetUpdatePosition(bool on) {
  // Without this, setting true again would write the simulated position over a move by the game
  // that is not yet synced.
  if (on == updatePosition_) return;
  updatePosition_ = on;
  if (!on || !registered_) return;
  // Back on: the transform jumps to the simulated position instead of teleporting the agent.
  seenVersion_ = transform().poseVersion();
  seenPosition_ = transform().position();
  if (auto* w = WorldOf(*this); w && crowdIndex_ >= 0) w->WriteTransform(*this, 0);
}

void NavMeshAgent::SetAreaMask(int mask) {
  areaMask_ = mask;
  if (auto* w = WorldOf(*this)) w->PushParams(*this);
}

void NavMeshAgent::SetObstacleAvoidanceType(ObstacleAvoidanceType type) {
  avoidance_ = type;
  if (auto* w = WorldOf(*this)) w->PushParams(*this);
}

void NavMeshAgent::SetAvoidancePriority(int priority) { avoidancePriority_ = std::clamp(priority, 0, 99); }

// ---------------------------------------------------------------- paths

bool NavMeshAgent::SetDestination(const Vector3& target) {
  auto* w = WorldOf(*this);
  // Takes in a move the game has just made, so the path starts from the new place. It can also put
  // the agent on the mesh or off it, so crowdIndex_ is tested afterwards.
  if (w && registered_) w->SyncFromTransform(*this);
  if (!w || crowdIndex_ < 0) {
    Log::Error("NavAgent '" + name() + "': not on the navigation mesh", this);
    return false;
  }
  return w->Plan(*this, target);
}

float NavMeshAgent::remainingDistance() const {
  auto* w = WorldOf(*this);
  if (!hasDestination_) return 0;
  return w ? w->RemainingDistance(*this) : Mathf::Infinity;
}

void NavMeshAgent::SetIsStopped(bool stopped) { isStopped_ = stopped; }

void NavMeshAgent::ResetPath() {
  // Left set, it would make a later warp or area change plan to the old target again.
  hasDestination_ = false;
  if (auto* w = WorldOf(*this)) w->ClearPlan(*this, NavMeshPathStatus::Complete);
  else {
    hasPath_ = false;
    pathStatus_ = NavMeshPathStatus::Complete;
  }
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
  auto* w = WorldOf(*this);
  if (!w || crowdIndex_ < 0) {
    path.ClearCorners();
    return false;
  }
  dtQueryFilter filter;
  NavMeshWorld::Impl::ConfigureFilter(filter, areaMask_);
  return w->CalculatePath(w->BaseOf(*this), target, filter, path);
}

// ---------------------------------------------------------------- motion

Vector3 NavMeshAgent::velocity() const {
  auto* w = WorldOf(*this);
  const dtCrowdAgent* ag = w ? w->CrowdAgent(*this) : nullptr;
  return ag ? Vector3(ag->vel[0], ag->vel[1], ag->vel[2]) : Vector3::zero;
}

Vector3 NavMeshAgent::desiredVelocity() const {
  auto* w = WorldOf(*this);
  const dtCrowdAgent* ag = w ? w->CrowdAgent(*this) : nullptr;
  return ag ? Vector3(ag->nvel[0], ag->nvel[1], ag->nvel[2]) : Vector3::zero;
}

Vector3 NavMeshAgent::nextPosition() const {
  auto* w = WorldOf(*this);
  if (!w || crowdIndex_ < 0) return transform().position();
  return w->BaseOf(*this) + Vector3(0, baseOffset_, 0);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  auto* w = WorldOf(*this);
  if (!w || !registered_ || !std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
    return false;
  // MoveTo works with the point on the mesh, so the offset comes off: y 3 with offset 0.5 searches
  // around 2.5. It also places an agent that is off the mesh.
  if (!w->MoveTo(*this, position - Vector3(0, baseOffset_, 0))) return false;
  w->WriteTransform(*this, 0);
  // MoveTo drops the crowd's move target, so the route is planned afresh from here; a failed plan
  // still returns true.
  if (hasDestination_) w->Plan(*this, destination_);
  return true;
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
  auto* w = WorldOf(*this);
  dtCrowdAgent* ag = w ? w->CrowdAgent(*this) : nullptr;
  if (!ag || !std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return;
  const Vector3 base = position - Vector3(0, baseOffset_, 0);
  const float p[3] = {base.x, base.y, base.z};
  // Along the surface from where it stands, stopped by the mesh edges.
  if (ag->corridor.movePosition(p, w->query, &w->FilterOf(*ag))) {
    // The crowd reads npos and the corridor separately, so both must hold the same point.
    const float* at = ag->corridor.getPos();
    ag->npos[0] = at[0];
    ag->npos[1] = at[1];
    ag->npos[2] = at[2];
  }
  w->WriteTransform(*this, 0);
}

// Starts from the simulated position, not the transform. nextPosition adds the base offset and
// SetNextPosition takes it off again, so it cancels out.
void NavMeshAgent::Move(const Vector3& offset) { SetNextPosition(nextPosition() + offset); }

}  // namespace engine
