// The hero in the real gameplay scenes, driven as a player drives him: scripted input through
// the on-screen controls and the keys.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "hero/CharacterCustomization.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvLadderAction.h"
#include "abilities/ai/qvControlAIMelee.h"
#include "abilities/air/qvLandingRoll.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "kits/character/AnimatorStateListener.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/VirtualInput.h"
#include "shell/SavedKeys.h"
#include "support/TestEngine.h"
#include "tests/content/HeroInTownFixture.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

using herotown_test::HeroInTown;
using herotown_test::ShippedScript;

// What one run leaves for comparison. The top is the greatest rise above the starting height, so
// it never goes below 0.
struct Walk {
  Vector3 start, end;
  float top = 0;
};

// Plays one script twice with the same seed and compares the ends. Distances are taken along the
// heading he starts with, so sideways drift does not count as progress.
TEST_F(HeroInTown, TheScriptedWalkGoesTwentyMetresForwardJumpsAndEndsTheSameEveryTime) {
  const std::string script = ShippedScript("hero_walk.txt");
  ASSERT_FALSE(script.empty());
  Walk runs[2];
  for (Walk& w : runs) {
    Load(2, 7);
    InputModule::Get().Play(InputScript::Parse(script, "hero_walk.txt"));
    w.start = position();
    const Vector3 forward = hero->transform().forward();
    bool jumped = false;
    float atJump = 0;
    for (int i = 0; i < 350; ++i) {
      t->Step(1);
      // This has to come before the latch on the next line, or the step on which the jump begins
      // would already count as jumped and its distance would stay 0.
      if (motor->isJumping && !jumped) atJump = Vector3::Dot(position() - w.start, forward);
      jumped |= motor->isJumping;
      w.top = std::max(w.top, position().y - w.start.y);
    }
    w.end = position();
    EXPECT_TRUE(jumped);
    EXPECT_GE(atJump, 19.5f);
    EXPECT_LE(atJump, 21.5f);
    EXPECT_TRUE(motor->isGrounded);
    EXPECT_NEAR(motor->rigidbody->velocity().magnitude(), 0, 0.05f);
    // He takes off at 21.5 at the latest, so reaching 22 shows that he is carried forward after
    // take-off.
    EXPECT_GE(Vector3::Dot(w.end - w.start, forward), 22);
  }
  // The height is checked for the first run only; the second serves to compare the end positions.
  EXPECT_NEAR(runs[0].top, motor->jumpHeight, 0.05f);
  std::printf("walked from (%.3f, %.3f, %.3f) to (%.3f, %.3f, %.3f), top of the jump %.3f m\n", runs[0].start.x,
              runs[0].start.y, runs[0].start.z, runs[0].end.x, runs[0].end.y, runs[0].end.z, runs[0].top);
  EXPECT_LT((runs[0].end - runs[1].end).magnitude(), 0.001f);
}

// W stays down throughout, so each speed is measured on the move, after a wait in which he can
// reach it.
TEST_F(HeroInTown, KeysRunSprintAndCrouch) {
  Load(2);
  t->Step(10);
  Input::QueueKey("W", true);
  t->StepSeconds(1.5);
  const float run = motor->rigidbody->velocity().magnitude();
  EXPECT_NEAR(run, motor->freeSpeed.runningSpeed, 0.2f);
  Input::QueueKey("LeftShift", true);
  t->StepSeconds(1);
  EXPECT_TRUE(motor->isSprinting);
  EXPECT_NEAR(motor->rigidbody->velocity().magnitude(), motor->freeSpeed.sprintSpeed, 0.3f);
  Input::QueueKey("LeftShift", false);
  // C is tapped, not held: he must still be crouching a second after its release.
  Input::QueueKey("C", true);
  t->Step(1);
  Input::QueueKey("C", false);
  t->StepSeconds(1);
  EXPECT_TRUE(motor->isCrouching);
  EXPECT_FALSE(motor->isSprinting);
  EXPECT_NEAR(motor->rigidbody->velocity().magnitude(), motor->freeSpeed.crouchSpeed, 0.2f);
  Input::QueueKey("W", false);
}

