#pragma once
// Replaces the global allocator with one that counts, so a benchmark can say how many
// allocations a steady frame makes. Include it from exactly one file of a benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

// The pairs below are malloc and free underneath.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {
inline std::atomic<long long> g_allocations{0};
inline long long Allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t n) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
