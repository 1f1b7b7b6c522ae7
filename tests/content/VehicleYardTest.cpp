// The vehicle yard played as a developer plays it: the shipped script clicks the switcher's
// buttons, drives a car and a bike and drags the look-out view.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLookups.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "kits/bike/BikeControl.h"
#include "kits/carphysics/Controller.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"
#include "vehicles/game/BikeSwitch.h"
#include "vehicles/game/CameraAutoSwitcher.h"
#include "vehicles/game/CarSwitch.h"
#include "vehicles/game/InputBasedCameraController.h"

using namespace engine;

namespace {
std::string ShippedScript(const char* name) {
  std::ifstream in(Application::contentPath() + "/input/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(VehicleYard, TheSwitcherCyclesThreeCarsAndTwoBikesWithTheirCamerasAndTheDragPanelTurnsTheView) {
  engine::testing::TestEngine t;
  content::RegisterGame(t.engine());
  kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
  t.engine().LoadSceneNow(5);
  t.Step();
  auto look = FindObjectOfType<InputBasedCameraController>();
  ASSERT_TRUE(look);
  const float yaw0 = look->transform().localEulerAngles().y;
  InputModule::Get().Play(InputScript::Parse(ShippedScript("vehicle_yard.txt"), "vehicle_yard.txt"));
  t.StepSeconds(20);
  std::vector<std::string> order;
  for (const auto& e : t.log().entries())
    if (e.text.rfind("Vehicle yard: active ", 0) == 0) order.push_back(e.text.substr(21));
  const std::vector<std::string> expected{"none",        "car Yard Car 2",  "car Yard Car 3",  "car Yard Car 2",
                                          "car Yard Car 1", "bike Yard Bike 1", "bike Yard Bike 2", "bike Yard Bike 1",
                                          "none",        "car Yard Car 2"};
  EXPECT_EQ(order, expected);
  // The keys drove the car they were given to, and only that one.
  auto cars = FindObjectOfType<CarSwitch>();
  auto bikes = FindObjectOfType<BikeSwitch>();
  ASSERT_TRUE(cars && bikes);
  EXPECT_GT(cars->Cars[1]->transform().position().z, 10);
  EXPECT_NEAR(cars->Cars[0]->transform().position().z, 0, 0.5);
  EXPECT_NEAR(cars->Cars[2]->transform().position().z, 0, 0.5);
  EXPECT_GT(bikes->Bikes[0]->transform().position().z, 5);
  EXPECT_NEAR(bikes->Bikes[1]->transform().position().z, -8, 0.5);
  EXPECT_GT(std::abs(look->transform().localEulerAngles().y - yaw0), 1.0f);
  // The opening tour went through its three cameras and stays on the gate.
  auto tour = FindObjectOfType<CameraAutoSwitcher>();
  ASSERT_TRUE(tour && tour->brain);
  EXPECT_EQ(tour->brain->Live()->name(), "Tour Gate");
  // The AI car lapped on in the chase view.
  EXPECT_GT((GameObject::Find("AI Car")->transform().position() - Vector3(-35, 0, 70)).magnitude(), 30);
}
