#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Text.h"
#include "engine/store/SettingsStore.h"

namespace engine {

namespace detail {
extern thread_local std::unordered_map<Control*, std::shared_ptr<Control>>* g_cloneMap;
}

namespace {
// Delays arrive as floats (0.1f is not 0.1); a microsecond of slack keeps timings frame-exact.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// ---------------------------------------------------------------- construction

Engine::Engine(const EngineConfig& config) : config_(config) {
  previous_ = current_;
  current_ = this;
  activeScene_ = std::make_unique<Scene>("Untitled", -1);
  keptScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -2);
  clock_.smoothDeltaTime = 0;
  if (config.memorySettings || config.dataDir.empty()) settings_ = SettingsStore::OpenMemory();
  else settings_ = SettingsStore::OpenFile(config.dataDir + "/settings.db");
  Screen::SetSize(config.screenWidth, config.screenHeight);
  InitState();
}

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
  std::stable_sort(modules_.begin(), modules_.end(),
                   [](const std::unique_ptr<Module>& a, const std::unique_ptr<Module>& b) { return a->order() < b->order(); });
}

void Engine::SetTransformWatcher(std::uint32_t bit, TransformWatcher* watcher) {
  for (int i = 0; i < 32; ++i)
    if (bit & (1u << i)) transformWatchers_[i] = watcher;
}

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
    c.scaledDelta = capped * static_cast<double>(c.timeScale);
    c.deltaTime = static_cast<float>(c.scaledDelta);
    c.time += c.scaledDelta;
  }
  c.smoothDeltaTime += 0.2f * (c.deltaTime - c.smoothDeltaTime);
  c.frameCount++;
}

void Engine::Frame(double realDelta) {
  Engine* saved = current_;
  current_ = this;

  // 1. Input, clock, frame-begin callbacks.
  if (!(realDelta >= 0) || !std::isfinite(realDelta)) realDelta = 0;
  clock_.frameRealDelta = realDelta;
  ForEachModule([&](Module& m) { m.OnFrameBegin(); });
  AdvanceClock(realDelta);
  {
    auto callbacks = frameBeginCallbacks_;
    for (auto& [id, fn] : callbacks) Guard(nullptr, fn);
  }

  const bool suspended = app_.suspended;
  if (!suspended) {
    RunStartPass();  // 2
    RunPhysics();    // 3
    ForEachModule([&](Module& m) { m.OnAfterPhysics(); });
  }
  ForEachModule([&](Module& m) { m.OnUIEvents(); });  // 4
  if (!suspended) {
    RunHookList(kHookUpdate);  // 5
    ForEachModule([&](Module& m) { m.OnAfterUpdate(); });
    RunRoutines(WaitKind::NextFrame);  // 6
    RunTimedCalls();                   // 7
    ForEachModule([&](Module& m) { m.OnAgents(clock_.deltaTime); });  // 8
    ForEachModule([&](Module& m) { m.OnAnimate(clock_.deltaTime); });
    RunHookList(kHookLateUpdate);  // 9
    ForEachModule([&](Module& m) { m.OnAfterLateUpdate(); });
  }
  ForEachModule([&](Module& m) { m.OnPresent(); });  // 10
  RunHookList(kHookOnGUI);
  ForEachModule([&](Module& m) { m.OnPresentOverlay(); });
  if (!suspended) RunRoutines(WaitKind::EndOfFrame);  // 11
  ForEachModule([&](Module& m) { m.OnEndOfFrame(); });
  ProcessDestroys();  // 12
  SwitchSceneIfRequested();

  current_ = saved ? saved : this;
}

