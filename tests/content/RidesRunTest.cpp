// The shipped ride runs in the boy's town, played as the executable plays them headless: the
// dolphin ridden from the phone with its companion, and a fairground ride reached from the
// phone's fairground column, ridden under both its cameras and left at its gate.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/rides/DolphinController.h"
#include "minigames/rides/JhulaRide.h"
#include "minigames/rides/JhulaRideManager.h"
#include "support/ShippedRun.h"

using namespace engine;

namespace {

// A fault is an entry of exception level or one with FAILED in its text; other warnings and errors
// pass. The checks are not fatal, so every faulty line is reported and not just the first.
void NoFaults(const LogCapture& log) {
  for (const auto& e : log.entries())
    EXPECT_TRUE(e.level != LogLevel::Exception && e.text.find("FAILED") == std::string::npos) << e.text;
}

TEST(RidesRun, TheDolphinSwimsJumpsTwiceWithItsCompanionAndIsLeft) {
  testsupport::ShippedRun run;
  run.Load();
  EXPECT_EQ(run.Play("ride_dolphin.txt"), 0);
  Vector3 start;
  float farthest = 0, highest = -10;
  int jumps = 0;
  bool jumping = false;
  // The sampler returns early while no dolphin is out, so the records below cover only the time it
  // is ridden.
  run.Step(30 * 50, [&] {
    auto skins = RQ_HeroPlayerSkinsHandler::Instance;
    if (!skins || !skins->CrocodileSpawnBool || !skins->InstantiatedCrocodile) return;
    auto dolphin = skins->InstantiatedCrocodile->GetComponentInChildren<DolphinController>();
    if (!dolphin) return;
    const Vector3 at = dolphin->transform().position();
    // A zero vector stands for "not yet taken", so the first sampled position becomes the start.
    if (start == Vector3::zero) start = at;
    farthest = std::max(farthest, (Vector3(at.x, 0, at.z) - Vector3(start.x, 0, start.z)).magnitude());
    highest = std::max(highest, at.y);
    // Counts only the change from not jumping to jumping: samples of no, yes, yes, no, yes give 2.
    // The old value must be updated after this test, not before.
    if (dolphin->isJumping && !jumping) ++jumps;
    jumping = dolphin->isJumping;
  });
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(skins);
  EXPECT_GT(farthest, 30);
  EXPECT_EQ(jumps, 2);
  EXPECT_GT(highest, 3);
  // This is the last value sampled while the dolphin was still out, not one read after the exit.
  EXPECT_FALSE(jumping);  // landed on the water before the exit
  EXPECT_FALSE(skins->CrocodileSpawnBool);
  EXPECT_TRUE(skins->SelectedPlayer->activeSelf());
  EXPECT_FALSE(run.Lines({"Dolphin is jumping!"}).empty());
  EXPECT_FALSE(run.Lines({"Dolphin has landed and can jump again."}).empty());
  NoFaults(run.log());
}

TEST(RidesRun, AFairgroundRideFromThePhoneShowsItsRiderAndBothCamerasAndLeavesTheHeroAtItsGate) {
  testsupport::ShippedRun run;
  run.Load();
  EXPECT_EQ(run.Play("ride_fairground.txt"), 0);
  bool rider = false, camera1 = false, camera2 = false;
  JhulaRide* wheel = nullptr;
  run.Step(24 * 50, [&] {
    auto manager = JhulaRideManager::Instance;
    if (!manager || !manager->activeJhula) return;
    // Kept outside the sampler, so the ride can still be checked after the hero has left it.
    wheel = manager->activeJhula.get();
    if (!wheel->isPlayerInside) return;
    // The three flags stay true once seen, as the two cameras are never the main one in the same
    // frame.
    rider = rider || wheel->rideBoy->activeInHierarchy();
    auto main = Camera::main();
    camera1 = camera1 || (main && &main->gameObject() == wheel->rideCamera1.get());
    camera2 = camera2 || (main && &main->gameObject() == wheel->rideCamera2.get());
  });
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->jhulaType, JhulaType::FerrisWheel);
  EXPECT_TRUE(rider);
  EXPECT_TRUE(camera1);
  EXPECT_TRUE(camera2);
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  EXPECT_FALSE(wheel->isPlayerInside);
  EXPECT_FALSE(skins->RideJhulaBool);
  EXPECT_LT((skins->SelectedPlayer->transform().position() - wheel->exitPosition->position()).magnitude(), 0.6f);
  // The lines are asked for in one order and expected in another, the order in which they were
  // logged: the ride is made active before the player enters. A repeated line would also fail the
  // comparison.
  EXPECT_EQ(run.Lines({"Player entered FerrisWheel", "🎡 Active Jhula Set: FerrisWheel", "🚪 Exiting Jhula"}, true),
            (std::vector<std::string>{"🎡 Active Jhula Set: FerrisWheel", "Player entered FerrisWheel", "🚪 Exiting Jhula"}));
  NoFaults(run.log());
}

}  // namespace
