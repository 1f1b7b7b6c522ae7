// The crowd: placing agents, planning their paths at once, the arrival controller and the
// transform hand-over in both directions.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "DetourCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/NavMeshWorldImpl.h"

namespace engine {

namespace {

using nav::kMaxPathPolys;
using nav::kPathEndSnap;
using nav::kPlaceSnap;

// The crowd walks a short window of the route, topped up as it goes: its steering string-pulls
// the whole corridor every frame, and a town-long corridor would cost a town-long pull.
constexpr int kWindowPolys = 12;
constexpr int kRefillBelow = 6;
constexpr int kFirstCrowdSize = 32;
constexpr float kArriveEpsilon = 0.05f;    // closer than this to the end counts as there
constexpr float kMinApproachSpeed = 0.5f;  // braking never crawls slower than this
constexpr float kMinSlowdownScale = 0.05f;

struct AvoidanceQuality {
  float velBias;
  unsigned char divs, rings, depth;
};
// Low, medium, good, high: more samples, better choices.
constexpr AvoidanceQuality kAvoidance[4] = {{0.5f, 5, 2, 1}, {0.5f, 5, 2, 2}, {0.5f, 7, 2, 3}, {0.5f, 7, 3, 3}};

Vector3 V(const float* p) { return Vector3(p[0], p[1], p[2]); }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Path length along the corners the crowd steers by; infinity when the end is further on.
float DistanceToEnd(const dtCrowdAgent& ag, bool windowIsFinal) {
  if (!windowIsFinal) return Mathf::Infinity;
  if (ag.ncorners == 0) return dtVdist(ag.npos, ag.targetPos);
  if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return Mathf::Infinity;
  float d = dtVdist(ag.npos, ag.cornerVerts);
  for (int i = 1; i < ag.ncorners; ++i) d += dtVdist(&ag.cornerVerts[(i - 1) * 3], &ag.cornerVerts[i * 3]);
  return d;
}

Vector3 Up(float offset) { return Vector3(0, offset, 0); }

bool WindowIsFinal(const std::vector<std::uint32_t>& route, std::size_t routeEnd) { return routeEnd + 1 >= route.size(); }

}  // namespace

// ---------------------------------------------------------------- crowd set-up

dtCrowdAgent* NavMeshWorld::Impl::CrowdAgent(const NavMeshAgent& a) const {
  if (!crowd || a.crowdIndex_ < 0) return nullptr;
  return crowd->getEditableAgent(a.crowdIndex_);
}

Vector3 NavMeshWorld::Impl::BaseOf(const NavMeshAgent& a) const {
  if (const dtCrowdAgent* ag = CrowdAgent(a)) return V(ag->npos);
  return a.transform().position() - Up(a.baseOffset_);
}

const dtQueryFilter& NavMeshWorld::Impl::FilterOf(const dtCrowdAgent& ag) const {
  return *crowd->getFilter(ag.params.queryFilterType);
}

int NavMeshWorld::Impl::FilterSlot(int areaMask) {
  if (filterMasks.empty()) filterMasks.push_back(NavMesh::AllAreas);
  for (std::size_t i = 0; i < filterMasks.size(); ++i)
    if (filterMasks[i] == areaMask) return static_cast<int>(i);
  if (filterMasks.size() < static_cast<std::size_t>(DT_CROWD_MAX_QUERY_FILTER_TYPE)) {
    filterMasks.push_back(areaMask);
    const int slot = static_cast<int>(filterMasks.size() - 1);
    if (crowd) ConfigureFilter(*crowd->getEditableFilter(slot), areaMask);
    return slot;
  }
  if (!warnedFilters) {
    warnedFilters = true;
    Log::Warning("NavMesh: more than 16 different agent area masks; the others walk all areas");
  }
  return 0;
}

dtCrowdAgentParams NavMeshWorld::Impl::ParamsOf(NavMeshAgent& a) {
  dtCrowdAgentParams p;
  std::memset(&p, 0, sizeof(p));
  p.radius = a.radius_;
  p.height = a.height_;
  p.maxAcceleration = a.acceleration_;
  p.maxSpeed = a.speed_;
  p.collisionQueryRange = std::max(a.radius_ * 12.0f, 1.0f);
  p.pathOptimizationRange = std::max(a.radius_ * 30.0f, 2.0f);
  p.separationWeight = 0;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
  if (a.avoidance_ != ObstacleAvoidanceType::NoObstacleAvoidance) {
    p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(a.avoidance_) - 1);
  }
  p.queryFilterType = static_cast<unsigned char>(FilterSlot(a.areaMask_));
  p.userData = &a;
  return p;
}

