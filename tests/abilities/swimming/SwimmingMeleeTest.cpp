// The melee swimmer: wading speeds by depth, a drawn weapon, locking the melee while swimming,
// and giving back exactly what it took.
#include "engine/render/Camera.h"
#include "kits/character/Inventory.h"
#include "kits/character/MeleeManager.h"
#include "shell/toolkit/KVXMath.h"
#include "SwimFixture.h"

namespace swimtest {
namespace {

using SwimmingMelee = SwimFixture;

// At half the wading depth the speeds are the start-up ones × 0.46875 and the turning × 0.59375
// (the curves at 0.5), rounded to two decimals; out of the water they are exactly back.
TEST_F(SwimmingMelee, WadingSlowsTheHeroByDepthAndLeavingTheWaterGivesTheSpeedsBack) {
  Pool(-0.6f);
  kit::chr::IMotor& m = motor();
  const kit::chr::MovementSpeed free = m.freeSpeed, strafe = m.strafeSpeed;
  EXPECT_FLOAT_EQ(swim().maxWaterWalkDepth, kChest);
  hero.go->transform().SetPosition({0, -0.6f, 0});  // 0.6 m deep: half of 1.2
  t.Step(5);
  ASSERT_TRUE(swim().isWaterMove);
  EXPECT_NEAR(swim().waterWalkDepthRatio, 0.5f, 0.01f);
  EXPECT_EQ(hero.input->defaultMoveSetID, swim().waterWalkMoveSetID);
  const float move = swim().waterWalkMoveSpeedCurve.Evaluate(swim().waterWalkDepthRatio);
  const float turn = swim().waterWalkRotateSpeedCurve.Evaluate(swim().waterWalkDepthRatio);
  EXPECT_NEAR(swim().waterWalkMoveSpeedCurve.Evaluate(0.5f), 0.46875f, 1e-5f);
  EXPECT_NEAR(swim().waterWalkRotateSpeedCurve.Evaluate(0.5f), 0.59375f, 1e-5f);
  EXPECT_FLOAT_EQ(m.freeSpeed.walkSpeed, KVXMath::Round(free.walkSpeed * move, 2));
  EXPECT_FLOAT_EQ(m.freeSpeed.runningSpeed, KVXMath::Round(free.runningSpeed * move, 2));
  EXPECT_FLOAT_EQ(m.freeSpeed.sprintSpeed, KVXMath::Round(free.sprintSpeed * move, 2));
  EXPECT_FLOAT_EQ(m.freeSpeed.crouchSpeed, KVXMath::Round(free.crouchSpeed * move, 2));
  EXPECT_FLOAT_EQ(m.freeSpeed.rotationSpeed, KVXMath::Round(free.rotationSpeed * turn, 2));
  EXPECT_FLOAT_EQ(m.strafeSpeed.runningSpeed, KVXMath::Round(strafe.runningSpeed * move, 2));
  EXPECT_FALSE(m.freeSpeed.walkByDefault);

  hero.go->transform().SetPosition({0, -0.6f, 45});  // out
  t.Step(3);
  EXPECT_FALSE(swim().isWaterMove);
  EXPECT_EQ(hero.input->defaultMoveSetID, 0);
  EXPECT_EQ(hero.input->overrideWeaponMoveSetID, -1);
  for (const auto& [now, was] : {std::pair{&m.freeSpeed, &free}, std::pair{&m.strafeSpeed, &strafe}}) {
    EXPECT_EQ(now->walkSpeed, was->walkSpeed);
    EXPECT_EQ(now->runningSpeed, was->runningSpeed);
    EXPECT_EQ(now->sprintSpeed, was->sprintSpeed);
    EXPECT_EQ(now->crouchSpeed, was->crouchSpeed);
    EXPECT_EQ(now->rotationSpeed, was->rotationSpeed);
    EXPECT_EQ(now->walkByDefault, was->walkByDefault);
  }
}

TEST_F(SwimmingMelee, AWaterWalkStartShallowerThanTheThresholdIsRaisedToIt) {
  Water({0, 0, 0}, {60, 10, 60});
  Floor(-10);
  hero = MakeSwimmer({0, -10, 50});
  swim().startWaterWalkWaterDepth = 0.1f;
  t.Step(2);
  EXPECT_FLOAT_EQ(swim().startWaterWalkWaterDepth, 0.2f);
}

TEST_F(SwimmingMelee, ADrawnWeaponSlowsTheSwimAndSwimMoveLocksTheMeleeOnlyWhileStroking) {
  Pool();
  auto& melee = hero.go->AddComponent<kit::chr::MeleeManager>();
  GameObject& sword = GameObject::Create("Sword");
  sword.transform().SetParent(&hero.go->transform(), false);
  melee.rightWeapon = Ref<GameObject>(sword);
  swim().meleeManager = Ref<kit::chr::MeleeManager>(melee);
  swim().lockWeaponMode = LockWeaponMode::SwimMove;
  ChestAt(-3);
  t.Step(3);
  swim().SetSwimMovement(true);
  motor().verticalVelocity = 0;
  swim().SetSwimState(S::Swim);
  swim().moveDirection = hero.go->transform().forward();
  swim().SetTargetSpeed();
  EXPECT_FLOAT_EQ(swim().targetSwimSpeed, swim().swimSpeed * 0.8f);
  sword.SetActive(false);  // sheathed
  swim().SetTargetSpeed();
  EXPECT_FLOAT_EQ(swim().targetSwimSpeed, swim().swimSpeed);

  t.Step(2);  // idle: free to fight
  EXPECT_EQ(swim().SwimState(), S::None);
  EXPECT_FALSE(hero.input->lockMeleeInput);
  Key("W", true);
  t.Step(2);
  EXPECT_EQ(swim().SwimState(), S::Swim);
  EXPECT_TRUE(hero.input->lockMeleeInput);
  Key("W", false);
  t.Step(2);
  EXPECT_FALSE(hero.input->lockMeleeInput);
}

// Only what its own start of the swim took comes back: wading in and out touches neither the
// preview camera nor a lock another component set.
TEST_F(SwimmingMelee, LeavingTheWaterGivesBackOnlyWhatTheSwimTook) {
  GameObject& preview = GameObject::Create("Inventory Preview");
  GameObject& inventory = GameObject::Create("Inventory");
  inventory.transform().SetParent(&preview.transform(), false);
  inventory.AddComponent<kit::chr::Inventory>();
  GameObject& lens = GameObject::Create("Inventory Camera");
  lens.transform().SetParent(&preview.transform(), false);
  lens.transform().SetLocalPosition({0, 1.2f, 2.4f});
  lens.AddComponent<Camera>().SetEnabled(false);
  Pool(-0.6f);
  preview.transform().SetParent(&hero.go->transform(), false);
  auto& drawHide = hero.go->AddComponent<kit::chr::DrawHideMeleeWeapons>();
  swim().drawHideWeapons = Ref<kit::chr::DrawHideMeleeWeapons>(drawHide);
  swim().inventoryCamera = lens.GetComponent<Camera>();
  swim().lockWeaponMode = LockWeaponMode::Always;

  // Wading in and out, with the melee and the draw-and-hide locked by someone else.
  hero.input->LockMeleeInput(true);
  drawHide.SetLockDrawHideInput(true);
  hero.go->transform().SetPosition({0, -0.6f, 0});
  t.Step(5);
  ASSERT_TRUE(swim().water);
  ASSERT_FALSE(swim().isOnAction);
  hero.go->transform().SetPosition({0, -0.6f, 45});
  t.Step(3);
  ASSERT_FALSE(swim().water);
  EXPECT_TRUE(hero.input->lockMeleeInput);
  EXPECT_TRUE(drawHide.lockDrawHideInput());
  EXPECT_EQ(lens.transform().localPosition(), Vector3(0, 1.2f, 2.4f));

  // Swimming: the camera's swim pose and the locks, all given back after.
  hero.input->LockMeleeInput(false);
  drawHide.SetLockDrawHideInput(false);
  ChestAt(-3);
  t.Step(3);
  ASSERT_TRUE(swim().isOnAction);
  EXPECT_EQ(lens.transform().localPosition(), swim().inventoryCameraLocalPosition);
  EXPECT_TRUE(hero.input->lockMeleeInput);
  EXPECT_TRUE(drawHide.lockDrawHideInput());
  hero.go->transform().SetPosition({0, -0.6f, 45});
  t.Step(3);
  EXPECT_FALSE(swim().isOnAction);
  EXPECT_EQ(lens.transform().localPosition(), Vector3(0, 1.2f, 2.4f));
  EXPECT_FALSE(hero.input->lockMeleeInput);
  EXPECT_FALSE(drawHide.lockDrawHideInput());
}

TEST_F(SwimmingMelee, DrowningLocksTheMeleeToo) {
  Pool();
  ChestAt(-3);
  t.Step(3);
  motor().health().ChangeHealth(0);
  t.Step(2);
  EXPECT_EQ(swim().SwimState(), S::Drown);
  EXPECT_TRUE(hero.input->lockMeleeInput);
  EXPECT_TRUE(hero.input->lockInput);
}

}  // namespace
}  // namespace swimtest
