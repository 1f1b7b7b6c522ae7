// The autopilot's flight: only the fly button, the stick (yaw and pitch), fast turn and boost.
#include <algorithm>
#include <cmath>

#include "abilities/air/qvSoftFlying.h"
#include "engine/core/Engine.h"
#include "support/Autopilot.h"

namespace testsupport {

using namespace engine;
using com::tarvel::games::FlyingAnimatorState;
using com::tarvel::games::qvSoftFlying;

namespace {

qvSoftFlying* Flight() {
  for (const auto& f : FindObjectsOfType<qvSoftFlying>())
    if (f->gameObject().activeInHierarchy()) return f.get();
  return nullptr;
}

constexpr float kDegrees = 57.2958f;

}  // namespace

bool Autopilot::Flying() {
  qvSoftFlying* f = Flight();
  return f && f->IsOnAction();
}

void Autopilot::Press(const std::string& button, bool down) {
  Feed("button " + button + (down ? " press" : " release"));
}

bool Autopilot::TakeOff(double seconds) {
  Press("Fly", true);
  Step(5);
  Press("Fly", false);
  return WaitUntil(
      [] {
        qvSoftFlying* f = Flight();
        return f && f->IsOnAction() && f->FlyingState() != FlyingAnimatorState::JumpToFlyng;
      },
      seconds);
}

bool Autopilot::Land(double seconds) {
  if (!Flying()) return true;
  Release();
  Press("Fly", true);
  Step(5);
  Press("Fly", false);
  return WaitUntil([] { return !Flying(); }, seconds);
}

bool Autopilot::FlyTo(const std::function<Vector3()>& point, float arrive, double seconds,
                      const std::function<bool()>& done, float cruise) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  bool fast = false;
  auto fastTurn = [&](bool on) {
    if (on != fast) Press("FastTurn", on);
    fast = on;
  };
  bool arrived = false, stuck = false;
  Vector3 last;
  for (int i = 0; i < frames; ++i) {
    if (done && done()) {
      arrived = true;
      break;
    }
    qvSoftFlying* f = Flight();
    if (!f || !f->IsOnAction()) {
      Step();
      continue;
    }
    const Transform& b = f->transform();
    const Vector3 goal = point();
    const float distance = (goal - b.position()).magnitude();
    if (distance <= arrive) {
      arrived = true;
      break;
    }
    // Far off, over the roofs; near, straight at it.
    Vector3 to = goal - b.position();
    if (Vector3(to.x, 0, to.z).magnitude() > 40) to.y = std::max(goal.y, cruise) - b.position().y;
    // Held against a wall or a tree (the flight brakes): up and over it.
    if (i % 50 == 0) {
      stuck = i > 0 && (b.position() - last).magnitude() < 1.5f;
      last = b.position();
    }
    // Yaw: the signed angle to the point on the ground plane. Pitch: the stick pushes the nose
    // down, so it goes by how far the flight climbs above the line to the point.
    Vector3 fwd = b.forward(), flatFwd(fwd.x, 0, fwd.z), flatTo(to.x, 0, to.z);
    const float yaw = std::atan2(Vector3::Cross(flatFwd, flatTo).y, Vector3::Dot(flatFwd, flatTo)) * kDegrees;
    const float elevation = std::asin(std::clamp(fwd.y, -1.0f, 1.0f)) * kDegrees;
    float wanted = std::atan2(to.y, flatTo.magnitude()) * kDegrees;
    if (flatTo.magnitude() > 40 && b.position().y < cruise - 3) wanted = 60;  // up first, steeply
    const float pitch = elevation - std::clamp(wanted, -60.0f, 60.0f);
    // A wide turn at speed would circle the point: the fast turn turns tighter and bleeds speed.
    fastTurn(std::abs(yaw) > 40 || std::abs(pitch) > 40);
    Stick(yaw / 15, stuck ? -1.0f : pitch / 10);
    if (distance > 80 && std::abs(yaw) < 10 && std::abs(pitch) < 10 && i % 100 == 0 &&
        f->FlyingState() == FlyingAnimatorState::Flying)
      Tap("Boost");
    Step();
  }
  fastTurn(false);
  Release();
  return arrived;
}

}  // namespace testsupport