void NavMeshWorld::Impl::RebuildCrowd(int capacity, float maxRadius) {
  if (!mesh) return;
  dtCrowd* next = dtAllocCrowd();
  if (!next || !next->init(capacity, maxRadius, mesh)) {
    dtFreeCrowd(next);
    Log::Error("NavMesh: cannot make a crowd of " + std::to_string(capacity) + " agents");
    return;
  }
  for (int q = 0; q < 4; ++q) {
    dtObstacleAvoidanceParams p = *next->getObstacleAvoidanceParams(q);
    p.velBias = kAvoidance[q].velBias;
    p.adaptiveDivs = kAvoidance[q].divs;
    p.adaptiveRings = kAvoidance[q].rings;
    p.adaptiveDepth = kAvoidance[q].depth;
    next->setObstacleAvoidanceParams(q, &p);
  }
  if (filterMasks.empty()) filterMasks.push_back(NavMesh::AllAreas);
  for (std::size_t i = 0; i < filterMasks.size(); ++i)
    ConfigureFilter(*next->getEditableFilter(static_cast<int>(i)), filterMasks[i]);

  // Agents move over with everything they were doing, in the same order.
  for (NavMeshAgent* a : agents) {
    const dtCrowdAgent* old = CrowdAgent(*a);
    if (!old) continue;
    const int idx = next->addAgent(old->npos, &old->params);
    if (idx < 0) {
      a->crowdIndex_ = -1;
      --placedCount;
      continue;
    }
    dtCrowdAgent* ag = next->getEditableAgent(idx);
    const int n = old->corridor.getPathCount();
    ag->corridor.reset(old->corridor.getFirstPoly(), old->corridor.getPos());
    if (n > 0) ag->corridor.setCorridor(old->corridor.getTarget(), old->corridor.getPath(), n);
    dtVcopy(ag->npos, old->npos);
    dtVcopy(ag->vel, old->vel);
    dtVcopy(ag->dvel, old->dvel);
    dtVcopy(ag->nvel, old->nvel);
    ag->desiredSpeed = old->desiredSpeed;
    ag->state = old->state;
    ag->targetState = old->targetState;
    if (ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE || ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH)
      ag->targetState = DT_CROWDAGENT_TARGET_REQUESTING;
    ag->targetRef = old->targetRef;
    dtVcopy(ag->targetPos, old->targetPos);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = old->targetReplan;
    ag->targetReplanTime = old->targetReplanTime;
    ag->topologyOptTime = old->topologyOptTime;
    ag->ncorners = old->ncorners;
    std::memcpy(ag->cornerVerts, old->cornerVerts, sizeof(ag->cornerVerts));
    std::memcpy(ag->cornerFlags, old->cornerFlags, sizeof(ag->cornerFlags));
    std::memcpy(ag->cornerPolys, old->cornerPolys, sizeof(ag->cornerPolys));
    a->crowdIndex_ = idx;
  }
  if (crowd) dtFreeCrowd(crowd);
  crowd = next;
  crowdCapacity = capacity;
  crowdRadius = maxRadius;
}

// ---------------------------------------------------------------- membership and placement

