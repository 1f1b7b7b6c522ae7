// The rides in the real boy's scene, played through the player's controls: the fairground's
// rides walked into and entered with their buttons and reached from the rides menu, the dolphin
// and the crocodile taken at their markers' offers, ridden and left.
#include <gtest/gtest.h>

#include <string>

#include "content/town/TownPlaces.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/vin/VirtualInput.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/traffic/Traffic.h"
#include "minigames/rides/AIDolphinController.h"
#include "minigames/rides/BuffaloController.h"
#include "minigames/rides/CrocodileController.h"
#include "minigames/rides/DolphinController.h"
#include "minigames/rides/JhulaRide.h"
#include "minigames/rides/JhulaRideManager.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "tests/content/HeroInTownFixture.h"

using namespace engine;

namespace {

using herotown_test::HeroInTown;

// Loads the town for each test and plays it as a player would: the hero's body is set down at a
// trigger, a few frames pass so the trigger can notice him, then virtual buttons and axes are fed
// and the outcome is read from the skins handler and the rides. Each step needs the frames before
// it, so shortening a wait can make a later check read a state that has not happened yet.
class RidesInTown : public HeroInTown {
 protected:
  void SetUp() override {
    // The tests look for FB_ lines in the log, so an analytics handler is put in place here with
    // its initialized flag already set by hand.
    Load(2, 1, [] {
      auto& analytics = GameObject::Create("HLT_AnalyticsHandler").AddComponent<HLT_AnalyticsHandler>();
      analytics.analyticsInitialized = true;
    });
    t->Step(5);
    s = RQ_HeroPlayerSkinsHandler::Instance;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use s without
    // checking it again.
    ASSERT_TRUE(s);
  }
  // The axes are set through free functions and not through the fixture, so a test that stops at a
  // failed ASSERT with Vertical still at 1 could otherwise leave it held for the next one.
  void TearDown() override {
    kit::vin::SetAxisZero("Horizontal");
    kit::vin::SetAxisZero("Vertical");
  }
  // A tap of an on-screen button's virtual button (its key or pad button does the same).
  void Press(const char* button) {
    // Down and up are kept a frame apart so that code polling the button once a frame sees the
    // press; the two frames after the release let its effects land before the caller checks them.
    kit::vin::SetButtonDown(button);
    t->Step(1);
    kit::vin::SetButtonUp(button);
    t->Step(2);
  }
  GameObject& Body() const { return *s->SelectedPlayer; }
  // The distance includes height, so the 0.6 limits below also fail a hero left above or under the
  // exit point.
  float From(const Ref<Transform>& at) const { return (Body().transform().position() - at->position()).magnitude(); }

