// The blocks between the streets: office and apartment buildings of several heights (the tall
// ones with roof anchors for the grappling hook, some with a wall-run wall on the street side),
// the bank, the central park, a small park and the houses around the hero's home.
#include "content/town/TownBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/town/GrapplingAnchor.h"
#include "content/town/TownPlaces.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace content {

using namespace engine;

namespace {

constexpr float kFloor = 3.5f;  // storey height, one row of windows
constexpr float kWindow = 4;    // window pitch along a facade
constexpr float kLotDepth = 0.45f;
constexpr float kCorridor = 10;  // street centre line to the back of its sidewalk
const Color kRoofTint(0.5f, 0.5f, 0.53f, 1);

float Snap(float v, float step) { return std::max(step, std::round(v / step) * step); }

enum class BlockKind { Low, Mid, Towers, Bank, CentralPark, Park, Houses };

}  // namespace

void TownBuilder::BuildBlocks() {
  blockGroup_ = &Group("Blocks", root_);
  for (int row = 0; row + 1 < static_cast<int>(gridZ_.size()); ++row)
    for (int col = 0; col + 1 < static_cast<int>(gridX_.size()); ++col) BuildBlock(col, row);
  PlaceWallRunStart();
}

void TownBuilder::PlaceWallRunStart() {
  const WallRunFace* longest = nullptr;
  for (const WallRunFace& f : wallRunFaces_)
    if (!longest || f.length > longest->length) longest = &f;
  if (!longest) return;
  const WallRunFace& f = *longest;
  // A metre onto the sidewalk, turned toward the wall just enough to meet it about 5 m ahead,
  // a little past its near end.
  const float out = f.toSidewalk + 1;
  const float slant = std::clamp(std::asin(std::min(out / 5.0f, 1.0f)), 0.35f, 1.05f);
  const Vector3 meet = f.centre - f.along * (f.length / 2 - 1.5f);
  const Vector3 at = meet + f.out * out - f.along * (out / std::tan(slant));
  const Vector3 heading = f.along * std::cos(slant) - f.out * std::sin(slant);
  const float yaw = std::atan2(heading.x, heading.z) * 57.29578f;
  Place(*places_, places::kWallRunStart, {at.x, at.y, at.z}, yaw);
}

void TownBuilder::BuildBlock(int col, int row) {
  // West to east, south (the coast) to north.
  static constexpr BlockKind kKinds[3][4] = {
      {BlockKind::Low, BlockKind::Mid, BlockKind::Mid, BlockKind::Park},
      {BlockKind::Mid, BlockKind::CentralPark, BlockKind::Bank, BlockKind::Mid},
      {BlockKind::Mid, BlockKind::Towers, BlockKind::Towers, BlockKind::Houses},
  };
  const float x0 = static_cast<float>(gridX_[col]), x1 = static_cast<float>(gridX_[col + 1]);
  const float z0 = static_cast<float>(gridZ_[row]), z1 = static_cast<float>(gridZ_[row + 1]);
  const float size = (x1 - x0) - 2 * kCorridor;
  const Vector3 centre((x0 + x1) / 2, kKerb, (z0 + z1) / 2);
  Transform& block = Group("Block " + std::to_string(col) + "-" + std::to_string(row), blockGroup_);
  const BlockKind kind = kKinds[row][col];

  if (kind == BlockKind::CentralPark || kind == BlockKind::Park) {
    BuildPark(block, centre, size, kind == BlockKind::CentralPark);
    return;
  }
  const Vector3 lotCentre = centre - Vector3(0, kLotDepth / 2, 0), lotSize(size, kLotDepth, size);
  if (kind == BlockKind::Houses) {
    Slab(block, "Lawns", lotCentre, lotSize, assets_.grass, 10, 10);
    Walkable(lotCentre, lotSize);
    // Two rows of three houses, facing the streets north and south; the hero's home on the
    // south-west corner.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) {
        const float x = centre.x - size / 3 + i * size / 3;
        const float z = centre.z + (j == 0 ? -size / 4 - 2 : size / 4 + 2);
        BuildHouse(block, {x, kKerb, z}, j == 0 ? 0 : 180, i == 0 && j == 0);
      }
    return;
  }
  Slab(block, "Lot", lotCentre, lotSize, assets_.concrete, 4, 4);
  Walkable(lotCentre, lotSize);
  const std::size_t facesBefore = wallRunFaces_.size();
  switch (kind) {
    case BlockKind::Low: BuildPlots(block, centre, size, 2, 4, 0); break;
    case BlockKind::Mid: BuildPlots(block, centre, size, 4, 9, 0.2f); break;
    case BlockKind::Towers: {
      Vector3 roof;
      BuildPlots(block, centre, size, 10, 20, 0.6f, &roof);
      if (col == 2) Place(*places_, "Mission Sniper", roof + Vector3(0, 0.1f, 0), 225);
      break;
    }
    case BlockKind::Bank: {
      BuildBank(block, {centre.x - size / 2 + 16, kKerb, centre.z});
      // Two towers behind it, on the east half.
      for (float dz : {-1.0f, 1.0f})
        BuildBuilding(block, {centre.x + size / 4 + 1, kKerb, centre.z + dz * size / 4},
                      {24, Snap(Range(40, 60), 7), 24}, true, Vector3::right);
      break;
    }
    default: break;
  }
  // The sidewalk begins at the lot's edge.
  for (std::size_t i = facesBefore; i < wallRunFaces_.size(); ++i) {
    WallRunFace& f = wallRunFaces_[i];
    f.toSidewalk = Vector3::Dot(centre + f.out * (size / 2) - f.centre, f.out);
  }
}

