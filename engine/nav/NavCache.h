#pragma once
// Baked navmesh files in the data directory, named by the bake key. A file that is damaged in
// any way reads as corrupt and is rebuilt; nothing in it is trusted before it checks out.
#include <cstdint>
#include <string>

#include "engine/nav/NavBuilder.h"

namespace engine {

enum class NavCacheRead { Missing, Corrupt, Ok };

std::string NavCachePath(const std::string& dataDir, std::uint64_t key);
NavCacheRead ReadNavCache(const std::string& path, std::uint64_t key, NavBakedData& out);
// Written beside the target and renamed over it, so a crash never leaves half a file.
bool WriteNavCache(const std::string& path, std::uint64_t key, const NavBakedData& data, std::string& error);

}  // namespace engine
