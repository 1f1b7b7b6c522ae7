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
    FrameProfile::Probe probe(FrameProfile::On() ? std::string_view(c.GetType().name) : "", "OnDestroy");
    Guard(&c, [&c] { c.EngineDestroy(); });
    if (auto* b = dynamic_cast<Behaviour*>(&c)) Guard(b, [b] { b->OnDestroy(); });
  }
  c.destroyedHookRan_ = true;
}

void Engine::PruneHookLists(std::vector<Behaviour*> dead) {
  if (dead.empty()) return;
  std::sort(dead.begin(), dead.end());
  // Entries are only compared with the dead, never visited: a frame that destroys a few things
  // costs a pass over pointers, not a look at every live behaviour.
  auto isDead = [&](Behaviour* b) { return b && std::binary_search(dead.begin(), dead.end(), b); };
  std::uint32_t hooks = 0;
  for (Behaviour* b : dead) hooks |= b->GetType().hooks;
  auto prune = [&](HookList& list, std::uint32_t hook) {
    if (!(hooks & hook)) return;
    // Blanked, not shifted: a list being walked by index stays in place (holes go after).
    for (auto& b : list.items)
      if (isDead(b)) {
        b = nullptr;
        list.hasHoles = true;
      }
  };
  prune(update_, kHookUpdate);
  prune(fixedUpdate_, kHookFixedUpdate);
  prune(lateUpdate_, kHookLateUpdate);
  prune(onGUI_, kHookOnGUI);
  std::erase_if(pendingStart_, [&](Behaviour* b) { return !b || isDead(b); });
  if (hookRuns_ == 0) EraseHookListHoles();
}

void Engine::EraseHookListHoles() {
  for (HookList* list : {&update_, &fixedUpdate_, &lateUpdate_, &onGUI_}) {
    if (!list->hasHoles) continue;
    std::erase(list->items, nullptr);
    list->hasHoles = false;
  }
}

std::size_t Engine::RemoveObject(GameObject& go) {
  // Detach from the hierarchy, then free.
  if (Transform* p = go.transform_->parent_) {
    auto& v = p->children_;
    v.erase(std::remove(v.begin(), v.end(), go.transform_), v.end());
  } else if (go.scene_) {
    auto& v = go.scene_->roots_;
    v.erase(std::remove(v.begin(), v.end(), &go), v.end());
  }
  // The slot, found by creation sequence; the lists are compacted after the batch.
  const auto it = std::lower_bound(objectSeq_.begin(), objectSeq_.end(), go.transform_->seq_);
  const std::size_t i = static_cast<std::size_t>(it - objectSeq_.begin());
  if (i >= objectList_.size() || objectList_[i] != &go) {
    Log::Error("Destroyed object missing from the object list", &go);
    return objectList_.size();
  }
  objectList_[i] = nullptr;
  UnindexTag(go, true);
  for (auto& c : go.components_) UnindexComponent(*c);
  std::unique_ptr<GameObject> dying = std::move(owned_[i]);
  dying.reset();
  return i;
}

void Engine::ProcessDestroys() {
  bool any = false;
  std::size_t firstHole = objectList_.size();
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> queue;
    queue.swap(destroyQueue_);
    // Hooks run per target in request order; freeing waits for the end of the batch so the
    // hook lists are pruned once, however many objects go (a whole town on a scene switch).
    std::vector<GameObject*> toFree;
    std::vector<Component*> componentsToFree;
    std::vector<Behaviour*> dead;  // behaviours freed by this batch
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
        for (GameObject* g : all)
          for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) dead.push_back(b);
        // Deepest first.
        toFree.insert(toFree.end(), all.rbegin(), all.rend());
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->gameObject().dying_ || c->destroyedHookRan_) continue;
        c->pendingDestroy_ = true;
        DestroyComponentNow(*c, true);
        componentsToFree.push_back(c);
        if (auto* b = dynamic_cast<Behaviour*>(c)) dead.push_back(b);
      }
    }
    {
      FrameProfile::Probe probe("cleanup", "prune hook lists");
      PruneHookLists(std::move(dead));
    }
    FrameProfile::Probe probe("cleanup", "free");
    for (Component* c : componentsToFree) {
      GameObject& owner = c->gameObject();
      if (owner.dying_) continue;  // goes with its object
      c->control()->destroyedName = owner.name();
      auto& v = owner.components_;
      auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
      if (it != v.end()) {
        UnindexComponent(*c);
        v.erase(it);
      }
    }
    for (GameObject* g : toFree) {
      for (auto& c : g->components_) c->control()->destroyedName = g->name();
      g->control()->destroyedName = g->name();
      firstHole = std::min(firstHole, RemoveObject(*g));
    }
  }
  if (any) {
    FrameProfile::Probe probe("cleanup", "compact");
    // Compact the lists together from the first freed slot (creation order kept): the objects
    // themselves are not touched, so a late object's end costs little however many came before.
    std::size_t w = firstHole;
    for (std::size_t r = firstHole; r < objectList_.size(); ++r) {
      if (!objectList_[r]) continue;
      objectList_[w] = objectList_[r];
      owned_[w] = std::move(owned_[r]);
      objectSeq_[w] = objectSeq_[r];
      ++w;
    }
    objectList_.resize(w);
    owned_.resize(w);
    objectSeq_.resize(w);
    CompactTagIndex();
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
