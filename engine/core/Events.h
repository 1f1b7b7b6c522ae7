#pragma once
// Scene-bindable events (content binds them to named operations) and code-only delegates.
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// A binding written by content: target object, operation name, and either a constant
// argument or the event's own argument.
struct EventBinding {
  Ref<Object> target;
  std::string op;
  OpArg constant;
  bool dynamic = false;
};

namespace detail {
// Runs a named operation on a component, or on a game object's built-ins ("SetActive").
// Unknown names log "No operation '<name>' on <Type>" and run nothing.
bool InvokeOperation(Object& target, std::string_view op, const OpArg& arg);
void ReportListenerException(const std::exception& e);
template <class A>
OpArg ToArg(const A& a) {
  if constexpr (std::is_same_v<A, bool>) return OpArg(a);
  else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) return OpArg(static_cast<int>(a));
  else if constexpr (std::is_floating_point_v<A>) return OpArg(static_cast<float>(a));
  else if constexpr (std::is_convertible_v<A, std::string>) return OpArg(std::string(a));
  else if constexpr (IsRef<A>::value) return OpArg(Ref<Object>(a));
  else return OpArg();
}
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Content bindings.
  void Bind(const Ref<Object>& target, std::string op, OpArg constant = {}) {
    bindings_.push_back({target, std::move(op), std::move(constant), false});
  }
  void BindDynamic(const Ref<Object>& target, std::string op) { bindings_.push_back({target, std::move(op), {}, true}); }
  const std::vector<EventBinding>& bindings() const { return bindings_; }
  int GetPersistentEventCount() const { return static_cast<int>(bindings_.size()); }

  // Run-time listeners; remove-all leaves the content bindings in place.
  int AddListener(Listener fn) {
    int id = ++nextId_;
    listeners_.push_back({id, std::move(fn)});
    return id;
  }
  void RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) {
        listeners_.erase(it);
        return;
      }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    // Snapshot: listeners may change the lists while we run.
    auto bindings = bindings_;
    auto listeners = listeners_;
    for (auto& b : bindings) {
      Object* t = b.target.get();
      if (!t) continue;
      OpArg arg = b.constant;
      if constexpr (sizeof...(Args) >= 1) {
        if (b.dynamic) arg = detail::ToArg(std::get<0>(std::tie(args...)));
      }
      try {
        detail::InvokeOperation(*t, b.op, arg);
      } catch (const std::exception& e) {
        detail::ReportListenerException(e);
      }
    }
    for (auto& [id, fn] : listeners) {
      try {
        fn(args...);
      } catch (const std::exception& e) {
        detail::ReportListenerException(e);
      }
    }
  }

 private:
  std::vector<EventBinding> bindings_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

// Code-only multicast. Subscriptions are identified by owner and method (or tag):
// "remove, then add" leaves exactly one. Destroyed owners are skipped.
template <class... Args>
class Delegate {
 public:
  using Fn = std::function<void(Args...)>;

  template <class C>
  void Add(C* owner, void (C::*method)(Args...)) {
    Entry e;
    e.owner = Ref<Object>(static_cast<Object*>(owner));
    e.hasOwner = true;
    std::memcpy(e.key, &method, std::min(sizeof(method), sizeof(e.key)));
    e.fn = [owner, method](Args... a) { (owner->*method)(a...); };
    entries_.push_back(std::move(e));
  }
  template <class C>
  void Remove(C* owner, void (C::*method)(Args...)) {
    char key[sizeof(Entry::key)] = {};
    std::memcpy(key, &method, std::min(sizeof(method), sizeof(key)));
    RemoveLast(static_cast<Object*>(owner), key);
  }
  // A lambda subscription, identified by owner and tag.
  void Add(Object* owner, Fn fn, const char* tag = "") {
    Entry e;
    if (owner) {
      e.owner = Ref<Object>(owner);
      e.hasOwner = true;
    }
    std::strncpy(e.key, tag, sizeof(e.key) - 1);
    e.fn = std::move(fn);
    entries_.push_back(std::move(e));
  }
  void Remove(Object* owner, const char* tag = "") {
    char key[sizeof(Entry::key)] = {};
    std::strncpy(key, tag, sizeof(key) - 1);
    RemoveLast(owner, key);
  }
  void Clear() { entries_.clear(); }
  int count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (e.hasOwner && !e.owner) continue;
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        detail::ReportListenerException(ex);
      }
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Ref<Object> owner;
    bool hasOwner = false;
    char key[32] = {};
    Fn fn;
  };
  void RemoveLast(Object* owner, const char* key) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      Object* o = it->owner.get();
      if (o == owner && std::memcmp(it->key, key, sizeof(it->key)) == 0) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  std::vector<Entry> entries_;
};

}  // namespace engine
