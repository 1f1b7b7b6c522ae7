/*
 * Measures with capsule overlaps and casts whether a figure as tall as the hero fits where the
 * sky-wheel rescue puts the girl and the hero. The fixture loads the town and looks up the girl's
 * place and the wheel; a test that needs the mission then calls MakeMission before it queries the
 * physics. The first test leaves that call out, so what it meets is the town's own wheel.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/missions/StoryMissions.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

using namespace engine;
using content::Town;

namespace {

constexpr float kRadius = 0.3f, kHeight = 1.85f;  // a figure as tall as the hero
constexpr float kSkin = 0.02f;                   // clear of the floor she stands on

std::string Names(const std::vector<Ref<Collider>>& hits) {
  std::string out;
  for (const auto& c : hits) out += c->gameObject().name() + " ";
  return out;
}

std::vector<Ref<Collider>> Inside(const Vector3& feet) {
  const Vector3 low = feet + Vector3(0, kRadius + kSkin, 0), high = feet + Vector3(0, kHeight - kRadius, 0);
  return Physics::OverlapCapsule(low, high, kRadius, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
}

// The town with the sky-wheel rescue made in it as the mission manager makes it, the town's own
// wheel hidden as the mission hides it.
class SkyWheelGirl : public ::testing::Test {
 protected:
  SkyWheelGirl() {
    t.engine().SetBuildList({{"Town", [] { content::BuildTown(); }}});
    t.engine().LoadSceneNow(0);
    town = Town::Find();
    girl = town->Place(content::places::kMissions[9]);
    wheel = town->Place(content::places::kFerrisWheel);
  }
  // Called by the tests and not by the constructor, so that the town can also be examined before
  // the mission is in it.
  void MakeMission() {
    content::BuildSkyWheelMission();
    wheel->gameObject().SetActive(false);
    t.Step();
  }
  engine::testing::TestEngine t;
  Ref<Town> town;
  Ref<Transform> girl, wheel;
};

TEST_F(SkyWheelGirl, TheTownsSolidTopCarWouldHoldHerInside) {
  ASSERT_TRUE(girl && wheel);
  EXPECT_FALSE(Inside(girl->position()).empty()) << "the fault the mission's own wheel mends";
}

TEST_F(SkyWheelGirl, SheStandsOnTheGondolaFloorTouchingNoCollider) {
  MakeMission();
  const auto hits = Inside(girl->position());
  EXPECT_TRUE(hits.empty()) << Names(hits);
  RaycastHit floor;
  // From 0.5 above her feet and 1 long, the ray finds a floor down to 0.5 below them; the height
  // check then narrows that to a centimetre.
  ASSERT_TRUE(Physics::Raycast(girl->position() + Vector3(0, 0.5f, 0), Vector3::down, floor, 1,
                               Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(floor.collider->gameObject().name(), "Gondola Floor");
  EXPECT_NEAR(floor.point.y, girl->position().y, 0.01f);
}

TEST_F(SkyWheelGirl, TheHeroCanFlyUpBesideHer) {
  MakeMission();
  Ref<Transform> beside;
  for (const auto& t : FindObjectsOfType<Transform>())
    if (t->gameObject().name() == "Player After Pick") beside = t;
  ASSERT_TRUE(beside);
  const Vector3 spot = beside->position();
  EXPECT_TRUE(Inside(spot).empty()) << Names(Inside(spot));
  // Up from the plaza out in front of the wheel, then in to the spot beside her.
  const Vector3 front = spot + girl->forward() * 4;
  const Vector3 ground(front.x, Town::kStreetHeight + Town::kKerbHeight + 0.1f, front.z);
  // Sweeps the same capsule as Inside between two feet positions and gives the name of what it
  // hits, or an empty string when the way is free, so a failure names the obstacle.
  auto clear = [](const Vector3& from, const Vector3& to) {
    const Vector3 d = to - from;
    RaycastHit hit;
    const bool blocked = Physics::CapsuleCast(from + Vector3(0, kRadius + kSkin, 0), from + Vector3(0, kHeight - kRadius, 0),
                                              kRadius, d.normalized(), hit, d.magnitude(), Physics::DefaultRaycastLayers,
                                              QueryTriggerInteraction::Ignore);
    return blocked ? hit.collider->gameObject().name() : std::string();
  };
  EXPECT_EQ(clear(ground, front), "") << "the climb";
  EXPECT_EQ(clear(front, spot), "") << "in beside her";
}

}  // namespace
