#pragma once
// Faults game code can raise through checked access; the engine catches them per callback.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

class IndexOutOfRange : public std::out_of_range {
 public:
  IndexOutOfRange(long long index, std::size_t size)
      : std::out_of_range("IndexOutOfRange: index " + std::to_string(index) + ", size " + std::to_string(size)) {}
};

// Checked indexing the game uses where the original code relied on the runtime's bounds checks.
template <class C>
auto& at(C& container, long long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= container.size()) throw IndexOutOfRange(index, container.size());
  return container[static_cast<std::size_t>(index)];
}

}  // namespace engine
