#pragma once
// Layer names (0..31) and masks built from them. Names are project data: the engine knows the
// built-in ones, content registers the game's others at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names (or renames) a layer; out-of-range indices are refused with a warning.
  static void SetLayerName(int layer, std::string_view name);
};

}  // namespace engine
