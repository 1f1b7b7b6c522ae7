/*
 * Plays an ambulance mission by calling its triggers directly instead of moving bodies through
 * them. Make builds the levels manager, the level and everyone in it; Enter then lets the hero or
 * the ambulance touch a point of a given kind. A touch counts only if the kind is the level's next
 * and the toucher is the one the point serves, and it then moves the level on. The later tests
 * call the level's moves and the point collecting mission themselves, with the same manager
 * receiving the completion.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "missions/levels/CheckTrigger.h"
#include "missions/levels/CurrentLevel.h"
#include "missions/levels/LevelInteraction.h"
#include "missions/levels/PointsCollectMisssion.h"
#include "shell/LevelsManager.h"
#include "shell/SavedKeys.h"
#include "support/TestEngine.h"
#include "vehicles/game/AmbulanceManager.h"

using namespace engine;

namespace {

class LevelInteractionTest : public ::testing::Test {
 protected:
  // A levels manager running a level with six trigger points (the first shown), their
  // instructions, an ambulance with doors, stretcher and three patients, a casualty, and the
  // hero and the ambulance each with its interaction.
  CurrentLevel& Make() {
    GameObject& host = GameObject::Create("Levels");
    // Kept inactive until the panel, the buttons and the player are filled in, so that the manager
    // does not wake with them empty.
    host.SetActive(false);
    levels = &host.AddComponent<LevelsManager>();
    GameObject& done = GameObject::CreateWith<RectTransform>("Complete");
    done.SetActive(false);
    // The cast holds because the object was created with a RectTransform as its transform; a plain
    // Create would not allow it.
    levels->levelCompletePanelRect = Ref<RectTransform>(static_cast<RectTransform&>(done.transform()));
    for (auto field : {&LevelsManager::playerSitDownButtonObj, &LevelsManager::doorsOpenButton}) {
      GameObject& b = GameObject::Create("Button");
      b.SetActive(false);
      levels->*field = Ref<GameObject>(b);
    }
    hero = &GameObject::Create("Hero");
    levels->playerTrans = Ref<Transform>(hero->transform());
    host.SetActive(true);

    GameObject& go = GameObject::Create("Level");
    CurrentLevel& level = go.AddComponent<CurrentLevel>();
    for (int i = 0; i < 6; ++i) {
      GameObject& p = GameObject::Create("Point " + std::to_string(i));
      p.transform().SetParent(&go.transform(), false);
      p.transform().SetLocalPosition({static_cast<float>(i) * 10, 0, 0});
      // Only the first point is shown, as at the start of a level, so a point found active later
      // was turned on by the level.
      p.SetActive(i == 0);
      level.triggers.emplace_back(p);
      level.instructionTexts.push_back("Go " + std::to_string(i));
    }
    GameObject& car = GameObject::Create("Ambulance");
    car.transform().SetParent(&go.transform(), false);
    car.transform().SetLocalPosition({0, 0.6f, 0});
    level.vehicleTrans = Ref<Transform>(car.transform());
    GameObject& spot = GameObject::Create("Spot");
    spot.transform().SetParent(&go.transform(), false);
    // Its height of 5 differs on purpose from the ambulance's 0.6: parking must take x and z from
    // here and leave the height alone, and equal heights would hide a mistake. Both share the
    // level as parent, so their local positions can be compared.
    spot.transform().SetLocalPosition({12, 5, 3});
    level.vehiclePosAtPickedPoint = Ref<Transform>(spot.transform());
    // The two interactions differ in whom they stand for: this one is set to Vehicle, while the
    // hero's keeps its default.
    vehicle = &car.AddComponent<LevelInteraction>();
    vehicle->triggerWith = TriggerWith::Vehicle;
    walker = &hero->AddComponent<LevelInteraction>();
    for (auto [field, name] : {std::pair{&CurrentLevel::leftDoor, "Left Door"}, {&CurrentLevel::rightDoor, "Right Door"},
                               {&CurrentLevel::stretcher, "Stretcher"}}) {
      GameObject& part = GameObject::Create(name);
      part.transform().SetParent(&car.transform(), false);
      // The parts lie at -90 degrees about x when at rest, so a move has to end at angles that
      // include this and not at plain ones.
      part.transform().SetLocalEulerAngles({-90, 0, 0});
      level.*field = Ref<Transform>(part.transform());
    }
    auto& ambulance = car.AddComponent<AmbulanceManager>();
    for (int i = 0; i < 3; ++i) {
      GameObject& p = GameObject::Create("Patient " + std::to_string(i));
      p.SetActive(false);
      ambulance.patients.emplace_back(p);
    }
    level.ambulanceManager = Ref<AmbulanceManager>(ambulance);
    level.patient = Ref<GameObject>(GameObject::Create("Casualty"));
    levels->currentLevel = Ref<CurrentLevel>(level);
    return level;
  }
  // `who` walks or drives into the level's point `i`, whose kind and answer are given.
  void Enter(CurrentLevel& level, std::size_t i, InteractionType kind, TriggerWith with, GameObject& who) {
    GameObject& point = *level.triggers[i];
    CheckTrigger* check = point.GetComponent<CheckTrigger>().get();
    // The point and the toucher are reused between calls, so the trigger and the collider are
    // added only once. The kind and the served party are set anew each time, which lets one point
    // be tried with several answers. As the handler is called directly, neither the positions nor
    // the layers of the two matter.
    if (!check) check = &point.AddComponent<CheckTrigger>();
    check->InteractionType = kind;
    check->triggerWith = with;
    Ref<BoxCollider> box = who.GetComponent<BoxCollider>();
    check->OnTriggerEnter(box ? *box : who.AddComponent<BoxCollider>());
  }

  engine::testing::TestEngine t;
  // These are null until Make has run and do not own what they point to: the objects belong to the
  // engine above.
  LevelsManager* levels = nullptr;
  GameObject* hero = nullptr;
  LevelInteraction* vehicle = nullptr;
  LevelInteraction* walker = nullptr;
};

TEST_F(LevelInteractionTest, APointAnswersOnlyWhoItServesWhenItsKindIsNext) {
  CurrentLevel& level = Make();
  level.interactionType = InteractionType::AtPickedPoint;
  level.index = 1;
  // On foot at the accident: nothing; the wrong kind: nothing.
  Enter(level, 1, InteractionType::AtPickedPoint, TriggerWith::Vehicle, *hero);
  Enter(level, 1, InteractionType::Patient, TriggerWith::Vehicle, vehicle->gameObject());
  EXPECT_EQ(level.interactionType, InteractionType::AtPickedPoint);
  EXPECT_EQ(level.index, 1);
  // The ambulance: parked at the spot (its height kept), the patient's point next.
  Enter(level, 1, InteractionType::AtPickedPoint, TriggerWith::Vehicle, vehicle->gameObject());
  EXPECT_EQ(level.interactionType, InteractionType::Patient);
  EXPECT_EQ(level.index, 2);
  // The x of 12 and z of 3 come from the spot, the 0.6 from where the ambulance stood before.
  EXPECT_EQ(level.vehicleTrans->localPosition(), Vector3(12, 0.6f, 3));
  EXPECT_TRUE(level.triggers[2]->activeSelf());
  EXPECT_FALSE(level.triggers[1]->activeSelf());
}

TEST_F(LevelInteractionTest, TheLevelRunsItsKindsInOrderToTheDropPoint) {
  CurrentLevel& level = Make();
  LogCapture log;
  // Each row gives the kind entered, who enters, and the kind the level must then wait for. The
  // rows depend on one another: each starts from the state the last one left, so their order is
  // the mission's order. The drop point has no successor, so its row expects the kind to stay as
  // it is.
  const struct {
    InteractionType kind;
    TriggerWith with;
    InteractionType next;
  } steps[] = {
      {InteractionType::Start, TriggerWith::Player, InteractionType::AtPickedPoint},
      {InteractionType::AtPickedPoint, TriggerWith::Vehicle, InteractionType::Patient},
      {InteractionType::Patient, TriggerWith::Player, InteractionType::PatientDropInVehicle},
      {InteractionType::PatientDropInVehicle, TriggerWith::Player, InteractionType::FromPickedPoint},
      {InteractionType::FromPickedPoint, TriggerWith::Player, InteractionType::DropPoint},
      {InteractionType::DropPoint, TriggerWith::Vehicle, InteractionType::DropPoint},
  };
  for (const auto& s : steps) {
    // The levels manager's buttons move the target on between the patient's steps.
    if (s.kind == InteractionType::PatientDropInVehicle || s.kind == InteractionType::FromPickedPoint) level.TriggerEnable();
    GameObject& who = s.with == TriggerWith::Player ? *hero : vehicle->gameObject();
    // The index is read afresh for each row, because the level and the call above both move it on;
    // a fixed point number would soon lag behind.
    Enter(level, static_cast<std::size_t>(level.index), s.kind, s.with, who);
    EXPECT_EQ(level.interactionType, s.next);
  }
  EXPECT_TRUE(levels->playerSitDownButtonObj->activeSelf());
  EXPECT_TRUE(levels->doorsOpenButton->activeSelf());
  // The completion message is logged at error level, so the check has to name that level.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Level Is Completed"));
  EXPECT_TRUE(levels->levelCompletePanelRect->gameObject().activeSelf());
}

TEST_F(LevelInteractionTest, TheLastTriggerKeepsItsIndexAndShowsItsInstructionAgain) {
  CurrentLevel& level = Make();
  // With six points, 5 is the last index. One more step would lead to 6, beyond the list, so the
  // level must stay at 5 and keep that point shown.
  level.index = 5;
  level.triggers[5]->SetActive(true);
  level.TriggerEnable();
  EXPECT_EQ(level.index, 5);
  EXPECT_TRUE(level.triggers[5]->activeSelf());
}

TEST_F(LevelInteractionTest, DoorsAndStretcherHandOnTheirButtonWhenTheirMoveEnds) {
  CurrentLevel& level = Make();
  // With the level number at 0, the first of the three patients is the one expected in the
  // ambulance further down.
  SavedKeys::CurrLevelNumber.Set(0);
  GameObject& next = GameObject::Create("Next");
  next.SetActive(false);
  level.OpenAmbulanceDoors(Ref<GameObject>(next), true);
  // The button must wait for the doors: it is still off after 0.7 s and on by 0.9 s, so handing it
  // on at the start of the move would fail here.
  t.StepSeconds(0.7);
  EXPECT_FALSE(next.activeSelf());
  t.StepSeconds(0.2);
  EXPECT_TRUE(next.activeSelf());
  EXPECT_LT((level.leftDoor->localRotation() * Vector3::forward - Quaternion::Euler(-90, 0, 90) * Vector3::forward).magnitude(),
            1e-3f);
  level.StretcherOut({}, true);  // no next button: just the move
  t.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(level.stretcher->localPosition().z, -3);

  // The flag is the state the button is given: the doors turned it on with true, and here false
  // turns it off, without a wait.
  level.PlacedPatientOnStrecher(Ref<GameObject>(next), false);
  EXPECT_FALSE(next.activeSelf());  // at once
  // Destruction takes effect only as steps run; after them the reference to the casualty reads as
  // empty, and the ambulance's own patient has taken its place.
  t.Step(2);
  EXPECT_FALSE(level.patient);
  EXPECT_TRUE(level.ambulanceManager->patients[0]->activeSelf());
  EXPECT_FALSE(level.ambulanceManager->patients[1]->activeSelf());
}

TEST_F(LevelInteractionTest, TheLastOfFivePointsCompletesTheLevelAndStaysShown) {
  // The returned level is not needed, but the manager made with it is: its panel shows the
  // completion.
  Make();
  LogCapture log;
  auto& points = GameObject::Create("Points").AddComponent<PointsCollectMisssion>();
  for (int i = 0; i < 5; ++i) {
    GameObject& p = GameObject::Create("P" + std::to_string(i));
    p.SetActive(i == 0);
    points.pointsList.emplace_back(p);
  }
  // Four calls lead from index 0 to 4, each hiding the point it leaves. The fifth finds no further
  // point, so it completes the level instead, with the index still 4 and the last point still
  // shown.
  for (int i = 0; i < 4; ++i) points.ManagePoint();
  EXPECT_EQ(points.pointsIndex, 4);
  EXPECT_FALSE(points.pointsList[3]->activeSelf());
  EXPECT_FALSE(levels->levelCompletePanelRect->gameObject().activeSelf());
  points.ManagePoint();
  EXPECT_EQ(points.pointsIndex, 4);
  EXPECT_TRUE(points.pointsList[4]->activeSelf());
  EXPECT_TRUE(levels->levelCompletePanelRect->gameObject().activeSelf());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "All The Points Are Collected."));
}

}  // namespace
