// The gameplay UI handler and the levels manager in the real town: the prepared vehicles are
// offered by the hero's detection trigger alone, and each rig is taken and left.
#include "content/TagsAndLayers.h"
#include "engine/physics/Rigidbody.h"
#include "hero/FollowTargetCamera.h"
#include "hero/PlayerDetection.h"
#include "kits/carphysics/Controller.h"
#include "shell/LevelsManager.h"
#include "shell/UiHandler.h"
#include "tests/content/HeroInTownFixture.h"
#include "vehicles/game/BikeIndicationViaIndex.h"

namespace herotown_test {
namespace {

using content::Layers;

// Checks the handler that calls up prepared cars, bikes and a helicopter and swaps the hero for
// the chosen rig. A car or bike is first called, then detected near the hero, which shows its
// enter button, and only then entered and left; the helicopter is taken by the call alone. The
// accessor dereferences the static instance, so a scene must be loaded before it is used.
class UiHandlerInTown : public HeroInTown {
 protected:
  UiHandler& ui() { return *UiHandler::instance; }
  bool shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
};

TEST_F(UiHandlerInTown, BothScenesWireTheHandlerItsDetectionTriggerAndTheLevelsManager) {
  for (int scene : {2, 3}) {
    SCOPED_TRACE(scene);
    Load(scene);
    ASSERT_TRUE(UiHandler::instance);
    ASSERT_TRUE(LevelsManager::Instance);
    ASSERT_TRUE(PlayerDetection::instance);
    GameObject& detection = PlayerDetection::instance->gameObject();
    EXPECT_EQ(detection.layer(), Layers::PlayerDetection);
    EXPECT_EQ(detection.GetComponent<Rigidbody>()->gameObject().name(), detection.name());  // its own body
    EXPECT_EQ(ui().cars.size(), 2u);
    EXPECT_EQ(ui().bikes.size(), 2u);
    EXPECT_EQ(ui().helis.size(), 1u);
    for (const auto& car : ui().cars) {
      auto trigger = car->transform().Find("Enter Trigger");
      ASSERT_TRUE(trigger);
      EXPECT_TRUE(trigger->gameObject().CompareTag("DummyCar"));
      EXPECT_EQ(trigger->gameObject().layer(), Layers::PreparedVehicle);
      // Only the trigger carries the prepared-car tag. The car must not pass for ordinary traffic,
      // which would bring a second enter button.
      EXPECT_FALSE(car->CompareTag("Vehicle"));
    }
    EXPECT_FALSE(shown(ui().missionPopup));  // no missions to offer yet
  }
}

TEST_F(UiHandlerInTown, ACalledUpCarIsEnteredAndLeftAtItsExit) {
  Load(2);
  ui().GetCar(0);
  // The hero is not moved here, so the called car has to end up within reach of his detection
  // trigger by itself.
  t->StepSeconds(3);
  ASSERT_TRUE(shown(ui().carInBtn));
  // One offer only: the hero UI manager's enter button stays away.
  EXPECT_FALSE(shown(RQ_HeroUIManager::instance->TraficCarEnterButton));
  auto car = ui().cars[0]->GetComponent<kit::car::Controller>();
  EXPECT_EQ(PlayerDetection::instance->detectedCar.get(), car.get());
  ui().CarIn();
  EXPECT_FALSE(shown(ui().heroObject));
  EXPECT_TRUE(shown(ui().carObject));
  EXPECT_TRUE(shown(ui().carCamera));
  EXPECT_TRUE(car->canControl());
  t->StepSeconds(1);
  ui().CarOut();
  EXPECT_TRUE(shown(ui().heroObject));
  EXPECT_FALSE(shown(ui().carObject));
  // Leaving disables the controller, so a parked car no longer reacts to driving input.
  EXPECT_FALSE(car->isActiveAndEnabled());
  t->Step();
  EXPECT_TRUE(t->log().Count(LogLevel::Error) == 0);
}

TEST_F(UiHandlerInTown, APlaceholderBikeGivesWayToItsRideAndTheHelicopterIsFollowed) {
  Load(2);
  ui().GetBike(0);
  GameObject& placeholder = *ui().bikes[0];
  // The bike, unlike the car, is approached by placing the hero 1.5 units to its side.
  hero->transform().SetPosition(placeholder.transform().position() + Vector3(1.5f, 0, 0));
  t->StepSeconds(0.5);
  ASSERT_TRUE(shown(ui().bikeInBtn));
  ui().BikeIn();
  // The placeholder only points to the bike that is really ridden. Entering hides the one and
  // shows the other, so both are checked.
  Ref<GameObject> ride = placeholder.GetComponent<BikeIndicationViaIndex>()->realBikeObject;
  EXPECT_TRUE(shown(ride));
  EXPECT_FALSE(placeholder.activeSelf());
  EXPECT_TRUE(shown(ui().bikeObject));
  ui().BikeOut();
  EXPECT_FALSE(shown(ride));
  EXPECT_TRUE(shown(ui().heroObject));

  ui().GetHeli(0);
  EXPECT_TRUE(shown(ui().helis[0]));
  EXPECT_TRUE(shown(ui().heliObject));
  // The camera must follow the very helicopter that was called, hence the comparison of pointers.
  EXPECT_EQ(ui().heliCamera->Target.get(), &ui().helis[0]->transform());
  ui().ExitHeli();
  EXPECT_FALSE(shown(ui().helis[0]));
  EXPECT_TRUE(shown(ui().heroObject));
}

}  // namespace
}  // namespace herotown_test
