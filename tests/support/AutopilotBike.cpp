// The autopilot on the motorcycle: the same stick a rider steers and opens the throttle with,
// along a route laid out on the town's lanes, and nothing of the bike's own operations.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/traffic/Lane.h"
#include "kits/traffic/LaneNetwork.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"

namespace testsupport {

using namespace engine;

namespace {

// Radians from the heading to the point, positive to the right.
float Turn(const Vector3& heading, const Vector3& at, const Vector3& point) {
  const Vector3 fwd = Flat(heading).normalized();
  const Vector3 right = Vector3::Cross(Vector3::up, fwd);
  const Vector3 to = Flat(point - at);
  return std::atan2(Vector3::Dot(to, right), Vector3::Dot(to, fwd));
}

}  // namespace

std::vector<Vector3> Autopilot::LaneRoute(const Vector3& from, const Vector3& heading, float length, float straightFor) {
  std::vector<Vector3> points;
  auto net = FindObjectOfType<kit::traffic::LaneNetwork>();
  if (!net) return points;
  // The lane under the start, going our way.
  kit::traffic::Lane* lane = nullptr;
  float along = 0, best = std::numeric_limits<float>::max();
  for (const auto& l : net->lanes) {
    if (!l || l->points().size() < 2) continue;
    Vector3 at;
    const float s = l->Project(from, &at);
    const float score = Flat(at - from).magnitude() + 6 * (1 - Vector3::Dot(l->DirectionAt(s), Flat(heading).normalized()));
    if (score < best) best = score, lane = l.get(), along = s;
  }
  constexpr float kStep = 4;
  float covered = 0;
  bool turned = false;
  while (lane && covered < length) {
    for (float d = along; d < lane->length() && covered < length; d += kStep, covered += kStep)
      points.push_back(lane->PointAt(d));
    if (covered >= length) break;
    // On at the junction: straight on, or the sharpest turn once it is time for the corner.
    const Vector3 dir = lane->DirectionAt(lane->length());
    kit::traffic::Lane* pick = nullptr;
    float pickScore = -2;
    for (const auto& n : lane->next) {
      if (!n || n->points().size() < 2) continue;
      const float straight = Vector3::Dot(Flat(n->DirectionAt(n->length() * 0.5f)).normalized(), Flat(dir).normalized());
      const float score = !turned && covered >= straightFor ? -std::fabs(straight) : straight;
      if (score > pickScore) pickScore = score, pick = n.get();
    }
    if (pick && !turned && covered >= straightFor &&
        Vector3::Dot(Flat(pick->DirectionAt(pick->length() * 0.5f)).normalized(), Flat(dir).normalized()) < 0.5f)
      turned = true;
    lane = pick;
    along = 0;
  }
  return points;
}

bool Autopilot::RideRoute(const std::vector<Vector3>& route, const std::function<Transform*()>& bike, float kmh,
                          double seconds, const std::function<void(float)>& each) {
  if (route.empty()) return false;
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  std::size_t index = 0;
  float covered = 0;
  Vector3 last;
  bool started = false;
  float lastSteer = 0;
  for (int i = 0; i < frames; ++i) {
    Transform* b = bike();
    if (!b) {
      Step();
      continue;
    }
    const Vector3 p = b->position();
    if (started) covered += Flat(p - last).magnitude();
    last = p, started = true;
    auto body = b->gameObject().GetComponent<Rigidbody>();
    const Vector3 v = body ? Flat(body->velocity()) : Vector3(0, 0, 0);
    const float speed = v.magnitude() * 3.6f;
    // Our place on the route, then a point ahead by the speed.
    while (index + 1 < route.size() && Flat(route[index + 1] - p).magnitude() <= Flat(route[index] - p).magnitude())
      ++index;
    if (index + 1 >= route.size() || (index + 2 >= route.size() && Flat(route.back() - p).magnitude() < 3)) break;
    auto ahead = [&](float metres) {
      std::size_t j = index;
      while (j + 1 < route.size() && Flat(route[j] - p).magnitude() < metres) ++j;
      return route[j];
    };
    const float turn = Turn(b->forward(), p, ahead(4 + speed / 3.6f * 0.5f));
    const float bend = std::fabs(Turn(b->forward(), p, ahead(14 + speed / 3.6f)));
    float want = kmh;
    if (bend > 0.5f) want = std::min(want, 22.0f);
    if (std::fabs(turn) > 0.8f) want = std::min(want, 14.0f);
    // Keeps behind traffic in the lane ahead, as a rider would, instead of riding up its boot.
    const Vector3 fwd = Flat(b->forward()).normalized();
    const float look = 6 + speed / 3.6f * 1.5f;
    for (const RaycastHit& h : Physics::SphereCastAll(p + Vector3::up * 0.8f + fwd * 1.2f, 0.9f, fwd, look)) {
      if (!h.collider || h.collider->isTrigger() || h.distance <= 0) continue;
      Ref<Rigidbody> other = h.collider->attachedRigidbody();
      if (!other || other.get() == body.get() || other->isKinematic() || other->transform().IsChildOf(*b)) continue;
      const float theirs = Vector3::Dot(Flat(other->velocity()), fwd) * 3.6f;
      want = std::min(want, h.distance < 5 ? 0.0f : std::max(0.0f, theirs - 2));
    }
    // A point right behind flips the turn's sign from frame to frame: hold one way round.
    float steer = std::clamp(turn * 2.5f, -1.0f, 1.0f);
    if (std::fabs(turn) > 2.5f && lastSteer != 0) steer = lastSteer > 0 ? 1.0f : -1.0f;
    lastSteer = steer;
    const float pedal = speed < want ? 1.0f : (speed > want + 6 ? -0.5f : (want == 0 && speed > 2 ? -1.0f : 0.0f));
    Stick(steer, pedal);
    if (each) each(covered);
    Step();
  }
  // Brakes to a stand: the stick back while it still rolls forward.
  for (int i = 0; i < static_cast<int>(6 / t_.frameDelta()); ++i) {
    Transform* b = bike();
    auto body = b ? b->gameObject().GetComponent<Rigidbody>() : Ref<Rigidbody>();
    if (!body) break;
    const Vector3 v = Flat(body->velocity());
    if (v.magnitude() * 3.6f < 1.5f) break;
    covered += Flat(b->position() - last).magnitude();
    last = b->position();
    Stick(0, Vector3::Dot(v, Flat(b->forward())) > 0 ? -1.0f : 0.0f);
    if (each) each(covered);
    Step();
  }
  Release();
  return index + 2 >= route.size();
}

}  // namespace testsupport
