#pragma once
// Helpers the typing effects share.
#include <cstddef>
#include <string_view>

namespace texteffects {

// Bytes of the UTF-8 character starting at `at`: typing appends whole characters, never half of
// one. A stray continuation or truncated sequence counts as one byte.
std::size_t CharacterLength(std::string_view text, std::size_t at);

}  // namespace texteffects
