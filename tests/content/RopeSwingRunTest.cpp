// The shipped rope swing: from the street below the roofs the hero jumps, grabs the facade ahead
// with the swing's rope, is pulled up along an arc and lets go, the same way every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "abilities/air/qvMultiJump.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Joint.h"
#include "engine/ui/Button.h"
#include "hero/CustomWeaponManager.h"
#include "hero/IKHandler.h"
#include "hero/RQ_CharacterController.h"
#include "hero/SwingingDone.h"
#include "kits/character/ItemManager.h"
#include "kits/vin/VirtualInput.h"
#include "support/ShippedRun.h"

using namespace engine;

namespace {

struct SwingRun {
  std::vector<std::string> lines;
  std::vector<Vector3> path;  // the hero's feet while the rope holds him
  Vector3 grab, end;
  float start = 0;  // the street's height under him
  int pulls = 0;    // frames Space pulled him in
  int jumps = 0;    // the most jumps the multi-jump counted
};

SwingRun Play() {
  SwingRun r;
  testsupport::ShippedRunOptions o;
  o.startAt = "Hook Start";
  testsupport::ShippedRun run(o);
  run.Load();
  auto hero = RQ_CharacterController::instance;
  auto swing = hero ? hero->GetComponent<SwingingDone>() : Ref<SwingingDone>();
  auto jumps = hero ? hero->GetComponent<com::tarvel::games::qvMultiJump>() : Ref<com::tarvel::games::qvMultiJump>();
  if (!swing || !jumps) return r;
  r.start = hero->transform().position().y;
  EXPECT_EQ(run.Play("rope_swing.txt"), 0);
  run.Step(8 * 50, [&] {
    if (!swing->joint) return;
    r.grab = swing->swingPoint;
    r.path.push_back(hero->transform().position());
    if (jumps) r.jumps = std::max(r.jumps, jumps->maxJumpCount.current);
  });
  r.end = hero->transform().position();
  r.lines = run.Lines({"YOloe Swing DOne", "Jumppppp", "Enter Draw Rope"}, true);
  r.pulls = run.log().Count("Enter Draw Rope");
  return r;
}

// How far the path strays from the straight line between its ends.
float Bulge(const std::vector<Vector3>& path) {
  const Vector3 a = path.front(), b = path.back();
  const Vector3 along = (b - a).normalized();
  float most = 0;
  for (const Vector3& p : path) {
    const Vector3 off = (p - a) - along * Vector3::Dot(p - a, along);
    most = std::max(most, off.magnitude());
  }
  return most;
}

TEST(RopeSwingRun, TheShippedSwingGrabsTheFacadeArcsUpAndLetsGoTheSameEveryTime) {
  SwingRun runs[2] = {Play(), Play()};
  for (const SwingRun& r : runs) {
    EXPECT_EQ(r.lines, (std::vector<std::string>{"YOloe Swing DOne", "Jumppppp", "Enter Draw Rope"}));
    EXPECT_EQ(r.pulls, 15);  // 0.3 s of Space in the boost
    EXPECT_EQ(r.jumps, 1) << "Space on the rope pulls in; it must not jump again off the air";
    ASSERT_EQ(r.path.size(), 110u);  // held 2.2 s
    const float top = std::max_element(r.path.begin(), r.path.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
    // Up along a curve under the rope, not a straight pull: the motor's walking would have
    // held him at a jump's height.
    EXPECT_GT(top - r.start, 4);
    EXPECT_GT(Bulge(r.path), 2);
    EXPECT_LT(Vector3::Distance(r.path.back(), r.grab), Vector3::Distance(r.path.front(), r.grab) - 5);
    // Let go, he drops back to the street.
    EXPECT_NEAR(r.end.y, r.start, 0.2f);
    std::printf("swing: grab (%.2f, %.2f, %.2f), top %.2f, bulge %.2f, end (%.3f, %.3f, %.3f)\n", r.grab.x, r.grab.y,
                r.grab.z, top, Bulge(r.path), r.end.x, r.end.y, r.end.z);
  }
  EXPECT_LT((runs[0].end - runs[1].end).magnitude(), 0.001f);
}

// Both heroes carry the swing on a key nothing else uses, the hand IK on the animator's IK pass,
// and the scene the weapon manager with its buttons under the weapons panel.
TEST(RopeSwingRun, BothScenesFitTheSwingTheHandIKAndTheWeaponManager) {
  for (int scene : {2, 3}) {
    testsupport::ShippedRunOptions o;
    o.scene = scene;
    testsupport::ShippedRun run(o);
    run.Load();
    run.Step(1);
    auto hero = RQ_CharacterController::instance;
    ASSERT_TRUE(hero);
    auto swing = hero->GetComponent<SwingingDone>();
    ASSERT_TRUE(swing);
    EXPECT_EQ(swing->swingKey, "RightControl");
    EXPECT_TRUE(swing->gunTip && swing->lr && swing->rb && swing->player);
    EXPECT_EQ(IKHandler::instance.get(), hero->GetComponent<IKHandler>().get()) << "scene " << scene;
    Animator& a = *hero->GetComponent<Animator>();
    EXPECT_TRUE(a.runtimeAnimatorController()->layers.at(0).iKPass);
    ASSERT_TRUE(CustomWeaponManager::instance);
    EXPECT_EQ(CustomWeaponManager::instance->itemManager.get(), hero->GetComponent<kit::chr::ItemManager>().get());
    // The debug time-scale toggle must not share a key with any game button or axis.
    const std::string& pauseKey = CustomWeaponManager::instance->timeScaleKey;
    for (const auto& b : kit::vin::KeyMap::InUse().buttons)
      EXPECT_EQ(std::count(b.keys.begin(), b.keys.end(), pauseKey), 0) << b.name << " shares " << pauseKey;
    for (const auto& a : kit::vin::KeyMap::InUse().axes)
      EXPECT_EQ(std::count(a.negative.begin(), a.negative.end(), pauseKey) +
                    std::count(a.positive.begin(), a.positive.end(), pauseKey), 0)
          << a.name << " shares " << pauseKey;
    auto row = GameObject::Find("Weapon Manager Row");
    EXPECT_FALSE(row) << "inside the closed weapons panel";
    std::vector<Ref<Button>> buttons;
    for (auto& b : FindObjectsOfType<Button>(true))
      if (b->gameObject().name().rfind("Get Gun ", 0) == 0) buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 6u);
    // The free ends of the row reach the hero's hand.
    auto items = hero->GetComponent<kit::chr::ItemManager>();
    for (auto& b : buttons)
      if (b->gameObject().name() == "Get Gun 0") b->onClick.Invoke();
    run.Step(1);
    ASSERT_TRUE(items->GetCurrentEquippedItem(0));
    EXPECT_EQ(items->GetCurrentEquippedItem(0)->id, 10);
    for (auto& b : buttons)
      if (b->gameObject().name() == "Get Gun 5") b->onClick.Invoke();
    run.Step(1);
    EXPECT_FALSE(items->GetCurrentEquippedItem(0));
  }
}

}  // namespace