void Engine::RunStartPass() {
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
      b->startQueued_ = false;
      if (b->started_ || !b->activeAndEnabled_ || b->IsPendingDestroy()) continue;
      b->started_ = true;
      Guard(b, [b] { b->Start(); });
      AddToHookLists(*b);
    }
  }
}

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
    try {
      switch (hook) {
        case kHookUpdate: b->Update(); break;
        case kHookFixedUpdate: b->FixedUpdate(); break;
        case kHookLateUpdate: b->LateUpdate(); break;
        default: b->OnGUI(); break;
      }
    } catch (const std::exception& e) {
      ReportException(e, b);
    }
  }
  if (--hookRuns_ == 0 && (update_.hasHoles || fixedUpdate_.hasHoles || lateUpdate_.hasHoles || onGUI_.hasHoles))
    PruneHookLists();
}

void Engine::RunPhysics() {
  auto& c = clock_;
  c.accumulator += c.scaledDelta;
  const double step = c.fixedDeltaTime;
  int steps = 0;
  while (c.accumulator >= step - kTimeEpsilon && steps < 10) {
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
  if (steps == 10 && c.accumulator >= step - kTimeEpsilon) {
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
    float w = std::isnan(v) ? clock_.timeScale : (v < 0 ? 0.0f : 100.0f);
    Log::Warning("Time: time scale " + ToString(v) + " out of range, using " + ToString(w));
    v = w;
  }
  clock_.timeScale = v;
}

void Engine::SetFixedDeltaTime(float step) {
  float v = step;
  if (!(v >= 0.0001f) || v > 1.0f) {
    float w = (v > 1.0f) ? 1.0f : 0.0001f;
    Log::Warning("Time: fixed step " + ToString(v) + " out of range, using " + ToString(w));
    v = w;
  }
  clock_.fixedDeltaTime = v;
}

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string_view name, std::unique_ptr<Transform> transform) {
  std::unique_ptr<GameObject> go(new GameObject(name, std::move(transform)));
  GameObject& ref = *go;
  ref.scene_ = buildingScene_ ? buildingScene_ : activeScene_.get();
  ref.scene_->roots_.push_back(&ref);
  ref.activeInHierarchy_ = true;
  ref.engineIndex_ = objectList_.size();
  ref.transform_->seq_ = NextSequence();
  objectList_.push_back(&ref);
  owned_.push_back(std::move(go));
  return ref;
}

void Engine::OnComponentAdded(Component& c) {
  c.seq_ = NextSequence();
  if (auto* b = dynamic_cast<Behaviour*>(&c)) allBehaviours_.push_back(b);
  if (building()) {
    pendingAwake_.push_back(&c);
    return;
  }
  if (c.gameObject().activeInHierarchy()) AwakeComponent(c);
}

void Engine::AwakeComponent(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  Guard(&c, [&c] { c.EngineAwake(); });
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    Guard(b, [b] { b->Awake(); });
    ApplyEnableState(*b);
  }
}

void Engine::ApplyEnableState(Behaviour& b) {
  bool want = b.enabled_ && b.awoken_ && b.gameObject_->activeInHierarchy_ && !b.destroyedHookRan_;
  if (want == b.activeAndEnabled_) return;
  // Once destruction is asked for, only OnDisable and OnDestroy follow: a duplicate manager
  // that removes itself in Awake must not register itself again in OnEnable.
  if (want && b.IsPendingDestroy()) return;
  b.activeAndEnabled_ = want;
  if (want) {
    Guard(&b, [&b] { b.EngineEnable(); });
    Guard(&b, [&b] { b.OnEnable(); });
    if (!b.started_ && !b.startQueued_ && !b.IsPendingDestroy()) {
      b.startQueued_ = true;
      pendingStart_.push_back(&b);
    }
  } else {
    Guard(&b, [&b] { b.EngineDisable(); });
    Guard(&b, [&b] { b.OnDisable(); });
  }
}

void Engine::OnBehaviourEnabledChanged(Behaviour& b) {
  if (building() && !b.awoken_) return;
  ApplyEnableState(b);
}

void Engine::UpdateActivity(GameObject& go, bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && go.activeSelf_;
  if (now != go.activeInHierarchy_) {
    go.activeInHierarchy_ = now;
    changed.push_back(&go);
  }
  for (Transform* c : go.transform_->children_) UpdateActivity(c->gameObject(), now, changed);
}

