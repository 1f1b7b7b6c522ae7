// The autopilot's ridden helicopter: UP and DOWN (the "Mouse X" and "Mouse Y" buttons) for its
// height, the stick to fly and turn it, and the "Shoot" button for its guns, which sit fixed
// under its nose: it aims by turning and by the nose's tilt, as a player aims it.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "vehicles/game/HelicopterController.h"

namespace testsupport {

using namespace engine;

namespace {

constexpr float kDegrees = 57.2958f;

// Signed angle (degrees, right positive) from `from` to `to` on the ground plane.
float Bearing(const Vector3& from, const Vector3& to) {
  const Vector3 a = Flat(from).normalized(), b = Flat(to).normalized();
  return std::atan2(Vector3::Dot(Vector3::Cross(a, b), Vector3::up), Vector3::Dot(a, b)) * kDegrees;
}

// The guns' line: the mean of the muzzles' positions and directions.
bool GunLine(Transform& heli, Vector3& origin, Vector3& dir) {
  int n = 0;
  origin = dir = Vector3::zero;
  for (const char* gun : {"Gun/Muzzle", "Gun 2/Muzzle"})
    if (Ref<Transform> m = heli.Find(gun)) {
      origin += m->position();
      dir += m->forward();
      ++n;
    }
  if (!n) return false;
  origin = origin / static_cast<float>(n);
  dir = dir.normalized();
  return true;
}

}  // namespace

void Autopilot::HeliButtons(bool up, bool down, bool fire) {
  auto set = [&](bool& held, bool want, const char* line) {
    if (held == want) return;
    held = want;
    Feed(std::string("button ") + line + (want ? " press" : " release"));
  };
  set(heliUp_, up, "\"Mouse X\"");
  set(heliDown_, down, "\"Mouse Y\"");
  set(heliFire_, fire, "Shoot");
}

void Autopilot::HeliHeight(Transform& heli, float height) {
  auto ctl = heli.gameObject().GetComponent<HelicopterController>();
  if (!ctl) return;
  const float dt = static_cast<float>(t_.frameDelta());
  const float y = heli.position().y;
  const float vy = heliLastY_ > -1e8f ? (y - heliLastY_) / dt : 0;
  heliLastY_ = y;
  // The engine force that holds this height, more to climb, less to sink, eased by the climb.
  const float tilt = std::max(0.5f, heli.up().y);
  const float hold = 9.81f / std::max(0.2f, 1 - y / ctl->EffectiveHeight) / tilt;
  const float want = std::clamp(hold + 0.8f * (height - y) - 1.6f * vy, 0.0f, 20.0f);
  const float force = ctl->EngineForce();
  HeliButtons(force < want - 0.5f, force > want + 0.6f, heliFire_);
}

bool Autopilot::HeliRise(const std::function<Transform*()>& heli, float height, double seconds) {
  heliLastY_ = -1e9f;
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  for (int i = 0; i < frames; ++i) {
    Transform* h = heli();
    if (h && std::abs(h->position().y - height) < 1.5f && i > 50) return true;
    if (h) HeliHeight(*h, height);
    Step();
  }
  return false;
}

bool Autopilot::HeliHunt(const std::function<Transform*()>& heli, const std::function<std::vector<Transform*>()>& targets,
                         float height, const std::function<bool()>& done, double seconds) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  const float dt = static_cast<float>(t_.frameDelta());
  struct Seen {
    Vector3 last, velocity;
    int skipUntil = -1, age = 0;
  };
  std::map<Transform*, Seen> seen;
  Transform* target = nullptr;
  float lastDistance = 0, lastHeading = 0;
  Vector3 heliAt;
  int climbUntil = -1;
  auto finish = [&](bool ok) {
    Release();
    HeliButtons(false, false, false);
    return ok;
  };
  for (int i = 0; i < frames; ++i) {
    if (done && done()) return finish(true);
    Transform* h = heli();
    Vector3 origin, dir;
    if (!h || !GunLine(*h, origin, dir)) {
      Step();
      continue;
    }
    // Against a wall or roof it reads no stick (it is "on the ground"): up and clear of it.
    if (i % 50 == 0) {
      const bool pushed = std::abs(stickX_) + std::abs(stickY_) > 0.5f;
      if (pushed && i && Flat(h->position() - heliAt).magnitude() < 1) climbUntil = i + 150;
      heliAt = h->position();
    }
    HeliHeight(*h, climbUntil > i ? height + 12 : height);
    const std::vector<Transform*> out = targets();
    for (Transform* c : out) {
      auto [it, fresh] = seen.try_emplace(c, Seen{c->position(), Vector3::zero});
      if (!fresh) it->second.velocity = Vector3::Lerp(it->second.velocity, (c->position() - it->second.last) / dt, 0.2f);
      it->second.last = c->position();
      ++it->second.age;
    }
    // Keep on the one chosen while it is still out; else the nearest, the ones ahead first (a
    // turn about costs time), and one standing (in a queue, at a junction): a moving one is hard to
    // hold the line on.
    if (std::find(out.begin(), out.end(), target) == out.end()) {
      target = nullptr;
      auto cost = [&](Transform* c) {
        const Vector3 to = c->position() - h->position();
        const Vector3 v = seen[c].velocity;
        const bool easy = v.magnitude() < 4;
        return Flat(to).magnitude() * (1 + std::abs(Bearing(Flat(h->forward()), to)) / 90) * (easy ? 1 : 6.0f);
      };
      for (Transform* c : out)
        if (seen[c].skipUntil < i && seen[c].age > 10 && (!target || cost(c) < cost(target))) target = c;
      if (target) lastDistance = Flat(target->position() - h->position()).magnitude();
    }
    if (!target) {
      Release();
      HeliButtons(heliUp_, heliDown_, false);
      Step();
      continue;
    }
    const Vector3 velocity = seen[target].velocity;
    // Where the shots would meet it: ahead by their flight time.
    Vector3 aim = target->position() + Vector3(0, 0.8f, 0);
    aim += velocity * ((aim - origin).magnitude() / 150.0f);
    // Where the guns' line comes down to that height.
    const float reach = dir.y < -0.05f ? (origin.y - aim.y) / -dir.y : 400.0f;
    const Vector3 lands = origin + dir * reach;
    const Vector3 fwd = Flat(h->forward());
    const float yawError = Bearing(fwd, aim - h->position()) - Bearing(fwd, lands - h->position());
    const float distance = Flat(aim - origin).magnitude();
    const float closing = (lastDistance - distance) / dt;
    lastDistance = distance;
    if (distance < 10) {
      // Passed under it: another, and this one again later.
      seen[target].skipUntil = i + static_cast<int>(3 / dt);
      target = nullptr;
      Step();
      continue;
    }
    float y;
    if (distance < 55 && std::abs(yawError) < 15) {
      // In reach: the nose's tilt alone lays the line on it (back stick throws it farther).
      const float need = std::atan2(origin.y - aim.y, distance) * kDegrees;
      const float depression = std::asin(std::clamp(-dir.y, -1.0f, 1.0f)) * kDegrees;
      const float pitch = Mathf::DeltaAngle(0, h->localEulerAngles().x);
      y = std::clamp((need - (depression - pitch)) / 20.0f, -1.0f, 1.0f);
    } else {
      // Out of reach: close in to about 30 m, easing off as it nears.
      y = std::clamp((distance - 30) / 10.0f - closing * 0.15f, -0.3f, 1.0f);
      if (std::abs(yawError) > 50) y = std::min(y, 0.2f);
    }
    const float heading = h->eulerAngles().y;
    const float yawRate = i ? Mathf::DeltaAngle(lastHeading, heading) / dt : 0;
    lastHeading = heading;
    const float x = std::clamp(yawError / 30.0f - yawRate / 50.0f, -1.0f, 1.0f);
    Stick(x, y);
    // Fire while the line passes close to it.
    const Vector3 off = aim - origin;
    const float miss = (off - dir * Vector3::Dot(off, dir)).magnitude();
    HeliButtons(heliUp_, heliDown_, Vector3::Dot(off, dir) > 0 && miss < 4.0f && off.magnitude() < 150);
    Step();
  }
  return finish(false);
}

}  // namespace testsupport
