#pragma once
// Where a component sits in the render module's lists while it takes part in drawing.
// The module clears the slots when it goes, so a component never calls a dead module.
#include <vector>

namespace engine {

class RenderModule;

struct RenderSlot {
  RenderModule* module = nullptr;
  int index = -1;
};

namespace render {

// An unordered list with O(1) removal; components keep their index in their slot.
template <class T>
struct Registry {
  std::vector<T*> items;

  void Add(T& c, RenderModule* module) {
    if (c.slot_.module) return;
    c.slot_ = {module, static_cast<int>(items.size())};
    items.push_back(&c);
  }
  void Remove(T& c) {
    if (!c.slot_.module) return;
    const int i = c.slot_.index;
    items[static_cast<size_t>(i)] = items.back();
    items[static_cast<size_t>(i)]->slot_.index = i;
    items.pop_back();
    c.slot_ = {};
  }
  void DetachAll() {
    for (T* c : items) c->slot_ = {};
    items.clear();
  }
};

}  // namespace render
}  // namespace engine
