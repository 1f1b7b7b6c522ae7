#pragma once
// The ways onto a vehicle a rider can take. Only data: the motorcycle rider searches the list,
// claims a point, drives its state and evaluates its curves.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "shell/toolkit/qvBehaviour.h"

namespace com::tarvel::games {

// Riders play the right-hand animations for every side but Left.
enum class EntrySide { Left = 0, Right = 1, Up = 2 };
enum class EntryState { None = 0, GetOn = 1, Occupied = 2, GetOff = 3 };

struct EntryPoint {
  EntryState entryState = EntryState::None;
  engine::Ref<engine::Transform> point;  // standing spot to get on; spot and heading to get off
  EntrySide side = EntrySide::Left;
  engine::Ref<engine::Transform> seat;   // the rider is parented here while riding
  bool hasTaken = false;                 // a rider occupies it; the search skips it
  bool useAnimation = true;              // false places the rider directly
  // Blend of the animated root toward the seat (get on) or the exit spot (get off) over
  // normalised animation time; at 1 the root snaps to the target.
  engine::AnimationCurve matchGetInXZCurve{{0, 0}, {0.3f, 0}, {0.7f, 1}, {1, 1}};
  engine::AnimationCurve matchGetInYCurve{{0, 0}, {0.3f, 0}, {0.8f, 1}, {1, 1}};
  engine::AnimationCurve matchGetOutXZCurve{{0, 0}, {0.5f, 0}, {0.85f, 1}, {1, 1}};
  engine::AnimationCurve matchGetOutYCurve{{0, 0}, {0.85f, 1}, {1, 1}};
  float endExitTimeAnimation = 0.9f;  // a get-on or get-off counts as finished from here
  float startTime = 0;
  bool isNearGetOn = false;           // claimed from within the near distance
  std::string cameraState;            // camera state while seated; empty keeps the camera
};

class qvVehicleGetOnOff : public qvBehaviour {
  ENGINE_COMPONENT(qvVehicleGetOnOff, qvBehaviour)
 public:
  std::vector<EntryPoint> entryPoints;

  virtual void GetOn() {}
  virtual void GetOff() {}

  static void Reflect(engine::TypeBuilder<qvVehicleGetOnOff>& t) {
    t.Op("GetOn", &qvVehicleGetOnOff::GetOn).Op("GetOff", &qvVehicleGetOnOff::GetOff);
  }
};

}  // namespace com::tarvel::games
