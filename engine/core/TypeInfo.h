/*
 * Builds one TypeInfo for a component type on its first StaticType() call, so that code can
 * create, copy and drive components without knowing their class. ENGINE_COMPONENT routes
 * StaticType() to TypeOf, whose function-local static runs BuildType once; that builds the base
 * first, works out the hook mask, fills the factories, runs Reflect and then publishes the name.
 * TypeBuilder wraps member functions in closures taking a Component and an OpArg, and ArgTo
 * converts the OpArg to the parameter type at call time. A type whose StaticType() has not run yet
 * is unknown to FindTypeByName.
 */
#pragma once
// Per-type registry: names, named operations, execution order and which hooks a type has.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Behaviour;
class Collider;
struct Collision;

// Argument of a named operation: none, int, float, bool, string or an object handle.
using OpArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;
enum class ArgKind { None, Int, Float, Bool, String, Object };

struct Operation {
  std::string name;
  ArgKind kind = ArgKind::None;
  // Downcasts the component without a check, so pass only an instance of the type the operation
  // was found on or of one derived from it.
  std::function<void(Component&, const OpArg&)> call;
};

enum HookBits : std::uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookOnGUI = 1u << 3,
  kHookAnimatorMove = 1u << 4,
  kHookAnimatorIK = 1u << 5,
  kHookTrigger = 1u << 6,    // any of OnTriggerEnter/Stay/Exit
  kHookCollision = 1u << 7,  // any of OnCollisionEnter/Stay/Exit
};

// Lets operation lookups by string_view run without building a string (clip events look
// names up every time they fire).
struct OpNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::uint32_t hooks = 0;
  int executionOrder = 0;
  // Empty for abstract types and for those without a default constructor, so test it before
  // calling.
  std::function<std::unique_ptr<Component>()> create;
  // Empty when the type is abstract or can't be copied. The source must really be of this type,
  // since it is downcast unchecked.
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  // Holds only what this type registers itself; inherited operations are reached through base.
  std::unordered_map<std::string, Operation, OpNameHash, std::equal_to<>> ops;

  // Most derived registration wins.
  const Operation* FindOperation(std::string_view op) const;
  bool IsA(const TypeInfo& other) const;
};

namespace detail {
// Declared ahead because TypeBuilder::Op names both before their definitions further down.
template <class A>
bool ArgTo(const OpArg& arg, A& out);
template <class A>
constexpr ArgKind KindOf();
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Registers a public operation by the name content and timed calls use.
  template <class C, class R>
  TypeBuilder& Op(std::string name, R (C::*fn)()) {
    Operation op;
    op.name = name;
    op.kind = ArgKind::None;
    // Goes through T first because C may be a base of T that is unrelated to Component, which a
    // direct cast could not reach. The result of fn is dropped.
    op.call = [fn](Component& c, const OpArg&) { (static_cast<C&>(static_cast<T&>(c)).*fn)(); };
    info_.ops[name] = std::move(op);
    return *this;
  }
  template <class C, class R, class A>
  TypeBuilder& Op(std::string name, R (C::*fn)(A)) {
    using Param = std::decay_t<A>;
    using Arg = std::conditional_t<std::is_same_v<Param, std::string_view>, std::string, Param>;
    Operation op;
    op.name = name;
    op.kind = detail::KindOf<Arg>();
    op.call = [fn](Component& c, const OpArg& arg) {
      // Value-initialised, so an argument ArgTo can't convert reaches fn as 0, false, an empty
      // string or a default handle. For a string_view parameter this is a std::string that owns
      // the text during the call.
      Arg value{};
      detail::ArgTo<Arg>(arg, value);
      (static_cast<C&>(static_cast<T&>(c)).*fn)(value);
    };
    info_.ops[name] = std::move(op);
    return *this;
  }
  // For operations that don't map to one member function. fn gets the raw OpArg and must cope with
  // a mismatch itself, since kind is only recorded here.
  template <class F>
  TypeBuilder& Lambda(std::string name, ArgKind kind, F fn) {
    Operation op;
    op.name = name;
    op.kind = kind;
    op.call = [fn](Component& c, const OpArg& a) { fn(static_cast<T&>(c), a); };
    info_.ops[name] = std::move(op);
    return *this;
  }
  TypeBuilder& ExecutionOrder(int order) {
    info_.executionOrder = order;
    return *this;
  }

 private:
  TypeInfo& info_;
};

