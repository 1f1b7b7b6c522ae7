#pragma once
// The reward callback handed to the advertising manager. It may name an owner: once the
// owner is gone (its scene unloaded, the object destroyed) the callback never runs.
#include <functional>
#include <utility>

#include "engine/core/Object.h"

class RewardUserDelegate {
 public:
  RewardUserDelegate() = default;
  RewardUserDelegate(std::nullptr_t) {}
  // Unowned: runs whenever it is due.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, RewardUserDelegate>>>
  RewardUserDelegate(F fn) : fn_(std::move(fn)) {}
  // Owned: runs only while `owner` is alive.
  template <class F>
  RewardUserDelegate(engine::Object& owner, F fn) : fn_(std::move(fn)), owner_(owner), owned_(true) {}
  template <class F>
  RewardUserDelegate(const engine::Ref<engine::Object>& owner, F fn) : fn_(std::move(fn)), owner_(owner), owned_(true) {}

  // A callback is held (alive or not).
  explicit operator bool() const { return static_cast<bool>(fn_); }
  // Held and its owner, if it has one, still present.
  bool alive() const { return fn_ && (!owned_ || static_cast<bool>(owner_)); }
  bool owned() const { return owned_; }
  const engine::Ref<engine::Object>& owner() const { return owner_; }

  // Runs the callback if it is alive; true if it ran.
  bool Invoke() const {
    if (!alive()) return false;
    auto fn = fn_;  // the callback may replace the delegate that holds it
    fn();
    return true;
  }
  void Reset() {
    fn_ = nullptr;
    owner_.reset();
    owned_ = false;
  }

 private:
  std::function<void()> fn_;
  engine::Ref<engine::Object> owner_;
  bool owned_ = false;
};