void Engine::OnHierarchyActivityChanged(GameObject& root) {
  Transform* p = root.transform_->parent_;
  bool parentActive = p ? p->gameObject().activeInHierarchy_ : true;
  std::vector<GameObject*> changed;
  UpdateActivity(root, parentActive, changed);
  if (changed.empty()) return;
  // Routines stop at once on deactivation.
  for (GameObject* go : changed)
    if (!go->activeInHierarchy_)
      for (auto& c : go->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) StopRoutinesOf(*b);
  if (building()) return;  // awakes run when the build ends
  for (GameObject* go : changed) {
    // Snapshot: hooks may add components.
    std::vector<Component*> list;
    for (auto& c : go->components_) list.push_back(c.get());
    for (Component* c : list) {
      if (go->activeInHierarchy_ && !c->awoken_) {
        AwakeComponent(*c);
      } else if (auto* b = dynamic_cast<Behaviour*>(c)) {
        ApplyEnableState(*b);
      } else if (c->awoken_) {
        if (go->activeInHierarchy_) c->EngineEnable();
        else c->EngineDisable();
      }
    }
  }
}

Engine::BuildScope::BuildScope(Engine& engine, bool executionOrder)
    : engine_(engine), executionOrder_(executionOrder), mark_(engine.pendingAwake_.size()), outer_(engine.buildDepth_ == 0) {
  engine_.buildDepth_++;
}

Engine::BuildScope::~BuildScope() {
  engine_.buildDepth_--;
  if (engine_.buildDepth_ > 0) return;
  std::vector<Component*> list(engine_.pendingAwake_.begin() + static_cast<std::ptrdiff_t>(mark_), engine_.pendingAwake_.end());
  engine_.pendingAwake_.resize(mark_);
  if (executionOrder_) {
    std::stable_sort(list.begin(), list.end(), [](Component* a, Component* b) {
      int oa = a->GetType().executionOrder, ob = b->GetType().executionOrder;
      return oa != ob ? oa < ob : a->creationSequence() < b->creationSequence();
    });
  } else {
    // Parents first, then creation order.
    auto depth = [](Component* c) {
      int d = 0;
      for (Transform* t = c->gameObject().transform().parentRaw(); t; t = t->parentRaw()) ++d;
      return d;
    };
    std::stable_sort(list.begin(), list.end(), [&](Component* a, Component* b) { return depth(a) < depth(b); });
  }
  for (Component* c : list) {
    if (!c->gameObject().activeInHierarchy()) continue;
    engine_.AwakeComponent(*c);
  }
}

void Engine::SendToAllBehaviours(const std::function<void(Behaviour&)>& fn) {
  std::vector<Behaviour*> list;
  for (GameObject* go : objectList_) {
    if (!go || !go->activeInHierarchy_) continue;
    for (auto& c : go->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
  }
  for (Behaviour* b : list) Guard(b, [&] { fn(*b); });
}

// ---------------------------------------------------------------- destruction

void Engine::RequestDestroy(Object& object, float delay) {
  if (dynamic_cast<Transform*>(&object)) {
    Log::Error("Cannot destroy a Transform", &object);
    return;
  }
  if (delay > 0) {
    delayedDestroys_.push_back({clock_.time + delay, NextSequence(), Ref<Object>(&object)});
    return;
  }
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    std::vector<GameObject*> all;
    CollectSubtree(*go, all);
    for (GameObject* o : all) {
      o->pendingDestroy_ = true;
      for (auto& c : o->components_) c->pendingDestroy_ = true;
    }
  }
  destroyQueue_.emplace_back(&object);
}

void Engine::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* c : go.transform_->children_) CollectSubtree(c->gameObject(), out);
}

