/*
 * Builds live objects from existing ones or from registered prefab factories. A clone is made in
 * passes: gather the source tree, prepare handles, copy objects and components, then link parents,
 * place the root and settle activity. Both routes do this inside a BuildScope, so awakes wait
 * until parent and pose are final. The Instantiate overloads only choose the route and which of
 * pose and parent to pass.
 */
#include "engine/core/Engine.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

// ---------------------------------------------------------------- cloning and prefabs

namespace detail {
// Maps each source handle to the one prepared for its copy. It points at a local of CloneObject
// and is set only while copying runs.
extern thread_local std::unordered_map<Control*, std::shared_ptr<Control>>* g_cloneMap;

struct CloneAccess {
  // Lists a parent before its children, with the root first.
  static void Collect(const GameObject& go, std::vector<const GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform_->children_) Collect(c->gameObject(), out);
  }
};
}  // namespace detail

// Null position and rotation mean the source's own pose. keepWorld matters only when a parent is
// given and both of these are null.
GameObject& Engine::CloneObject(const GameObject& source, Transform* parent, bool keepWorld, const Vector3* position,
                                const Quaternion* rotation) {
  std::vector<const GameObject*> sources;
  detail::CloneAccess::Collect(source, sources);
  // Prepare a handle for every object of the tree first, so handles copied into the
  // copies can be pointed at them whatever the copy order.
  std::unordered_map<detail::Control*, std::shared_ptr<detail::Control>> map;
  for (const GameObject* g : sources) {
    // Keyed by handle rather than by object, and components get entries of their own.
    map[g->control().get()] = std::make_shared<detail::Control>();
    for (auto& c : g->components_) map[c->control().get()] = std::make_shared<detail::Control>();
  }
  std::unordered_map<const GameObject*, GameObject*> copies;
  BuildScope scope(*this, false);
  detail::g_cloneMap = &map;
  // Both globals must be cleared on every way out, or later copies on this thread would use a map
  // that no longer exists.
  detail::g_cloning = true;
  try {
    for (const GameObject* g : sources) {
      auto& tr = static_cast<const Transform&>(*g->transform_);
      const TypeInfo& tt = tr.GetType();
      // A transform type without a clone function falls back to a plain Transform.
      std::unique_ptr<Component> tcopy = tt.clone ? tt.clone(tr) : std::make_unique<Transform>(tr);
      std::unique_ptr<Transform> tptr(static_cast<Transform*>(tcopy.release()));
      // Only the root's name gets the suffix; children keep theirs.
      GameObject& copy = CreateObject(g == &source ? g->name() + "(Clone)" : g->name(), std::move(tptr));
      // The object adopts its prepared handle.
      auto pre = map[g->control().get()];
      copy.control_ = pre;
      // The prepared handle has no target until now; handles already redirected to it resolve from
      // here on.
      pre->object = &copy;
      copy.tag_ = g->tag_;
      // The tag was written straight to the field, so the index has to be told separately.
      IndexTag(copy);
      copy.layer_ = g->layer_;
      // Sets the raw flag only; the activity in the hierarchy is worked out at the end, once the
      // parents are known.
      copy.activeSelf_ = g->activeSelf_;
      copies[g] = &copy;
      // Starts at 1 because the transform was already copied and handed to CreateObject.
      for (std::size_t i = 1; i < g->components_.size(); ++i) {
        const Component& src = *g->components_[i];
        const TypeInfo& t = src.GetType();
        std::unique_ptr<Component> cc;
        if (t.clone) cc = t.clone(src);
        // A component that can't be cloned is logged and left out, and the rest of the copy goes
        // on.
        if (!cc) {
          Log::Error("Cannot clone " + t.name + " on '" + g->name() + "'", g);
          continue;
        }
        // The owner is set before OnComponentAdded, so the engine sees an attached component.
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
    // The root's parent is not among the copies; it is placed separately below.
    if (g == &source) continue;
    GameObject* c = copies[g];
    GameObject* cp = copies[&g->transform_->parent_->gameObject()];
    c->transform_->SetParentInternal(cp->transform_, false, false);
  }
  GameObject& root = *copies[&source];
  Transform& rt = *root.transform_;
  if (position || rotation) {
    // Parent first, pose second: the given position and rotation are in world space, and attaching
    // afterwards with the local pose kept would shift them.
    if (parent) rt.SetParentInternal(parent, false, false);
    rt.SetPositionAndRotation(position ? *position : source.transform_->position(), rotation ? *rotation : source.transform_->rotation());
  } else if (parent) {
    if (keepWorld) {
      // The copy takes the source's world pose while still unparented, then attaches with that
      // pose preserved.
      rt.SetPositionAndRotation(source.transform_->position(), source.transform_->rotation());
      rt.SetParentInternal(parent, true, false);
    } else {
      // Keeps the local values, so the copy sits relative to the new parent as the source does to
      // its own.
      rt.SetParentInternal(parent, false, false);
    }
  } else {
    rt.SetPositionAndRotation(source.transform_->position(), source.transform_->rotation());
    // With no parent to supply scale, the accumulated scale is written into the root: a local
    // scale of 2 under a parent scaled by 3 becomes 6.
    rt.SetLocalScale(source.transform_->lossyScale());
  }
  // Activity of the copy follows its own flags and its new parent.
  std::vector<GameObject*> changed;
  Transform* p = rt.parentRaw();
  root.activeInHierarchy_ = !root.activeSelf_;  // force a recompute
  // A root without a parent counts as having an active one.
  UpdateActivity(root, p ? p->gameObject().activeInHierarchy_ : true, changed);
  return root;  // awakes run as the scope ends
}

// Registering a name again replaces its factory.
void Engine::RegisterPrefab(std::string name, PrefabFactory factory) { prefabs_[std::move(name)] = std::move(factory); }
bool Engine::HasPrefab(std::string_view name) const { return prefabs_.count(std::string(name)) > 0; }

// Returns null for an unknown name. Position and rotation are in world space, and a null one keeps
// what the factory set.
GameObject* Engine::InstantiatePrefab(std::string_view name, const Vector3* position, const Quaternion* rotation,
                                      Transform* parent) {
  auto it = prefabs_.find(std::string(name));
  if (it == prefabs_.end()) {
    Log::Error("Prefab '" + std::string(name) + "' is not registered");
    return nullptr;
  }
  GameObject* made = nullptr;
  {
    // The inner block ends the scope before the return, so awakes run before the caller gets the
    // object.
    BuildScope scope(*this, false);
    made = &it->second();
    Transform& t = made->transform();
    // Attached before the pose is set, so the parent can't move it afterwards.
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
// The copy has no parent even if the source has one, but keeps the source's place in the world.
GameObject& Instantiate(const GameObject& source) { return Engine::Current().CloneObject(source, nullptr, false, nullptr, nullptr); }
GameObject& Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation) {
  return Engine::Current().CloneObject(source, nullptr, false, &position, &rotation);
}
GameObject& Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return Engine::Current().CloneObject(source, parent, false, &position, &rotation);
}
// With a null parent worldPositionStays makes no difference; the world pose is kept either way.
GameObject& Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays) {
  return Engine::Current().CloneObject(source, parent, worldPositionStays, nullptr, nullptr);
}

}  // namespace engine
