#pragma once
// Shared by the Ads_Manager.*.cpp files only.
#include <string>
#include <string_view>

#include "services/ads/Ads_Manager.h"

namespace ads_detail {

constexpr int kAppOpenSlotCount = 8;

// "ShowAdmobAppOpenAd", "ShowAdmobAppOpenAdSecond", "ShowAdmobAppOpenAd2"… as timed calls name them.
const char* SlotShowOp(Ads_Manager::AppOpenSlot slot);

// C#-style "{0} (currency: {1}, value: {2}" of a paid event.
std::string PaidLine(std::string_view what, const kit::adsA::AdValue& value);

// Shortest invariant decimal text of a number, and its reading (0 when it does not parse).
std::string DecimalText(double value);
double ParseDecimal(std::string_view text);

}  // namespace ads_detail

template <class... Args>
std::function<void(Args...)> Ads_Manager::Guard(void (Ads_Manager::*fn)(Args...)) {
  engine::Ref<Ads_Manager> self(this);
  return [self, fn](Args... args) {
    if (Ads_Manager* m = self.get()) (m->*fn)(args...);
  };
}

template <class F>
auto Ads_Manager::Alive(F fn) {
  engine::Ref<Ads_Manager> self(this);
  return [self, fn](auto&&... args) {
    if (self) fn(std::forward<decltype(args)>(args)...);
  };
}

template <class Event, class Fn>
void Ads_Manager::Register(Event& event, Fn fn) {
  int id = event.Add(std::move(fn));
  unregister_.push_back([&event, id] { event.Remove(id); });
}
