/*
 * Brings objects and components to life and keeps their active state in step with the hierarchy. A
 * new object enters a scene's roots and three parallel lists; an added component enters the type
 * index and, if its object is active, is awoken at once, or is queued while a BuildScope is open.
 * The end of the outermost scope sorts and awakens that queue. AwakeComponent leads into
 * ApplyEnableState, which pairs a behaviour's enable hooks with its disable hooks and queues its
 * first Start for RunStartPass.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string_view name, std::unique_ptr<Transform> transform) {
  std::unique_ptr<GameObject> go(new GameObject(name, std::move(transform)));
  GameObject& ref = *go;
  ref.scene_ = buildingScene_ ? buildingScene_ : activeScene_.get();
  ref.scene_->roots_.push_back(&ref);
  ref.activeInHierarchy_ = true;
  ref.transform_->seq_ = NextSequence();
  // objectList_, objectSeq_ and owned_ share one index per object. Appending keeps the sequences
  // ascending, which the binary search in RemoveObject relies on.
  objectList_.push_back(&ref);
  objectSeq_.push_back(ref.transform_->seq_);
  owned_.push_back(std::move(go));
  IndexComponent(*ref.transform_);
  return ref;
}

void Engine::OnComponentAdded(Component& c) {
  c.seq_ = NextSequence();
  IndexComponent(c);
  if (building()) {
    pendingAwake_.push_back(&c);
    return;
  }
  // A component on an inactive object stays unawoken until OnHierarchyActivityChanged first finds
  // the object active.
  if (c.gameObject().activeInHierarchy()) AwakeComponent(c);
}

// The type index: each component in its exact type's list, its slot kept for a swap-remove.
void Engine::IndexComponent(Component& c) {
  auto& list = typeIndex_[&c.GetType()];
  c.typeSlot_ = static_cast<std::uint32_t>(list.size());
  list.push_back(&c);
}

void Engine::UnindexComponent(Component& c) {
  auto it = typeIndex_.find(&c.GetType());
  if (it == typeIndex_.end() || c.typeSlot_ >= it->second.size() || it->second[c.typeSlot_] != &c) {
    Log::Error("Component missing from the type index", &c.gameObject());
    return;
  }
  auto& list = it->second;
  // The last entry fills the gap: removing A from [A, B, C] gives [C, B], with C's slot now 0. The
  // slot of c is invalidated last, since c may itself be the last entry.
  list[c.typeSlot_] = list.back();
  list[c.typeSlot_]->typeSlot_ = c.typeSlot_;
  list.pop_back();
  c.typeSlot_ = UINT32_MAX;
}

void Engine::AwakeComponent(Component& c) {
  if (c.awoken_) return;
  // Set before the hooks, so a nested call made from Awake returns early.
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
  // Set before the hooks, so a nested call sees the new state and does not fire the same hooks
  // twice.
  b.activeAndEnabled_ = want;
  if (want) {
    Guard(&b, [&b] { b.EngineEnable(); });
    Guard(&b, [&b] { b.OnEnable(); });
    // startQueued_ keeps a behaviour that is toggled several times before its Start from being
    // queued twice.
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
  // AwakeComponent applies the enable state when the build ends, so an unawoken behaviour can
  // wait.
  if (building() && !b.awoken_) return;
  ApplyEnableState(b);
}

void Engine::UpdateActivity(GameObject& go, bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && go.activeSelf_;
  if (now != go.activeInHierarchy_) {
    go.activeInHierarchy_ = now;
    changed.push_back(&go);
  }
  // Children get the computed value, so one inactive ancestor switches off the whole subtree even
  // where activeSelf_ stays true. The flags of the whole subtree are settled before the caller
  // runs a hook.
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
  // Cut back before any hook runs, so a scope opened from an Awake takes its own mark and does not
  // collect these components again.
  engine_.pendingAwake_.resize(mark_);
  if (executionOrder_) {
    std::stable_sort(list.begin(), list.end(), [](Component* a, Component* b) {
      int oa = a->GetType().executionOrder, ob = b->GetType().executionOrder;
      return oa != ob ? oa < ob : a->creationSequence() < b->creationSequence();
    });
  } else {
    // Parents first, then creation order.
    auto depth = [](Component* c) {
      // A component on a root has depth 0, one on its child 1; the stable sort keeps the order of
      // addition within a depth.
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
  // Collected first because fn may add objects or components, which would disturb the walk.
  // Disabled behaviours on active objects are included.
  std::vector<Behaviour*> list;
  for (GameObject* go : objectList_) {
    if (!go || !go->activeInHierarchy_) continue;
    for (auto& c : go->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
  }
  for (Behaviour* b : list) Guard(b, [&] { fn(*b); });
}

}  // namespace engine
