#pragma once
// The animator's name hash, used wherever states and parameters are looked up by number.
#include <cstdint>
#include <string_view>

namespace engine {

// CRC-32 (IEEE polynomial, as zlib's crc32) of the bytes.
uint32_t Crc32(std::string_view bytes);

// Crc32 of the UTF-8 text reinterpreted as a signed 32-bit number.
inline int32_t StringHash(std::string_view text) { return static_cast<int32_t>(Crc32(text)); }

}  // namespace engine
