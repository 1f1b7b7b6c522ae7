// The bus on a flat street: every seat behind its sliding door is reached along its own spline
// and left again onto the kerb by the door, and the door waits open while anyone boards.
#include <gtest/gtest.h>

#include <memory>

#include "content/TagsAndLayers.h"
#include "content/prefabs/hero/Hero.h"
#include "content/prefabs/vehicles/SeatedBus.h"
#include "content/prefabs/vehicles/SeatedCar.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonCamera.h"
#include "hero/qvThirdPersonController.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"
#include "vehicles/seated/VehicleEntryExtension.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/seated/qvVehicleRiderShooter.h"

using namespace engine;
using namespace com::tarvel::games;
using content::Layers;

namespace {

class Bus : public ::testing::TestWithParam<int> {
 public:
  void SetUp() override {
    t = std::make_unique<engine::testing::TestEngine>();
    Layers::Apply();
    kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
    GameObject& ground = GameObject::Create("Street");
    ground.AddComponent<BoxCollider>().SetSize({400, 1, 400});
    ground.transform().SetPosition({0, -0.5f, 0});
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    auto& rig = cam.AddComponent<qvThirdPersonCamera>();
    rig.states = {kit::chr::CameraState("default"), kit::chr::CameraState("CarRider_Boarding")};
    content::BuildVehicleCamera();
    bus = content::BuildSeatedBus("Bus", {0, 0, 0}, Quaternion::identity, Color::white)
              .GetComponent<qvCarAssistant>()
              .get();
    fx = content::BuildHeroEffects();
    // On the kerb side facing the door, just clear of its trigger, which would pick the first seat.
    content::Hero h = content::BuildHero(false, {3.0f, 0, 3.2f}, Quaternion::Euler(0, -90, 0), fx);
    hero = h.root;
    body = h.body;
    input = h.input;
    input->tpCamera = Ref<kit::chr::ThirdPersonCamera>(rig);
    rig.SetMainTarget(Ref<Transform>(hero->transform()));
    rider = hero->GetComponent<qvVehicleRiderShooter>().get();
    t->Step(30);
  }
  VehicleRidingState state() const { return rider->VehicleRiderState(); }

  std::unique_ptr<engine::testing::TestEngine> t;
  content::HeroEffects fx;
  GameObject* hero = nullptr;
  qvThirdPersonController* body = nullptr;
  qvShooterMeleeInput* input = nullptr;
  qvVehicleRiderShooter* rider = nullptr;
  qvCarAssistant* bus = nullptr;
};

TEST_P(Bus, EachSeatIsReachedAlongItsSplineAndLeftOntoTheKerb) {
  const int index = GetParam();
  qvVehicleEntry& door = bus->entryList[0];
  const VehicleEntrySeat& seat = door.seatList[static_cast<std::size_t>(index)];
  // The seats in front are taken, so this one is the first free one.
  for (int i = 0; i < index; ++i) door.seatList[static_cast<std::size_t>(i)].seatState = VehicleSeatState::Occupied;
  rider->vehicleAssistant = Ref<qvVehicleAssistant>(*bus);
  rider->vehicleEntry = &door;
  rider->seatIndex = index;
  rider->EnterVehicle();
  ASSERT_EQ(state(), VehicleRidingState::Enter);
  t->Step(50);  // the door is open after 0.7 s, he is seated after 2.2 s
  EXPECT_EQ(door.doorOperationState, DoorOperationState::Opened);  // held open while he boards
  ASSERT_TRUE(t->RunUntil([&] { return state() == VehicleRidingState::Riding; }, 400));
  EXPECT_EQ(rider->VehicleRidingModeState(), VehicleRidingMode::Riding);
  EXPECT_EQ(seat.rider.get(), static_cast<qvVehicleRider*>(rider));
  EXPECT_LT((hero->transform().position() - seat.seat->position()).magnitude(), 0.01f);
  EXPECT_TRUE(t->RunUntil([&] { return door.doorOperationState == DoorOperationState::Closed; }, 100));

  t->Step(10);
  rider->ExitVehicle();
  ASSERT_EQ(state(), VehicleRidingState::Exit);
  ASSERT_TRUE(t->RunUntil([&] { return state() == VehicleRidingState::None; }, 400));
  const Vector3 out = door.exitCheckPoint->position(), at = hero->transform().position();
  EXPECT_LT(Vector3(at.x - out.x, 0, at.z - out.z).magnitude(), 0.3f);
  EXPECT_EQ(hero->transform().parentRaw(), nullptr);
  EXPECT_FALSE(body->rigidbody->isKinematic());
  EXPECT_TRUE(body->rigidbody->useGravity());
  EXPECT_TRUE(body->capsuleCollider->enabled());
  EXPECT_FALSE(input->lockInput || input->lockMoveInput);
  EXPECT_EQ(door.seatList[static_cast<std::size_t>(index)].seatState, VehicleSeatState::None);
  EXPECT_FALSE(bus->playerRider);
}

INSTANTIATE_TEST_SUITE_P(Seats, Bus, ::testing::Values(0, 1, 2));

}  // namespace
