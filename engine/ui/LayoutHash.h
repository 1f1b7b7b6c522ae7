#pragma once
// FNV-1a over the values a layout reads, to tell cheaply whether it must run again.
#include <cstdint>
#include <cstring>

namespace engine::detail {

struct LayoutHash {
  std::uint64_t value = 1469598103934665603ull;
  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
      value ^= p[i];
      value *= 1099511628211ull;
    }
  }
  void Add(float f) { Bytes(&f, sizeof f); }
  void Add(int i) { Bytes(&i, sizeof i); }
  void Add(bool b) { Add(b ? 1 : 0); }
  void Add(std::uint64_t u) { Bytes(&u, sizeof u); }
  void Add(const void* p) { Bytes(&p, sizeof p); }
};

}  // namespace engine::detail
