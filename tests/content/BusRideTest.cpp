// The shipped bus ride: the hero walks from his start to the bus, boards it through its sliding
// door, sits on a seat the spline took him to, and gets out again with nothing left on him.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_CharacterController.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonController.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"
#include "vehicles/seated/VehicleEntryExtension.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/seated/qvVehicleRider.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

// Picks the bus by its object name among all the seated vehicles, so renaming it in the scene
// breaks this test. No match gives an empty Ref, which the test checks for.
Ref<qvCarAssistant> FindBus() {
  for (auto& a : FindObjectsOfType<qvCarAssistant>(false))
    if (a->gameObject().name() == "Seated Bus") return a;
  return {};
}

TEST(BusRide, TheShippedRunBoardsTheBusThroughItsSlidingDoorSitsAndGetsOutCleanly) {
  // Read into memory before the engine starts, so a missing script fails straight away, by name.
  std::ifstream in(Application::contentPath() + "/input/bus_ride.txt");
  ASSERT_TRUE(in) << "content/input/bus_ride.txt";
  std::stringstream text;
  text << in.rdbuf();
  // Declared before the engine, so it is already listening while the scene loads and outlives the
  // engine at the end.
  LogCapture log;
  engine::testing::TestEngine t;
  kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(1);
  auto hero = RQ_CharacterController::instance;
  ASSERT_TRUE(hero);
  auto rider = hero->GetComponent<qvVehicleRider>();
  auto body = hero->GetComponent<qvThirdPersonController>();
  auto input = hero->GetComponent<qvShooterMeleeInput>();
  Ref<qvCarAssistant> bus = FindBus();
  ASSERT_TRUE(rider && body && input && bus);
  // This and the seat count below guard the fixed indexes: the test uses entry 0 and seat 0
  // throughout.
  ASSERT_EQ(bus->entryList.size(), 1u);
  qvVehicleEntry& door = bus->entryList[0];
  ASSERT_EQ(door.seatList.size(), 3u);
  ASSERT_EQ(door.doorOperationType, DoorOperation::Sliding);
  const Vector3 busStart = bus->transform().position();

  // Started only after the references and the bus's position are taken, so the whole ride is
  // watched.
  InputModule::Get().Play(InputScript::Parse(text.str(), "bus_ride.txt"));
  std::vector<VehicleRidingState> states;
  VehicleRidingState last = rider->VehicleRiderState();
  float widestSlide = 0;
  bool seatedRight = false;
  // Always runs all 1000 steps, even once he is out, so that the door has time to close behind
  // him.
  for (int i = 0; i < 20 * 50; ++i) {
    t.Step(1);
    // The door opens along its own negative z, so z = -1.25 counts as 1.25. The maximum is kept
    // because the door shuts again, and it is taken before the continue below so that no frame is
    // missed.
    widestSlide = std::max(widestSlide, -door.doorModel->transform().localPosition().z);
    if (rider->VehicleRiderState() == last) continue;
    states.push_back(last = rider->VehicleRiderState());
    if (last == VehicleRidingState::Riding) {
      // On the first seat, where its spline ends, as a passenger.
      const VehicleEntrySeat& seat = door.seatList[0];
      // Tested in the very frame he becomes Riding, as getting out undoes all of it. The end of
      // the spline is in the bus's space, so it is turned into a world position before it is
      // compared with his, to within 5 cm.
      seatedRight = seat.rider.get() == rider.get() && seat.seatState == VehicleSeatState::Occupied &&
                    rider->VehicleRidingModeState() == VehicleRidingMode::Riding &&
                    hero->transform().parentRaw() == seat.seat.get() &&
                    (bus->transform().TransformPoint(seat.spline.GetPoint(1)) - hero->transform().position()).magnitude() <
                        0.05f &&
                    body->rigidbody->isKinematic() && !body->rigidbody->useGravity();
    }
  }
  const std::vector<VehicleRidingState> want{VehicleRidingState::Enter, VehicleRidingState::Riding,
                                             VehicleRidingState::Exit, VehicleRidingState::None};
  EXPECT_EQ(states, want);
  EXPECT_TRUE(seatedRight);
  EXPECT_NEAR(widestSlide, 1.25f, 0.05f);  // the door slid fully open
  EXPECT_EQ(door.doorOperationState, DoorOperationState::Closed);
  // The state alone could say Closed with the panel still part way, so its position is checked as
  // well.
  EXPECT_EQ(door.doorModel->transform().localPosition(), Vector3::zero);

  // Out on the kerb by the door, with nothing of the ride left on him.
  const Vector3 out = door.exitCheckPoint->position();
  // Height is left out, so only the distance along the ground to the exit point counts.
  EXPECT_LT(Vector3(hero->transform().position().x - out.x, 0, hero->transform().position().z - out.z).magnitude(), 0.6f);
  // Left under the seat, he would be carried along whenever the bus moved.
  EXPECT_EQ(hero->transform().parentRaw(), nullptr);
  EXPECT_FALSE(body->rigidbody->isKinematic());
  EXPECT_TRUE(body->rigidbody->useGravity());
  EXPECT_TRUE(body->capsuleCollider->enabled());
  EXPECT_FALSE(body->lockMovement || body->lockRotation || body->lockSetMoveSpeed);
  EXPECT_FALSE(input->lockInput || input->lockMoveInput);
  EXPECT_FALSE(rider->isOnAction);
  // The bus's own side of the ride: every seat is free again and it no longer holds a rider.
  EXPECT_TRUE(VehicleEntryExtension::IsAllSeatsEmpty(bus->entryList));
  EXPECT_FALSE(bus->playerRider);
  // The bus stood still in its bay the whole time.
  EXPECT_LT((bus->transform().position() - busStart).magnitude(), 0.2f);
  int found = 0;
  // The text has to match exactly, leading space included, and each match adds 1. A total of one
  // means the entry was found a single time and not again on later frames.
  for (auto& e : log.entries()) found += e.text == " Entry Found";
  EXPECT_EQ(found, 1);
}

}  // namespace
