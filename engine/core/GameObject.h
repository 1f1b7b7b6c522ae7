/*
 * Holds the game object class and, below it, the templates that create objects, add components and
 * search for them by type. Searches test components with dynamic_cast, so a base class or
 * interface matches as well as the exact type; they give out Ref handles while the object keeps
 * ownership. Searches down the tree share VisitChildren, and searches up follow the parents from
 * the object's own transform. Transform.h is included only after the class, because the template
 * bodies need the complete type.
 */
#pragma once
// A game object: name, tag, layer, activity, a transform and ordered components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;

// The constructor is private, so code other than the friends below gets new objects through Create
// or CreateWith.
class GameObject final : public Object {
 public:
  // Made in the active scene (or the scene being built), at the root.
  static GameObject& Create(std::string_view name = "GameObject");
  // With a transform of a derived type (RectTransform for UI).
  template <class TTransform>
  static GameObject& CreateWith(std::string_view name);

  ~GameObject() override;
  std::string_view TypeName() const override { return "GameObject"; }

  Transform& transform() const { return *transform_; }
  GameObject& gameObject() { return *this; }

  static constexpr std::string_view kUntagged = "Untagged";
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  // The object's own switch, as last given to SetActive. It can be true while activeInHierarchy is
  // false, and the searches go by the latter.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  template <class T> Ref<T> GetComponent() const;
  template <class T> std::vector<Ref<T>> GetComponents() const;
  template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;
  // The argument is overwritten even when nothing is found, so a handle it held before is lost.
  template <class T> bool TryGetComponent(Ref<T>& out) const {
    out = GetComponent<T>();
    return static_cast<bool>(out);
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  void SendMessage(std::string_view op, const OpArg& arg = {}) const;
  void BroadcastMessage(std::string_view op, const OpArg& arg = {}) const;

  // Active objects only.
  static Ref<GameObject> Find(std::string_view name);
  static Ref<GameObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  friend struct detail::CloneAccess;
  GameObject(std::string_view name, std::unique_ptr<Transform> transform);
  static GameObject& CreateWithTransform(std::string_view name, std::unique_ptr<Transform> transform);
  Component& AttachComponent(std::unique_ptr<Component> component);
  template <class T, class F>
  void VisitChildren(bool includeInactive, F&& f) const;

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Starts false although activeSelf_ starts true, so active-only searches skip a new object until
  // this is set.
  bool activeInHierarchy_ = false;
  Scene* scene_ = nullptr;
  // Points at a component owned by components_, so it must be kept in step when the transform is
  // replaced.
  Transform* transform_ = nullptr;
  // The order counts: GetComponent returns the first match, and messages reach components in this
  // order.
  std::vector<std::unique_ptr<Component>> components_;
  bool dying_ = false;  // its destruction is being processed
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class TTransform>
GameObject& GameObject::CreateWith(std::string_view name) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  return CreateWithTransform(name, std::make_unique<TTransform>());
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  // A request for a transform type does not append a second one. If the current transform already
  // is a T it is returned unchanged, so asking for plain Transform, or asking twice, alters
  // nothing.
  if constexpr (std::is_base_of_v<Transform, T>) {
    // Neither path below passes arguments on, so giving any is a compile error.
    static_assert(sizeof...(Args) == 0);
    // A derived transform replaces the plain one in place (UI objects).
    if (auto* existing = dynamic_cast<T*>(transform_)) return *existing;
    transform_->ReplaceWith(std::make_unique<T>());
    // The cast relies on ReplaceWith having pointed transform_ at the new T.
    return static_cast<T&>(*transform_);
  } else {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(AttachComponent(std::move(component)));
  }
}

template <class T>
Ref<T> GameObject::GetComponent() const {
  // The first match in stored order wins; an empty handle means there was none.
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
  }
  return Ref<T>();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
  std::vector<Ref<T>> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(t);
  return out;
}

// T filters nothing here: it is only handed down, and f sees each visited object and does its own
// matching. Without includeInactive, an inactive object ends the walk for its whole branch.
template <class T, class F>
void GameObject::VisitChildren(bool includeInactive, F&& f) const {
  // Self first, then depth-first in sibling order.
  if (!includeInactive && !activeInHierarchy_) return;
  f(*this);
  // With children B and C under A, and D under B, the order is A, B, D, C. The callable is passed
  // on as an lvalue because each child uses it again.
  for (Transform* child : transform_->childrenRaw()) child->gameObject().template VisitChildren<T>(includeInactive, f);
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
  Ref<T> found;
  VisitChildren<T>(includeInactive, [&](const GameObject& go) {
    // The visitor cannot stop the walk, so objects after the first hit are still visited but no
    // longer searched. Without this test a later match would replace the earliest one.
    if (!found) found = go.GetComponent<T>();
  });
  return found;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> out;
  VisitChildren<T>(includeInactive, [&](const GameObject& go) {
    for (auto& c : go.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(t);
  });
  return out;
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
  // The climb starts at the object's own transform, so a match on the object itself comes before
  // one on an ancestor.
  for (const Transform* t = transform_; t; t = t->parentRaw()) {
    const GameObject& go = t->gameObject();
    // An inactive object is skipped but does not end the climb, since an ancestor may still be
    // active.
    if (!includeInactive && !go.activeInHierarchy_) continue;
    if (auto r = go.GetComponent<T>()) return r;
  }
  return Ref<T>();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<Ref<T>> out;
  // Results run from this object up to the root, and within one object in component order.
  for (const Transform* t = transform_; t; t = t->parentRaw()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && !go.activeInHierarchy_) continue;
    for (auto& c : go.components_)
      if (auto* p = dynamic_cast<T*>(c.get())) out.emplace_back(p);
  }
  return out;
}

// Component forwards.
template <class T> Ref<T> Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
// These forwards dereference gameObject_, which AddComponent sets only after building the
// component, so a component's constructor cannot use them.
template <class T> std::vector<Ref<T>> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> Ref<T> Component::GetComponentInChildren(bool i) const { return gameObject_->GetComponentInChildren<T>(i); }
template <class T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool i) const {
  return gameObject_->GetComponentsInChildren<T>(i);
}
template <class T> Ref<T> Component::GetComponentInParent(bool i) const { return gameObject_->GetComponentInParent<T>(i); }
template <class T> std::vector<Ref<T>> Component::GetComponentsInParent(bool i) const {
  return gameObject_->GetComponentsInParent<T>(i);
}
template <class T> bool Component::TryGetComponent(Ref<T>& out) const { return gameObject_->TryGetComponent<T>(out); }

}  // namespace engine
