#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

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

}  // namespace engine
