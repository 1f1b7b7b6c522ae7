// The autopilot at the wheel: the same stick a player drives with (its "Vertical" axis is gas
// and brake/reverse, "Horizontal" the steering, as the car's controls canvas reads them), the
// car's ENTER button at its door, and nothing of the car's own operations.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Controller.h"
#include "kits/traffic/LaneNetwork.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"

namespace testsupport {

using namespace engine;

namespace {

// Ground speed in km/h, and the car's velocity, from its body.
Vector3 Velocity(Transform& car) {
  auto body = car.gameObject().GetComponent<Rigidbody>();
  return body ? Flat(body->velocity()) : Vector3(0, 0, 0);
}

float Kmh(Transform& car) { return Velocity(car).magnitude() * 3.6f; }

// The turn from the car's heading to the point, in radians: positive to the right.
float TurnTo(Transform& car, const Vector3& point) {
  const Vector3 fwd = Flat(car.forward()).normalized();
  const Vector3 right = Vector3::Cross(Vector3::up, fwd);
  const Vector3 to = Flat(point - car.position());
  return std::atan2(Vector3::Dot(to, right), Vector3::Dot(to, fwd));
}

constexpr float kPi = 3.14159265f;

using kit::traffic::Lane;

// The lane a car at `p` heading `heading` is on (or nearest to), and how far along it.
Lane* NearestLane(const kit::traffic::LaneNetwork& net, const Vector3& p, const Vector3& heading, float& along) {
  Lane* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  const Vector3 h = Flat(heading).normalized();
  for (const auto& lane : net.lanes) {
    if (!lane || lane->points().size() < 2) continue;
    Vector3 at;
    const float s = lane->Project(p, &at);
    // A lane the wrong way costs as much as one 12 m further off.
    const float score = Flat(at - p).magnitude() + 6 * (1 - Vector3::Dot(lane->DirectionAt(s), h));
    if (score < bestScore) bestScore = score, best = lane.get(), along = s;
  }
  return best;
}

// Points every few metres along the lanes from the car to the goal, the way traffic may drive;
// empty when the lanes do not join them.
std::vector<Vector3> PlanLanes(const Vector3& from, const Vector3& heading, const Vector3& to, const Vector3& toHeading) {
  std::vector<Vector3> points;
  auto net = FindObjectOfType<kit::traffic::LaneNetwork>();
  if (!net) return points;
  float fromAlong = 0, toAlong = 0;
  Lane* start = NearestLane(*net, from, heading, fromAlong);
  Lane* goal = NearestLane(*net, to, toHeading, toAlong);
  if (!start || !goal) return points;
  constexpr float kStep = 4;
  auto sample = [&](Lane& lane, float a, float b) {
    for (float d = a; d < b; d += kStep) points.push_back(lane.PointAt(d));
    points.push_back(lane.PointAt(b));
  };
  if (start == goal && toAlong >= fromAlong) {
    sample(*start, fromAlong, toAlong);
    return points;
  }
  // Cheapest by length over the lanes' links.
  std::map<Lane*, float> cost;
  std::map<Lane*, Lane*> came;
  using Entry = std::pair<float, Lane*>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[start] = start->length() - fromAlong;
  open.push({cost[start], start});
  bool found = false;
  while (!open.empty()) {
    auto [c, lane] = open.top();
    open.pop();
    if (c > cost[lane]) continue;
    if (lane == goal && lane != start) {
      found = true;
      break;
    }
    for (const auto& n : lane->next) {
      if (!n || n->points().size() < 2) continue;
      const float nc = c + (n.get() == goal ? toAlong : n->length());
      auto it = cost.find(n.get());
      if (it != cost.end() && it->second <= nc) continue;
      cost[n.get()] = nc;
      came[n.get()] = lane;
      open.push({nc, n.get()});
    }
  }
  if (!found) return points;
  std::vector<Lane*> chain{goal};
  while (chain.back() != start) chain.push_back(came[chain.back()]);
  std::reverse(chain.begin(), chain.end());
  for (std::size_t i = 0; i < chain.size(); ++i) {
    Lane& lane = *chain[i];
    const float a = i == 0 ? fromAlong : 0;
    const float b = i + 1 == chain.size() ? toAlong : lane.length();
    sample(lane, a, b);
  }
  return points;
}

// The point of the route `lookahead` metres on from the car's place on it; `index` keeps the
// car's progress so a route that doubles back is not cut short.
Vector3 AheadOnRoute(const std::vector<Vector3>& route, std::size_t& index, const Vector3& car, float lookahead) {
  while (index + 1 < route.size() &&
         Flat(route[index + 1] - car).magnitude() <= Flat(route[index] - car).magnitude())
    ++index;
  std::size_t i = index;
  while (i + 1 < route.size() && Flat(route[i] - car).magnitude() < lookahead) ++i;
  return route[i];
}

}  // namespace

bool Autopilot::EnterCar(const std::function<GameObject*()>& car, double seconds) {
  auto hero = []() -> Transform* {
    auto h = RQ_CharacterController::instance;
    return h ? &h->transform() : nullptr;
  };
  GameObject* first = car();
  if (!first) return false;
  const bool drivable = static_cast<bool>(first->transform().Find("Driver Door"));
  // A drivable car is the one he sits in; a parked one gives way to its drivable copy.
  auto seated = [&] {
    auto ui = RQ_HeroUIManager::instance;
    GameObject* c = car();
    if (!ui || !ui->EnterCarBool || !ui->CurrentCpcCar) return false;
    if (!drivable) return ui->CurrentCpcCar == ui->LastInstantiatedTrafficCarModel;
    // The car may sit under the object that was placed (a holder).
    for (Transform* t = &ui->CurrentCpcCar->transform(); t; t = t->parent().get())
      if (&t->gameObject() == c) return true;
    return false;
  };
  auto door = [&]() -> Vector3 {
    GameObject* c = car();
    if (!c) return Vector3(0, 0, 0);
    Ref<Transform> d = c->transform().Find("Driver Door");
    // Just outside the body, inside the door's reach.
    return d ? d->position() - c->transform().right() * 0.3f : c->transform().position();
  };
  const char* button = drivable ? "CPCCarEnterButton" : "TraficCarEnterButton";
  Vector2 at;
  // Walk up until the car's ENTER shows (a parked car's shows anywhere round it), then press it.
  if (drivable) {
    if (!GoTo(door, hero, 0.6f, seconds) && !ScreenPoint(button, at)) return false;
  } else {
    // Straight at the car, stopping as soon as the button shows.
    const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
    for (int i = 0; i < frames && !ScreenPoint(button, at); ++i) {
      Transform* h = hero();
      Ref<Camera> cam = Camera::main();
      if (!h || !cam) break;
      const Vector3 fwd = Flat(cam->transform().forward()).normalized();
      const Vector3 dir = Flat(door() - h->position()).normalized();
      Stick(Vector3::Dot(dir, Vector3::Cross(Vector3::up, fwd)), Vector3::Dot(dir, fwd));
      Step();
    }
    Release();
  }
  if (!WaitUntil([&] { return ScreenPoint(button, at); }, 2)) return false;
  Tap(drivable ? "EnterCpcCar" : "EnterTraficCar");  // an on-screen button of the virtual pad
  return WaitUntil(seated, 3);
}

bool Autopilot::Brake(const std::function<Transform*()>& car, double seconds) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  for (int i = 0; i < frames; ++i) {
    Transform* c = car();
    if (!c) break;
    const float along = Vector3::Dot(Velocity(*c), Flat(c->forward()).normalized());
    if (Kmh(*c) < 2) {
      Release();
      return true;
    }
    // Against the way it rolls: once it stands the pedal would reverse, so it is let go then.
    Stick(0, along > 0 ? -1.0f : 1.0f);
    Step();
  }
  Release();
  return false;
}

