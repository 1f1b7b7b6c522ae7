#pragma once
// Sends an event to the handlers on one object, or to the first object up the hierarchy
// that has one. Handlers run under the engine's fault rule: a throwing handler is logged.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

struct ExecuteEvents {
  template <class H>
  static bool CanHandle(const GameObject& go) {
    for (auto& c : go.components())
      if (Handler<H>(c.get())) return true;
    return false;
  }

  template <class H>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go; go = Parent(go))
      if (CanHandle<H>(*go)) return go;
    return nullptr;
  }

  template <class H, class D>
  static bool Execute(GameObject* target, D& data, void (H::*method)(D&)) {
    if (!target) return false;
    // A snapshot: handlers may add or remove components.
    std::vector<Component*> list;
    for (auto& c : target->components())
      if (Handler<H>(c.get())) list.push_back(c.get());
    if (list.empty()) return false;
    Engine& engine = Engine::Current();
    for (Component* c : list) {
      H* h = Handler<H>(c);
      if (!h) continue;
      engine.Guard(c, [&] { (h->*method)(data); });
    }
    return true;
  }

  template <class H, class D>
  static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*method)(D&)) {
    GameObject* target = GetEventHandler<H>(root);
    if (target) Execute<H>(target, data, method);
    return target;
  }

 private:
  template <class H>
  static H* Handler(Component* c) {
    auto* h = dynamic_cast<H*>(c);
    if (!h) return nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) return nullptr;
    if (c->IsPendingDestroy() || !h->HandlesEvent(H::kEvent)) return nullptr;
    return h;
  }
  static GameObject* Parent(GameObject* go) {
    Transform* p = go->transform().parentRaw();
    return p ? &p->gameObject() : nullptr;
  }
};

}  // namespace engine