void NavMeshWorld::Impl::AddAgent(NavMeshAgent& a) {
  if (a.registered_) return;
  a.registered_ = true;
  agents.push_back(&a);
  Transform& t = a.transform();
  a.seenVersion_ = t.poseVersion();
  a.seenPosition_ = t.position();
  Place(a, a.seenPosition_ - Up(a.baseOffset_));
}

void NavMeshWorld::Impl::RemoveAgent(NavMeshAgent& a) {
  if (!a.registered_) return;
  Unplace(a);
  agents.erase(std::remove(agents.begin(), agents.end(), &a), agents.end());
  a.registered_ = false;
  a.hasDestination_ = false;
  ClearPlan(a, NavMeshPathStatus::Complete);
}

bool NavMeshWorld::Impl::Place(NavMeshAgent& a, const Vector3& base) {
  if (!crowd) return false;
  if (a.crowdIndex_ >= 0) return MoveTo(a, base);
  dtQueryFilter filter;
  ConfigureFilter(filter, a.areaMask_);
  dtPolyRef ref = 0;
  Vector3 p;
  if (!Nearest(base, kPlaceSnap, filter, ref, p)) return false;
  if (placedCount >= crowdCapacity || a.radius_ > crowdRadius) {
    const int capacity = placedCount >= crowdCapacity ? crowdCapacity * 2 : crowdCapacity;
    RebuildCrowd(std::max(capacity, kFirstCrowdSize), std::max(crowdRadius, a.radius_));
    if (placedCount >= crowdCapacity) return false;
  }
  const dtCrowdAgentParams params = ParamsOf(a);
  const float pos[3] = {p.x, p.y, p.z};
  const int idx = crowd->addAgent(pos, &params);
  if (idx < 0) return false;
  dtCrowdAgent* ag = crowd->getEditableAgent(idx);
  // The crowd looks for its own polygon; ours follows the snapping rule exactly.
  ag->corridor.reset(ref, pos);
  dtVcopy(ag->npos, pos);
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  a.crowdIndex_ = idx;
  a.arrived_ = false;
  ++placedCount;
  WriteTransform(a, 0);
  return true;
}

void NavMeshWorld::Impl::Unplace(NavMeshAgent& a) {
  if (a.crowdIndex_ < 0) return;
  if (crowd) {
    // Neighbour lists from the last update may still name this slot.
    crowd->getEditableAgent(a.crowdIndex_)->params.userData = nullptr;
    crowd->removeAgent(a.crowdIndex_);
  }
  a.crowdIndex_ = -1;
  --placedCount;
}

bool NavMeshWorld::Impl::MoveTo(NavMeshAgent& a, const Vector3& base) {
  dtCrowdAgent* ag = CrowdAgent(a);
  if (!ag) return Place(a, base);
  dtPolyRef ref = 0;
  Vector3 p;
  if (!Nearest(base, kPlaceSnap, FilterOf(*ag), ref, p)) return false;
  const float pos[3] = {p.x, p.y, p.z};
  crowd->resetMoveTarget(a.crowdIndex_);
  ag->corridor.reset(ref, pos);
  ag->boundary.reset();
  dtVcopy(ag->npos, pos);
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  ag->desiredSpeed = 0;
  ag->ncorners = 0;
  ag->topologyOptTime = 0;
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  a.arrived_ = false;
  return true;
}

void NavMeshWorld::Impl::PlaceWaitingAgents() {
  const std::vector<NavMeshAgent*> list = agents;
  for (NavMeshAgent* a : list) {
    if (a->crowdIndex_ >= 0) continue;
    Transform& t = a->transform();
    a->seenVersion_ = t.poseVersion();
    a->seenPosition_ = t.position();
    if (Place(*a, a->seenPosition_ - Up(a->baseOffset_)) && a->hasDestination_) Plan(*a, a->destination_);
  }
}

