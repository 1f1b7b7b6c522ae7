#include "support/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "kits/character/HealthController.h"
#include "missions/levels/PlayerNavigation.h"

namespace testsupport {

using namespace engine;

namespace {

// The stick moves in steps of a tenth: a thumb is no finer, and the script stays short.
float Quantise(float v) { return std::round(std::clamp(v, -1.0f, 1.0f) * 10) / 10; }

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}

}  // namespace

void Autopilot::Feed(const std::string& action) {
  // A click's release comes the frame after it; a new script before then would drop it.
  if (Time::frameCount() - clickFrame_ < 2) Step(2 - (Time::frameCount() - clickFrame_));
  const std::string line = "at " + std::to_string(Time::frameCount() + 1) + "f " + action;
  lines_.push_back(line);
  InputModule::Get().Play(InputScript::Parse(line, "autopilot"));
}

void Autopilot::Axis(const std::string& name, float value) {
  Feed("axis " + (name.find(' ') != std::string::npos ? "\"" + name + "\"" : name) + " " + Number(value));
}

void Autopilot::Key(const std::string& key, bool down) { Feed("key " + key + (down ? " down" : " up")); }

void Autopilot::Tap(const std::string& button) { Feed("button " + button + " tap"); }

void Autopilot::Click(Vector2 at) {
  Feed("click " + std::to_string(static_cast<int>(std::lround(at.x))) + " " +
       std::to_string(static_cast<int>(std::lround(at.y))));
  clickFrame_ = Time::frameCount() + 1;
}

bool Autopilot::ScreenPoint(const std::string& name, Vector2& at) {
  Ref<GameObject> o = GameObject::Find(name);
  if (!o || !o->activeInHierarchy()) return false;
  const Vector3 p = o->transform().position();
  at = {p.x, p.y};
  return true;
}

bool Autopilot::ClickButton(const std::string& name) {
  Vector2 at;
  if (!ScreenPoint(name, at)) return false;
  Click(at);
  return true;
}

void Autopilot::Step(int frames) { t_.Step(frames); }

void Autopilot::StepSeconds(double seconds) { t_.StepSeconds(seconds); }

bool Autopilot::WaitUntil(const std::function<bool()>& done, double seconds) {
  return t_.RunUntil(done, static_cast<int>(seconds / t_.frameDelta()) + 1);
}

bool Autopilot::WaitAndClick(const std::string& name, double seconds) {
  Vector2 at;
  if (!WaitUntil([&] { return ScreenPoint(name, at); }, seconds)) return false;
  Step(2);  // a frame for its layout
  return ClickButton(name);
}

void Autopilot::Stick(float x, float y) {
  x = Quantise(x);
  y = Quantise(y);
  if (x != stickX_) Axis("Horizontal", x);
  if (y != stickY_) Axis("Vertical", y);
  stickX_ = x;
  stickY_ = y;
}

void Autopilot::Release() { Stick(0, 0); }

bool Autopilot::GoTo(const std::function<Vector3()>& point, const std::function<Transform*()>& body, float arrive,
                     double seconds) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  for (int i = 0; i < frames; ++i) {
    Transform* b = body();
    if (!b) {
      Step();
      continue;
    }
    const Vector3 to = Flat(point() - b->position());
    if (to.magnitude() <= arrive) {
      Release();
      return true;
    }
    Ref<Camera> cam = Camera::main();
    const Vector3 fwd = cam ? Flat(cam->transform().forward()).normalized() : Flat(b->forward()).normalized();
    const Vector3 right = Vector3::Cross(Vector3::up, fwd);
    const Vector3 dir = to.normalized();
    Stick(Vector3::Dot(dir, right), Vector3::Dot(dir, fwd));
    Step();
  }
  Release();
  return false;
}

bool Autopilot::FollowArrow(const std::function<Transform*()>& body, float arrive, double seconds) {
  return GoTo(
      [] {
        auto arrow = PlayerNavigation::instance;
        return arrow && arrow->target ? arrow->target->position() : Vector3(0, 0, 0);
      },
      body, arrive, seconds);
}

bool Autopilot::Fight(const std::function<Transform*()>& body, const std::function<bool()>& done, float range,
                      double seconds) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  bool punching = false;
  for (int i = 0; i < frames; ++i) {
    if (done()) {
      Release();
      if (punching) Key("Z", false);
      return true;
    }
    Transform* b = body();
    Transform* nearest = nullptr;
    float best = range;
    if (b)
      for (const auto& h : FindObjectsOfType<kit::chr::HealthController>()) {
        GameObject& o = h->gameObject();
        if (!o.CompareTag("Enemy") || h->currentHealth() <= 0) continue;
        const float d = Vector3::Distance(o.transform().position(), b->position());
        if (d < best) {
          best = d;
          nearest = &o.transform();
        }
      }
    if (!nearest || !b) {
      Release();
      Step();
      continue;
    }
    const Vector3 to = Flat(nearest->position() - b->position());
    Ref<Camera> cam = Camera::main();
    const Vector3 fwd = cam ? Flat(cam->transform().forward()).normalized() : Flat(b->forward()).normalized();
    const Vector3 right = Vector3::Cross(Vector3::up, fwd);
    const Vector3 dir = to.normalized();
    // Close in, then stand and punch: the punch turns the hero to the figure in front.
    const float push = to.magnitude() > 1.4f ? 1.0f : 0.3f;
    Stick(Vector3::Dot(dir, right) * push, Vector3::Dot(dir, fwd) * push);
    if (to.magnitude() < 2.2f && (i % 12) == 0) {
      Key("Z", !punching);
      punching = !punching;
    } else if (punching && (i % 12) == 6) {
      Key("Z", false);
      punching = false;
    }
    Step();
  }
  Release();
  if (punching) Key("Z", false);
  return false;
}

std::string Autopilot::Script(const std::string& header) const {
  std::string text = header;
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += '\n';
  for (const std::string& l : lines_) text += l + '\n';
  return text;
}

bool Autopilot::WriteScript(const std::string& path, const std::string& header) const {
  std::ofstream out(path);
  if (!out) return false;
  out << Script(header);
  return static_cast<bool>(out);
}

}  // namespace testsupport