// Off the platform the hero rolls as he lands and keeps his health; a hero without the roll
// takes the fall's damage.
TEST_F(HeroInTown, ClimbsTheLookoutTowerAndJumpingDownRolls) {
  // The two passes differ only in whether the landing roll is available, so the damage in the
  // second can be put down to its absence.
  for (const bool rolls : {true, false}) {
    Load(2);
    Ref<GameObject> foot = GameObject::Find("Ladder Step On");
    Ref<GameObject> top = GameObject::Find("Ladder Top");
    ASSERT_TRUE(foot && top);
    auto roll = hero->GetComponent<qvLandingRoll>();
    ASSERT_TRUE(roll);
    // Put down in front of the ladder.
    motor->rigidbody->SetPosition(foot->transform().position() - foot->transform().forward() * 0.3f);
    // These steps let the ladder action notice the hero; targetLadder is asserted below before E
    // is pressed.
    t->Step(10);
    ASSERT_TRUE(roll->IsAvailable());
    // Switched off only after it was seen to be available, otherwise the second pass would prove
    // nothing.
    if (!rolls) roll->SetIsAvailable(false);
    auto ladder = hero->GetComponent<qvLadderAction>();
    ASSERT_TRUE(ladder->targetLadder);
    EXPECT_TRUE(ladder->useOnlyOnGrounded);  // a jump past the ladder does not catch it
    Input::QueueKey("E", true);
    t->Step(2);
    Input::QueueKey("E", false);
    ASSERT_TRUE(ladder->isUsingLadder);
    Input::QueueKey("W", true);
    // He has to leave the ladder at the top by himself while W is held; the limit keeps a stuck
    // climb from hanging the test.
    ASSERT_TRUE(t->RunUntil([&] { return !ladder->isUsingLadder; }, 800));
    Input::QueueKey("W", false);
    t->Step(20);
    EXPECT_NEAR(position().y, top->transform().position().y, 0.1f);
    EXPECT_EQ(motor->currentHealth(), 100);
    // Off the far side of the platform and down.
    Input::QueueKey("W", true);
    ASSERT_TRUE(t->RunUntil([&] { return !motor->isGrounded; }, 300));
    Input::QueueKey("W", false);
    bool rolled = false;
    // The condition also records the roll. It does so before it looks at the ground, so a roll
    // that begins on the very step of landing is still counted.
    ASSERT_TRUE(t->RunUntil([&] {
      rolled = rolled || roll->isOnAction;
      return motor->isGrounded;
    }, 300));
    EXPECT_EQ(rolled, rolls);
    if (rolls) {
      EXPECT_EQ(motor->currentHealth(), 100);
      // The roll must also come to an end. The damage sum below holds only for the fall without
      // it.
      ASSERT_TRUE(t->RunUntil([&] { return !roll->isOnAction; }, 100));
      continue;
    }
    // He may count as grounded while still slightly above the ground, so that gap is added.
    // Standing 0.1 above it, he has a drop 0.1 longer than the difference in heights.
    const float drop = top->transform().position().y - position().y + motor->groundDistance;
    // Only the height beyond fallMinHeight hurts. With made-up numbers, a drop of 9, a minimum of
    // 6 and a factor of 10 give 30. The cast cuts off any fraction.
    const int expected = static_cast<int>((drop - motor->fallMinHeight) * motor->fallDamageFactor);
    // On a tower too low to hurt him, the comparison below could pass without any damage.
    EXPECT_GT(expected, 0);
    // The tolerance is the damage of one metre of fall, as the landing height is read only once
    // per step.
    EXPECT_NEAR(100 - motor->currentHealth(), expected, motor->fallDamageFactor);
  }
}

TEST_F(HeroInTown, AtTheLadderFootATouchOnTheClimbButtonStepsOn) {
  Load(3);
  Ref<GameObject> foot = GameObject::Find("Ladder Step On");
  Ref<GameObject> canvas = GameObject::Find("Gameplay Canvas");
  ASSERT_TRUE(foot && canvas);
  Ref<Transform> found = canvas->transform().Find("ClimbButton");  // hidden, so not found by name alone
  ASSERT_TRUE(found);
  Ref<GameObject> button(found->gameObject());
  t->Step(10);
  EXPECT_FALSE(button->activeSelf());  // nothing to climb at the start
  motor->rigidbody->SetPosition(foot->transform().position() - foot->transform().forward() * 0.3f);
  t->Step(10);
  // Being in reach of the ladder is enough to show the button; no key has been pressed.
  ASSERT_TRUE(button->activeSelf());
  Vector3 corners[4];
  static_cast<const RectTransform&>(button->transform()).GetWorldCorners(corners);
  // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the button wherever
  // its pivot is.
  const Vector2 middle = RectTransformUtility::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  // Script times count from the engine's start, so the present time is added. At 0.42 s with the
  // middle at (812.6, 95.5) the line reads "at 0.470000s tap 812 95".
  InputModule::Get().Play(InputScript::Parse(
      "at " + std::to_string(Time::unscaledTimeAsDouble() + 0.05) + "s tap " + std::to_string(static_cast<int>(middle.x)) +
          " " + std::to_string(static_cast<int>(middle.y)),
      "test"));
  t->Step(6);
  auto ladder = hero->GetComponent<qvLadderAction>();
  EXPECT_TRUE(ladder->isUsingLadder);
  EXPECT_FALSE(button->activeSelf());  // gone while climbing
}