void NavMeshWorld::Impl::PushParams(NavMeshAgent& a) {
  if (a.crowdIndex_ < 0 || !crowd) return;
  if (a.radius_ > crowdRadius) RebuildCrowd(crowdCapacity, a.radius_);
  dtCrowdAgent* ag = CrowdAgent(a);
  if (!ag) return;
  const unsigned char oldFilter = ag->params.queryFilterType;
  const float maxSpeed = ag->params.maxSpeed;  // the arrival controller sets it each frame
  dtCrowdAgentParams p = ParamsOf(a);
  p.maxSpeed = maxSpeed;
  crowd->updateAgentParameters(a.crowdIndex_, &p);
  // Another mask may rule out the planned polygons: plan again now, not in the background.
  if (p.queryFilterType != oldFilter && a.hasDestination_) Plan(a, a.destination_);
}

// ---------------------------------------------------------------- paths

void NavMeshWorld::Impl::ClearPlan(NavMeshAgent& a, NavMeshPathStatus status) {
  if (crowd && a.crowdIndex_ >= 0) crowd->resetMoveTarget(a.crowdIndex_);
  a.hasPath_ = false;
  a.arrived_ = false;
  a.pathStatus_ = status;
  a.route_.clear();
  a.routeEnd_ = 0;
  a.planCorners_.clear();
  a.planRest_.clear();
  a.planIndex_.clear();
}

bool NavMeshWorld::Impl::Plan(NavMeshAgent& a, const Vector3& target) {
  dtCrowdAgent* ag = CrowdAgent(a);
  if (!ag) return false;
  const dtQueryFilter& filter = FilterOf(*ag);
  a.hasDestination_ = true;
  a.destination_ = target;
  dtPolyRef endRef = 0;
  Vector3 end;
  if (!Finite(target) || !Nearest(target, kPathEndSnap, filter, endRef, end)) {
    ClearPlan(a, NavMeshPathStatus::Invalid);
    return false;
  }
  a.destination_ = end;
  float goal[3] = {end.x, end.y, end.z};
  int n = 0;
  const dtStatus st =
      query->findPath(ag->corridor.getFirstPoly(), endRef, ag->npos, goal, &filter, pathBuffer.data(), &n, kMaxPathPolys);
  if (dtStatusFailed(st) || n == 0) {
    ClearPlan(a, NavMeshPathStatus::Invalid);
    return false;
  }
  const bool partial = pathBuffer[static_cast<std::size_t>(n - 1)] != endRef;
  if (partial) {
    // Ends at the reachable point nearest the target.
    float c[3];
    if (dtStatusSucceed(query->closestPointOnPoly(pathBuffer[static_cast<std::size_t>(n - 1)], goal, c, nullptr)))
      dtVcopy(goal, c);
  }
  a.route_.assign(pathBuffer.begin(), pathBuffer.begin() + n);
  a.goal_ = V(goal);
  PlanCorners(a, ag->npos, pathBuffer.data(), n);
  const int window = std::min(n, kWindowPolys);
  SetWindow(a, *ag, pathBuffer.data(), window, static_cast<std::size_t>(window - 1));
  ag->ncorners = ag->corridor.findCorners(ag->cornerVerts, ag->cornerFlags, ag->cornerPolys, DT_CROWDAGENT_MAX_CORNERS,
                                          query, &filter);
  a.hasPath_ = true;
  a.arrived_ = false;
  a.pathStatus_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return true;
}