void TownBuilder::BuildPlots(Transform& parent, const Vector3& centre, float size, int minFloors, int maxFloors,
                             float wallRunChance, Vector3* tallestRoof) {
  const float plot = (size - 4) / 2;
  float tallest = -1;
  for (float px : {-1.0f, 1.0f})
    for (float pz : {-1.0f, 1.0f}) {
      const Vector3 pc = centre + Vector3(px * (plot / 2 + 2), 0, pz * (plot / 2 + 2));
      const Vector3 street = Below(2) == 0 ? Vector3(px, 0, 0) : Vector3(0, 0, pz);
      const bool alongX = std::abs(street.z) > 0.5f;  // the facade runs along x when the street is north or south
      auto floors = [&] {
        const int step = maxFloors >= 10 ? 2 : 1;
        return static_cast<float>(rng_.Next(minFloors / step, maxFloors / step + 1) * step);
      };
      if (Below(100) < 35) {
        // Two narrower buildings side by side along the street.
        for (float side : {-1.0f, 1.0f}) {
          const float width = Snap((plot - 4) / 2, kWindow), depth = Snap(plot - 4, kWindow);
          const Vector3 offset = alongX ? Vector3(side * (width / 2 + 1), 0, 0) : Vector3(0, 0, side * (width / 2 + 1));
          const Vector3 footprint = alongX ? Vector3(width, 0, depth) : Vector3(depth, 0, width);
          const Vector3 roof = BuildBuilding(parent, pc + offset, {footprint.x, floors() * kFloor, footprint.z},
                                             rng_.NextFloat() < wallRunChance, street);
          if (roof.y > tallest) {
            tallest = roof.y;
            if (tallestRoof) *tallestRoof = roof;
          }
        }
        continue;
      }
      const float w = Snap(Range(plot - 8, plot - 2), kWindow), d = Snap(Range(plot - 8, plot - 2), kWindow);
      const Vector3 roof =
          BuildBuilding(parent, pc, {w, floors() * kFloor, d}, rng_.NextFloat() < wallRunChance, street);
      if (roof.y > tallest) {
        tallest = roof.y;
        if (tallestRoof) *tallestRoof = roof;
      }
    }
}

