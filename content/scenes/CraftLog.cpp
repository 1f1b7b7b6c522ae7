/*
 * Follows four craft and logs their changes of state once, rather than on each frame. Update
 * compares the live values with those last logged and keeps running extremes of height and speed,
 * which OnDestroy writes out at the end. A craft whose reference is unset is skipped.
 */
#include "content/scenes/CraftLog.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Text.h"
#include "vehicles/boats/JetSkiController.h"
#include "vehicles/game/AirplaneController.h"
#include "vehicles/game/HelicopterController.h"
#include "vehicles/game/TramNavMeshMovement.h"

namespace content {

using namespace engine;

void CraftLog::Update() {
  if (tram) {
    // The index is checked against the list's size and the slot for null before the stop's name is
    // read.
    if (tram->currentIndex != tramStop_ && tram->currentIndex < static_cast<int>(tram->waypoints.size()) &&
        tram->waypoints[tram->currentIndex]) {
      tramStop_ = tram->currentIndex;
      const Vector3 p = tram->transform().position();
      Log::Info(Format("Tram: heading to {0} from ({1:F1}, {2:F1}, {3:F1})", tram->waypoints[tramStop_]->gameObject().name(),
                       p.x, p.y, p.z));
    }
    if (tram->isMoving != tramMoving_) {
      tramMoving_ = tram->isMoving;
      Log::Info(tramMoving_ ? "Tram: moving on" : "Tram: halted for the hero");
    }
  }
  if (airplane && airplane->enabled()) {
    const Vector3 p = airplane->transform().position();
    const int ground = airplane->isOnGround ? 1 : 0;
    // The stored value starts at -1, which matches neither 0 nor 1, so the first frame logs the
    // starting state. The gear below works alike.
    if (ground != planeGround_) {
      planeGround_ = ground;
      const float v = airplane->AirplaneModel ? airplane->AirplaneModel->velocity().magnitude() : 0;
      Log::Info(Format(ground ? "Airplane: on the ground at ({0:F1}, {1:F1}, {2:F1}), speed {3:F1}"
                              : "Airplane: airborne at ({0:F1}, {1:F1}, {2:F1}), speed {3:F1}",
                       p.x, p.y, p.z, v));
    }
    // The gear's state is worked out from ground contact and height, not read from the airplane.
    const int gear = airplane->isOnGround || p.y < airplane->GearToggleAltitude ? 1 : 0;
    if (gear != planeGear_) {
      planeGear_ = gear;
      Log::Info(Format(gear ? "Airplane: gear down at altitude {0:F1}" : "Airplane: gear up at altitude {0:F1}", p.y));
    }
    planeTop_ = Mathf::Max(planeTop_, p.y);
  }
  if (jetSki && jetSki->enabled() && jetSki->rb) {
    skiTop_ = Mathf::Max(skiTop_, jetSki->rb->velocity().magnitude());
    skiLow_ = Mathf::Min(skiLow_, jetSki->transform().position().y);
  }
  // The flag latches, so a later landing and second take-off add no line.
  if (helicopter && helicopter->enabled() && !heliUp_ && helicopter->transform().position().y > 3) {
    heliUp_ = true;
    Log::Info(Format("Helicopter: lifted off with engine force {0:F1}", helicopter->EngineForce()));
  }
}

// Tests the references again, as a craft may be gone or disabled by now.
void CraftLog::OnDestroy() {
  if (airplane && airplane->enabled()) Log::Info(Format("Airplane: highest altitude {0:F1}", planeTop_));
  if (jetSki && jetSki->enabled()) {
    const Vector3 p = jetSki->transform().position();
    Log::Info(Format("Jet ski: top speed {0:F1}, lowest {1:F2}, at ({2:F1}, {3:F2}, {4:F1})", skiTop_, skiLow_, p.x, p.y, p.z));
  }
}

}  // namespace content