void NavMeshWorld::Impl::SetWindow(NavMeshAgent& a, dtCrowdAgent& ag, const dtPolyRef* polys, int count,
                                   std::size_t routeEnd) {
  a.routeEnd_ = routeEnd;
  float target[3] = {a.goal_.x, a.goal_.y, a.goal_.z};
  if (!WindowIsFinal(a.route_, routeEnd)) {
    // A stop on the way: where the window's last polygon comes nearest the route's next corner
    // beyond it, so the crowd steers along the taut route, not at the window's edge.
    Vector3 aim = a.goal_;
    for (std::size_t k = 0; k < a.planCorners_.size(); ++k)
      if (a.planIndex_[k] > static_cast<std::int32_t>(routeEnd)) {
        aim = a.planCorners_[k];
        break;
      }
    const float p[3] = {aim.x, aim.y, aim.z};
    float c[3];
    if (dtStatusSucceed(query->closestPointOnPoly(polys[count - 1], p, c, nullptr))) dtVcopy(target, c);
  }
  ag.corridor.setCorridor(target, polys, count);
  ag.boundary.reset();
  ag.targetRef = polys[count - 1];
  dtVcopy(ag.targetPos, target);
  ag.targetPathqRef = DT_PATHQ_INVALID;
  ag.targetReplan = false;
  ag.targetReplanTime = 0;
  ag.targetState = DT_CROWDAGENT_TARGET_VALID;
}

void NavMeshWorld::Impl::Refill(NavMeshAgent& a, dtCrowdAgent& ag) {
  if (WindowIsFinal(a.route_, a.routeEnd_)) return;
  const int n = ag.corridor.getPathCount();
  if (n >= kRefillBelow) return;
  if (n == 0 || ag.corridor.getLastPoly() != a.route_[a.routeEnd_]) {
    // The crowd changed the corridor's end under the route: plan again from here.
    Plan(a, a.destination_);
    return;
  }
  dtPolyRef polys[kWindowPolys];
  std::copy(ag.corridor.getPath(), ag.corridor.getPath() + n, polys);
  const std::size_t more = std::min(static_cast<std::size_t>(kWindowPolys - n), a.route_.size() - a.routeEnd_ - 1);
  std::copy(a.route_.begin() + static_cast<std::ptrdiff_t>(a.routeEnd_ + 1),
            a.route_.begin() + static_cast<std::ptrdiff_t>(a.routeEnd_ + 1 + more), polys + n);
  SetWindow(a, ag, polys, n + static_cast<int>(more), a.routeEnd_ + more);
}

void NavMeshWorld::Impl::PlanCorners(const NavMeshAgent& a, const float* from, const dtPolyRef* path, int n) const {
  a.planCorners_.clear();
  a.planRest_.clear();
  a.planIndex_.clear();
  if (n <= 0) return;
  const int maxCorners = n + 2;
  std::vector<float> verts(static_cast<std::size_t>(maxCorners) * 3);
  std::vector<dtPolyRef> refs(static_cast<std::size_t>(maxCorners));
  const float goal[3] = {a.goal_.x, a.goal_.y, a.goal_.z};
  int count = 0;
  if (dtStatusFailed(
          query->findStraightPath(from, goal, path, n, verts.data(), nullptr, refs.data(), &count, maxCorners, 0)))
    return;
  // Which route polygon each corner enters, searched forward along the route.
  std::size_t cursor = 0;
  for (int i = 0; i < count; ++i) {
    a.planCorners_.push_back(V(&verts[static_cast<std::size_t>(i) * 3]));
    std::int32_t index = -1;
    for (std::size_t j = cursor; j < a.route_.size(); ++j)
      if (a.route_[j] == refs[static_cast<std::size_t>(i)]) {
        index = static_cast<std::int32_t>(j);
        cursor = j;
        break;
      }
    a.planIndex_.push_back(index);
  }
  a.planRest_.assign(a.planCorners_.size(), 0.0f);
  for (int i = count - 2; i >= 0; --i)
    a.planRest_[static_cast<std::size_t>(i)] =
        a.planRest_[static_cast<std::size_t>(i) + 1] +
        Vector3::Distance(a.planCorners_[static_cast<std::size_t>(i)], a.planCorners_[static_cast<std::size_t>(i) + 1]);
}