namespace {

// One driver's hands and feet: follows the lanes toward a goal, or straight at it when close and
// in view, slows into bends, and backs out when the car stands stuck.
struct Wheelman {
  float frame;  // seconds a frame
  std::vector<Vector3> route;
  std::size_t index = 0;
  int sinceReplan = 1 << 20;
  int slow = 0, backing = 0;
  float backSteer = 0;

  // Stick (steer, pedal) for this frame toward `goal`, whose heading is `goalHeading`.
  std::pair<float, float> Frame(Transform& car, const Vector3& goal, const Vector3& goalHeading, float kmh,
                                float direct) {
    if (backing > 0) {
      --backing;
      return {backSteer, -1};
    }
    const float distance = Flat(goal - car.position()).magnitude();
    const float speed = Kmh(car);
    Vector3 aim = goal;
    float bend = std::fabs(TurnTo(car, goal));
    const bool straight = distance < direct && bend < kPi / 2.5f;
    if (!straight) {
      if (++sinceReplan * frame >= 1.0f || route.empty()) {
        route = PlanLanes(car.position(), car.forward(), goal, goalHeading);
        index = 0;
        sinceReplan = 0;
      }
      if (!route.empty()) {
        aim = AheadOnRoute(route, index, car.position(), 5 + speed / 3.6f * 0.6f);
        std::size_t far = index;
        bend = std::fabs(TurnTo(car, AheadOnRoute(route, far, car.position(), 18 + speed / 3.6f)));
      }
    }
    const float turn = TurnTo(car, aim);
    float want = kmh;
    if (bend > kPi / 6) want = std::min(want, 35.0f);
    if (std::fabs(turn) > kPi / 4) want = std::min(want, 20.0f);
    const float steer = std::clamp(turn * 2.0f, -1.0f, 1.0f);
    const float pedal = speed < want ? 1.0f : (speed > want + 8 ? -0.6f : 0.0f);
    slow = speed < 3 && pedal > 0 ? slow + 1 : 0;
    if (slow * frame > 1.0f) {
      slow = 0;
      backing = static_cast<int>(1.2f / frame);
      backSteer = steer > 0 ? -1.0f : 1.0f;
    }
    return {steer, pedal};
  }
};

}  // namespace

