#pragma once
// The live components of one type, kept by the type itself: what FindObjectsOfType<T>() gives,
// without scanning every object of the scene. For a type asked for in a switch frame of a
// crowded scene. T calls Add in Awake and Remove in OnDestroy.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class LiveObjects {
 public:
  static void Add(T& c) { List().emplace_back(c); }
  static void Remove(T& c) {
    std::erase_if(List(), [&](const Ref<T>& r) { return !r || r.get() == &c; });
  }
  // Active in the hierarchy, oldest first: the order FindObjectsOfType<T>() gives within one type.
  static std::vector<Ref<T>> Active() {
    std::erase_if(List(), [](const Ref<T>& r) { return !r; });  // left over from an engine torn down
    std::vector<Ref<T>> out;
    for (const Ref<T>& r : List())
      if (r->gameObject().activeInHierarchy()) out.push_back(r);
    std::stable_sort(out.begin(), out.end(),
                     [](const Ref<T>& a, const Ref<T>& b) { return a->creationSequence() < b->creationSequence(); });
    return out;
  }

 private:
  static std::vector<Ref<T>>& List() {
    static std::vector<Ref<T>> list;
    return list;
  }
};

}  // namespace engine
