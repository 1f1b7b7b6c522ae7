/*
 * Translates between layer names and indices through the world's table of 32 names, and builds bit
 * masks from them.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty name, so an empty query would otherwise match one of them.
  if (name.empty()) return -1;
  const auto& names = World().layerNames;
  // With duplicate names the lowest index wins.
  for (int i = 0; i < 32; ++i)
    if (names[i] == name) return i;
  // Both spellings of the built-in layer 2 are in use.
  if (name == "IgnoreRaycast" && names[2] == "Ignore Raycast") return 2;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return World().layerNames[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer > 31) {
    Log::Warning("LayerMask: layer " + std::to_string(layer) + " out of range");
    return;
  }
  World().layerNames[layer] = std::string(name);
}

}  // namespace engine