void Engine::DestroyComponentNow(Component& c, bool hooks) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (hooks && b->activeAndEnabled_) {
      b->activeAndEnabled_ = false;
      Guard(b, [b] { b->EngineDisable(); });
      Guard(b, [b] { b->OnDisable(); });
    }
    StopRoutinesOf(*b);
    CancelInvoke(*b, {}, true);
  }
  if (hooks && c.awoken_ && !c.destroyedHookRan_) {
    c.destroyedHookRan_ = true;
    Guard(&c, [&c] { c.EngineDestroy(); });
    if (auto* b = dynamic_cast<Behaviour*>(&c)) Guard(b, [b] { b->OnDestroy(); });
  }
  c.destroyedHookRan_ = true;
}

void Engine::PruneHookLists() {
  auto dead = [](Behaviour* b) { return !b || (b->destroyedHookRan_ && b->pendingDestroy_); };
  auto prune = [&](HookList& list) {
    if (hookRuns_ > 0) {
      // A list is being walked by index: blank the dead instead of shifting the rest.
      for (auto& b : list.items)
        if (b && dead(b)) {
          b = nullptr;
          list.hasHoles = true;
        }
      return;
    }
    list.items.erase(std::remove_if(list.items.begin(), list.items.end(), dead), list.items.end());
    list.hasHoles = false;
  };
  prune(update_);
  prune(fixedUpdate_);
  prune(lateUpdate_);
  prune(onGUI_);
  allBehaviours_.erase(std::remove_if(allBehaviours_.begin(), allBehaviours_.end(), dead), allBehaviours_.end());
  for (auto& b : pendingStart_)
    if (b && b->destroyedHookRan_ && b->pendingDestroy_) b = nullptr;
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr), pendingStart_.end());
}

void Engine::RemoveObject(GameObject& go) {
  // Detach from the hierarchy, then free.
  if (Transform* p = go.transform_->parent_) {
    auto& v = p->children_;
    v.erase(std::remove(v.begin(), v.end(), go.transform_), v.end());
  } else if (go.scene_) {
    auto& v = go.scene_->roots_;
    v.erase(std::remove(v.begin(), v.end(), &go), v.end());
  }
  // owned_ and objectList_ share indices; both are compacted after the batch.
  const std::size_t i = go.engineIndex_;
  objectList_[i] = nullptr;
  std::unique_ptr<GameObject> dying = std::move(owned_[i]);
  dying.reset();
}

void Engine::ProcessDestroys() {
  bool any = false;
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> queue;
    queue.swap(destroyQueue_);
    // Hooks run per target in request order; freeing waits for the end of the batch so the
    // hook lists are pruned once, however many objects go (a whole town on a scene switch).
    std::vector<GameObject*> toFree;
    std::vector<Component*> componentsToFree;
    for (auto& ref : queue) {
      Object* o = ref.get();
      if (!o) continue;
      any = true;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (go->dying_) continue;
        std::vector<GameObject*> all;
        CollectSubtree(*go, all);
        // A child already handled in this batch (destroyed on its own) is not taken twice.
        all.erase(std::remove_if(all.begin(), all.end(), [](GameObject* g) { return g->dying_; }), all.end());
        // Disables first (parents first), then destroy hooks.
        for (GameObject* g : all)
          for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->activeAndEnabled_) {
              b->activeAndEnabled_ = false;
              Guard(b, [b] { b->EngineDisable(); });
              Guard(b, [b] { b->OnDisable(); });
            }
        for (GameObject* g : all) {
          g->pendingDestroy_ = true;
          g->dying_ = true;
          for (auto& c : g->components_) {
            c->pendingDestroy_ = true;
            DestroyComponentNow(*c, true);
          }
        }
        // Deepest first.
        toFree.insert(toFree.end(), all.rbegin(), all.rend());
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->gameObject().dying_ || c->destroyedHookRan_) continue;
        c->pendingDestroy_ = true;
        DestroyComponentNow(*c, true);
        componentsToFree.push_back(c);
      }
    }
    PruneHookLists();
    for (Component* c : componentsToFree) {
      GameObject& owner = c->gameObject();
      if (owner.dying_) continue;  // goes with its object
      c->control()->destroyedName = owner.name();
      auto& v = owner.components_;
      auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
      if (it != v.end()) v.erase(it);
    }
    for (GameObject* g : toFree) {
      for (auto& c : g->components_) c->control()->destroyedName = g->name();
      g->control()->destroyedName = g->name();
      RemoveObject(*g);
    }
  }
  if (any) {
    // Compact both lists together (creation order kept).
    std::size_t w = 0;
    for (std::size_t r = 0; r < objectList_.size(); ++r) {
      if (!objectList_[r]) continue;
      objectList_[r]->engineIndex_ = w;
      objectList_[w] = objectList_[r];
      owned_[w] = std::move(owned_[r]);
      ++w;
    }
    objectList_.resize(w);
    owned_.resize(w);
    ForEachModule([&](Module& m) { m.OnObjectsDestroyed(); });
  }
}