bool Autopilot::DriveTo(const std::function<Vector3()>& point, const std::function<Transform*()>& car, float arrive,
                        float kmh, double seconds) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  Wheelman w{static_cast<float>(t_.frameDelta())};
  for (int i = 0; i < frames; ++i) {
    Transform* c = car();
    if (!c) {
      Step();
      continue;
    }
    const Vector3 goal = point();
    const float distance = Flat(goal - c->position()).magnitude();
    if (distance <= arrive) return Brake(car, 4);
    // Easing off near the end, to stop on the point.
    auto [steer, pedal] = w.Frame(*c, goal, goal - c->position(), std::min(kmh, 8 + distance * 2.5f), 30);
    Stick(steer, pedal);
    Step();
  }
  Release();
  return false;
}

bool Autopilot::Ram(const std::function<Transform*()>& target, const std::function<Transform*()>& car,
                    const std::function<bool()>& hit, const std::function<bool()>& done, double seconds) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  const int dropFrames = static_cast<int>(0.8 / t_.frameDelta());
  Wheelman w{static_cast<float>(t_.frameDelta())};
  int dropping = 0;
  bool wasHit = false;
  for (int i = 0; i < frames; ++i) {
    if (done()) {
      Release();
      return true;
    }
    Transform* c = car();
    Transform* q = target();
    if (!c || !q) {
      Release();
      Step();
      continue;
    }
    const bool isHit = hit();
    // A hit counts once per contact: drop back off his bumper before coming again.
    if (isHit && !wasHit) dropping = dropFrames;
    wasHit = isHit;
    if (dropping > 0 || isHit) {
      if (dropping > 0) --dropping;
      const float along = Vector3::Dot(Velocity(*c), Flat(c->forward()).normalized());
      Stick(0, along > 1 ? -1.0f : 0.0f);
      Step();
      continue;
    }
    // Aim where he will be when we get there.
    const Vector3 to = Flat(q->position() - c->position());
    const Vector3 closing = Velocity(*c) - Velocity(*q);
    const float closingSpeed = std::max(2.0f, Vector3::Dot(closing, to.normalized()));
    const float lead = std::clamp(to.magnitude() / closingSpeed, 0.0f, 1.5f);
    const Vector3 aim = q->position() + Velocity(*q) * lead;
    auto [steer, pedal] = w.Frame(*c, aim, q->forward(), 110, 25);
    Stick(steer, pedal);
    Step();
  }
  Release();
  return false;
}

}  // namespace testsupport
