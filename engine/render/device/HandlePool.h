#pragma once
// Slot + generation allocator behind mesh and texture handles (device-internal, no GL).
// An id is (generation << kSlotBits) | slot; freeing bumps the generation so old ids miss.
#include <cstdint>
#include <vector>

namespace engine::gfx {

template <typename T>
class HandlePool {
 public:
  static constexpr uint32_t kSlotBits = 20;
  static constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;

  // Returns 0 when every slot is taken.
  uint32_t Add(T value) {
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      if (entries_.size() >= kSlotMask) return 0;
      slot = static_cast<uint32_t>(entries_.size());
      entries_.push_back({});
    }
    Entry& e = entries_[slot];
    e.value = std::move(value);
    e.live = true;
    return (e.generation << kSlotBits) | slot;
  }

  T* Get(uint32_t id) { return const_cast<T*>(static_cast<const HandlePool*>(this)->Get(id)); }
  const T* Get(uint32_t id) const {
    uint32_t slot = id & kSlotMask;
    if (id == 0 || slot >= entries_.size()) return nullptr;
    const Entry& e = entries_[slot];
    if (!e.live || e.generation != (id >> kSlotBits)) return nullptr;
    return &e.value;
  }

  bool Remove(uint32_t id) {
    if (!Get(id)) return false;
    uint32_t slot = id & kSlotMask;
    Entry& e = entries_[slot];
    e.live = false;
    e.value = T{};
    e.generation = (e.generation + 1) & ((1u << (32 - kSlotBits)) - 1);
    if (e.generation == 0) e.generation = 1;  // id 0 stays "none"
    free_.push_back(slot);
    return true;
  }

  template <typename F>
  void ForEach(F&& f) {
    for (Entry& e : entries_)
      if (e.live) f(e.value);
  }

  static uint32_t SlotOf(uint32_t id) { return id & kSlotMask; }

 private:
  struct Entry {
    T value{};
    uint32_t generation = 1;
    bool live = false;
  };
  std::vector<Entry> entries_;
  std::vector<uint32_t> free_;
};

}  // namespace engine::gfx