void Engine::DestroyNow(Object& object) {
  if (dynamic_cast<Transform*>(&object)) {
    Log::Error("Cannot destroy a Transform", &object);
    return;
  }
  object.pendingDestroy_ = false;
  RequestDestroy(object, 0);
  std::vector<Ref<Object>> rest;
  rest.swap(destroyQueue_);
  destroyQueue_.push_back(rest.back());
  rest.pop_back();
  ProcessDestroys();
  destroyQueue_ = std::move(rest);
}

// ---------------------------------------------------------------- cloning and prefabs

namespace detail {
struct CloneAccess {
  static void Collect(const GameObject& go, std::vector<const GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform_->children_) Collect(c->gameObject(), out);
  }
};
}  // namespace detail

GameObject& Engine::CloneObject(const GameObject& source, Transform* parent, bool keepWorld, const Vector3* position,
                                const Quaternion* rotation) {
  std::vector<const GameObject*> sources;
  detail::CloneAccess::Collect(source, sources);
  // Prepare a handle for every object of the tree first, so handles copied into the
  // copies can be pointed at them whatever the copy order.
  std::unordered_map<detail::Control*, std::shared_ptr<detail::Control>> map;
  for (const GameObject* g : sources) {
    map[g->control().get()] = std::make_shared<detail::Control>();
    for (auto& c : g->components_) map[c->control().get()] = std::make_shared<detail::Control>();
  }
  std::unordered_map<const GameObject*, GameObject*> copies;
  BuildScope scope(*this, false);
  detail::g_cloneMap = &map;
  detail::g_cloning = true;
  try {
    for (const GameObject* g : sources) {
      auto& tr = static_cast<const Transform&>(*g->transform_);
      const TypeInfo& tt = tr.GetType();
      std::unique_ptr<Component> tcopy = tt.clone ? tt.clone(tr) : std::make_unique<Transform>(tr);
      std::unique_ptr<Transform> tptr(static_cast<Transform*>(tcopy.release()));
      GameObject& copy = CreateObject(g == &source ? g->name() + "(Clone)" : g->name(), std::move(tptr));
      // The object adopts its prepared handle.
      auto pre = map[g->control().get()];
      copy.control_ = pre;
      pre->object = &copy;
      copy.tag_ = g->tag_;
      copy.layer_ = g->layer_;
      copy.activeSelf_ = g->activeSelf_;
      copies[g] = &copy;
      for (std::size_t i = 1; i < g->components_.size(); ++i) {
        const Component& src = *g->components_[i];
        const TypeInfo& t = src.GetType();
        std::unique_ptr<Component> cc;
        if (t.clone) cc = t.clone(src);
        if (!cc) {
          Log::Error("Cannot clone " + t.name + " on '" + g->name() + "'", g);
          continue;
        }
        cc->gameObject_ = &copy;
        Component& added = *cc;
        copy.components_.push_back(std::move(cc));
        OnComponentAdded(added);
      }
    }
  } catch (...) {
    detail::g_cloning = false;
    detail::g_cloneMap = nullptr;
    throw;
  }
  detail::g_cloning = false;
  detail::g_cloneMap = nullptr;
  // Rebuild the hierarchy of the copy with the sources' local poses.
  for (const GameObject* g : sources) {
    if (g == &source) continue;
    GameObject* c = copies[g];
    GameObject* cp = copies[&g->transform_->parent_->gameObject()];
    c->transform_->SetParentInternal(cp->transform_, false, false);
  }
  GameObject& root = *copies[&source];
  Transform& rt = *root.transform_;
  if (position || rotation) {
    if (parent) rt.SetParentInternal(parent, false, false);
    rt.SetPositionAndRotation(position ? *position : source.transform_->position(), rotation ? *rotation : source.transform_->rotation());
  } else if (parent) {
    if (keepWorld) {
      rt.SetPositionAndRotation(source.transform_->position(), source.transform_->rotation());
      rt.SetParentInternal(parent, true, false);
    } else {
      rt.SetParentInternal(parent, false, false);
    }
  } else {
    rt.SetPositionAndRotation(source.transform_->position(), source.transform_->rotation());
    rt.SetLocalScale(source.transform_->lossyScale());
  }
  // Activity of the copy follows its own flags and its new parent.
  std::vector<GameObject*> changed;
  Transform* p = rt.parentRaw();
  root.activeInHierarchy_ = !root.activeSelf_;  // force a recompute
  UpdateActivity(root, p ? p->gameObject().activeInHierarchy_ : true, changed);
  return root;  // awakes run as the scope ends
}