void NavMeshWorld::Impl::RefreshPlanCorners(const NavMeshAgent& a) const {
  dtCrowdAgent* ag = CrowdAgent(a);
  if (!ag || ag->corridor.getPathCount() == 0) {
    PlanCorners(a, nullptr, nullptr, 0);
    return;
  }
  // What the crowd walks now, then the route beyond its window.
  std::vector<dtPolyRef> path(ag->corridor.getPath(), ag->corridor.getPath() + ag->corridor.getPathCount());
  if (a.routeEnd_ + 1 < a.route_.size())
    path.insert(path.end(), a.route_.begin() + static_cast<std::ptrdiff_t>(a.routeEnd_ + 1), a.route_.end());
  PlanCorners(a, ag->npos, path.data(), static_cast<int>(path.size()));
}

float NavMeshWorld::Impl::RemainingDistance(const NavMeshAgent& a) const {
  if (!a.hasDestination_) return 0;
  dtCrowdAgent* ag = CrowdAgent(a);
  if (!a.hasPath_ || a.pathStatus_ == NavMeshPathStatus::Invalid || !ag) return Mathf::Infinity;
  const bool final = WindowIsFinal(a.route_, a.routeEnd_);
  if (final && ag->ncorners == 0) return 0;  // within a centimetre of the end
  const float toEnd = DistanceToEnd(*ag, final);
  if (std::isfinite(toEnd)) return toEnd;
  // The end lies beyond the corners the crowd looks at: walk them, then join the planned
  // corners there. A window's own end is no corner of the route.
  int last = ag->ncorners - 1;
  if (last >= 0 && !final && (ag->cornerFlags[last] & DT_STRAIGHTPATH_END)) --last;
  if (last >= 0) {
    float d = dtVdist(ag->npos, ag->cornerVerts);
    for (int i = 1; i <= last; ++i) d += dtVdist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
    const Vector3 corner = V(&ag->cornerVerts[last * 3]);
    for (std::size_t j = 0; j < a.planCorners_.size(); ++j)
      if ((a.planCorners_[j] - corner).sqrMagnitude() < 1e-6f) return d + a.planRest_[j];
  }
  // The corridor changed under the plan (a shortcut): measure it again.
  RefreshPlanCorners(a);
  if (a.planCorners_.empty()) return Mathf::Infinity;
  return Vector3::Distance(V(ag->npos), a.planCorners_[0]) + a.planRest_[0];
}

// ---------------------------------------------------------------- the frame

void NavMeshWorld::Impl::SyncFromTransform(NavMeshAgent& a) {
  Transform& t = a.transform();
  const std::uint32_t version = t.poseVersion();
  if (version == a.seenVersion_) return;
  a.seenVersion_ = version;
  const Vector3 p = t.position();
  const bool moved = (p - a.seenPosition_).sqrMagnitude() > 1e-10f;
  a.seenPosition_ = p;
  if (!moved || !crowd) return;
  if (a.crowdIndex_ >= 0 && !a.updatePosition_) return;  // the game drives the transform itself
  // The game moved the object: the agent goes with it, or off the mesh.
  const Vector3 base = p - Up(a.baseOffset_);
  if (a.crowdIndex_ < 0) {
    if (Place(a, base) && a.hasDestination_) Plan(a, a.destination_);
    return;
  }
  if (MoveTo(a, base)) {
    if (a.hasDestination_) Plan(a, a.destination_);
    return;
  }
  Unplace(a);
  if (a.hasDestination_) ClearPlan(a, NavMeshPathStatus::Invalid);
}

