/*
 * Builds game objects, attaches components and carries out messages and searches by name or tag.
 * Whatever spans objects, such as the object list, the tag index and activity changes, goes
 * through Engine::Current(). Messages look an operation up by name on each component's type and
 * run it through the engine's Guard. Searches pass over objects that are inactive in the hierarchy
 * and return an empty handle or list when nothing fits.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(std::string_view name, std::unique_ptr<Transform> transform) {
  name_ = std::string(name);
  // The raw pointer is taken before the move below empties the unique_ptr. The transform becomes
  // the first component, and components_ owns it from then on.
  transform_ = transform.get();
  transform->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string_view name) {
  return Engine::Current().CreateObject(name, std::make_unique<Transform>());
}

GameObject& GameObject::CreateWithTransform(std::string_view name, std::unique_ptr<Transform> transform) {
  return Engine::Current().CreateObject(name, std::move(transform));
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // Owner and storage are set before the engine is told, so OnComponentAdded gets a component that
  // already knows its object. The reference survives the move, which only changes the owning
  // pointer.
  ref.gameObject_ = this;
  components_.push_back(std::move(component));
  Engine::Current().OnComponentAdded(ref);
  return ref;
}

void GameObject::SetTag(std::string_view tag) {
  if (tag_ == tag) return;
  Engine& engine = Engine::Current();
  // This must come before tag_ changes, while the object still carries the tag it is indexed
  // under.
  engine.UnindexTag(*this);
  tag_ = std::string(tag);
  engine.IndexTag(*this);
}

void GameObject::SetLayer(int layer) {
  // Layers run from 0 to 31; 32 or -1 logs a warning and leaves the old layer in place.
  if (layer < 0 || layer > 31) {
    Log::Warning("GameObject '" + name_ + "': layer " + std::to_string(layer) + " out of range", this);
    return;
  }
  if (layer_ == layer) return;
  layer_ = layer;
  for (auto& c : components_) c->EngineLayerChanged();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Engine::Current().OnHierarchyActivityChanged(*this);
}

void GameObject::SendMessage(std::string_view op, const OpArg& arg) const {
  bool any = false;
  // Snapshot: an operation may add or remove components.
  std::vector<Component*> list;
  for (auto& c : components_) list.push_back(c.get());
  for (Component* c : list) {
    const Operation* o = c->GetType().FindOperation(op);
    if (!o) continue;
    any = true;
    Engine::Current().Guard(c, [&] { o->call(*c, arg); });
  }
  if (!any) Log::Warning("No operation '" + std::string(op) + "' on GameObject '" + name_ + "'", this);
}

void GameObject::BroadcastMessage(std::string_view op, const OpArg& arg) const {
  std::vector<const GameObject*> all;
  // Inactive objects are included, and all are gathered before the first call, so an operation
  // that changes the hierarchy does not disturb the walk. Unlike SendMessage, nothing is logged
  // when no component has the operation.
  VisitChildren<Component>(true, [&](const GameObject& go) { all.push_back(&go); });
  for (const GameObject* go : all)
    for (auto& c : go->components_)
      if (const Operation* o = c->GetType().FindOperation(op))
        Engine::Current().Guard(c.get(), [&] { o->call(*c, arg); });
}

Ref<GameObject> GameObject::Find(std::string_view name) {
  // "a/b" paths start at a root.
  auto slash = name.find('/');
  for (GameObject* go : Engine::Current().objects()) {
    if (!go || !go->activeInHierarchy_) continue;
    if (slash == std::string_view::npos) {
      if (go->name_ == name) return Ref<GameObject>(go);
    } else if (!go->transform_->parentRaw() && go->name_ == name.substr(0, slash)) {
      // For "a/b/c" the slash is at 1, so an active root named "a" is asked for "b/c". If that
      // gives nothing, or an inactive object, the loop goes on to later roots of the same name.
      if (auto t = go->transform_->Find(name.substr(slash + 1)); t && t->gameObject().activeInHierarchy())
        return Ref<GameObject>(&t->gameObject());
    }
  }
  return {};
}

namespace {

// The active objects carrying `tag`, in creation order, until `visit` returns false: from the
// tag's list in the engine's index, or by walking every object for "Untagged", which is not
// indexed. `list` is null for "Untagged" and for a tag no object has carried.
template <class List, class F>
void VisitTagged(const List* list, std::string_view tag, F&& visit) {
  if (list) {
    for (const auto& e : *list)
      if (e.object && e.object->activeInHierarchy() && !visit(*e.object)) return;
    return;
  }
  if (tag != GameObject::kUntagged) return;
  for (GameObject* go : Engine::Current().objects())
    if (go && go->activeInHierarchy() && go->tag() == tag && !visit(*go)) return;
}

}  // namespace

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  Ref<GameObject> found;
  VisitTagged(Engine::Current().TaggedObjects(tag), tag, [&](GameObject& go) {
    found = Ref<GameObject>(&go);
    // Returning false ends the visit at the first match.
    return false;
  });
  return found;
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> out;
  VisitTagged(Engine::Current().TaggedObjects(tag), tag, [&](GameObject& go) {
    out.emplace_back(&go);
    return true;
  });
  return out;
}

}  // namespace engine
