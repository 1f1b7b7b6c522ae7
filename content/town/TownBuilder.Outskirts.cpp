// Around the town: the jungle to the west with the off-road ground, the duck pond and the stunt
// course clearing, and the airport to the north.
#include "content/town/TownBuilder.h"

#include <cmath>
#include <string>

#include "content/town/TownPlaces.h"
#include "engine/physics/BoxCollider.h"

namespace content {

using namespace engine;

namespace {

struct Area {
  float x0, z0, x1, z1;
  bool Contains(float x, float z, float margin = 0) const {
    return x > x0 - margin && x < x1 + margin && z > z0 - margin && z < z1 + margin;
  }
};

constexpr Area kJungle{-560, -60, -185, 300};
constexpr Area kOffRoad{-470, -85, -330, 40};
constexpr Area kStuntClearing{-480, 120, -330, 270};
constexpr Area kPond{-320, -3, -280, 23};
constexpr Area kJungleTrack{-345, 72, -255, 88};
constexpr Area kCoastRoad{-320, -92, -160, -68};

}  // namespace

void TownBuilder::BuildOutskirts() {
  Transform& outskirts = Group("Outskirts", root_);
  BuildJungle(outskirts);
  BuildAirport(outskirts);
}

void TownBuilder::BuildJungle(Transform& parent) {
  Transform& jungle = Group("Jungle", &parent);
  // Bare ground: the off-road field, the stunt course clearing and the track to it from the road end.
  auto ground = [&](const char* name, const Area& a, const std::shared_ptr<Material>& material) {
    const Vector3 centre((a.x0 + a.x1) / 2, kStreet - 0.2f, (a.z0 + a.z1) / 2), size(a.x1 - a.x0, 0.4f, a.z1 - a.z0);
    Slab(jungle, name, centre, size, material, 8, 8);
  };
  ground("Off-Road Ground", kOffRoad, assets_.dirt);
  ground("Stunt Clearing", kStuntClearing, assets_.dirt);
  ground("Jungle Track", kJungleTrack, assets_.dirt);
  // Earth ramps and humps over the off-road field.
  for (int i = 0; i < 7; ++i) {
    const Vector3 at(Range(kOffRoad.x0 + 15, kOffRoad.x1 - 15), kStreet, Range(kOffRoad.z0 + 15, kOffRoad.z1 - 15));
    const float yaw = Range(0, 360), pitch = Range(-14, -8);
    Draw(jungle, "Dirt Ramp", TownAssets::Cube(), assets_.dirt, at,
         Quaternion::Euler(0, yaw, 0) * Quaternion::Euler(pitch, 0, 0), {6, 1.2f, 10})
        .AddComponent<BoxCollider>();
  }
  BuildDuckPond(jungle, {(kPond.x0 + kPond.x1) / 2, kStreet, (kPond.z0 + kPond.z1) / 2});

  // The jungle itself: tall trees on a jittered grid, clear of the roads, fields and pond.
  constexpr float kStep = 13;
  for (float x = kJungle.x0 + 8; x < kJungle.x1; x += kStep)
    for (float z = kJungle.z0 + 8; z < kJungle.z1; z += kStep) {
      const float tx = x + Range(-5, 5), tz = z + Range(-5, 5);
      const float height = Range(11, 20);
      const TreeKind kind = Below(100) < 15 ? TreeKind::Palm : TreeKind::Jungle;
      if (kOffRoad.Contains(tx, tz, 4) || kStuntClearing.Contains(tx, tz, 4) || kPond.Contains(tx, tz, 8) ||
          kJungleTrack.Contains(tx, tz, 4) || kCoastRoad.Contains(tx, tz, 4) || std::abs(tz - 80) < 14)
        continue;
      Tree(jungle, {tx, kStreet, tz}, height, kind, false);
    }
  for (int i = 0; i < 16; ++i) {
    const Vector3 at(Range(kJungle.x0, kJungle.x1 - 20), kStreet + 0.6f, Range(kJungle.z0 + 40, kJungle.z1));
    if (kStuntClearing.Contains(at.x, at.z, 6) || kOffRoad.Contains(at.x, at.z, 6) || kPond.Contains(at.x, at.z, 6))
      continue;
    const Vector3 size(Range(2, 5), Range(1.5f, 3), Range(2, 5));
    Cube(jungle, "Rock", at, size, assets_.rock, Solid::Box, Range(0, 90));
  }

  // South-east of the duck pond, facing across it: every duck of the levels lies within the
  // duck game's camera turn (world yaw -67.8 to 35.8 degrees) from here.
  Place(*places_, "Teleport OffRoad", {kPond.x1 - 8, kStreet, kPond.z0 - 7}, -20);
  Place(*places_, "Spot Bull", {-400, kStreet, -25}, 90);
  Place(*places_, "Spot Gorilla", {-430, kStreet, 80}, 90);
  Place(*places_, "Spot Dino", {-400, kStreet, 290}, 180);
  Place(*places_, "MiniGame TankMission", {-450, kStreet, -65}, 45);
  Place(*places_, "MiniGame JungleStunt Car", {kStuntClearing.x1 - 12, kStreet, 195}, -90);
  Place(*places_, "MiniGame JungleStunt Course", {(kStuntClearing.x0 + kStuntClearing.x1) / 2, kStreet, 195}, -90);
  Transform& camera = Place(*places_, "MiniGame JungleStunt Camera", {-360, 30, 135});
  camera.SetRotation(Quaternion::LookRotation(Vector3(-405, kStreet, 195) - camera.position()));
}

void TownBuilder::BuildDuckPond(Transform& parent, const Vector3& centre) {
  // A walled pond on the ground, shallow enough for ducks to float and the hero to wade.
  const float w = kPond.x1 - kPond.x0, d = kPond.z1 - kPond.z0, wall = 0.8f, rim = 0.7f;
  for (float side : {-1.0f, 1.0f}) {
    Cube(parent, "Pond Wall", centre + Vector3(side * (w / 2 - wall / 2), rim / 2, 0), {wall, rim, d},
         assets_.concrete);
    Cube(parent, "Pond Wall", centre + Vector3(0, rim / 2, side * (d / 2 - wall / 2)), {w - 2 * wall, rim, wall},
         assets_.concrete);
  }
  const float surface = kStreet + 0.5f;
  const Vector3 inner(w - 2 * wall, surface - (kStreet - 0.05f), d - 2 * wall);
  WaterVolume(parent, "Duck Pond", {centre.x, surface, centre.z}, inner);
  Draw(parent, "Duck Pond Surface", assets_.Flat(inner.x, inner.z, 10), assets_.pond, {centre.x, surface, centre.z});
  Obstacle(centre + Vector3(0, rim / 2, 0), {w, rim, d});
  Place(*places_, "MiniGame DuckShooting", {centre.x, surface, centre.z}, -90);
  Place(*places_, "Teleport DuckShooting", centre + Vector3(w / 2 + 4, 0, 0), -90);
}

void TownBuilder::BuildAirport(Transform& parent) {
  Transform& airport = Group("Airport", &parent);
  const float apronZ0 = 262, apronZ1 = 300, runwayZ = 337.5f, runwayWidth = 45;
  auto flatGround = [&](const char* name, float x0, float z0, float x1, float z1, const std::shared_ptr<Material>& m) {
    const Vector3 c((x0 + x1) / 2, kStreet - 0.2f, (z0 + z1) / 2);
    GameObject& go = Cube(airport, name, c, {x1 - x0, 0.4f, z1 - z0}, m);
    return &go;
  };
  flatGround("Apron", -80, apronZ0, 260, apronZ1, assets_.concrete);
  flatGround("Taxiway", 90, apronZ1, 110, runwayZ - runwayWidth / 2, assets_.asphalt);
  flatGround("Car Park", -135, 242, -60, 262, assets_.asphalt);
  for (int i = 0; i < 12; ++i)
    Cube(airport, "Car Park Line", {-130 + i * 6.0f, kStreet + 0.01f, 252}, {0.15f, 0.02f, 5}, assets_.paints[5],
         Solid::None);
  // The runway runs east-west; its texture's across-direction is the mesh's x, hence the turn.
  GameObject& runway = Draw(airport, "Runway", assets_.Flat(runwayWidth, 480, runwayWidth), assets_.runway,
                            {40, kStreet, runwayZ}, Quaternion::Euler(0, 90, 0));
  auto& runwayBox = runway.AddComponent<BoxCollider>();
  runwayBox.SetSize({runwayWidth, 0.4f, 480});
  runwayBox.SetCenter({0, -0.2f, 0});

  // Terminal with its forecourt at the end of the airport road, tower and hangars.
  const Vector3 forecourt(0, kKerb - 0.225f, 245), forecourtSize(100, 0.45f, 6);
  Slab(airport, "Terminal Forecourt", forecourt, forecourtSize, assets_.paving, 2, 2);
  Walkable(forecourt, forecourtSize);
  Slab(airport, "Terminal", {0, kKerb + 6, 255}, {92, 12, 14}, assets_.facades[1], 4, 4, BoxTop::Plain,
       {0.5f, 0.5f, 0.55f, 1})
      .SetTag(Tags::Buildings);
  Cube(airport, "Terminal Canopy", {0, kKerb + 5, 246}, {60, 0.4f, 4}, assets_.metal, Solid::None);
  Post(airport, "Control Tower", {-105, kStreet, 282}, 5, 28, assets_.concrete, Solid::Box, Layers::Default);
  Cube(airport, "Control Tower Cab", {-105, kStreet + 30, 282}, {8, 4, 8}, assets_.glass);
  for (float x : {180.0f, 232.0f}) {
    Cube(airport, "Hangar", {x, kStreet + 6, 281}, {44, 12, 30}, assets_.metal);
    Draw(airport, "Hangar Roof", TownAssets::Cylinder(), assets_.metal, {x, kStreet + 12, 281},
         Quaternion::Euler(90, 0, 0), {44, 15, 14});
    Cube(airport, "Hangar Door", {x, kStreet + 5, 265.9f}, {36, 10, 0.2f}, assets_.darkMetal, Solid::None);
  }

  Place(*places_, "Teleport Airport", {0, kKerb, 244}, 180);
  Place(*places_, "MiniGame MegaRamp", {-190, kStreet, runwayZ}, 90);
  Place(*places_, "MiniGame CarParking", {-128, kStreet, 248}, 90);
}

}  // namespace content