Vector3 TownBuilder::BuildBuilding(Transform& parent, const Vector3& base, const Vector3& size, bool wallRun,
                                   const Vector3& street) {
  const Vector3 centre = base + Vector3(0, size.y / 2, 0);
  GameObject& body = Draw(parent, "Building", assets_.Box(size, kWindow, kFloor, BoxTop::Plain, kRoofTint),
                          Pick(assets_.facades), centre);
  body.SetTag(Tags::Buildings);
  body.AddComponent<BoxCollider>().SetSize(size);
  Obstacle(centre, size);
  const Vector3 roof = base + Vector3(0, size.y, 0);

  // Plant on the roof: a cooling unit, sometimes a water tank.
  const float spanX = size.x / 2 - 3, spanZ = size.z / 2 - 3;
  if (size.y >= 3 * kFloor && spanX > 0 && spanZ > 0) {
    Cube(parent, "Roof Unit", roof + Vector3(Range(-spanX, spanX), 0.7f, Range(-spanZ, spanZ)), {2.5f, 1.4f, 2},
         assets_.metal);
    if (Below(100) < 40)
      Post(parent, "Water Tank", roof + Vector3(Range(-spanX, spanX), 0, Range(-spanZ, spanZ)), 3, 3.5f, assets_.rust,
           Solid::Box, Layers::Default);
  }
  // Tall roofs carry an anchor for the grappling hook, on a short mast at a corner.
  if (size.y >= 24) {
    const float cx = (Below(2) ? 1 : -1) * (size.x / 2 - 1.5f), cz = (Below(2) ? 1 : -1) * (size.z / 2 - 1.5f);
    const Vector3 foot = roof + Vector3(cx, 0, cz);
    Post(parent, "Anchor Mast", foot, 0.2f, 2.5f, assets_.metal, Solid::None);
    GameObject& anchor =
        Ball(parent, "Grappling Anchor", foot + Vector3(0, 2.8f, 0), {0.8f, 0.8f, 0.8f}, assets_.paints[0]);
    anchor.SetTag(Tags::GrapplingTarget);
    // Solid, so the hook's line of sight ends on the anchor itself.
    anchor.AddComponent<SphereCollider>().SetRadius(0.5f);
    FitGrapplingAnchor(anchor, foot - Vector3(cx, 0, cz).normalized() * 2.5f);
  }
  // A wall for wall running: a brick face the length of the street side, proud of the facade.
  if (wallRun && size.y >= 4 * kFloor) {
    const bool facingX = std::abs(street.x) > 0.5f;
    const float length = (facingX ? size.z : size.x) - 4, height = size.y - 3;
    const float out = (facingX ? size.x : size.z) / 2 + 0.2f;
    const Vector3 wallCentre = base + street * out + Vector3(0, height / 2, 0);
    const Vector3 wallSize = facingX ? Vector3(0.4f, height, length) : Vector3(length, height, 0.4f);
    GameObject& wall = Slab(parent, "Wall Run Wall", wallCentre, wallSize, assets_.brick, 1, 0.5f);
    wall.SetTag(Tags::WallRun);
    Obstacle(wallCentre, wallSize);
    WallRunFace face;
    face.centre = base + street * (out + 0.2f);
    face.along = facingX ? Vector3::forward : Vector3::right;
    face.out = street;
    face.length = length;
    wallRunFaces_.push_back(face);
  }
  return roof;
}

void TownBuilder::BuildBank(Transform& parent, const Vector3& base) {
  // Facing west, over the street to the park: a stone hall with columns and a pediment.
  // Posed on the middle of its floor facing out of its front, so code aiming at the bank aims at it.
  Transform& bank = Group(places::kBank, &parent);
  bank.SetPositionAndRotation(base, Quaternion::Euler(0, -90, 0));
  const Vector3 size(24, 14, 40);
  GameObject& hall = Draw(bank, "Bank Hall", assets_.Box(size, kWindow, 7, BoxTop::Plain, kRoofTint),
                          assets_.facades[4], base + Vector3(0, size.y / 2, 0));
  hall.SetTag(Tags::Buildings);
  hall.AddComponent<BoxCollider>().SetSize(size);
  Obstacle(base + Vector3(0, size.y / 2, 0), size);
  const float front = base.x - size.x / 2;
  Cube(bank, "Bank Steps", {front - 2, kKerb + 0.3f, base.z}, {4, 0.6f, 30}, assets_.concrete);
  for (int i = 0; i < 6; ++i)
    Post(bank, "Bank Column", {front - 3, kKerb + 0.6f, base.z - 12.5f + i * 5}, 1.2f, 11, assets_.facades[0],
         Solid::Box, Layers::Default);
  Cube(bank, "Bank Pediment", {front - 2.5f, kKerb + 12.6f, base.z}, {5, 2.4f, 32}, assets_.facades[0]);
  Cube(bank, "Bank Sign", {front - 5.1f, kKerb + 12.6f, base.z}, {0.2f, 1.2f, 10}, assets_.paints[2], Solid::None);
  town_->AddPlace(bank);
  Place(*places_, "Mission BankRobbery", {front - 8, kKerb, base.z}, 90);
}

