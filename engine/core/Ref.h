#pragma once
// Weak handles to engine objects. A handle reads as missing once its target's destruction
// has been processed; until then it reads present, like the game expects.
#include <memory>
#include <string>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Errors.h"

namespace engine {

class Object;

namespace detail {
struct Control {
  Object* object = nullptr;     // null once destroyed (or not yet built during a clone)
  std::string destroyedName;    // kept for the missing-reference message
};
std::string DemangledTypeName(const char* mangled);
[[noreturn]] void ThrowMissing(const char* typeName, const Control* control);
// While an object tree is cloned, handles copied into the copy point at the copies.
extern thread_local bool g_cloning;
std::shared_ptr<Control> RemapForClone(const std::shared_ptr<Control>& control);
struct CloneAccess;
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Bind(object); }
  Ref(T& object) { Bind(&object); }
  Ref(const Ref& o) : control_(o.control_), offset_(o.offset_) { RemapIfCloning(); }
  Ref(Ref&& o) noexcept = default;
  Ref& operator=(const Ref& o) {
    control_ = o.control_;
    offset_ = o.offset_;
    RemapIfCloning();
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept = default;
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    if (U* u = other.get()) Bind(static_cast<T*>(u));
    else control_ = other.control();  // keeps "missing" rather than "empty" for messages
  }

  // Present while the target lives (until its destruction is processed).
  explicit operator bool() const { return control_ && control_->object; }
  bool missing() const { return !static_cast<bool>(*this); }

  // Null when missing; never throws. Engine code and "if (auto* p = ref.get())" use this.
  T* get() const {
    if (!control_ || !control_->object) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(control_->object) + offset_);
  }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }

  template <class U>
  Ref<U> As() const {
    T* p = get();
    if (!p) return Ref<U>();
    if (U* u = dynamic_cast<U*>(p)) return Ref<U>(u);
    return Ref<U>();
  }

  void reset() { control_.reset(); offset_ = 0; }

  // Missing equals empty; otherwise identity of the target.
  template <class U>
  bool operator==(const Ref<U>& o) const {
    bool a = static_cast<bool>(*this), b = static_cast<bool>(o);
    if (!a || !b) return a == b;
    return control_ == o.control();
  }
  bool operator==(std::nullptr_t) const { return !*this; }
  bool operator==(const T* p) const { return get() == p; }

  const std::shared_ptr<detail::Control>& control() const { return control_; }

 private:
  void Bind(T* object);
  void RemapIfCloning() {
    if (detail::g_cloning && control_) control_ = detail::RemapForClone(control_);
  }
  T& deref() const {
    T* p = get();
    if (!p) detail::ThrowMissing(typeid(T).name(), control_.get());
    return *p;
  }
  // The offset of T inside the object stays valid for a clone, which has the same type.
  std::shared_ptr<detail::Control> control_;
  std::ptrdiff_t offset_ = 0;
};

}  // namespace engine