TEST_F(HeroInTown, TheCrosshairOutlinesAParkedCarAndTheLaserBlowsItUpAndBurnsTheSparringFigure) {
  Load(2);
  t->Step(10);
  // A plain parked car (no reward, no traffic vehicle): the one behind the start.
  Ref<GameObject> car = NearestParkedCar(false);
  ASSERT_TRUE(car);
  Aim(car->transform().position() + Vector3::up * 0.75f);
  // Aim steps the engine twelve times, so the hero has already had time to pick his target.
  ASSERT_EQ(hero->currentTarget.get(), car.get());
  EXPECT_TRUE(car->GetComponent<kit::outline::Outline>()->enabled());
  kit::vin::SetButtonDown("Lazer");
  t->Step(3);
  // A Ref tests false once its object is destroyed.
  EXPECT_FALSE(car);
  EXPECT_EQ(FindObjectOfType<kit::traffic::System>()->removed(), 0);  // a parked car is no traffic
  ASSERT_TRUE(hero->laserExplosion);
  EXPECT_TRUE(hero->laserExplosion->activeInHierarchy());
  std::size_t flying = 0;  // a blast that shows, not an empty object
  // The particles may sit in any child of the blast, so the counts of all its systems are added
  // up.
  for (const auto& ps : hero->laserExplosion->GetComponentsInChildren<ParticleSystem>()) flying += ps->particleCount();
  EXPECT_GT(flying, 0u);

  Ref<GameObject> figure = GameObject::Find("Sparring Figure");
  ASSERT_TRUE(figure);
  auto ai = figure->GetComponent<qvControlAIMelee>();
  // Read before aiming, because the laser is still held from the car and burns the figure during
  // Aim's own steps.
  const int before = ai->currentHealth();
  Aim(figure->transform().position() + Vector3::up * 1.0f);
  EXPECT_EQ(hero->currentTarget.get(), figure.get());
  EXPECT_LT(ai->currentHealth(), before);
  kit::vin::SetButtonUp("Lazer");
  t->Step(2);
  // Letting go of the button must take the beam away.
  EXPECT_FALSE(hero->laserInstance);
}

TEST_F(HeroInTown, TheCameraStaysOutOfAParkedCarBehindTheHero) {
  Load(2);
  t->Step(10);
  Ref<GameObject> car = NearestParkedCar(false);  // a plain parked car
  ASSERT_TRUE(car);
  // The hero beside the car's flank, looking slightly up and away from it: the camera's place
  // behind him is inside the car.
  const Vector3 side = car->transform().right();
  // Three metres out from the middle of the car, along its right-hand side.
  motor->rigidbody->SetPosition(car->transform().position() + side * 3.0f);
  auto rig = hero->_HeroCamera;
  ASSERT_TRUE(rig);
  const Collider& solid = *car->GetComponent<Collider>();
  for (int i = 0; i < 60; ++i) {
    // Yaw and pitch are set again before every step so that nothing turns the camera away while it
    // settles. For a side of (1, 0, 0) the yaw is 90 degrees, straight away from the car. A
    // negative pitch looks up, which lowers the camera behind him.
    rig->mouseX = std::atan2(side.x, side.z) * Mathf::Rad2Deg;
    rig->mouseY = -12;
    t->Step(1);
  }
  const Vector3 eye = Camera::main()->transform().position();
  EXPECT_FALSE(solid.bounds().Contains(eye)) << "camera at (" << eye.x << ", " << eye.y << ", " << eye.z << ")";
  // A camera pulled right into the hero would be out of the car too, but of no use.
  EXPECT_GT((eye - position()).magnitude(), 0.5f);
}