  Ref<RQ_HeroPlayerSkinsHandler> s;
};

// A traffic car held where it stands (at a light), and the hero at its side facing its door.
Ref<GameObject> StandBeside(engine::testing::TestEngine& t, const Vector3& street, RQ_HeroPlayerSkinsHandler& s,
                            GameObject& body) {
  // Gives back an empty Ref when there is no traffic, or when no vehicle is active after the four
  // seconds, so the caller has to test the result before using it.
  auto traffic = s.TrafficComponenet;
  if (!traffic) return {};
  // Back in the streets, where the traffic drives round him.
  body.transform().SetPosition(street);
  t.StepSeconds(4);
  Ref<GameObject> car;
  // Takes the first active vehicle in list order, not the nearest; the hero is then moved to it
  // wherever it is.
  for (const auto& v : traffic->vehicles())
    if (v && v->gameObject().activeInHierarchy()) {
      car = Ref<GameObject>(v->gameObject());
      break;
    }
  if (!car) return {};
  // Stopped before its position is read, otherwise the car would drive away from the spot worked
  // out below.
  traffic->StopDriving(*car);
  const Transform& c = car->transform();
  // With the car at (10, 0, 5) and its right along +x, the hero lands at (12.6, 0.2, 5) looking
  // along -x, straight at the car's side. The height is the car's own plus 0.2, not that of the
  // offset point.
  const Vector3 at = c.position() + c.right() * 2.6f;
  body.transform().SetPositionAndRotation({at.x, c.position().y + 0.2f, at.z}, Quaternion::LookRotation(-c.right()));
  return car;
}

// Searches the manager's list, skipping empty entries, and gives null when no ride has the type.
// The manager must exist, as Instance is used unchecked; the pointer does not own the ride.
JhulaRide* RideOf(JhulaType type) {
  for (const auto& ride : JhulaRideManager::Instance->jhulaRides)
    if (ride && ride->jhulaType == type) return ride.get();
  return nullptr;
}

// The loop number serves both as the JhulaType value and as the index into kRides, so the enum and
// the list of place names must keep the same order.
TEST_F(RidesInTown, EveryFairgroundRideIsOfferedAtItsTriggerEnteredAndLeftAtItsExit) {
  ASSERT_TRUE(JhulaRideManager::Instance);
  ASSERT_EQ(JhulaRideManager::Instance->jhulaRides.size(), 11u);
  LogCapture log;
  for (int i = 0; i < 11; ++i) {
    const auto type = static_cast<JhulaType>(i);
    JhulaRide* ride = RideOf(type);
    ASSERT_TRUE(ride) << i;
    EXPECT_EQ(ride->gameObject().name(), "Trigger");
    EXPECT_EQ(ride->transform().parent()->gameObject().name(), std::string(content::places::kRides[i]));
    const bool tram = type == JhulaType::Tram;
    // Walked into: the stand is the ride's exit point, inside its trigger.
    Ref<Transform> exit = ride->transform().parent()->Find("Exit");
    Body().transform().SetPosition(exit->position() + Vector3(0, 0.1f, 0));
    t->Step(3);
    ASSERT_TRUE(ride->enterButton && ride->enterButton->activeInHierarchy()) << i;
    // The tram is entered and left with the vehicle buttons, the other ten rides with EnterRide
    // and ExitCreature.
    Press(tram ? "EnterVehicle" : "EnterRide");
    ASSERT_TRUE(ride->isPlayerInside) << i;
    EXPECT_TRUE(s->RideJhulaBool);
    // The hero's own body is switched off during a ride; except on the tram, the ride's rideBoy is
    // checked in his place.
    EXPECT_FALSE(Body().activeSelf());
    if (tram) {
      EXPECT_TRUE(s->TramCamera->activeInHierarchy());
    } else {
      EXPECT_TRUE(ride->rideBoy->activeInHierarchy());
      ASSERT_TRUE(Camera::main()) << i;
      EXPECT_EQ(&Camera::main()->gameObject(), ride->rideCamera1.get()) << i;
      Press("SwitchRideCamera");
      EXPECT_EQ(&Camera::main()->gameObject(), ride->rideCamera2.get()) << i;
    }
    // The capture runs over all eleven rides, but each event carries its ride's type name, so the
    // count for one type must still be exactly 1.
    EXPECT_EQ(log.Count("FB_Jhula" + std::string(JhulaTypeName(type))), 1) << i;
    t->Step(20);
    Press(tram ? "ExitVehicle" : "ExitCreature");
    EXPECT_FALSE(ride->isPlayerInside) << i;
    EXPECT_FALSE(s->RideJhulaBool);
    EXPECT_TRUE(Body().activeSelf());
    // The tram sets him down at a point kept by the skins handler, the others at their own
    // exitPosition.
    EXPECT_LT(From(tram ? s->TramExitPosition : ride->exitPosition), 0.6f) << i;
    t->Step(2);
  }
  for (const LogEntry& e : log.entries()) EXPECT_NE(e.level, LogLevel::Exception) << e.text;
}

TEST_F(RidesInTown, TheRidesMenuReachesEveryRideAndLeavesTheCurrentRideFirst) {
  ASSERT_TRUE(s->MobileRidesPannel);
  Ref<Transform> column = s->MobileRidesPannel->transform().Find("Fairground Rides");
  ASSERT_TRUE(column);
  LogCapture log;
  for (int i = 0; i < 11; ++i) {
    const auto type = static_cast<JhulaType>(i);
    JhulaRide* ride = RideOf(type);
    // Opened again on every pass, because picking a ride closes the panel.
    s->MobileRidePannel();
    auto item = column->Find("Ride Item " + std::to_string(i));
    ASSERT_TRUE(item) << i;
    item->GetComponent<Button>()->Press();
    t->Step(2);
    // The tram's item puts him straight on board, so he must get off before the next pass; the
    // other items only bring him to the ride's exit point.
    if (type == JhulaType::Tram) {
      EXPECT_TRUE(ride->isPlayerInside);
      Press("ExitVehicle");
    } else {
      EXPECT_FALSE(s->RideJhulaBool) << i;
      EXPECT_LT(From(ride->exitPosition), 0.6f) << i;
      EXPECT_FALSE(s->MobileRidesPannel->activeSelf()) << i;
    }
  }
  EXPECT_TRUE(log.Contains("FB_Tram_Position"));
  EXPECT_TRUE(log.Contains("FB_ChairCable_Position"));

  // On the sky wheel, the menu sends him to the octopus: off the wheel first.
  JhulaRide* wheel = RideOf(JhulaType::FerrisWheel);
  Body().transform().SetPosition(wheel->exitPosition->position() + Vector3(0, 0.1f, 0));
  t->Step(3);
  Press("EnterRide");
  ASSERT_TRUE(wheel->isPlayerInside);
  s->MobileRidePannel();
  // Items are numbered by JhulaType value, so item 4 has to lead to the octopus, as the last check
  // of this test confirms.
  column->Find("Ride Item 4")->GetComponent<Button>()->Press();
  t->Step(2);
  EXPECT_FALSE(wheel->isPlayerInside);
  EXPECT_FALSE(wheel->rideBoy->activeInHierarchy());
  EXPECT_FALSE(wheel->rideCamera1->activeInHierarchy());
  EXPECT_FALSE(s->RideJhulaBool);
  EXPECT_LT(From(RideOf(JhulaType::Octopus)->exitPosition), 0.6f);
}

TEST_F(RidesInTown, TheDolphinIsTakenAtItsMarkerSwumJumpedAndLeft) {
  Ref<GameObject> marker = GameObject::Find("Dolphin Marker");
  ASSERT_TRUE(marker);
  Body().transform().SetPosition(marker->transform().position() + Vector3(0, 0.5f, 0));
  t->Step(5);
  ASSERT_TRUE(s->CrocodileRewardPannel->activeSelf());
  // The dolphin and the crocodile share the Crocodile fields of the handler, and this number tells
  // them apart: 0 for the dolphin, 1 for the crocodile.
  EXPECT_EQ(s->CrocodileCount, 0);
  Press("AcceptOffer");
  ASSERT_TRUE(s->CrocodileSpawnBool);
  t->Step(3);
  auto dolphin = s->InstantiatedCrocodile->GetComponentInChildren<DolphinController>();
  ASSERT_TRUE(dolphin);
  auto mate = s->InstantiatedCrocodile->GetComponentInChildren<AIDolphinController>();
  ASSERT_TRUE(mate);
  EXPECT_EQ(mate->playerDolphin.get(), &dolphin->transform());
  t->StepSeconds(0.5);
  EXPECT_TRUE(dolphin->isInWater);

  const Vector3 start = dolphin->transform().position();
  const Vector3 mateStart = mate->transform().position();
  kit::vin::SetAxis("Vertical", 1);
  t->StepSeconds(3.2);
  kit::vin::SetAxis("Vertical", 0);
  const Vector3 swum = dolphin->transform().position() - start;
  // More than 30 in 3.2 seconds means an average above 9.3 a second, measured flat so that bobbing
  // does not count.
  EXPECT_GT(Vector3(swum.x, 0, swum.z).magnitude(), 30);
  EXPECT_GT((mate->transform().position() - mateStart).magnitude(), 5);  // swimming after it
  EXPECT_LT((mate->transform().position() - dolphin->transform().position()).magnitude(), 30);

  // The second round shows that landing clears isJumping and lets the button start another jump.
  for (int jump = 0; jump < 2; ++jump) {
    Press("DolphinJump");
    EXPECT_TRUE(dolphin->isJumping) << jump;
    t->StepSeconds(0.5);
    EXPECT_GT(dolphin->transform().position().y, 2) << jump;
    ASSERT_TRUE(t->RunUntil([&] { return !dolphin->isJumping; }, 600)) << jump;
    EXPECT_TRUE(dolphin->isInWater);
  }
  Press("ExitCreature");
  EXPECT_FALSE(s->CrocodileSpawnBool);
  EXPECT_TRUE(Body().activeSelf());
  // The dolphin is only switched off on leaving, so it can still be read here; the bull, by
  // contrast, is gone after its exit.
  EXPECT_FALSE(s->InstantiatedCrocodile->activeSelf());
}

TEST_F(RidesInTown, TheCrocodileSwimsBitesItsTargetAndWalksOnTheBeach) {
  Ref<GameObject> marker = GameObject::Find("Crocodile Marker");
  ASSERT_TRUE(marker);
  Body().transform().SetPosition(marker->transform().position() + Vector3(0, 0.5f, 0));
  t->Step(5);
  ASSERT_TRUE(s->CrocodileRewardPannel->activeSelf());
  EXPECT_EQ(s->CrocodileCount, 1);
  Press("AcceptOffer");
  ASSERT_TRUE(s->CrocodileSpawnBool);
  auto croc = s->InstantiatedCrocodile->GetComponent<CrocodileController>();
  ASSERT_TRUE(croc && croc->target);
  t->StepSeconds(0.5);
  auto animator = croc->GetComponent<Animator>();

  // Out to the float: at swimming speed.
  kit::vin::SetAxis("Vertical", 1);
  // Five frames to get up to speed before the start point is taken, so the second that follows
  // measures steady swimming: about 3, against about 5 when walking on the beach.
  t->Step(5);
  Vector3 from = croc->transform().position();
  t->StepSeconds(1);
  EXPECT_NEAR((croc->transform().position() - from).magnitude(), 3, 0.2f);
  EXPECT_TRUE(animator->GetBool("IsSwimming"));
  ASSERT_TRUE(t->RunUntil([&] { return croc->IsTargetInRange(); }, 400));
  kit::vin::SetAxis("Vertical", 0);
  Press("Fire1");
  // The current state keeps its old name until a blend ends, so a transition under way is accepted
  // as well as Bite itself.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Bite") || animator->IsInTransition(0));

  // On the beach's dry strip, between the palms and the promenade, heading east along it.
  croc->transform().SetPositionAndRotation({-250, 0.6f, -103}, Quaternion::Euler(0, 90, 0));
  t->StepSeconds(0.5);
  EXPECT_FALSE(croc->IsInWater());
  kit::vin::SetAxis("Vertical", 1);
  t->Step(5);
  from = croc->transform().position();
  t->StepSeconds(1);
  const Vector3 walked = croc->transform().position() - from;
  EXPECT_NEAR(Vector3(walked.x, 0, walked.z).magnitude(), 5, 0.3f);
  EXPECT_TRUE(animator->GetBool("IsWalking"));
  kit::vin::SetAxis("Vertical", 0);
  Press("ExitCreature");
  EXPECT_FALSE(s->CrocodileSpawnBool);
  EXPECT_TRUE(Body().activeSelf());
}

TEST_F(RidesInTown, TheBullTakenAtItsMarkerChargesATrafficCarWhoseWreckExplodesASecondLater) {
  // Remembered before he is moved to the bull's marker, as StandBeside later needs a place where
  // traffic drives.
  const Vector3 street = position();
  Ref<GameObject> marker = GameObject::Find("Parked Bull");
  ASSERT_TRUE(marker);
  Body().transform().SetPosition(marker->transform().position() + Vector3(0, 0.2f, 0));
  t->Step(5);
  ASSERT_TRUE(s->BuffaloRewardPannel->activeSelf());
  Press("AcceptOffer");
  t->Step(5);
  ASSERT_TRUE(s->BuffaloSpawnBool);
  auto bull = s->InstantiatedBuffalo ? s->InstantiatedBuffalo->GetComponent<BuffaloController>() : Ref<BuffaloController>();
  ASSERT_TRUE(bull);
  t->StepSeconds(2.5);  // the summon's particle and canvas

  LogCapture log;
  Ref<GameObject> car = StandBeside(*t, street, *s, Body());
  ASSERT_TRUE(car);
  const std::string name = car->name();
  const std::size_t cars = s->TrafficComponenet->vehicles().size();
  // The horns at the door: the charge.
  const bool charged = t->RunUntil([&] { return !bull->heldVehicles.empty(); }, 20);
  ASSERT_TRUE(charged) << (Body().transform().position() - car->transform().position()).magnitude() << " m from the car";
  EXPECT_TRUE(log.Contains("Original car: " + name));
  EXPECT_LT(s->TrafficComponenet->vehicles().size(), cars);  // out of traffic
  Ref<GameObject> dummy = bull->heldVehicles.front();
  const Vector3 thrownFrom = dummy->transform().position();
  t->StepSeconds(0.5);
  ASSERT_TRUE(dummy);
  EXPECT_GT((dummy->transform().position() - thrownFrom).magnitude(), 1);  // flying
  // Together with the half second above this makes 1.2 seconds since the charge, just past the one
  // second after which the wreck explodes.
  t->StepSeconds(0.7);
  // The local Ref turns false once its object is destroyed, without being assigned again.
  EXPECT_FALSE(dummy);  // exploded and gone
  EXPECT_TRUE(bull->heldVehicles.empty());

  EXPECT_TRUE(s->BuffaloCanvas->activeSelf());
  Press("ExitCreature");
  EXPECT_FALSE(s->BuffaloSpawnBool);
  EXPECT_TRUE(Body().activeSelf());
  EXPECT_FALSE(s->InstantiatedBuffalo);
}

}  // namespace
