#pragma once
// Find-by-type over every live component, in execution order (order key, then creation).
#include <algorithm>
#include <concepts>
#include <tuple>
#include <vector>

namespace engine {

namespace detail {

template <class T>
concept IndexedType = requires {
  { T::StaticType() } -> std::convertible_to<const TypeInfo&>;
};

// Calls fn(component, T*) for every live component that is a T, on active objects unless
// includeInactive, in no particular order. A component type walks the engine's type index; any
// other T (an interface) every object.
template <class T, class Fn>
void ForEachOfType(bool includeInactive, Fn&& fn) {
  Engine& e = Engine::Current();
  if constexpr (IndexedType<T>) {
    const TypeInfo& want = T::StaticType();
    for (const auto& [type, list] : e.componentsByType()) {
      if (list.empty() || !type->IsA(want)) continue;
      for (Component* c : list) {
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        // A subclass that declares no type of its own shares its base's: the cast decides.
        if (auto* t = dynamic_cast<T*>(c)) fn(*c, t);
      }
    }
  } else {
    for (GameObject* go : e.objects()) {
      if (!go) continue;
      if (!includeInactive && !go->activeInHierarchy()) continue;
      for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get())) fn(*c, t);
    }
  }
}

}  // namespace detail

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive) {
  struct Hit {
    int order;
    std::uint64_t seq;
    T* ptr;
  };
  std::vector<Hit> hits;
  detail::ForEachOfType<T>(includeInactive, [&](const Component& c, T* t) {
    hits.push_back({c.GetType().executionOrder, c.creationSequence(), t});
  });
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return std::tie(a.order, a.seq) < std::tie(b.order, b.seq);
  });
  std::vector<Ref<T>> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.emplace_back(h.ptr);
  return out;
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive) {
  T* best = nullptr;
  int bestOrder = 0;
  std::uint64_t bestSeq = 0;
  detail::ForEachOfType<T>(includeInactive, [&](const Component& c, T* t) {
    const int order = c.GetType().executionOrder;
    const std::uint64_t seq = c.creationSequence();
    if (!best || std::tie(order, seq) < std::tie(bestOrder, bestSeq)) {
      best = t;
      bestOrder = order;
      bestSeq = seq;
    }
  });
  return Ref<T>(best);
}

}  // namespace engine
