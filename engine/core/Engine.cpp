/*
 * Owns the engine's lifetime and drives it one frame at a time. Frame advances the clock and runs
 * its passes in a fixed order, from input, Start and physics through updates, routines and timed
 * calls to presentation and cleanup, with module callbacks in between. Behaviours pass from
 * pendingStart_ through RunStartPass into the hook lists that RunHookList walks. Destruction may
 * blank list entries during a walk, so hookRuns_ counts the walks in progress and the holes are
 * erased when the outermost one ends. Engines can nest: current_ names the one in charge, and the
 * previous one is put back afterwards.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Text.h"

namespace engine {

// ---------------------------------------------------------------- construction

Engine::Engine(const EngineConfig& config) : config_(config) {
  previous_ = current_;
  // Set before Screen and InitState are used, as the static facades reach this engine's state
  // through current_.
  current_ = this;
  activeScene_ = std::make_unique<Scene>("Untitled", -1);
  keptScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -2);
  clock_.smoothDeltaTime = 0;
  if (config.memorySettings || config.dataDir.empty()) settings_ = SettingsStore::OpenMemory();
  else settings_ = SettingsStore::OpenFile(config.dataDir + "/settings.db");
  Screen::SetSize(config.screenWidth, config.screenHeight);
  InitState();
}

// Requests only the roots, as each takes its subtree along. Modules are cleared after the objects
// because ProcessDestroys still calls them, and settings are saved after the last hooks so that
// values written in OnDestroy are included.
Engine::~Engine() {
  // Everything goes, in order, with hooks, like a quit.
  for (GameObject* go : objectList_)
    if (go && !go->transform().parentRaw()) RequestDestroy(*go, 0);
  ProcessDestroys();
  modules_.clear();
  if (settings_) settings_->Save();
  current_ = previous_;
}

Engine& Engine::Current() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}
Engine* Engine::CurrentOrNull() { return current_; }

void Engine::SortModules() {
  // Stable, so modules of equal order keep their present order.
  std::stable_sort(modules_.begin(), modules_.end(),
                   [](const std::unique_ptr<Module>& a, const std::unique_ptr<Module>& b) { return a->order() < b->order(); });
}

void Engine::SetTransformWatcher(std::uint32_t bit, TransformWatcher* watcher) {
  for (int i = 0; i < 32; ++i)
    if (bit & (1u << i)) transformWatchers_[i] = watcher;
}

// Shifts the mask until no bits are left; a watcher registered under two of the set bits is called
// twice.
void Engine::ReportTransformWrite(Transform& t, std::uint32_t bits) {
  for (int i = 0; bits; ++i, bits >>= 1)
    if ((bits & 1u) && transformWatchers_[i]) transformWatchers_[i]->OnTransformWritten(t);
}

void Engine::ReportTransformGone(Transform& t, std::uint32_t bits) {
  for (int i = 0; bits; ++i, bits >>= 1)
    if ((bits & 1u) && transformWatchers_[i]) transformWatchers_[i]->OnTransformGone(t);
}

int Engine::AddFrameBeginCallback(std::function<void()> fn) {
  int id = ++nextCallbackId_;
  frameBeginCallbacks_.emplace_back(id, std::move(fn));
  return id;
}
void Engine::RemoveFrameBeginCallback(int id) {
  auto& v = frameBeginCallbacks_;
  v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

void Engine::SetSettingsStore(std::unique_ptr<SettingsStore> store) {
  settings_ = std::move(store);
}

// ---------------------------------------------------------------- faults

void Engine::ReportException(const std::exception& e, const Object* context) {
  Log::Exception(e, LogContext(context));
  // A copy, so an observer may add or remove observers while being called.
  auto observers = exceptionObservers_;
  for (auto& [id, fn] : observers) fn(e);
}

int Engine::AddExceptionObserver(std::function<void(const std::exception&)> fn) {
  int id = ++nextObserverId_;
  exceptionObservers_.emplace_back(id, std::move(fn));
  return id;
}

namespace detail {
void ReportListenerException(const std::exception& e) {
  if (Engine* eng = Engine::CurrentOrNull()) eng->ReportException(e, nullptr);
  else Log::Exception(e);
}
}  // namespace detail

// ---------------------------------------------------------------- the frame

void Engine::AdvanceClock(double realDelta) {
  // The negated test also catches NaN; a bad delta counts as a frame that took no time.
  if (!(realDelta >= 0) || !std::isfinite(realDelta)) realDelta = 0;
  auto& c = clock_;
  c.unscaledDeltaTime = static_cast<float>(realDelta);
  c.unscaledTime += realDelta;
  c.realtime += realDelta;
  if (app_.suspended) {
    c.deltaTime = 0;
    c.scaledDelta = 0;
  } else {
    // Clocks accumulate the double step so frame-exact timings stay exact.
    double capped = std::min(realDelta, static_cast<double>(c.maximumDeltaTime));
    // The cap comes before the scale: a 0.5 s frame with a 0.1 s maximum and a scale of 2 advances
    // game time by 0.2 s and unscaled time by 0.5 s.
    c.scaledDelta = capped * static_cast<double>(c.timeScale);
    c.deltaTime = static_cast<float>(c.scaledDelta);
    c.time += c.scaledDelta;
  }
  // Moves a fifth of the way to the new delta: from 0.02 towards 0.07 gives 0.03.
  c.smoothDeltaTime += 0.2f * (c.deltaTime - c.smoothDeltaTime);
  c.frameCount++;
}

void Engine::Frame(double realDelta) {
  Engine* saved = current_;
  current_ = this;
  // Names the pass for the frame profile and times it there (nothing when profiling is off).
  auto pass = [this](const char* name) {
    // RunHookList also uses this name as its probe label. The returned probe must be held in a
    // variable, or it would end at once.
    profilePass_ = name;
    return FrameProfile::Probe("pass", name);
  };

  // 1. Input, clock, frame-begin callbacks.
  if (!(realDelta >= 0) || !std::isfinite(realDelta)) realDelta = 0;
  clock_.frameRealDelta = realDelta;
  {
    auto p = pass("1 input");
    ForEachModule([&](Module& m) { m.OnFrameBegin(); });
    AdvanceClock(realDelta);
    // A copy, so callbacks may add or remove entries; such changes count from the next frame.
    auto callbacks = frameBeginCallbacks_;
    for (auto& [id, fn] : callbacks) Guard(nullptr, fn);
  }

  // Read once, so the choice of passes does not change halfway through the frame. While suspended,
  // input, UI events, presentation, the modules' end-of-frame work and cleanup still run.
  const bool suspended = app_.suspended;
  if (!suspended) {
    {
      auto p = pass("2 start");
      RunStartPass();
    }
    auto p = pass("3 physics");
    RunPhysics();
    ForEachModule([&](Module& m) { m.OnAfterPhysics(); });
  }
  {
    auto p = pass("4 ui events");
    ForEachModule([&](Module& m) { m.OnUIEvents(); });
  }
  if (!suspended) {
    {
      auto p = pass("5 update");
      RunHookList(kHookUpdate);
      ForEachModule([&](Module& m) { m.OnAfterUpdate(); });
    }
    {
      auto p = pass("6 routines");
      RunRoutines(WaitKind::NextFrame);
    }
    {
      auto p = pass("7 timed calls");
      RunTimedCalls();
    }
    {
      auto p = pass("8 agents, animation");
      ForEachModule([&](Module& m) { m.OnAgents(clock_.deltaTime); });
      ForEachModule([&](Module& m) { m.OnAnimate(clock_.deltaTime); });
    }
    auto p = pass("9 late update");
    RunHookList(kHookLateUpdate);
    ForEachModule([&](Module& m) { m.OnAfterLateUpdate(); });
  }
  {
    auto p = pass("10 present");
    ForEachModule([&](Module& m) { m.OnPresent(); });
    RunHookList(kHookOnGUI);
    ForEachModule([&](Module& m) { m.OnPresentOverlay(); });
  }
  {
    auto p = pass("11 end of frame");
    if (!suspended) RunRoutines(WaitKind::EndOfFrame);
    ForEachModule([&](Module& m) { m.OnEndOfFrame(); });
  }
  {
    auto p = pass("12 cleanup");
    // Runs last, when this frame's hook lists have been walked. Objects destroyed during the frame
    // are freed before a scene switch begins.
    ProcessDestroys();
    SwitchSceneIfRequested();
  }
  profilePass_ = "";

  current_ = saved ? saved : this;
}

void Engine::RunStartPass() {
  // Loops because a Start may enable or create behaviours; these start in the same pass, before
  // this frame's physics and updates.
  while (!pendingStart_.empty()) {
    std::stable_sort(pendingStart_.begin(), pendingStart_.end(), [](Behaviour* a, Behaviour* b) {
      int oa = a->GetType().executionOrder, ob = b->GetType().executionOrder;
      return oa != ob ? oa < ob : a->seq_ < b->seq_;
    });
    // Handles: a Start may destroy a later one of the batch at once.
    std::vector<Ref<Behaviour>> batch(pendingStart_.begin(), pendingStart_.end());
    pendingStart_.clear();
    for (const Ref<Behaviour>& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      // Cleared before the checks, so a behaviour skipped while disabled is queued again when it
      // is next enabled.
      b->startQueued_ = false;
      if (b->started_ || !b->activeAndEnabled_ || b->IsPendingDestroy()) continue;
      b->started_ = true;
      FrameProfile::Probe probe(FrameProfile::On() ? std::string_view(b->GetType().name) : "", "Start");
      Guard(b, [b] { b->Start(); });
      AddToHookLists(*b);
    }
  }
}

// RunStartPass comes here once per behaviour, guarded by started_, so a list holds no duplicates.
// Appending marks the list for sorting at its next run.
void Engine::AddToHookLists(Behaviour& b) {
  std::uint32_t hooks = b.GetType().hooks;
  auto add = [&b](HookList& list) {
    list.items.push_back(&b);
    list.dirty = true;
  };
  if (hooks & kHookUpdate) add(update_);
  if (hooks & kHookFixedUpdate) add(fixedUpdate_);
  if (hooks & kHookLateUpdate) add(lateUpdate_);
  if (hooks & kHookOnGUI) add(onGUI_);
}

void Engine::RunHookList(std::uint32_t hook) {
  HookList& list = hook == kHookUpdate ? update_ : hook == kHookFixedUpdate ? fixedUpdate_
                                               : hook == kHookLateUpdate   ? lateUpdate_
                                                                           : onGUI_;
  if (list.dirty) {
    std::stable_sort(list.items.begin(), list.items.end(), [](Behaviour* a, Behaviour* b) {
      int oa = a->GetType().executionOrder, ob = b->GetType().executionOrder;
      return oa != ob ? oa < ob : a->seq_ < b->seq_;
    });
    list.dirty = false;
  }
  // Items are only added in the Start pass; an immediate destroy inside a hook leaves a hole
  // (see PruneHookLists), so indexing is stable here.
  const std::size_t n = list.items.size();
  ++hookRuns_;
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = list.items[i];
    if (!b || !b->activeAndEnabled_ || b->IsPendingDestroy()) continue;
    FrameProfile::Probe probe(FrameProfile::On() ? std::string_view(b->GetType().name) : "", profilePass_);
    try {
      switch (hook) {
        case kHookUpdate: b->Update(); break;
        case kHookFixedUpdate: b->FixedUpdate(); break;
        case kHookLateUpdate: b->LateUpdate(); break;
        default: b->OnGUI(); break;
      }
    } catch (const std::exception& e) {
      // One failing behaviour does not stop the others, and the counter below is still lowered.
      ReportException(e, b);
    }
  }
  if (--hookRuns_ == 0) EraseHookListHoles();
}

void Engine::RunPhysics() {
  auto& c = clock_;
  c.accumulator += c.scaledDelta;
  // Read once, so a step length changed by a hook applies from the next frame.
  const double step = c.fixedDeltaTime;
  int steps = 0;
  // With 0.05 s saved up and a 0.02 s step, two steps run and 0.01 s carries over. The tolerance
  // admits a step missed only by rounding, and the clamp below removes the tiny negative rest.
  while (c.accumulator >= step - detail::kTimeEpsilon && steps < 10) {
    c.accumulator -= step;
    if (c.accumulator < 0) c.accumulator = 0;
    ++steps;
    ++c.stepCount;
    c.inFixedStep = true;
    c.fixedTime += step;
    RunHookList(kHookFixedUpdate);
    ForEachModule([&](Module& m) { m.OnFixedStepAnimators(static_cast<float>(step)); });
    ForEachModule([&](Module& m) { m.OnFixedStep(static_cast<float>(step)); });
    c.inFixedStep = false;
    if (fixedWaiters_ > 0) RunRoutines(WaitKind::FixedUpdate);
  }
  // Ten steps are the limit per frame: 0.5 s saved up at a 0.02 s step runs 0.2 s and drops 0.3 s,
  // so one slow frame does not burden the following ones. The flag keeps the warning from
  // repeating.
  if (steps == 10 && c.accumulator >= step - detail::kTimeEpsilon) {
    if (!c.warnedBehind) {
      Log::Warning("Time: physics fell behind, dropping " + std::to_string(c.accumulator) + " s");
      c.warnedBehind = true;
    }
    c.accumulator = 0;
  }
}

// ---------------------------------------------------------------- time guards

void Engine::SetTimeScale(float scale) {
  float v = scale;
  if (!std::isfinite(v) || v < 0 || v > 100) {
    // NaN keeps the current scale, negative values become 0, and too large or infinite ones become
    // 100. Zero is valid and makes RunTimedCalls return at once.
    float w = std::isnan(v) ? clock_.timeScale : (v < 0 ? 0.0f : 100.0f);
    Log::Warning("Time: time scale " + ToString(v) + " out of range, using " + ToString(w));
    v = w;
  }
  clock_.timeScale = v;
}

void Engine::SetFixedDeltaTime(float step) {
  float v = step;
  // NaN fails the first test and becomes 0.0001. A zero step must not get through, because
  // RunPhysics could then never drain its accumulator by stepping.
  if (!(v >= 0.0001f) || v > 1.0f) {
    float w = (v > 1.0f) ? 1.0f : 0.0001f;
    Log::Warning("Time: fixed step " + ToString(v) + " out of range, using " + ToString(w));
    v = w;
  }
  clock_.fixedDeltaTime = v;
}

}  // namespace engine
