// The boat floor under the harbour holds the boat's wheels and nothing else.
#include <gtest/gtest.h>

#include "content/TagsAndLayers.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "support/TestEngine.h"

using namespace engine;
using content::Layers;

TEST(BoatFloor, OnlyTheBoatsWheelsFindItCarWheelsAndBodiesFallThrough) {
  engine::testing::TestEngine t;
  Layers::Apply();
  auto& floor = GameObject::Create("Boat Floor");
  floor.SetLayer(Layers::BoatFloor);
  floor.transform().SetPosition({0, -0.85f, 0});
  floor.AddComponent<BoxCollider>().SetSize({100, 0.5f, 100});

  struct Case {
    int wheelLayer;
    bool grounded;
  };
  float x = -20;
  std::vector<std::pair<Ref<WheelCollider>, bool>> wheels;
  for (Case c : {Case{Layers::BoatWheels, true}, Case{Layers::Vehicle, false}, Case{Layers::Default, false}}) {
    auto& hull = GameObject::Create("Hull");
    hull.SetLayer(Layers::Vehicle);
    hull.transform().SetPosition({x += 10, 0.2f, 0});
    hull.AddComponent<BoxCollider>().SetSize({2, 0.4f, 4});
    hull.AddComponent<Rigidbody>().SetMass(900);
    auto& w = GameObject::Create("Wheel");
    w.SetLayer(c.wheelLayer);
    w.transform().SetParent(&hull.transform(), false);
    w.transform().SetLocalPosition({0, -0.2f, 0});
    auto& wc = w.AddComponent<WheelCollider>();
    wc.SetRadius(0.3f);
    wc.SetSuspensionDistance(0.25f);
    wheels.emplace_back(wc, c.grounded);
  }
  // A swimmer-sized body and a jet ski on their own layers go through.
  auto& swimmer = GameObject::Create("Swimmer");
  swimmer.SetLayer(Layers::Player);
  swimmer.transform().SetPosition({30, 0, 0});
  swimmer.AddComponent<BoxCollider>().SetSize({0.5f, 1.8f, 0.5f});
  auto& body = swimmer.AddComponent<Rigidbody>();
  t.StepSeconds(1.5);
  for (auto& [wc, grounded] : wheels) {
    EXPECT_EQ(wc->isGrounded(), grounded) << wc->gameObject().layer();
    const float y = wc->transform().parent()->position().y;
    if (grounded) EXPECT_GT(y, -0.5f);  // rides on the floor, its hull at the surface
    else EXPECT_LT(y, -2);               // a car off the quay goes on down into the water
  }
  EXPECT_LT(body.transform().position().y, -2);
}