void Engine::RegisterPrefab(std::string name, PrefabFactory factory) { prefabs_[std::move(name)] = std::move(factory); }
bool Engine::HasPrefab(std::string_view name) const { return prefabs_.count(std::string(name)) > 0; }

GameObject* Engine::InstantiatePrefab(std::string_view name, const Vector3* position, const Quaternion* rotation,
                                      Transform* parent) {
  auto it = prefabs_.find(std::string(name));
  if (it == prefabs_.end()) {
    Log::Error("Prefab '" + std::string(name) + "' is not registered");
    return nullptr;
  }
  GameObject* made = nullptr;
  {
    BuildScope scope(*this, false);
    made = &it->second();
    Transform& t = made->transform();
    if (parent) t.SetParentInternal(parent, false, false);
    if (position) t.SetPosition(*position);
    if (rotation) t.SetRotation(*rotation);
    std::vector<GameObject*> changed;
    Transform* p = t.parentRaw();
    made->activeInHierarchy_ = !made->activeSelf_;
    UpdateActivity(*made, p ? p->gameObject().activeInHierarchy_ : true, changed);
  }
  return made;
}

namespace {
GameObject& PrefabOrEmpty(GameObject* made, std::string_view name) {
  // A missing prefab still gives the caller an object to hold, named so it shows up.
  if (made) return *made;
  return GameObject::Create(std::string("Missing prefab ") + std::string(name));
}
}  // namespace

GameObject& Instantiate(std::string_view prefab) {
  return PrefabOrEmpty(Engine::Current().InstantiatePrefab(prefab, nullptr, nullptr, nullptr), prefab);
}
GameObject& Instantiate(std::string_view prefab, const Vector3& position, const Quaternion& rotation) {
  return PrefabOrEmpty(Engine::Current().InstantiatePrefab(prefab, &position, &rotation, nullptr), prefab);
}
GameObject& Instantiate(std::string_view prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return PrefabOrEmpty(Engine::Current().InstantiatePrefab(prefab, &position, &rotation, parent), prefab);
}
GameObject& Instantiate(std::string_view prefab, Transform* parent) {
  return PrefabOrEmpty(Engine::Current().InstantiatePrefab(prefab, nullptr, nullptr, parent), prefab);
}
GameObject& Instantiate(const GameObject& source) { return Engine::Current().CloneObject(source, nullptr, false, nullptr, nullptr); }
GameObject& Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation) {
  return Engine::Current().CloneObject(source, nullptr, false, &position, &rotation);
}
GameObject& Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return Engine::Current().CloneObject(source, parent, false, &position, &rotation);
}
GameObject& Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays) {
  return Engine::Current().CloneObject(source, parent, worldPositionStays, nullptr, nullptr);
}