void NavMeshWorld::Impl::Steer(NavMeshAgent& a, float dt) {
  dtCrowdAgent* ag = CrowdAgent(a);
  float cap = a.speed_;
  if (a.hasPath_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
    Refill(a, *ag);
    if (a.arrived_) {
      cap = 0;
    } else {
      const float d = DistanceToEnd(*ag, WindowIsFinal(a.route_, a.routeEnd_));
      const float zone = std::max({a.stoppingDistance_, kArriveEpsilon, dtVlen(ag->vel) * dt});
      if (d <= zone) {
        a.arrived_ = true;
        cap = 0;
        if (a.stoppingDistance_ <= kArriveEpsilon) {
          // Lands on the point itself.
          ag->corridor.movePosition(ag->targetPos, query, &FilterOf(*ag));
          dtVcopy(ag->npos, ag->corridor.getPos());
        }
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        ag->desiredSpeed = 0;
      } else if (a.autoBraking_) {
        // Fastest speed that still stops at the stopping distance with this acceleration.
        const float room = d - a.stoppingDistance_;
        cap = std::min(cap, std::max(std::sqrt(2.0f * a.acceleration_ * room), kMinApproachSpeed));
      }
    }
    // The crowd slows agents near the end by itself; braking is ours, so undo that.
    if (cap > 0 && ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
      const float range = ag->params.radius * 2.0f;
      const float dist = dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]);
      if (range > 0 && dist < range) cap /= std::max(dist / range, kMinSlowdownScale);
    }
  }
  if (a.isStopped_) cap = 0;
  ag->params.maxSpeed = cap;
  // Avoidance is between agents, and an agent gives way only to ones at least as important
  // (priority number as low or lower). On its own it would also shy away from every mesh edge
  // it heads for and crawl up to a destination beside a wall, so without such company it
  // does not avoid at all.
  if (a.avoidance_ != ObstacleAvoidanceType::NoObstacleAvoidance) {
    bool giveWay = false;
    for (int i = 0; i < ag->nneis && !giveWay; ++i) {
      const dtCrowdAgent* near = crowd->getAgent(ag->neis[i].idx);
      const auto* other = near->active ? static_cast<const NavMeshAgent*>(near->params.userData) : nullptr;
      giveWay = other && other->avoidancePriority_ <= a.avoidancePriority_;
    }
    if (giveWay) ag->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    else ag->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
  }
}

void NavMeshWorld::Impl::WriteTransform(NavMeshAgent& a, float dt) {
  dtCrowdAgent* ag = CrowdAgent(a);
  if (!ag) return;
  if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
    // The crowd lost the agent's polygon: it is off the mesh now.
    Unplace(a);
    if (a.hasDestination_) ClearPlan(a, NavMeshPathStatus::Invalid);
    return;
  }
  Transform& t = a.transform();
  if (a.updatePosition_) {
    const Vector3 p = V(ag->npos) + Up(a.baseOffset_);
    if (t.position() != p) t.SetPosition(p);
  }
  if (a.updateRotation_ && dt > 0) {
    const Vector3 v(ag->vel[0], 0, ag->vel[2]);
    const float speed2 = v.sqrMagnitude();
    if (speed2 > 1e-6f) {
      const Quaternion current = t.rotation();
      const Vector3 facing = current * Vector3::forward;
      // Walking straight on is the common case: nothing to turn.
      if (Vector3::Dot(facing, v) < 0.9999999f * std::sqrt(speed2) || std::fabs(facing.y) > 1e-4f) {
        const Quaternion turned = Quaternion::RotateTowards(current, Quaternion::LookRotation(v), a.angularSpeed_ * dt);
        t.SetRotation(turned);
      }
    }
  }
  a.seenVersion_ = t.poseVersion();
  a.seenPosition_ = t.position();
}

void NavMeshWorld::Impl::Update(float dt) {
  if (!crowd) return;
  for (NavMeshAgent* a : agents) {
    if (!a->bodyChecked_) {
      // Once more after enable: content may add the body after the agent.
      a->bodyChecked_ = true;
      a->TakeBody();
    }
    SyncFromTransform(*a);
  }
  if (!(dt > 0)) return;
  for (NavMeshAgent* a : agents)
    if (a->crowdIndex_ >= 0) Steer(*a, dt);
  crowd->update(dt, nullptr);
  for (NavMeshAgent* a : agents)
    if (a->crowdIndex_ >= 0) WriteTransform(*a, dt);
}

}  // namespace engine
