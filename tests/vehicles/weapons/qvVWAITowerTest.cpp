// The rocket tower's target test: range, the front half and the line of sight.
#include <gtest/gtest.h>

#include "abilities/lockon/qvTargetManager.h"
#include "engine/physics/BoxCollider.h"
#include "support/TestEngine.h"
#include "vehicles/weapons/qvVWAITower.h"

namespace {

using namespace engine;
using namespace com::tarvel::games;

TEST(qvVWAITower, FindsThePlayerOnlyInRangeInFrontAndInSight) {
  struct Case {
    Vector3 player;
    bool wall, useObscured, expected;
  } cases[] = {
      {{0, 0, 50}, false, true, true},     // in front, in range
      {{0, 0, -50}, false, true, false},   // behind
      {{0, 0, 5}, false, true, false},     // nearer than 10
      {{0, 0, 150}, false, true, false},   // farther than 100
      {{0, 0, 50}, true, true, false},     // a wall in the way
      {{0, 0, 50}, true, false, true},     // the wall does not matter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.player.z << (c.wall ? " wall" : "") << (c.useObscured ? "" : " ignoring sight"));
    engine::testing::TestEngine t;
    auto& manager = GameObject::Create("Targets").AddComponent<qvTargetManager>();
    GameObject& player = GameObject::Create("Player");
    player.transform().SetPosition(c.player);
    player.AddComponent<BoxCollider>().SetCenter({0, 1, 0});
    manager.playerTransform = Ref<Transform>(player.transform());
    manager.playerOffset = {0, 1, 0};
    if (c.wall) {
      GameObject& wall = GameObject::Create("Wall");
      wall.transform().SetPosition({0, 1, 25});
      wall.AddComponent<BoxCollider>().SetSize({10, 10, 1});
    }
    auto& tower = GameObject::Create("Tower").AddComponent<qvVWAITower>();
    tower.useObscured = c.useObscured;
    t.Step();
    EXPECT_EQ(tower.FindTarget(), c.expected);
    EXPECT_EQ(tower.IsOnAction(), c.expected);
  }
}

}  // namespace
