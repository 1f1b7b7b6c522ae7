// Plays an input script: its commands join the queue of the frame they fall due in.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"

namespace engine {

using namespace input;

namespace {
constexpr double kDueSlack = 1e-6;  // the clock sums 0.02 s steps; 16.5 must land on its frame
constexpr long long kScriptTouchBase = 0x5C0000000LL;
}  // namespace

// The new player is filled from the old one before it takes its place, since the replacement
// destroys the old. Commands of the old script that have not run yet are dropped.
void InputModule::Play(InputScript script) {
  auto next = std::make_unique<ScriptPlayer>();
  // A script started over one under way keeps its follow-ups: a tap's release or a held
  // control's let-go still fall due, as they would had the two been one script.
  if (script_) {
    next->later = std::move(script_->later);
    next->heldByControl = std::move(script_->heldByControl);
  }
  script_ = std::move(next);
  script_->actions = script.actions();
  script_->done.assign(script_->actions.size(), false);
  script_->remaining = script_->actions.size();
  script_->source = script.source();
}

// Without a predicate to ask, any name is accepted. An unknown one costs a warning with its script
// line, and the caller skips that command.
bool InputModule::ScriptKnows(const ScriptAction& a, bool button) {
  const auto& knows = button ? scriptHands_.knowsButton : scriptHands_.knowsAxis;
  if (!knows || knows(a.name)) return true;
  Log::Warning("Input script '" + script_->source + "' line " + std::to_string(a.line) + ": no " +
               (button ? "button '" : "axis '") + a.name + "'; skipped");
  return false;
}

// A press is offered to the press hook first and becomes a virtual press if the hook is absent or
// declines. heldByControl remembers which way it went, so the release goes to the same receiver.
void InputModule::ScriptButton(const std::string& name, bool down) {
  ScriptPlayer& p = *script_;
  if (down) {
    if (scriptHands_.press && scriptHands_.press(name, true)) p.heldByControl.insert(name);
    else PressVirtual(name, true);
    return;
  }
  if (p.heldByControl.erase(name) > 0) {
    if (scriptHands_.press) scriptHands_.press(name, false);
  } else {
    PressVirtual(name, false);
  }
}

// Also waits for pending follow-ups, so a script whose last command is a hold is not finished
// until that hold is released.
bool InputModule::scriptFinished() const { return !script_ || (script_->remaining == 0 && script_->later.empty()); }

// Needs a script in place, as script_ is used unchecked. Runs what is due by time or by frame,
// each command once.
void InputModule::FeedScript(double now, long long frame) {
  ScriptPlayer& p = *script_;
  // Follow-ups first: a hold that ends as the next command starts reads up, then down.
  for (std::size_t i = 0; i < p.later.size();) {
    auto& l = p.later[i];
    bool due = l.nextFrame ? frame >= l.frame : now + kDueSlack >= l.time;
    if (!due) {
      ++i;
      continue;
    }
    if (!l.virtualName.empty()) ScriptButton(l.virtualName, false);
    else Queue(l.event);
    // Erasing moves the next follow-up into position i, so i does not advance here.
    p.later.erase(p.later.begin() + static_cast<std::ptrdiff_t>(i));
  }

  auto point = [](const ScriptAction& a) {
    return Vector2(a.x.Resolve(Screen::width()), a.y.Resolve(Screen::height()));
  };
  auto move = [this](Vector2 at) {
    Event e;
    e.kind = Event::Kind::MouseMove;
    e.position = at;
    Queue(e);
  };
  auto code = [](Code c, bool down) {
    Event e;
    e.kind = Event::Kind::Code;
    e.code = c;
    e.down = down;
    return e;
  };
  // The release waits for a later frame, so a press and its release do not fall into the same one.
  // The loop over follow-ups has already run, so nothing added here fires in this call.
  auto nextFrame = [&p, frame](Event e) {
    ScriptPlayer::Later l;
    l.nextFrame = true;
    l.frame = frame + 1;
    l.event = e;
    p.later.push_back(std::move(l));
  };

  for (std::size_t i = 0; i < p.actions.size() && p.remaining > 0; ++i) {
    if (p.done[i]) continue;
    const ScriptAction& a = p.actions[i];
    bool due = a.byFrame ? frame >= a.frame : now + kDueSlack >= a.time;
    if (!due) continue;
    // Marked before it runs, so a command that is skipped is not tried again. Separate flags are
    // needed because time and frame commands can fall due out of list order.
    p.done[i] = true;
    --p.remaining;
    switch (a.kind) {
      case ScriptAction::Kind::Key:
      case ScriptAction::Kind::Hold: {
        auto c = KeyCode(a.name);
        if (!c) break;  // the parser already refused it
        Queue(code(*c, a.kind == ScriptAction::Kind::Hold || a.down));
        if (a.kind == ScriptAction::Kind::Hold) {
          ScriptPlayer::Later l;
          // Counted from when the press really happened: a 0.5 s hold due at 2.0 but run at 2.01
          // ends at 2.51.
          l.time = now + a.value;
          l.event = code(*c, false);
          p.later.push_back(std::move(l));
        }
        break;
      }
      case ScriptAction::Kind::Button:
        if (!ScriptKnows(a, true)) break;
        // An op that is neither Press nor Release passes both tests and gives a press and a
        // release in this one call.
        if (a.op != ScriptAction::ButtonOp::Release) ScriptButton(a.name, true);
        if (a.op != ScriptAction::ButtonOp::Press) ScriptButton(a.name, false);
        break;
      case ScriptAction::Kind::ButtonHold: {
        if (!ScriptKnows(a, true)) break;
        ScriptButton(a.name, true);
        ScriptPlayer::Later l;
        l.time = now + a.value;
        // A filled name makes the follow-up loop release through ScriptButton instead of queueing
        // the event.
        l.virtualName = a.name;
        p.later.push_back(std::move(l));
        break;
      }
      case ScriptAction::Kind::Axis:
        if (ScriptKnows(a, false)) SetVirtualAxis(a.name, a.value);
        break;
      case ScriptAction::Kind::Mouse:
        move(point(a));
        break;
      case ScriptAction::Kind::Click: {
        Code c = static_cast<Code>(kMouse0 + a.mouseButton);
        // The move is queued ahead of the press, so the click lands at its own point.
        move(point(a));
        Queue(code(c, true));
        nextFrame(code(c, false));
        break;
      }
      case ScriptAction::Kind::Tap: {
        Event e;
        e.kind = Event::Kind::Touch;
        // The line number gives taps on different lines different sources. The Ended event reuses
        // this one, which is how TouchEvent finds the touch to end.
        e.source = kScriptTouchBase + a.line;
        e.position = point(a);
        e.phase = TouchPhase::Began;
        Queue(e);
        e.phase = TouchPhase::Ended;
        nextFrame(e);
        break;
      }
    }
  }
}

}  // namespace engine