TEST_F(HeroInTown, WalkingToARewardCarsDoorShowsItsPictureAndWalkingAwayHidesIt) {
  Load(2);
  t->Step(10);
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(skins && skins->VehicleRewardPannel && skins->VehicleRewardImage);
  // The velocity is cleared so that he does not slide off the spot, and the five steps give the
  // triggers time to notice that he came or left.
  const auto stand = [&](const Vector3& at) {
    motor->rigidbody->SetPosition(at);
    motor->rigidbody->SetVelocity(Vector3::zero);
    t->Step(5);
  };
  // The reward car and the reward tank, each with its own picture; neither is traffic.
  std::vector<const Sprite*> seen;
  for (const auto& record : FindObjectsOfType<TrafficCarSpawner>()) {
    // Keeps the records that have a CarHandler and no traffic vehicle, just those
    // NearestParkedCar(false) passes over.
    if (record->GetComponent<kit::traffic::Vehicle>() || !record->GetComponent<CarHandler>()) continue;
    SCOPED_TRACE(record->gameObject().name());
    const Vector3 door = record->transform().position() + record->transform().right() * 2.0f;
    stand(door);
    EXPECT_TRUE(skins->VehicleRewardPannel->activeSelf());
    // It must be 1 at the second vehicle as well, so the count may not pile up from one to the
    // next.
    EXPECT_EQ(skins->RewardCount, 1);
    // CarCount is used as an index into the sprites on the next line, so a number past the end has
    // to stop the test here.
    ASSERT_LT(record->CarCount, static_cast<int>(skins->VehicleRewardSprite.size()));
    EXPECT_EQ(skins->VehicleRewardImage->sprite, skins->VehicleRewardSprite[static_cast<std::size_t>(record->CarCount)]);
    seen.push_back(skins->VehicleRewardImage->sprite.get());
    stand(door + record->transform().right() * 8.0f);
    EXPECT_FALSE(skins->VehicleRewardPannel->activeSelf());
    // Flying up to the door offers nothing.
    skins->Flying = true;
    stand(door);
    EXPECT_FALSE(skins->VehicleRewardPannel->activeSelf());
    skins->Flying = false;
    stand(door + record->transform().right() * 8.0f);
  }
  ASSERT_EQ(seen.size(), 2u);
  // Compares the sprites themselves, so two vehicles sharing one picture would fail.
  EXPECT_NE(seen[0], seen[1]);
}

TEST_F(HeroInTown, WalkingToAParkedCarsDoorShowsItsEnterButtonAndWalkingAwayHidesIt) {
  Load(2);
  t->Step(10);
  auto ui = RQ_HeroUIManager::instance;
  ASSERT_TRUE(ui && ui->TraficCarEnterButton);
  EXPECT_FALSE(ui->TraficCarEnterButton->activeSelf());
  Ref<GameObject> body = NearestParkedCar(false);
  ASSERT_TRUE(body);
  Transform* door = nullptr;
  // The body and the door are both children of the car's record, so the door is looked for among
  // the body's siblings, by tag.
  Transform& root = *body->transform().parent();
  for (int i = 0; i < root.childCount(); ++i)
    if (root.GetChild(i).gameObject().tag() == "TrafficCarDoor") door = &root.GetChild(i);
  ASSERT_TRUE(door);
  const auto stand = [&](const Vector3& at) {
    motor->rigidbody->SetPosition(at);
    motor->rigidbody->SetVelocity(Vector3::zero);
    t->Step(5);
  };
  // The trigger wraps the car; the hero stands at its side.
  const Vector3 side = body->transform().right();
  // The spot starts from the door but goes out along the body's right-hand side: 2 metres is
  // within the trigger, 10 is outside.
  stand(door->position() + side * 2.0f);
  EXPECT_TRUE(ui->TraficCarEnterButton->activeSelf());
  stand(door->position() + side * 10.0f);
  EXPECT_FALSE(ui->TraficCarEnterButton->activeSelf());
}

TEST_F(HeroInTown, TheBoyPlaysSceneTwoAndTheGirlSceneThreeInTheSavedCostume) {
  // The fixture runs this after the new engine is up and before the scene loads, so the saved
  // choice is already there when the costume is put on.
  Load(3, 1, [] { SavedKeys::SelectedCharacterIndex.Set(5); });  // the third girl's costume
  auto costume = hero->GetComponentInChildren<CharacterCustomization>();
  ASSERT_TRUE(costume);
  EXPECT_FALSE(costume->isBoy);
  t->Step(1);
  // Saved index 5 gives the girl's material 2, so the girls' costumes begin at index 3.
  EXPECT_EQ(costume->girlBodyRenderer->sharedMaterial(), costume->girlBodyMaterial[2]);
  Load(2);
  // Load has replaced the engine and the hero, so the costume is looked up afresh.
  EXPECT_TRUE(hero->GetComponentInChildren<CharacterCustomization>()->isBoy);
  // The body's animator layer found its state listener although the prefab adds it later.
  auto listener = hero->GetComponent<kit::chr::AnimatorStateListener>();
  ASSERT_TRUE(listener);
  EXPECT_TRUE(listener->IsRegistered(*motor));
}

}  // namespace