// ---------------------------------------------------------------- scenes

void Engine::SetBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }

int Engine::FindScene(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Engine::RequestSceneLoad(int buildIndex, std::shared_ptr<AsyncOperation> op) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("Scene '" + std::to_string(buildIndex) + "' is not in the build list");
    return;
  }
  if (pendingAsync_ && pendingAsync_ != op) pendingAsync_->failed_ = true;
  pendingAsync_ = std::move(op);
  asyncFrames_ = 0;
  requestedScene_ = buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::RequestSceneLoadAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->target_ = buildIndex;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("Scene '" + std::to_string(buildIndex) + "' is not in the build list");
    op->failed_ = true;
    return op;
  }
  RequestSceneLoad(buildIndex, op);
  return op;
}

void Engine::SwitchSceneIfRequested() {
  if (requestedScene_ < 0) return;
  if (pendingAsync_) {
    // Loads take a few frames; progress holds at 0.9 while activation is withheld.
    auto& op = *pendingAsync_;
    if (op.progress_ < 0.9f) {
      ++asyncFrames_;
      op.progress_ = std::min(0.9f, 0.15f * static_cast<float>(asyncFrames_));
      return;
    }
    if (!op.allowActivation) return;
  }
  int index = requestedScene_;
  requestedScene_ = -1;
  auto op = std::move(pendingAsync_);
  pendingAsync_.reset();
  BuildScene(index);
  if (op) {
    op->progress_ = 1.0f;
    op->done_ = true;
    op->completed.Invoke(*op);
  }
}

void Engine::BuildScene(int buildIndex) {
  ForEachModule([&](Module& m) { m.OnSceneUnloading(); });
  // Everything not kept goes.
  auto roots = activeScene_->roots_;
  for (GameObject* go : roots) RequestDestroy(*go, 0);
  ProcessDestroys();
  // Drop timed calls and routines whose hosts are gone (kept ones stay).
  timedCalls_.erase(std::remove_if(timedCalls_.begin(), timedCalls_.end(), [](const TimedCall& c) { return !c.host; }),
                    timedCalls_.end());
  LoadSceneNow(buildIndex);
}

void Engine::LoadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("Scene '" + std::to_string(buildIndex) + "' is not in the build list");
    return;
  }
  const SceneEntry& entry = buildList_[static_cast<std::size_t>(buildIndex)];
  auto next = std::make_unique<Scene>(entry.name, buildIndex);
  // Objects still in the old scene (made before the first load, or called directly twice)
  // join the new one instead of pointing at a freed scene.
  for (GameObject* root : activeScene_->roots_) {
    std::vector<GameObject*> all;
    CollectSubtree(*root, all);
    for (GameObject* g : all) g->scene_ = next.get();
    next->roots_.push_back(root);
  }
  activeScene_ = std::move(next);
  clock_.sceneLoadTime = clock_.time;
  {
    BuildScope scope(*this, true);
    buildingScene_ = activeScene_.get();
    try {
      entry.build();
    } catch (const std::exception& e) {
      Log::Error("Scene '" + entry.name + "': " + e.what() + " at '" + entry.name + "'");
    }
    buildingScene_ = nullptr;
  }
  ++sceneLoads_;
  sceneLoaded.Invoke(SceneInfo{entry.name, buildIndex});
  ForEachModule([&](Module& m) { m.OnSceneLoaded(); });
}

