// The waterfront south of the coast road: the promenade, the beach, the harbour with its quay,
// piers, containers, cranes and breakwater, the warzone shore where landing craft come in, and
// the open sea (a water volume whose surface is the plane y = 0) over a sea floor.
#include "content/town/TownBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/town/TownPlaces.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"

namespace content {

using namespace engine;

namespace {

constexpr float kShoreNorth = -100, kShoreSouth = -210;  // a sloping shore runs between these
constexpr float kShoreBottom = -2.6f;                    // its height at the south edge
constexpr float kSeaFloor = -10;
constexpr float kSeaWest = Town::kWest, kSeaEast = Town::kEast, kSeaSouth = Town::kSouth;

// Height of a sloping shore's surface at z.
float ShoreHeight(float z) {
  const float t = (kShoreNorth - z) / (kShoreNorth - kShoreSouth);
  return TownBuilder::kKerb + (kShoreBottom - TownBuilder::kKerb) * t;
}

}  // namespace

void TownBuilder::BuildWaterfront() {
  Transform& front = Group("Waterfront", root_);

  // The promenade along the whole shore, level with the sidewalks.
  const Vector3 promenade(50, kKerb - 0.225f, -95), promenadeSize(780, 0.45f, 10);
  Slab(front, "Promenade", promenade, promenadeSize, assets_.plaza, 2, 2);
  Walkable(promenade, promenadeSize);

  // The sea: a trigger volume on the water layer for swimming and boats, its top the surface.
  const Vector3 seaCentre((kSeaWest + kSeaEast) / 2, (kSeaFloor + Town::kSeaLevel) / 2, (kSeaSouth + kShoreNorth) / 2);
  const Vector3 seaSize(kSeaEast - kSeaWest, Town::kSeaLevel - kSeaFloor, kShoreNorth - kSeaSouth);
  WaterVolume(front, "Sea", {seaCentre.x, Town::kSeaLevel, seaCentre.z}, seaSize);
  Draw(front, "Sea Surface", assets_.Flat(seaSize.x, seaSize.z, 20), assets_.water,
       {seaCentre.x, Town::kSeaLevel, seaCentre.z});
  // Its face seen from below, so a swimmer under water has the surface over him, not the sky.
  Draw(front, "Sea Surface Underside", assets_.Flat(seaSize.x, seaSize.z, 20), assets_.water,
       {seaCentre.x, Town::kSeaLevel, seaCentre.z}, Quaternion::Euler(180, 0, 0));
  GameObject& floor = Draw(front, "Sea Floor", assets_.Flat(seaSize.x, seaSize.z, 20), assets_.wetSand,
                           {seaCentre.x, kSeaFloor, seaCentre.z});
  auto& floorBox = floor.AddComponent<BoxCollider>();
  floorBox.SetSize({seaSize.x, 2, seaSize.z});
  floorBox.SetCenter({0, -1, 0});

  BuildBeach(front);
  BuildHarbour(front);
  BuildWarzoneShore(front);
}

GameObject& TownBuilder::WaterVolume(Transform& parent, std::string_view name, const Vector3& surfaceCentre,
                                     const Vector3& size) {
  GameObject& water = Trigger(parent, name, surfaceCentre, size, Tags::Water);
  water.SetLayer(Layers::Water);
  BoxCollider& box = *water.GetComponent<BoxCollider>();
  box.SetCenter({0, -size.y / 2, 0});
  waterTop_ = std::max({waterTop_, box.bounds().max().y, water.transform().position().y});
  return water;
}

void TownBuilder::Shore(Transform& parent, std::string_view name, float west, float east,
                        const std::shared_ptr<Material>& material) {
  const float drop = kKerb - kShoreBottom, run = kShoreNorth - kShoreSouth;
  const Quaternion tilt = Quaternion::Euler(-std::atan2(drop, run) * Mathf::Rad2Deg, 0, 0);
  // Deep enough that the dry end is solid down through the sea's surface: no water under the sand.
  constexpr float kThickness = 4;
  const Vector3 size(east - west, kThickness, std::sqrt(drop * drop + run * run));
  const Vector3 topMiddle((west + east) / 2, (kKerb + kShoreBottom) / 2, (kShoreNorth + kShoreSouth) / 2);
  const Vector3 centre = topMiddle - tilt * Vector3::up * (kThickness / 2);
  Draw(parent, name, assets_.Box(size, 8, 8, BoxTop::Tiled), material, centre, tilt)
      .AddComponent<BoxCollider>()
      .SetSize(size);
  Walkable(centre, size, tilt);
}

void TownBuilder::BuildBeach(Transform& parent) {
  Transform& beach = Group("Beach", &parent);
  const float west = -330, east = -40;
  Shore(beach, "Beach Sand", west, east, assets_.sand);

  auto at = [](float x, float z) { return Vector3(x, ShoreHeight(z), z); };
  for (int i = 0; i < 14; ++i)
    Tree(beach, at(west + 12 + i * 20 + Range(-4, 4), -106 - Range(0, 6)), Range(8, 11), TreeKind::Palm);
  for (int i = 0; i < 9; ++i) {
    const Vector3 foot = at(west + 30 + i * 28 + Range(-5, 5), -118 - Range(0, 8));
    Post(beach, "Umbrella Pole", foot, 0.08f, 2.6f, assets_.metal, Solid::None);
    Ball(beach, "Umbrella", foot + Vector3(0, 2.6f, 0), {3, 0.5f, 3}, assets_.paints[static_cast<std::size_t>(i % 5)]);
  }
  // The lifeguard's tower.
  const Vector3 tower = at(-180, -126);
  for (float dx : {-1.2f, 1.2f})
    for (float dz : {-1.2f, 1.2f}) Post(beach, "Tower Leg", tower + Vector3(dx, 0, dz), 0.2f, 3, assets_.wood);
  Cube(beach, "Tower Hut", tower + Vector3(0, 4, 0), {3.4f, 2, 3.4f}, assets_.paints[0]);
  Cube(beach, "Tower Roof", tower + Vector3(0, 5.1f, 0), {4, 0.2f, 4}, assets_.paints[5]);

  Place(*places_, "Teleport Beach", at(-200, -108), 180);
  Place(*places_, "Spot Crocodile", {-260, Town::kSeaLevel, -175}, 180);
  Place(*places_, "Teleport Drop 1", at(-290, -132), 0);
  Place(*places_, "Teleport Drop 2", at(-110, -132), 0);
}

void TownBuilder::BuildHarbour(Transform& parent) {
  Transform& harbour = Group("Harbour", &parent);
  const float west = -40, east = 150, quayEdge = -140;
  const float depth = kKerb - kSeaFloor;
  const Vector3 quay((west + east) / 2, kKerb - depth / 2, (kShoreNorth + quayEdge) / 2);
  const Vector3 quaySize(east - west, depth, kShoreNorth - quayEdge);
  Slab(harbour, "Quay", quay, quaySize, assets_.concrete, 4, 4);
  Walkable(quay, quaySize);

  // Three timber piers on piles.
  for (float x : {-25.0f, 45.0f, 115.0f}) {
    const Vector3 deck(x, kKerb - 0.4f, (quayEdge - 215) / 2), deckSize(10, 0.8f, quayEdge + 215);
    Slab(harbour, "Pier", deck, deckSize, assets_.wood, 2, 2);
    Walkable(deck, deckSize);
    for (float z = quayEdge - 12; z > -215; z -= 15)
      for (float side : {-1.0f, 1.0f})
        Post(harbour, "Pile", {x + side * 4.4f, kSeaFloor, z}, 0.7f, kKerb - 0.8f - kSeaFloor, assets_.wood, Solid::Box,
             Layers::Default);
    for (float side : {-1.0f, 1.0f})
      Post(harbour, "Bollard", {x + side * 4.4f, kKerb, -208}, 0.4f, 0.6f, assets_.darkMetal);
  }

  // Steps out of the basin between the middle and the east pier, and a diving spot at the
  // middle pier's end (the swim content puts a tower there).
  BuildHarbourSteps(harbour, 80, quayEdge);
  Place(*places_, "Diving Pier End", {45, kKerb, -213.3f}, 180);
  Place(*places_, "Harbour Fish", {80, -4.5f, -190}, 180);
  Place(*places_, "Harbour Fish View", {80, -4.5f, -177}, 180);  // under water, the school ahead

  // Containers stacked two and three high on the quay.
  for (int row = 0; row < 2; ++row)
    for (int stack = 0; stack < 6; ++stack) {
      const int high = 1 + Below(3);
      const Vector3 foot(8 + stack * 14.0f, kKerb, -112 - row * 4.0f);
      for (int level = 0; level < high; ++level)
        Cube(harbour, "Container", foot + Vector3(Range(-0.3f, 0.3f), 1.3f + level * 2.6f, 0), {12.2f, 2.6f, 2.44f},
             assets_.paints[static_cast<std::size_t>(Below(5))]);
      Obstacle(foot + Vector3(0, 1.3f * high, 0), {12.2f, 2.6f * high, 2.44f});
    }
  // Two quay cranes on rails, their booms out over the water.
  for (float x : {30.0f, 95.0f}) {
    for (float dx : {-7.0f, 7.0f})
      for (float z : {-136.0f, -120.0f}) {
        Cube(harbour, "Crane Leg", {x + dx, kKerb + 15, z}, {1, 30, 1}, assets_.paints[2]);
        Obstacle({x + dx, kKerb + 15, z}, {1, 30, 1});
      }
    Cube(harbour, "Crane Boom", {x, kKerb + 31, -150}, {2, 2, 70}, assets_.paints[2]);
    Cube(harbour, "Crane Beam", {x, kKerb + 29.5f, -128}, {16, 1.5f, 2}, assets_.paints[2]);
    Cube(harbour, "Crane Cabin", {x, kKerb + 28, -138}, {3, 2.5f, 3}, assets_.paints[5]);
  }
  // A warehouse at the west end and a helipad at the east end.
  Slab(harbour, "Warehouse", {-15, kKerb + 6, -118}, {34, 12, 22}, assets_.facades[3], 4, 6, BoxTop::Plain,
       {0.45f, 0.35f, 0.3f, 1})
      .SetTag(Tags::Buildings);
  Obstacle({-15, kKerb + 6, -118}, {34, 12, 22});
  Cube(harbour, "Helipad", {135, kKerb + 0.02f, -120}, {14, 0.04f, 14}, assets_.asphalt, Solid::None);
  for (const auto& [offset, size] :
       {std::pair{Vector3(-2, 0, 0), Vector3(0.8f, 0.05f, 6)}, std::pair{Vector3(2, 0, 0), Vector3(0.8f, 0.05f, 6)},
        std::pair{Vector3(0, 0, 0), Vector3(4, 0.05f, 0.8f)}})
    Cube(harbour, "Helipad Mark", Vector3(135, kKerb + 0.03f, -120) + offset, size, assets_.paints[5], Solid::None);

  // The breakwater across the harbour mouth, with the lighthouse on its west end.
  const Vector3 wall(70, (2.5f + kSeaFloor) / 2, -256), wallSize(200, 2.5f - kSeaFloor, 12);
  Slab(harbour, "Breakwater", wall, wallSize, assets_.rock, 4, 4);
  const Vector3 light(-26, 2.5f, -256);
  Post(harbour, "Lighthouse", light, 4, 18, assets_.paints[5], Solid::Box, Layers::Default);
  Post(harbour, "Lighthouse Band", light + Vector3(0, 9, 0), 4.1f, 3, assets_.paints[0], Solid::None);
  GameObject& lamp =
      Ball(harbour, "Lighthouse Lamp", light + Vector3(0, 19.2f, 0), {2.6f, 2.4f, 2.6f}, assets_.lampGlass);
  Light& beam = lamp.AddComponent<Light>();
  beam.SetColor({1, 0.9f, 0.7f, 1});
  beam.SetRange(40);
  beam.SetIntensity(2);
  beam.SetEnabled(false);
  lamps_.emplace_back(beam);

  Place(*places_, "Mission DrugDeal", {-15, kKerb, -104}, 180);
  Place(*places_, "Mission ShipRescue Boat", {55, Town::kSeaLevel, -200}, 180);
  Place(*places_, "Mission ShipRescue Girl", {160, Town::kSeaLevel, -460}, 0);
  Place(*places_, "Mission ShipRescue Finish", {-35, Town::kSeaLevel, -200}, 0);
  Place(*places_, "Spot Boat", {125, Town::kSeaLevel, -185}, 180);
  Place(*places_, "Spot Helicopter", {135, kKerb, -120}, 180);
  Place(*places_, "MiniGame FishCatching", {60, Town::kSeaLevel, -330}, 180);
  Place(*places_, "MiniGame SharkCatching", {0, Town::kSeaLevel, -620}, 180);
  Place(*places_, "Teleport Drop 3", {60, kKerb, -96}, 180);
}

void TownBuilder::BuildHarbourSteps(Transform& parent, float x, float quayEdge) {
  // Eleven steps of 0.3 m from 1.65 m under the surface up to the quay, each 0.7 m deep, so a
  // swimmer finds his feet on one of the lower ones and walks up.
  constexpr int kSteps = 11;
  constexpr float kRise = 0.3f, kTread = 0.7f, kWidth = 4;
  for (int k = 0; k < kSteps; ++k) {
    const float top = kKerb - kRise * static_cast<float>(k + 1);
    const float zNear = quayEdge - kTread * static_cast<float>(k);
    const Vector3 size(kWidth, top - kSeaFloor, kTread);
    const Vector3 centre(x, (top + kSeaFloor) / 2, zNear - kTread / 2);
    Slab(parent, "Harbour Step", centre, size, assets_.concrete, 1, 1);
    Walkable(centre, size);
  }
  Place(*places_, "Harbour Steps Top", {x, kKerb, quayEdge}, 0);
  Place(*places_, "Harbour Steps Bottom", {x, Town::kSeaLevel, quayEdge - kTread * kSteps - 2}, 0);
}

void TownBuilder::BuildWarzoneShore(Transform& parent) {
  Transform& shore = Group("Warzone Shore", &parent);
  Shore(shore, "Shore Sand", 150, 440, assets_.wetSand);
  auto at = [](float x, float z) { return Vector3(x, ShoreHeight(z), z); };

  // Bunkers along the top of the shore, sandbag walls below them, steel hedgehogs at the water.
  for (float x : {200.0f, 290.0f, 380.0f}) {
    const Vector3 bunker = at(x, -110) + Vector3(0, 1.4f, 0);
    Cube(shore, "Bunker", bunker, {9, 3.2f, 6}, assets_.concrete);
    Cube(shore, "Bunker Slit", bunker + Vector3(0, 0.6f, -3.02f), {6, 0.5f, 0.05f}, assets_.darkMetal, Solid::None);
    Obstacle(bunker, {9, 3.2f, 6});
  }
  for (int i = 0; i < 10; ++i) {
    const Vector3 bags = at(170 + i * 28.0f + Range(-3, 3), -126 - Range(0, 4)) + Vector3(0, 0.45f, 0);
    Cube(shore, "Sandbags", bags, {6, 0.9f, 1.2f}, assets_.sand, Solid::Box, Range(-15, 15));
    Obstacle(bags, {6.5f, 0.9f, 6.5f * 0.3f});
  }
  for (int i = 0; i < 12; ++i) {
    const Vector3 foot = at(165 + i * 23.0f + Range(-4, 4), -140 - Range(0, 10)) + Vector3(0, 0.7f, 0);
    const float yaw = Range(0, 90);
    for (const Vector3& e : {Vector3(45, 0, 0), Vector3(-45, 0, 0), Vector3(0, 0, 45)}) {
      GameObject& bar = Draw(shore, "Hedgehog", TownAssets::Cube(), assets_.rust, foot,
                             Quaternion::Euler(0, yaw, 0) * Quaternion::Euler(e), {0.3f, 2, 0.3f});
      bar.AddComponent<BoxCollider>();
    }
    Obstacle(foot, {1.5f, 1.4f, 1.5f});
  }
  const Vector3 tower = at(250, -104);
  for (float dx : {-1.5f, 1.5f})
    for (float dz : {-1.5f, 1.5f}) Post(shore, "Watchtower Leg", tower + Vector3(dx, 0, dz), 0.3f, 7, assets_.wood);
  Cube(shore, "Watchtower Deck", tower + Vector3(0, 7.2f, 0), {4.5f, 0.4f, 4.5f}, assets_.wood);
  Cube(shore, "Watchtower Roof", tower + Vector3(0, 9.6f, 0), {5, 0.3f, 5}, assets_.wood, Solid::None);

  Place(*places_, places::kWarzoneTarget, {290, kKerb, -97}, 180);
  Place(*places_, places::kWarzoneRocketTower, at(432, -112), 270);
  const float shipX[] = {220, 350}, boatX[] = {190, 285, 400}, heliX[] = {240, 340};
  for (int i = 0; i < 2; ++i) {
    Place(*places_, places::kWarzoneShipSpawns[i], {shipX[i] - 20, Town::kSeaLevel, -560}, 0);
    Place(*places_, places::kWarzoneShipLandings[i], at(shipX[i], -150), 0);
    Place(*places_, places::kWarzoneHelicopterSpawns[i], {heliX[i] - 90 + 180 * i, 45, -500}, 0);
    Place(*places_, places::kWarzoneHelicopterLandings[i], at(heliX[i], -116), 0);
    Place(*places_, places::kWarzoneJeepReturns[i], at(shipX[i] + 10, -140), 180);
  }
  for (int i = 0; i < 3; ++i) {
    Place(*places_, places::kWarzoneBoatSpawns[i], {boatX[i], Town::kSeaLevel, -430}, 0);
    Place(*places_, places::kWarzoneBoatLandings[i], at(boatX[i], -148), 0);
    Place(*places_, places::kWarzoneJeepDestinations[i], {205 + i * 90.0f, kKerb, -95}, 0);
  }
  Place(*places_, "Teleport Drop 4", at(200, -134), 0);
  Place(*places_, "Teleport Drop 5", at(410, -134), 0);
}

}  // namespace content
