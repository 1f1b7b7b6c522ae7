#pragma once
// Find-by-type over every live object, in execution order (order key, then creation).
#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive) {
  struct Hit {
    int order;
    std::uint64_t seq;
    T* ptr;
  };
  std::vector<Hit> hits;
  for (GameObject* go : Engine::Current().objects()) {
    if (!go) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (auto& c : go->components())
      if (auto* t = dynamic_cast<T*>(c.get())) hits.push_back({c->GetType().executionOrder, c->creationSequence(), t});
  }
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
  for (GameObject* go : Engine::Current().objects()) {
    if (!go) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (auto& c : go->components()) {
      auto* t = dynamic_cast<T*>(c.get());
      if (!t) continue;
      int order = c->GetType().executionOrder;
      std::uint64_t seq = c->creationSequence();
      if (!best || std::tie(order, seq) < std::tie(bestOrder, bestSeq)) {
        best = t;
        bestOrder = order;
        bestSeq = seq;
      }
    }
  }
  return Ref<T>(best);
}

}  // namespace engine