void Engine::KeepAcrossLoads(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (root.scene_ == keptScene_.get()) return;
  if (root.scene_) {
    auto& v = root.scene_->roots_;
    v.erase(std::remove(v.begin(), v.end(), &root), v.end());
  }
  std::vector<GameObject*> all;
  CollectSubtree(root, all);
  for (GameObject* g : all) g->scene_ = keptScene_.get();
  keptScene_->roots_.push_back(&root);
}

// ---------------------------------------------------------------- timed calls

bool Engine::Invoke(Behaviour& host, std::string_view op, float delay, float rate, bool repeating) {
  const Operation* o = host.GetType().FindOperation(op);
  if (!o || o->kind != ArgKind::None) {
    Log::Warning("No operation '" + std::string(op) + "' on " + host.GetType().name, &host);
    return false;
  }
  if (repeating && !(rate > 0)) {
    Log::Warning("InvokeRepeating '" + std::string(op) + "': rate must be positive; running once", &host);
    repeating = false;
  }
  TimedCall call;
  call.due = clock_.time + std::max(0.0f, delay);
  call.seq = NextSequence();
  call.host = Ref<Behaviour>(&host);
  call.hostRaw = &host;
  call.op = std::string(op);
  call.rate = rate;
  call.repeating = repeating;
  call.cancelled = false;
  call.passStamp = inTimedPass_ ? timedPass_ : -1;
  timedCalls_.push_back(std::move(call));
  return true;
}

void Engine::CancelInvoke(const Behaviour& host, std::string_view op, bool all) {
  for (auto& c : timedCalls_)
    if (c.hostRaw == &host && (all || c.op == op)) c.cancelled = true;
}

bool Engine::IsInvoking(const Behaviour& host, std::string_view op, bool all) const {
  for (auto& c : timedCalls_)
    if (!c.cancelled && c.hostRaw == &host && c.host && (all || c.op == op)) return true;
  return false;
}

void Engine::RunTimedCalls() {
  if (clock_.timeScale == 0.0f) return;  // nothing comes due while time stands still
  ++timedPass_;
  inTimedPass_ = true;
  const double now = clock_.time + kTimeEpsilon;

  // Delayed destroys become pending on game time.
  if (!delayedDestroys_.empty()) {
    std::vector<DelayedDestroy> due;
    auto it = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                    [&](const DelayedDestroy& d) { return d.due > now; });
    due.assign(it, delayedDestroys_.end());
    delayedDestroys_.erase(it, delayedDestroys_.end());
    for (auto& d : due)
      if (Object* o = d.target.get()) RequestDestroy(*o, 0);
  }

  std::vector<std::size_t> dueIdx;
  for (std::size_t i = 0; i < timedCalls_.size(); ++i) {
    auto& c = timedCalls_[i];
    if (!c.cancelled && c.passStamp != timedPass_ && c.due <= now) dueIdx.push_back(i);
  }
  std::sort(dueIdx.begin(), dueIdx.end(), [this](std::size_t a, std::size_t b) {
    auto& x = timedCalls_[a];
    auto& y = timedCalls_[b];
    return x.due != y.due ? x.due < y.due : x.seq < y.seq;
  });
  for (std::size_t idx : dueIdx) {
    // Index stays valid: calls are only appended during the pass.
    TimedCall& c = timedCalls_[idx];
    if (c.cancelled) continue;
    Behaviour* host = c.host.get();
    if (!host || host->IsPendingDestroy()) {
      c.cancelled = true;
      continue;
    }
    if (c.repeating) c.due += c.rate;
    else c.cancelled = true;
    std::string op = c.op;
    if (const Operation* o = host->GetType().FindOperation(op)) Guard(host, [&] { o->call(*host, OpArg{}); });
  }
  inTimedPass_ = false;
  timedCalls_.erase(std::remove_if(timedCalls_.begin(), timedCalls_.end(),
                                   [](const TimedCall& c) { return c.cancelled || !c.host; }),
                    timedCalls_.end());
}

}  // namespace engine
