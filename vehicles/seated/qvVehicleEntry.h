#pragma once
// The seat model of a seated vehicle: its entries (doors or openings), the seats behind each,
// and the phases a seat and its rider go through. Plain records held by qvVehicleAssistant.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "shell/toolkit/qvCatmullRom.h"
#include "shell/toolkit/qvMatchTarget.h"

namespace com::tarvel::games {

class qvVehicleRider;
class qvVWLauncher;
class qvVWRocketLauncher;

enum class VehicleSeatState { None = 0, Reserved, Enter, Occupied, Exit };
// The rider's phase; the animator integer "VehicleRiderState" stores it.
enum class VehicleRidingState { None = 0, Enter, Riding, RidingReverse, GearUp, GearDown, Collision, Exit };
enum class VehicleRidingMode { None = 0, Riding, Driving };
enum class qvRiderBehaviourOnVehicleDestroy { None = 0, DestroyAndRagdollExit, DestroyAndInstantExit, DontDestroy };
enum class DoorOperation { None = 0, Hinge, Sliding };
enum class DoorOperationState { Closed = 0, Opened };
// Each value's name is the animator state the rider plays to get in or out.
enum class EnterAnimation {
  None = 0, Low_Enter_L, Low_Enter_NoDoor_L, Low_Enter_R, Low_Enter_NoDoor_R, Step_Enter_L, Step_Enter_NoDoor_L,
  Step_Enter_R, Step_Enter_NoDoor_R, Bus_Enter, Bend_Enter, Bend_Run_Enter, Stand_Enter
};
enum class ExitAnimation {
  None = 0, Low_Exit_L, Low_Exit_NoDoor_L, Low_Exit_R, Low_Exit_NoDoor_R, Step_Exit_L, Step_Exit_NoDoor_L,
  Step_Exit_R, Step_Exit_NoDoor_R, Bus_Exit, Bend_Exit, Bend_Run_Exit, Stand_Exit
};
std::string_view ToString(EnterAnimation a);
std::string_view ToString(ExitAnimation a);

struct VehicleEntrySeat {
  std::string seatName = "Default";
  VehicleSeatState seatState = VehicleSeatState::None;
  engine::Ref<engine::Transform> seat;  // the rider is parented here while seated
  engine::Ref<qvVehicleRider> rider;
  engine::Ref<engine::Transform> ikLeftHand, ikRightHand, ikLeftFoot, ikRightFoot;
  engine::Ref<engine::Transform> cameraPivot;  // the vehicle camera's inside pivot
  engine::Vector3 inventoryCameraLocalPosition, inventoryCameraLocalEuler;
  EnterAnimation enterAnimation = EnterAnimation::None;
  qvMatchTargetTime enterMatchTime{0, 0.9f};
  ExitAnimation exitAnimation = ExitAnimation::None;
  qvMatchTargetTime exitMatchTime{0, 0.9f};
  bool isPlayingAnimation = false;
  qvCatmullRom spline;   // vehicle-local path of a group entry, followed instead of root matching
  float duration = 1;    // seconds along the path
  engine::AnimationCurve enterRotationCurve, exitRotationCurve;  // yaw offset (degrees) over 0..1
  engine::Ref<qvVWLauncher> gunLauncher;
  engine::Ref<qvVWRocketLauncher> rocketLauncher;

  VehicleEntrySeat() = default;
  explicit VehicleEntrySeat(std::string name) : seatName(std::move(name)) {}
};

struct qvVehicleEntry {
  std::string entryName = "No Name";
  bool canDrive = false;  // the driver's entry
  qvMatchTarget enterMatchTarget;  // optional approach played before the seat's enter animation
  qvMatchTarget exitMatchTarget;   // optional, played instead of the seat's exit animation
  engine::Ref<engine::GameObject> doorModel;
  DoorOperation doorOperationType = DoorOperation::Hinge;
  engine::Vector3 doorAxis;  // hinge axis (local), or sliding direction and extent
  DoorOperationState doorOperationState = DoorOperationState::Closed;
  engine::Vector3 originDoorLocalPosition;
  engine::Quaternion originDoorRotation = engine::Quaternion::identity;
  float doorTimer = 0;
  // Hinge degrees or sliding distance over seconds; the last key's time is the duration.
  engine::AnimationCurve doorOpenCurve, doorCloseCurve;
  engine::RoutineHandle DoorAnimationCoroutine;
  engine::Ref<engine::Transform> exitCheckPoint;  // where a leaving rider should end up
  std::vector<VehicleEntrySeat> seatList;
};

}  // namespace com::tarvel::games
