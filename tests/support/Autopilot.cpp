/*
 * Turns a player's actions into input script lines, plays them at once and keeps them for writing
 * out. Each control passes through Feed, which queues a command for the next frame, so it has no
 * effect until the engine is stepped. The longer actions are closed loops: each frame they read
 * the positions in the scene, set the stick in the camera's frame and step. Playback and record
 * use the same strings, so the saved script holds exactly what was fed.
 */
#include "support/Autopilot.h"
#include "support/SceneLookups.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "kits/character/HealthController.h"
#include "missions/levels/PlayerNavigation.h"

namespace testsupport {

using namespace engine;

namespace {

// The stick moves in steps of a tenth: a thumb is no finer, and the script stays short.
float Quantise(float v) { return std::round(std::clamp(v, -1.0f, 1.0f) * 10) / 10; }

// "%g" drops trailing zeros, so 0.3f is written "0.3" and 1 as "1".
std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

}  // namespace

// May itself step the engine: after a click fed at frame 100, clickFrame_ is 101, so another
// command fed at once first waits three frames and is stamped 104.
void Autopilot::Feed(const std::string& action) {
  // A click's release comes the frame after it; a new script before then would drop it.
  if (Time::frameCount() - clickFrame_ < 2) Step(2 - (Time::frameCount() - clickFrame_));
  // Built after the wait above, which can change the frame count.
  const std::string line = "at " + std::to_string(Time::frameCount() + 1) + "f " + action;
  lines_.push_back(line);
  // Commands of one frame go in one script: a new one replaces the last before it is fed.
  if (pendingFrame_ != Time::frameCount()) {
    // A new frame starts a new batch. Within one frame the batch grows and is replayed whole, so
    // when both stick axes change, the second call carries both lines.
    pending_.clear();
    pendingFrame_ = Time::frameCount();
  }
  pending_ += line + '\n';
  InputModule::Get().Play(InputScript::Parse(pending_, "autopilot"));
}

void Autopilot::Axis(const std::string& name, float value) {
  // A name with a space, such as Mouse X, is quoted so that it reads as one word.
  Feed("axis " + (name.find(' ') != std::string::npos ? "\"" + name + "\"" : name) + " " + Number(value));
}

void Autopilot::Key(const std::string& key, bool down) { Feed("key " + key + (down ? " down" : " up")); }

void Autopilot::Tap(const std::string& button) { Feed("button " + button + " tap"); }

void Autopilot::Click(Vector2 at) {
  Feed("click " + std::to_string(static_cast<int>(std::lround(at.x))) + " " +
       std::to_string(static_cast<int>(std::lround(at.y))));
  // The click happens in the next frame. This is set after Feed, since Feed may have stepped.
  clickFrame_ = Time::frameCount() + 1;
}

namespace {
// The middle of a widget on the screen (its position is its pivot, often a corner).
Vector2 Middle(const Transform& t) {
  // Corner coordinates are used as screen pixels directly, with no camera projection.
  if (auto* rect = dynamic_cast<const RectTransform*>(&t)) {
    Vector3 c[4];
    rect->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  return {t.position().x, t.position().y};
}
}  // namespace

bool Autopilot::ScreenPoint(const std::string& name, Vector2& at) {
  Ref<GameObject> o = GameObject::Find(name);
  // `at` is left untouched on failure.
  if (!o || !o->activeInHierarchy()) return false;
  at = Middle(o->transform());
  return true;
}

bool Autopilot::ClickButton(const std::string& name) {
  Vector2 at;
  if (!ScreenPoint(name, at)) return false;
  Click(at);
  return true;
}

bool Autopilot::ClickChild(const std::string& parent, int index) {
  Ref<GameObject> o = GameObject::Find(parent);
  if (!o || !o->activeInHierarchy() || index < 0 || index >= o->transform().childCount()) return false;
  Click(Middle(o->transform().GetChild(index)));
  return true;
}

bool Autopilot::ClickObject(const GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  Click(Middle(o->transform()));
  return true;
}

void Autopilot::Step(int frames) { t_.Step(frames); }

void Autopilot::StepSeconds(double seconds) { t_.StepSeconds(seconds); }

bool Autopilot::WaitUntil(const std::function<bool()>& done, double seconds) {
  // Truncates to whole frames and adds one, so even a wait of 0 seconds allows a frame.
  return t_.RunUntil(done, static_cast<int>(seconds / t_.frameDelta()) + 1);
}

bool Autopilot::WaitAndClick(const std::string& name, double seconds) {
  Vector2 at;
  if (!WaitUntil([&] { return ScreenPoint(name, at); }, seconds)) return false;
  Step(2);  // a frame for its layout
  // Looks the button up again, because the layout may have moved it since it first showed.
  return ClickButton(name);
}

// Feeds an axis only when its rounded value changes, so a steady push adds no lines. The exact
// comparison holds because both sides come from Quantise.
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
  constexpr int kReplanFrames = 25;
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  NavMeshPath path;
  bool planned = false;
  for (int i = 0; i < frames; ++i) {
    Transform* b = body();
    // The body may be missing for a while; those frames still count against the time limit.
    if (!b) {
      Step();
      continue;
    }
    const Vector3 goal = point();
    const Vector3 to = Flat(goal - b->position());
    if (to.magnitude() <= arrive) {
      Release();
      return true;
    }
    // On foot a player follows the pavements, as the route line does: the mesh's path when
    // both ends are on it, else straight at the point.
    if (i % kReplanFrames == 0) {
      NavMeshHit from, at;
      // A path counts only if the body is within 2 of the mesh, the goal within 4, and there is
      // more than one corner. The plan is kept until the next attempt.
      planned = NavMesh::SamplePosition(b->position(), from, 2, NavMesh::AllAreas) &&
                NavMesh::SamplePosition(goal, at, 4, NavMesh::AllAreas) &&
                NavMesh::CalculatePath(from.position, at.position, NavMesh::AllAreas, path) && path.corners().size() > 1;
    }
    // Aims at the first corner more than 1.2 away, since nearer ones are as good as reached, the
    // path's start among them. If none is left, the goal itself is the aim.
    Vector3 aim = goal;
    if (planned)
      for (const Vector3& c : path.corners())
        if (Flat(c - b->position()).magnitude() > 1.2f) {
          aim = c;
          break;
        }
    Ref<Camera> cam = Camera::main();
    const Vector3 fwd = cam ? Flat(cam->transform().forward()).normalized() : Flat(b->forward()).normalized();
    // Up cross forward points right: with forward along +z it gives +x.
    const Vector3 right = Vector3::Cross(Vector3::up, fwd);
    const Vector3 dir = Flat(aim - b->position()).normalized();
    // Splits the direction into the stick's two axes: a point straight right gives (1, 0), one
    // diagonally ahead about (0.7, 0.7).
    Stick(Vector3::Dot(dir, right), Vector3::Dot(dir, fwd));
    Step();
  }
  Release();
  return false;
}

bool Autopilot::FollowArrow(const std::function<Transform*()>& body, float arrive, double seconds) {
  // Looked up anew on each call, as the arrow or its target can vanish during the walk.
  auto target = [] {
    auto arrow = PlayerNavigation::instance;
    return arrow && arrow->target ? arrow->target.get() : nullptr;
  };
  if (!target()) return false;
  bool cleared = false;
  // A mission clears the arrow when its point is reached: that is an arrival too.
  const bool reached = GoTo(
      [&] {
        Transform* t = target();
        // Once the target is gone, the body's own position serves as the goal. The distance is
        // then 0, so GoTo ends in that same frame and lets go of the stick.
        if (!t) cleared = true;
        Transform* b = body();
        return t ? t->position() : (b ? b->position() : Vector3(0, 0, 0));
      },
      body, arrive, seconds);
  return reached || cleared;
}

bool Autopilot::Fight(const std::function<Transform*()>& body, const std::function<bool()>& done, float range,
                      double seconds) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  bool punching = false;
  for (int i = 0; i < frames; ++i) {
    if (done()) {
      Release();
      // The key must not stay down after the fight; the timeout at the end lifts it too.
      if (punching) Key("Z", false);
      return true;
    }
    Transform* b = body();
    Transform* nearest = nullptr;
    // Starting from `range` leaves out figures at that distance or beyond.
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
    if (to.magnitude() > 2.0f)
      Stick(Vector3::Dot(dir, right), Vector3::Dot(dir, fwd));
    else
      Release();
    // Punches in a 12 frame rhythm: down at frame 12, up at 18, down again at 24. The reach of 2.2
    // overlaps the walking limit of 2.0, so the first blow can start on the last steps.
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
  // Ends an unfinished header line, so the first command cannot run into it; a blank line then
  // separates the two.
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += '\n';
  for (const std::string& l : lines_) text += l + '\n';
  return text;
}

bool Autopilot::RecordIfAsked(const std::string& file, const std::string& header) const {
  const char* record = std::getenv("HEROTOWN_RECORD");
  // Only the exact value "1" records. Otherwise true means that nothing was asked for, not that a
  // file exists.
  if (!record || std::string(record) != "1") return true;
  return WriteScript(engine::Application::contentPath() + "/input/" + file, header);
}

bool Autopilot::WriteScript(const std::string& path, const std::string& header) const {
  // Opening replaces the contents of an existing file; a path that can't be opened gives false.
  std::ofstream out(path);
  if (!out) return false;
  out << Script(header);
  return static_cast<bool>(out);
}

}  // namespace testsupport
