#pragma once
// Base of everything the engine owns and game code refers to by handle.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class Object {
 public:
  Object();
  // Copies (clones) take the handle prepared for them, so handles inside a cloned tree
  // point at the copies.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string_view name) { name_ = std::string(name); }
  // Short type name as registered ("Rigidbody", "qvSwimming").
  virtual std::string_view TypeName() const;

  // Destruction requested (processed at the end of the frame).
  bool IsPendingDestroy() const { return pendingDestroy_; }

  const std::shared_ptr<detail::Control>& control() const { return control_; }

 protected:
  std::string name_;

 private:
  friend class Engine;
  friend class GameObject;
  friend struct detail::CloneAccess;
  std::shared_ptr<detail::Control> control_;
  int instanceId_;
  bool pendingDestroy_ = false;
};

template <class T>
void Ref<T>::Bind(T* p) {
  if (!p) return;
  const Object* o;
  if constexpr (std::is_base_of_v<Object, T>) o = p;
  else o = dynamic_cast<const Object*>(p);
  if (!o) return;
  control_ = o->control();
  offset_ = reinterpret_cast<const char*>(p) - reinterpret_cast<const char*>(o);
}

// Destroy after the frame (or after `delay` seconds of game time). Destroying a
// Transform is refused.
void Destroy(Object* object, float delay = 0.0f);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
  if (T* p = ref.get()) {
    if constexpr (std::is_base_of_v<Object, T>) Destroy(static_cast<Object*>(p), delay);
    else Destroy(dynamic_cast<Object*>(p), delay);
  }
}
inline void Destroy(Object& object, float delay = 0.0f) { Destroy(&object, delay); }
// Immediate removal, for tools and tests.
void DestroyImmediate(Object* object);

}  // namespace engine