namespace detail {

// True when the member a hook name finds is an override of the hook declared below
// Behaviour. A same-named member of another signature (the animator's Update(float))
// hides the hook without being one.
template <class M, class Sig>
struct IsHookOverride : std::false_type {};
// C is the class that declares the member, not T. An override inherited from a class between
// Behaviour and T therefore counts, while the empty-handed case, finding Behaviour's own member,
// doesn't.
template <class C, class R, class... A>
struct IsHookOverride<R (C::*)(A...), R(A...)> : std::bool_constant<!std::is_same_v<C, Behaviour>> {};

// Example: a type overriding Update and OnTriggerExit gets 1 | 64 = 65. Types not derived from
// Behaviour get 0.
template <class T>
std::uint32_t HookMask() {
  std::uint32_t m = 0;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    if (IsHookOverride<decltype(&T::Update), void()>::value) m |= kHookUpdate;
    if (IsHookOverride<decltype(&T::FixedUpdate), void()>::value) m |= kHookFixedUpdate;
    if (IsHookOverride<decltype(&T::LateUpdate), void()>::value) m |= kHookLateUpdate;
    if (IsHookOverride<decltype(&T::OnGUI), void()>::value) m |= kHookOnGUI;
    if (IsHookOverride<decltype(&T::OnAnimatorMove), void()>::value) m |= kHookAnimatorMove;
    if (IsHookOverride<decltype(&T::OnAnimatorIK), void(int)>::value) m |= kHookAnimatorIK;
    if (IsHookOverride<decltype(&T::OnTriggerEnter), void(Collider&)>::value ||
        IsHookOverride<decltype(&T::OnTriggerStay), void(Collider&)>::value ||
        IsHookOverride<decltype(&T::OnTriggerExit), void(Collider&)>::value)
      m |= kHookTrigger;
    if (IsHookOverride<decltype(&T::OnCollisionEnter), void(const Collision&)>::value ||
        IsHookOverride<decltype(&T::OnCollisionStay), void(const Collision&)>::value ||
        IsHookOverride<decltype(&T::OnCollisionExit), void(const Collision&)>::value)
      m |= kHookCollision;
  }
  return m;
}

void RegisterTypeName(TypeInfo* info);

template <class T>
TypeInfo* BuildType() {
  auto* info = new TypeInfo();  // lives for the process, like the type itself
  info->name = T::kTypeName;
  if constexpr (!std::is_same_v<typename T::Super, void>) {
    // Asking for the base here builds the whole chain before this type is published; a Super of
    // void ends it.
    info->base = &T::Super::StaticType();
    info->executionOrder = 0;
  }
  info->hooks = HookMask<T>();
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info->create = [] { return std::unique_ptr<Component>(new T()); };
  }
  if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
    info->clone = [](const Component& src) { return std::unique_ptr<Component>(new T(static_cast<const T&>(src))); };
  }
  // An inherited Reflect that takes the base's TypeBuilder doesn't match and is skipped. Base
  // operations are not copied down; FindOperation finds them through base.
  if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
    TypeBuilder<T> b(*info);
    T::Reflect(b);
  }
  // Comes last so that a lookup by name gets a filled-in entry. A type registered later under the
  // same name replaces this one in the registry.
  RegisterTypeName(info);
  return info;
}

}  // namespace detail


namespace detail {
template <class X>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
  using Target = U;
};

template <class A>
constexpr ArgKind KindOf() {
  // bool is tested first because it is also an integral type and would otherwise be reported as
  // Int.
  if constexpr (std::is_same_v<A, bool>) return ArgKind::Bool;
  else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) return ArgKind::Int;
  else if constexpr (std::is_floating_point_v<A>) return ArgKind::Float;
  else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>) return ArgKind::String;
  else if constexpr (IsRef<A>::value) return ArgKind::Object;
  else static_assert(sizeof(A) == 0, "unsupported named-operation argument type");
}

// Returns true only when the alternative held by arg can be converted; otherwise out keeps the
// value the caller gave it.
template <class A>
bool ArgTo(const OpArg& arg, A& out) {
  if constexpr (std::is_same_v<A, bool>) {
    if (auto* b = std::get_if<bool>(&arg)) { out = *b; return true; }
    if (auto* i = std::get_if<int>(&arg)) { out = *i != 0; return true; }
  } else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) {
    if (auto* i = std::get_if<int>(&arg)) { out = static_cast<A>(*i); return true; }
    // Drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    if (auto* f = std::get_if<float>(&arg)) { out = static_cast<A>(static_cast<int>(*f)); return true; }
    if (auto* b = std::get_if<bool>(&arg)) { out = static_cast<A>(*b ? 1 : 0); return true; }
  } else if constexpr (std::is_floating_point_v<A>) {
    if (auto* f = std::get_if<float>(&arg)) { out = static_cast<A>(*f); return true; }
    if (auto* i = std::get_if<int>(&arg)) { out = static_cast<A>(*i); return true; }
  } else if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) { out = *s; return true; }
  } else if constexpr (IsRef<A>::value) {
    if (auto* r = std::get_if<Ref<Object>>(&arg)) { out = r->template As<typename IsRef<A>::Target>(); return true; }
  }
  // Reached when there is no argument or no conversion, such as a string for a float parameter.
  return false;
}
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static TypeInfo* info = detail::BuildType<T>();
  return *info;
}

const TypeInfo* FindTypeByName(std::string_view name);

// In each component class: ENGINE_COMPONENT(ClassName, BaseClass). Optionally a
// `static void Reflect(engine::TypeBuilder<ClassName>& t)` registering named operations.
#define ENGINE_COMPONENT(Type, Base)                                                   \
 public:                                                                               \
  using Super = Base;                                                                  \
  static constexpr const char* kTypeName = #Type;                                      \
  static const ::engine::TypeInfo& StaticType() { return ::engine::TypeOf<Type>(); }   \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); }          \
                                                                                       \
 private:

}  // namespace engine
