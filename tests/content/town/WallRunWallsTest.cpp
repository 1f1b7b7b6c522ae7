// The town's wall-run walls against the wall run: long and high enough, on the layer it casts
// against, and reachable by its side checks from the sidewalk in front; and the place the
// scripted run starts from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "content/TagsAndLayers.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

using namespace engine;
using content::Town;

namespace {

class WallRunWalls : public ::testing::Test {
 protected:
  WallRunWalls() {
    t.engine().SetBuildList({{"Town", [] { content::BuildTown(); }}});
    t.engine().LoadSceneNow(0);
    town = Town::Find();
  }
  engine::testing::TestEngine t;
  Ref<Town> town;
};

// A wall-run slab's street face: its outward normal (away from the facade behind it), its
// direction along the street, its centre on the face and its half length.
struct Face {
  Vector3 normal, along, centre;
  float halfLength = 0;
};

Face StreetFace(const GameObject& wall) {
  const Bounds b = wall.GetComponent<Collider>()->bounds();
  const bool alongZ = b.size().z > b.size().x;
  Face f;
  f.along = alongZ ? Vector3::forward : Vector3::right;
  const Vector3 side = alongZ ? Vector3::right : Vector3::forward;
  // The facade is behind: a ray from inside the slab (which it does not hit) meets the building
  // on the back side only.
  RaycastHit hit;
  const float half = (alongZ ? b.size().x : b.size().z) / 2;
  const Vector3 low = b.center - Vector3(0, b.size().y / 2 - 1, 0);
  const bool buildingOnPlus =
      Physics::Raycast(low, side, hit, half + 1.0f) && hit.collider->CompareTag("Buildings");
  f.normal = buildingOnPlus ? -side : side;
  f.centre = Vector3(b.center.x, Town::kStreetHeight + Town::kKerbHeight, b.center.z) + f.normal * half;
  f.halfLength = (alongZ ? b.size().z : b.size().x) / 2;
  return f;
}

// What stands under a point: the name of the ground piece, empty when none.
std::string GroundUnder(const Vector3& p) {
  RaycastHit hit;
  if (!Physics::Raycast(p + Vector3::up * 1.0f, Vector3::down, hit, 3, 1 << content::Layers::Default,
                        QueryTriggerInteraction::Ignore))
    return "";
  return hit.collider->gameObject().name();
}

// Each wall: long and high enough for a run, solid on the wall run's layer, standing on the lot
// with the sidewalk a few steps in front, nothing in the way between, and seen by the wall run's
// side checks (1.2 m diagonals from 0.2 m up) of a hero running along it.
TEST_F(WallRunWalls, EveryWallIsOnTheWallLayerAndReachableFromItsSidewalk) {
  const auto walls = GameObject::FindGameObjectsWithTag("WallRun");
  ASSERT_GE(walls.size(), 8u);
  const float reach = 1.2f, step = 0.5f;  // the side checks' reach; the hero's distance off the face
  for (const Ref<GameObject>& wall : walls) {
    const Bounds b = wall->GetComponent<Collider>()->bounds();
    EXPECT_EQ(wall->layer(), content::Layers::Default);
    EXPECT_FALSE(wall->GetComponent<Collider>()->isTrigger());
    const Face f = StreetFace(*wall);
    const std::string where = wall->transform().parentRaw()->gameObject().name() + " at " +
                              std::to_string(static_cast<int>(b.center.x)) + "," + std::to_string(static_cast<int>(b.center.z));
    EXPECT_GE(f.halfLength * 2, 8) << where;
    EXPECT_GE(b.size().y, 10) << where;
    // The sidewalk, straight out from the face, with nothing solid in the way.
    float toSidewalk = -1;
    for (float d = step; d < 8; d += 0.25f)
      if (GroundUnder(f.centre + f.normal * d) == "Sidewalk") {
        toSidewalk = d;
        break;
      }
    EXPECT_GT(toSidewalk, 0) << where;
    EXPECT_LE(toSidewalk, 4.5f) << where;
    RaycastHit block;
    EXPECT_FALSE(Physics::Raycast(f.centre + f.normal * step + Vector3::up * 0.5f, f.normal, block,
                                  std::max(toSidewalk, 0.5f), (1 << content::Layers::Default) | (1 << content::Layers::Props),
                                  QueryTriggerInteraction::Ignore))
        << where << ": " << (block.collider ? block.collider->gameObject().name() : "");
    // Running along it either way, 0.5 m off the face, the diagonal toward it sees it.
    for (float way : {-1.0f, 1.0f})
      for (float at : {-0.5f, 0.0f, 0.5f}) {
        const Vector3 hero = f.centre + f.along * (at * f.halfLength) + f.normal * step;
        ASSERT_FALSE(GroundUnder(hero).empty()) << where;
        const Vector3 diagonal = (f.along * way - f.normal).normalized();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(hero + Vector3::up * 0.2f, diagonal, hit, reach, 1 << content::Layers::Default,
                                     QueryTriggerInteraction::Ignore))
            << where;
        EXPECT_EQ(&hit.collider->gameObject(), wall.get()) << where;
      }
  }
}

// The scripted run's start: on the sidewalk, facing along a wall-run wall at a slant toward it,
// the wall a few metres ahead.
TEST_F(WallRunWalls, TheWallRunStartFacesAWallWithinAFewMetres) {
  Ref<Transform> start = town->Place(content::places::kWallRunStart);
  ASSERT_TRUE(start);
  EXPECT_EQ(GroundUnder(start->position()), "Sidewalk");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(start->position() + Vector3::up * 0.2f, start->forward(), hit, 10,
                               1 << content::Layers::Default, QueryTriggerInteraction::Ignore));
  EXPECT_TRUE(hit.collider->CompareTag("WallRun")) << hit.collider->gameObject().name();
  EXPECT_LT(hit.distance, 8);
  const float slant = Vector3::Angle(-hit.normal, start->forward());
  EXPECT_GT(slant, 45);  // more along the wall than into it
  EXPECT_LT(slant, 80);
}

}  // namespace