void TownBuilder::BuildPark(Transform& parent, const Vector3& centre, float size, bool central) {
  const float path = 4, half = size / 2, quarter = (size - path) / 2;
  const Vector3 down(0, -kLotDepth / 2, 0);
  // Four lawns between two paths that cross in the middle.
  for (float qx : {-1.0f, 1.0f})
    for (float qz : {-1.0f, 1.0f}) {
      const Vector3 c = centre + down + Vector3(qx * (path / 2 + quarter / 2), 0, qz * (path / 2 + quarter / 2));
      const Vector3 s(quarter, kLotDepth, quarter);
      Slab(parent, "Lawn", c, s, assets_.grass, 10, 10);
      Walkable(c, s);
      for (int i = 0; i < (central ? 6 : 4); ++i)
        Tree(parent,
             c + Vector3(Range(-quarter / 2 + 3, quarter / 2 - 3), kLotDepth / 2,
                         Range(-quarter / 2 + 3, quarter / 2 - 3)),
             Range(7, 11));
    }
  const Vector3 ns(path, kLotDepth, size), ew(quarter, kLotDepth, path);
  Slab(parent, "Park Path", centre + down, ns, assets_.plaza, 2, 2);
  Walkable(centre + down, ns);
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 c = centre + down + Vector3(side * (path / 2 + quarter / 2), 0, 0);
    Slab(parent, "Park Path", c, ew, assets_.plaza, 2, 2);
    Walkable(c, ew);
  }
  for (int i = 0; i < 8; ++i) {
    const float t = -half + 6 + (i / 2) * (size - 12) / 3;
    const bool alongZ = i % 2 == 0;
    const Vector3 at = centre + (alongZ ? Vector3(path / 2 + 0.8f, 0.25f, t) : Vector3(t, 0.25f, path / 2 + 0.8f));
    Cube(parent, "Bench", at, alongZ ? Vector3(0.6f, 0.5f, 2) : Vector3(2, 0.5f, 0.6f), assets_.bench, Solid::Box, 0,
         Layers::Props);
  }
  if (!central) return;
  // The fountain where the paths cross.
  Post(parent, "Fountain Basin", centre, 8, 0.6f, assets_.concrete, Solid::Box, Layers::Default);
  Post(parent, "Fountain Water", centre + Vector3(0, 0.58f, 0), 7.2f, 0.05f, assets_.pond, Solid::None);
  Post(parent, "Fountain Column", centre, 0.8f, 2.6f, assets_.concrete, Solid::Box, Layers::Default);
  Obstacle(centre + Vector3(0, 0.3f, 0), {8, 0.6f, 8});
  Place(*places_, "Mission Sniper Victim", centre + Vector3(6, 0, 6), 45);
  Place(*places_, places::kPlayerStart, centre + Vector3(0, 0, -half + 2), 0);
}

void TownBuilder::BuildHouse(Transform& parent, const Vector3& base, float yaw, bool home) {
  // Front door on the house's -Z side (towards the street when turned by `yaw`).
  Transform& house = Group(home ? places::kHome : "House", &parent);
  house.SetPositionAndRotation(base, Quaternion::Euler(0, yaw, 0));
  const Vector3 size(10, 6, 8);
  const Quaternion turn = Quaternion::Euler(0, yaw, 0);
  auto at = [&](const Vector3& local) { return base + turn * local; };
  GameObject& body = Draw(house, "House Walls", assets_.Box(size, kWindow, 3, BoxTop::Plain, kRoofTint),
                          home ? assets_.facades[5] : Pick(assets_.facades), at({0, size.y / 2, 0}), turn);
  body.SetTag(Tags::Buildings);
  body.AddComponent<BoxCollider>().SetSize(size);
  GameObject& roof = Draw(house, "House Roof", TownAssets::Cube(), assets_.houseRoof, at({0, size.y, 0}),
                          turn * Quaternion::Euler(45, 0, 0), {size.x + 0.6f, size.z / 1.4142f, size.z / 1.4142f});
  roof.AddComponent<BoxCollider>();
  Cube(house, "House Door", at({0, 1.1f, -size.z / 2 - 0.05f}), {1.4f, 2.2f, 0.1f}, assets_.wood, Solid::None, yaw);
  Obstacle(base + Vector3(0, size.y / 2, 0), yaw == 0 || yaw == 180 ? size : Vector3(size.z, size.y, size.x));
  if (!home) return;
  const Vector3 front = turn * Vector3::back;
  GameObject& door = Trigger(house, places::kHomeTrigger, base + front * (size.z / 2 + 1.5f) + Vector3(0, 1.2f, 0),
                             {3, 2.4f, 3}, Tags::Home);
  town_->AddPlace(door.transform());
  town_->AddPlace(house);
  Place(*places_, "Teleport Home", base + front * (size.z / 2 + 9), yaw + 180);
}

}  // namespace content
