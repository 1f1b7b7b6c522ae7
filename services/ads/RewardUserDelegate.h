#pragma once
// The reward callback handed to the advertising manager. It may name an owner: once the
// owner is gone (its scene unloaded, the object destroyed) the callback never runs.
// Each delegate made from a callback carries a request number of its own (copies share it), by
// which the advertising manager's rewarded events name the request they are about.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Object.h"

class RewardUserDelegate {
 public:
  RewardUserDelegate() = default;
  RewardUserDelegate(std::nullptr_t) {}
  // Unowned: runs whenever it is due.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, RewardUserDelegate>>>
  RewardUserDelegate(F fn) : fn_(std::move(fn)), request_(NextRequest()) {}
  // Owned: runs only while `owner` is alive.
  template <class F>
  RewardUserDelegate(engine::Object& owner, F fn)
      : fn_(std::move(fn)), owner_(owner), owned_(true), request_(NextRequest()) {}
  template <class F>
  RewardUserDelegate(const engine::Ref<engine::Object>& owner, F fn)
      : fn_(std::move(fn)), owner_(owner), owned_(true), request_(NextRequest()) {}

  // A callback is held (alive or not).
  explicit operator bool() const { return static_cast<bool>(fn_); }
  // Held and its owner, if it has one, still present.
  bool alive() const { return fn_ && (!owned_ || static_cast<bool>(owner_)); }
  bool owned() const { return owned_; }
  const engine::Ref<engine::Object>& owner() const { return owner_; }
  // 0 for an empty delegate; never reused within a run.
  std::uint64_t request() const { return request_; }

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
    request_ = 0;
  }

 private:
  // A plain count: numbers only need to differ, so nothing resets it.
  static std::uint64_t NextRequest() {
    static std::uint64_t last = 0;
    return ++last;
  }

  std::function<void()> fn_;
  engine::Ref<engine::Object> owner_;
  bool owned_ = false;
  std::uint64_t request_ = 0;
};
