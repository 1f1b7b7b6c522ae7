/*
 * Builds small scenes in code for the hero's equipment area, cameras, weapon holder, ladder and
 * trigger actions, and checks the state they are left in. Each test starts its own TestEngine,
 * creates the objects, wires their references and listeners, then alternates virtual input with
 * stepped frames and reads public fields. The wiring mostly comes before the first step, because
 * components start up during it. LadderScene holds the set-up that the ladder tests share. Frame
 * counts matter where a button is involved, since a press reaches the components in a later step.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "hero/qvEquipAreaControl.h"
#include "hero/qvGenericAction.h"
#include "hero/qvLadderAction.h"
#include "hero/qvSimpleFollowTopDown.h"
#include "hero/qvSimpleHolder.h"
#include "hero/qvThirdPersonCamera.h"
#include "tests/hero/HeroBodyFixture.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;
using herotest::BareHero;
using herotest::Ground;
namespace chr = kit::chr;

namespace {

TEST(EquipAreaControl, AnItemIsEquippedInOneSlotOnly) {
  TestEngine t;
  GameObject& inventoryObject = GameObject::Create("Inventory");
  auto& inventory = inventoryObject.AddComponent<chr::Inventory>();
  GameObject& areaObject = GameObject::Create("Hands");
  areaObject.transform().SetParent(&inventoryObject.transform(), false);
  auto& area = areaObject.AddComponent<chr::EquipArea>();
  for (int i = 0; i < 3; ++i) {
    GameObject& slot = GameObject::Create("Slot");
    slot.transform().SetParent(&areaObject.transform(), false);
    // The area holds references to slots that live on its own child objects, and their order in
    // this list is the index that AddItemToEquipSlot takes.
    area.equipSlots.emplace_back(slot.AddComponent<chr::EquipSlot>());
  }
  areaObject.AddComponent<qvEquipAreaControl>();
  inventory.equipAreas.emplace_back(area);
  t.Step(1);
  auto pistol = std::make_shared<chr::ItemDefinition>();
  pistol->id = 10;
  auto rifle = std::make_shared<chr::ItemDefinition>();
  rifle->id = 11;
  area.AddItemToEquipSlot(0, pistol);
  area.AddItemToEquipSlot(2, rifle);
  // This is a separate definition object with the same id 10, so slot 0 can't be emptied by
  // comparing pointers. The rifle's id 11 differs, which is why slot 2 keeps its item.
  area.AddItemToEquipSlot(1, std::make_shared<chr::ItemDefinition>(*pistol));
  EXPECT_FALSE(area.equipSlots[0]->item);
  EXPECT_EQ(area.equipSlots[1]->item->id, 10);
  EXPECT_EQ(area.equipSlots[2]->item->id, 11);
  inventory.OpenInventory(true);  // heard, and nothing happens
  EXPECT_TRUE(inventory.isOpen());
}

TEST(SimpleFollowTopDown, StaysAboveItsTargetWithinTheHeightRange) {
  TestEngine t;
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition({3, 1, 4});
  GameObject& cam = GameObject::Create("TopDown");
  auto& follow = cam.AddComponent<qvSimpleFollowTopDown>();
  follow.target = Ref<Transform>(target.transform());
  follow.cameraZoomInput = chr::InputBinding("", "", "Zoom");
  t.Step(1);
  // No zoom has been applied yet: the starting height of 100 above a target at y 1 gives 101.
  EXPECT_NEAR(cam.transform().position().y, 101, 1e-4f);
  // The axis keeps its value until it is set again, so three frames of zooming in press the height
  // against its lower bound of 10. The camera then stands at 1 + 10 = 11.
  Input::SetVirtualAxis("Zoom", 5);  // far in
  t.Step(3);
  EXPECT_NEAR(follow.height.current, 10, 1e-4f);
  EXPECT_NEAR(cam.transform().position().y, 11, 1e-4f);
  // A large negative value zooms out far enough in three frames to meet the upper bound, 300.
  Input::SetVirtualAxis("Zoom", -50);
  t.Step(3);
  EXPECT_NEAR(follow.height.current, 300, 1e-4f);
  EXPECT_NEAR(cam.transform().position().x, 3, 1e-4f);
}

TEST(ThirdPersonCameraToolkit, RotateOnlyTurnsInPlaceAndTheInstanceIsFound) {
  TestEngine t;
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition({10, 0, 0});
  GameObject& camObject = GameObject::Create("Camera");
  camObject.AddComponent<Camera>();
  auto& cam = camObject.AddComponent<qvThirdPersonCamera>();
  cam.states = {chr::CameraState("default")};
  cam.SetMainTarget(Ref<Transform>(target.transform()));
  // Checked before any frame has run: finding the instance must not depend on a step having been
  // taken.
  EXPECT_EQ(qvThirdPersonCamera::Instance().get(), &cam);
  t.Step(2);
  cam.useRotateOnly = true;
  // Zero mouse angles keep an earlier orbit from taking part in the turn that is measured.
  cam.mouseX = 0;
  cam.mouseY = 0;
  // From the origin the target lies straight along +x at distance 10. A camera that still followed
  // would leave the origin, while one that turns in place ends up with its forward on +x. Two
  // seconds give the smoothed turn time to finish, and 0.99 allows about 8 degrees of error.
  camObject.transform().SetPosition({0, 0, 0});
  t.StepSeconds(2);
  EXPECT_NEAR(camObject.transform().position().x, 0, 1e-5f);
  EXPECT_GT(camObject.transform().forward().x, 0.99f);
}

TEST(SimpleHolder, EquipsOnStartThroughThePackageAndThenSwapsTheObjectsSilently) {
  TestEngine t;
  GameObject& holder = GameObject::Create("HandHolder");
  GameObject& weapon = GameObject::Create("BackWeapon");
  GameObject& owner = GameObject::Create("Owner");
  auto& h = owner.AddComponent<qvSimpleHolder>();
  h.holderObject = Ref<GameObject>(holder);
  h.weaponObject = Ref<GameObject>(weapon);
  // The listeners are attached before the first step because the equip on start happens inside it
  // and would otherwise go uncounted.
  int holderShown = 0, holderHidden = 0, enabled = 0;
  h.onEnableHolder.AddListener([&] { ++holderShown; });
  h.onDisableHolder.AddListener([&] { ++holderHidden; });
  h.onEnableWeapon.AddListener([&] { ++enabled; });
  t.Step(1);
  EXPECT_TRUE(h.isEquipped());
  EXPECT_TRUE(holder.activeSelf());
  EXPECT_FALSE(weapon.activeSelf());
  EXPECT_EQ(holderShown, 1);  // the first-run equip is the package's
  h.UnequipWeaponImmediatly();
  EXPECT_FALSE(h.isEquipped());
  EXPECT_FALSE(holder.activeSelf());
  EXPECT_TRUE(weapon.activeSelf());
  // One unequip and one equip have now swapped the objects, yet the counts stay at 1, 0 and 0: the
  // immediate calls change the active states without raising events.
  h.EquipWeaponImmediatly();
  EXPECT_EQ(holderShown, 1);
  EXPECT_EQ(holderHidden, 0);
  EXPECT_EQ(enabled, 0);
  // This call does raise the event, which also proves that the listener was connected and the zero
  // above was no accident.
  h.SetActiveWeapon(true);
  EXPECT_EQ(enabled, 1);
}

TEST(SimpleHolder, WithoutEquipOnStartLeavesTheObjectsAsTheSceneHasThem) {
  TestEngine t;
  GameObject& holder = GameObject::Create("HandHolder");
  GameObject& weapon = GameObject::Create("BackWeapon");
  // Holder shown and weapon hidden is also how an equipped pair looks in the test above.
  // isEquipped() being false here therefore shows that it is not worked out from the active states
  // of the objects.
  weapon.SetActive(false);
  auto& h = GameObject::Create("Owner").AddComponent<qvSimpleHolder>();
  h.equipOnStart = false;
  h.holderObject = Ref<GameObject>(holder);
  h.weaponObject = Ref<GameObject>(weapon);
  t.Step(1);
  EXPECT_FALSE(h.isEquipped());
  EXPECT_TRUE(holder.activeSelf());
  EXPECT_FALSE(weapon.activeSelf());
}

// Gives the ladder tests a hero already standing inside a ladder's trigger. The engine is the
// first member, so it exists before the initialisers below create objects and is destroyed after
// the other members. The later members depend on that order too: hero comes before the components
// added to it, and trigger before its ladder component.
struct LadderScene {
  TestEngine t;
  GameObject& hero = BareHero({0, 0, 0});
  qvThirdPersonController& motor = hero.AddComponent<qvThirdPersonController>();
  qvLadderAction& ladder = hero.AddComponent<qvLadderAction>();
  GameObject& trigger = GameObject::Create("Ladder");
  qvTriggerLadderAction& ladderTrigger = trigger.AddComponent<qvTriggerLadderAction>();
  GameObject& stepOn = GameObject::Create("StepOn");
  GameObject& top = GameObject::Create("Top");

  LadderScene() {
    Ground();
    auto& box = trigger.AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    // Centred at (0, 1, 0.5), this box covers y 0 to 2 and z -0.5 to 1.5. The hero at the origin
    // is inside from the start and needs no walking to be offered the ladder.
    box.SetSize({2, 2, 2});
    trigger.transform().SetPosition({0, 1, 0.5f});
    stepOn.transform().SetPosition({0, 0.05f, 1});
    top.transform().SetPosition({0, 6, 2});
    ladderTrigger.matchTarget = Ref<Transform>(stepOn.transform());
    ladderTrigger.topExitPoint = Ref<Transform>(top.transform());
    ladder.enterInput = chr::InputBinding("", "", "LadderEnter");
  }
};

TEST(LadderAction, EntersOnTheGroundClimbsAndStepsOffAtTheTop) {
  LadderScene s;
  // Ten frames let the hero settle on the ground and the trigger overlap be reported; targetLadder
  // shows that it was.
  s.t.Step(10);
  ASSERT_TRUE(s.ladder.targetLadder);
  s.motor.customAction = true;  // busy with something else
  Input::PressVirtualButton("LadderEnter");
  s.t.Step(2);
  EXPECT_FALSE(s.ladder.isUsingLadder);
  Input::ReleaseVirtualButton("LadderEnter");
  s.motor.customAction = false;
  // These frames pass with the button up, so that the next press counts as a new one.
  s.t.Step(3);
  // With this off, the step-on point is brought to the hero's height plus 0.1 when he enters. Its
  // z stays at 1, so he still steps on at the ladder.
  s.ladderTrigger.isStaticEnterMatchTarget = false;
  Input::PressVirtualButton("LadderEnter");
  s.t.Step(2);
  ASSERT_TRUE(s.ladder.isUsingLadder);
  EXPECT_TRUE(s.motor.customAction);
  EXPECT_NEAR(s.stepOn.transform().position().y, s.hero.transform().position().y + 0.1f, 0.05f);
  EXPECT_NEAR(s.stepOn.transform().position().z, 1, 1e-5f);
  // Half a second for stepping on, before the climbing input is given.
  s.t.StepSeconds(0.5);
  s.motor.input = {0, 1};
  // The limit of 600 frames makes a hero who never gets to the top fail the test instead of
  // hanging it. The position checked next is that of the top exit point, y 6 and z 2.
  ASSERT_TRUE(s.t.RunUntil([&] { return !s.ladder.isUsingLadder; }, 600));
  EXPECT_NEAR(s.hero.transform().position().y, 6, 0.05f);
  EXPECT_NEAR(s.hero.transform().position().z, 2, 0.05f);
  EXPECT_FALSE(s.motor.customAction);
}

// Off the ground the ladder is caught only when the setting allows it.
TEST(LadderAction, InTheAirTheGroundedOnlySettingDecides) {
  for (bool groundedOnly : {false, true}) {
    SCOPED_TRACE(groundedOnly ? "grounded only" : "anywhere");
    LadderScene s;
    EXPECT_FALSE(s.ladder.useOnlyOnGrounded);  // the default
    s.ladder.useOnlyOnGrounded = groundedOnly;
    // Eight units high and centred at y 1, the box now reaches from -3 to 5. The hero lifted to
    // 1.5 stays inside it and keeps his target ladder, so the setting alone decides.
    s.trigger.GetComponent<BoxCollider>()->SetSize({2, 8, 2});
    s.t.Step(10);
    ASSERT_TRUE(s.ladder.targetLadder);
    s.motor.rigidbody->SetPosition({0, 1.5f, 0});
    Input::PressVirtualButton("LadderEnter");
    s.t.Step(1);
    ASSERT_FALSE(s.motor.isGrounded);  // the press shows in the next frame
    s.t.Step(1);
    Input::ReleaseVirtualButton("LadderEnter");
    EXPECT_EQ(s.ladder.isUsingLadder, !groundedOnly);
  }
}

// A step-on point placed up the ladder: a static one is where the hero steps on; one that
// follows the hero is moved to his height as he steps on, and he stays down there. Either way
// he turns the way the point faces.
TEST(LadderAction, StepsOnWhereTheStepOnPointSaysFacingIt) {
  for (bool isStatic : {true, false}) {
    SCOPED_TRACE(isStatic ? "static" : "following");
    LadderScene s;
    s.stepOn.transform().SetPosition({0, 2, 1});
    // A yaw of 90 degrees points the step-on point's forward along +x, so the check on the hero's
    // forward fails unless he took over the rotation.
    s.stepOn.transform().SetEulerAngles({0, 90, 0});
    s.ladderTrigger.isStaticEnterMatchTarget = isStatic;
    s.t.Step(10);
    ASSERT_TRUE(s.ladder.targetLadder);
    // Taken after settling, so that the height expected in the following case starts from where
    // the hero really stands and not from an assumed zero.
    const float ground = s.hero.transform().position().y;
    Input::PressVirtualButton("LadderEnter");
    s.t.Step(2);
    Input::ReleaseVirtualButton("LadderEnter");
    ASSERT_TRUE(s.ladder.isUsingLadder);
    ASSERT_TRUE(s.t.RunUntil([&] { return !s.ladder.inEnterLadder; }, 100));
    // The static point keeps its y of 2 and lifts the hero there; the following one ends 0.1 above
    // the ground height he had.
    EXPECT_NEAR(s.hero.transform().position().y, isStatic ? 2 : ground + 0.1f, 0.02f);
    EXPECT_NEAR(s.hero.transform().position().z, 1, 0.02f);
    EXPECT_GT(s.hero.transform().forward().x, 0.99f);
  }
}

TEST(GenericAction, TheNearestTriggerIsOfferedAndItsActionPlays) {
  TestEngine t;
  Ground();
  GameObject& hero = BareHero();
  auto& motor = hero.AddComponent<qvThirdPersonController>();
  auto& actions = hero.AddComponent<qvGenericAction>();
  GameObject& near = GameObject::Create("Lever");
  // Both triggers sit at y 1, so for the hero they differ just in z. The lever's box covers z -1
  // to 2 and the door's -0.1 to 2.9. At z 0 he is inside both and nearer the lever (0.5 against
  // 1.4); at z 1.3 he is still inside both but nearer the door (0.1 against 0.8).
  near.transform().SetPosition({0, 1, 0.5f});
  auto& nearBox = near.AddComponent<BoxCollider>();
  nearBox.SetIsTrigger(true);
  nearBox.SetSize({3, 3, 3});
  auto& lever = near.AddComponent<chr::ActionTrigger>();
  lever.actionInput = chr::InputBinding("", "", "Use");
  lever.useTriggerRotation = true;
  near.transform().SetEulerAngles({0, 90, 0});
  GameObject& far = GameObject::Create("Door");
  far.transform().SetPosition({0, 1, 1.4f});
  auto& farBox = far.AddComponent<BoxCollider>();
  farBox.SetIsTrigger(true);
  farBox.SetSize({3, 3, 3});
  auto& door = far.AddComponent<chr::ActionTrigger>();
  int validated = 0, entered = 0, pressed = 0, left = 0, doorEntered = 0;
  // The comparison adds 1 when the event hands over this hero and 0 for another object, so the
  // count checks the argument as well as the call.
  lever.OnValidate.AddListener([&](GameObject* who) { validated += who == &hero; });
  lever.OnPlayerEnter.AddListener([&](GameObject* who) { entered += who == &hero; });
  lever.OnPlayerExit.AddListener([&](GameObject* who) { left += who == &hero; });
  lever.onPressActionInput.AddListener([&] { ++pressed; });
  door.OnPlayerEnter.AddListener([&](GameObject*) { ++doorEntered; });
  t.Step(10);
  EXPECT_EQ(actions.actions.size(), 2u);
  EXPECT_EQ(actions.triggerAction.get(), &lever);
  EXPECT_EQ(validated, 1);
  EXPECT_EQ(entered, 1);
  Input::PressVirtualButton("Use");
  t.Step(1);
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(actions.doingAction);
  EXPECT_TRUE(motor.customAction);
  EXPECT_GT(hero.transform().forward().x, 0.99f);  // turned the way the lever faces
  // No animator to play it: the action ends and gives the hero back.
  t.Step(1);
  EXPECT_FALSE(actions.doingAction);
  EXPECT_FALSE(motor.customAction);
  // Nearer the door, still inside both: the door is offered and the lever hears it is left.
  Input::ReleaseVirtualButton("Use");
  hero.transform().SetPosition({0, 0, 1.3f});
  t.Step(3);
  EXPECT_EQ(actions.triggerAction.get(), &door);
  EXPECT_EQ(doorEntered, 1);
  EXPECT_EQ(left, 1);
}

}  // namespace
