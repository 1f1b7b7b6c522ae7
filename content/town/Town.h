#pragma once
// The gameplay world of scenes 2 and 3, built from code: a road grid with lanes and parking,
// blocks of buildings and parks, the waterfront (beach, harbour, the warzone shore and open
// water), the fairground, the jungle with its off-road ground and stunt course, the airport,
// the sky, sun and weather, and a baked navmesh. The same seed always builds the same town.
//
// BuildTown() puts it into the scene being built and returns the Town component on the "Town"
// root. Named places (teleport points, mission points, mini-game and ride spots, viewpoints)
// are objects found by name, through Place() or GameObject::Find.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/traffic/LaneNetwork.h"

namespace engine {
class Transform;
}

namespace content {

class TownBounds;

class Town : public engine::Component {
  ENGINE_COMPONENT(Town, engine::Component)
 public:
  static constexpr std::uint32_t kDefaultSeed = 7031;
  // Height of the streets above the sea, whose surface is the plane y = 0.
  static constexpr float kStreetHeight = 1.5f;
  // Sidewalks, plazas and parks stand this much above the street.
  static constexpr float kKerbHeight = 0.15f;
  static constexpr float kSeaLevel = 0;
  // The map: dry ground and jungle north of the shore, open sea south of it to the far edge.
  static constexpr float kWest = -1100, kEast = 1100, kSouth = -1200, kNorth = 1000;

  std::uint32_t seed = kDefaultSeed;
  engine::Ref<kit::traffic::LaneNetwork> lanes;
  // The hero's teleport locations, by index: 0 beach, 1 airport, 2 home, 3 bottle shooting,
  // 4 off-road, 5 duck shooting, then drop points along the shore for the end of a water ride.
  std::vector<engine::Ref<engine::Transform>> teleportLocations;
  // Kerbside bays facing the way traffic runs in their lane.
  std::vector<engine::Ref<engine::Transform>> parkingSpots;
  // Camera poses for development, in the free camera's key order.
  std::vector<engine::Ref<engine::Transform>> viewpoints;
  // The walls round the map and the net under it; the scene hands it the hero to look after.
  engine::Ref<TownBounds> bounds;

  // The named place, or missing when the town has none of that name.
  engine::Ref<engine::Transform> Place(std::string_view name) const;
  const std::vector<engine::Ref<engine::Transform>>& places() const { return places_; }
  void AddPlace(engine::Transform& place);

  // The water surface over (x, z) of `position`, from the water volumes (layer "Water", tagged
  // "Water"); false over dry land, also where the sea runs on under solid ground (the quay).
  static bool WaterSurface(const engine::Vector3& position, float& height);

  // The town in the active scene, missing when there is none.
  static engine::Ref<Town> Find();

 private:
  std::vector<engine::Ref<engine::Transform>> places_;
};

// Builds the town into the scene being built (or the active scene) and returns it.
Town& BuildTown(std::uint32_t seed = Town::kDefaultSeed);

}  // namespace content
