/*
 * Serves the rides menu and the enter, exit and camera buttons for one ride at a time. A menu
 * choice finds its ride in jhulaRides, gets the hero off the ride he is in, makes the new one
 * activeJhula and then calls it. The buttons look nothing up: they act on whatever activeJhula
 * holds, so a ride has to be set before they do more than log an error.
 */
#include "minigames/rides/JhulaRideManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "services/analytics/HLT_AnalyticsHandler.h"

using namespace engine;

Ref<JhulaRideManager> JhulaRideManager::Instance;

namespace {

// With no analytics handler in the scene the event is dropped and the caller carries on.
void DesignEvent(const char* name) {
  if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent(name);
}

}  // namespace

void JhulaRideManager::Reflect(TypeBuilder<JhulaRideManager>& t) {
  t.Op("OnEnterRide", &JhulaRideManager::OnEnterRide);
  t.Op("OnExitRide", &JhulaRideManager::OnExitRide);
  t.Op("OnSwitchCamera", &JhulaRideManager::OnSwitchCamera);
  t.Op("ClearActiveJhula", &JhulaRideManager::ClearActiveJhula);
  t.Op("RollerCooster", &JhulaRideManager::RollerCooster);
  t.Op("Tram", &JhulaRideManager::Tram);
  t.Op("FerrisWheel", &JhulaRideManager::FerrisWheel);
  t.Op("CircularJhula", &JhulaRideManager::CircularJhula);
  t.Op("Octopus", &JhulaRideManager::Octopus);
  t.Op("FreeFall", &JhulaRideManager::FreeFall);
  t.Op("SkyDrop", &JhulaRideManager::SkyDrop);
  t.Op("Scambler", &JhulaRideManager::Scambler);
  t.Op("CupJhula", &JhulaRideManager::CupJhula);
  t.Op("WaterSlide", &JhulaRideManager::WaterSlide);
  t.Op("ChairCable", &JhulaRideManager::ChairCable);
}

void JhulaRideManager::Awake() {
  // A second manager removes its whole game object and returns before the assignment below, so
  // Instance keeps pointing at the first one.
  if (Instance && Instance.get() != this) {
    Log::Error("❌ More than one JhulaRideManager in the scene!");
    Destroy(gameObject());
    return;
  }
  Instance = Ref<JhulaRideManager>(*this);
}

void JhulaRideManager::Start() {
  // The first ride of a type wins: with two Octopus rides in the list, the earlier is kept and the
  // later passed over. Empty slots are skipped.
  for (const auto& ride : jhulaRides)
    if (ride && !allJhulas.count(ride->jhulaType)) allJhulas[ride->jhulaType] = ride;
}

// Scans the list in order, so it gives the same ride that allJhulas keeps but does not depend on
// Start having run. The result is empty when no ride has the type, and callers must test it.
Ref<JhulaRide> JhulaRideManager::FirstOfType(JhulaType type) const {
  for (const auto& ride : jhulaRides)
    if (ride && ride->jhulaType == type) return ride;
  return {};
}

void JhulaRideManager::SetActiveJhula(const Ref<JhulaRide>& ride) {
  // An empty ride is ignored rather than clearing the active one; ClearActiveJhula does that.
  // Setting the same ride again returns before the log line.
  if (!ride || activeJhula.get() == ride.get()) return;
  activeJhula = ride;
  Log::Info(Format("🎡 Active Jhula Set: {0}", JhulaTypeName(ride->jhulaType)));
}

// Forgets the ride without exiting it. Until another is set, the three buttons only log their
// errors.
void JhulaRideManager::ClearActiveJhula() { activeJhula = {}; }

// Puts the hero straight into the ride, wherever he stands. When no ride has the type, the mobile
// panel is closed, the error logged, and the active ride left as it was.
void JhulaRideManager::EnterJhulaWithoutTrigger(JhulaType type) {
  Ref<JhulaRide> ride = FirstOfType(type);
  if (!ride) {
    if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->DeActiveMobilePannel();
    return Log::Error(Format("❌ No Jhula Found with Type: {0}", JhulaTypeName(type)));
  }
  // Riding another one: off it first, so only one ride has the hero.
  if (activeJhula && activeJhula.get() != ride.get() && activeJhula->isPlayerInside) activeJhula->ExitJhula();
  // Comes after the exit above, which needs activeJhula to still be the old ride, and before
  // entering, so that the exit and camera buttons already reach the new one.
  SetActiveJhula(ride);
  ride->EnterJhula();
}

// Moves the hero to the ride without entering it. Unlike direct entry, this also exits when the
// chosen ride is the one he is in: inside the FerrisWheel, picking FerrisWheel runs ExitJhula,
// leaves activeJhula unchanged and then places him at the exit point.
void JhulaRideManager::JhulaPosition(JhulaType type) {
  Ref<JhulaRide> ride = FirstOfType(type);
  if (!ride) {
    if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) {
      skins->DeActiveMobilePannel();
      if (skins->MobileRidesPannel) skins->MobileRidesPannel->SetActive(false);
    }
    return Log::Error(Format("❌ No Jhula Found with Type: {0}", JhulaTypeName(type)));
  }
  // A teleport from a ride leaves that ride first: its figure, cameras and flag go with it.
  if (activeJhula && activeJhula->isPlayerInside) activeJhula->ExitJhula();
  SetActiveJhula(ride);
  ride->JhulaPositionUnity();
}

// The button handlers check only that a ride is active; whether the hero is inside is not looked
// at here.
void JhulaRideManager::OnEnterRide() {
  if (!activeJhula) return Log::Error("❌ No Active Jhula to Enter!");
  activeJhula->EnterJhula();
}

void JhulaRideManager::OnExitRide() {
  if (!activeJhula) return Log::Error("❌ No Active Jhula to Exit!");
  activeJhula->ExitJhula();
}

void JhulaRideManager::OnSwitchCamera() {
  if (!activeJhula) return Log::Error("❌ No Active Jhula to Switch Camera!");
  activeJhula->SwitchCamera();
}

// JhulaPosition reports no result, so the event is sent whether or not a ride was found.
void JhulaRideManager::MenuTeleport(JhulaType type, const char* event) {
  JhulaPosition(type);
  DesignEvent(event);
}

// The strings are the event names analytics receives: this one is bare, while the other rides' end
// in "_Position".
void JhulaRideManager::RollerCooster() { MenuTeleport(JhulaType::RollerCooster, "RollerCooster"); }
// The tram is boarded at once instead of teleported to, so it bypasses MenuTeleport and sends its
// event itself.
void JhulaRideManager::Tram() {
  EnterJhulaWithoutTrigger(JhulaType::Tram);
  DesignEvent("Tram_Position");
}
void JhulaRideManager::FerrisWheel() { MenuTeleport(JhulaType::FerrisWheel, "FerrisWheel_Position"); }
void JhulaRideManager::CircularJhula() { MenuTeleport(JhulaType::CircularJhula, "CircularJhula_Position"); }
void JhulaRideManager::Octopus() { MenuTeleport(JhulaType::Octopus, "Octopus_Position"); }
void JhulaRideManager::FreeFall() { MenuTeleport(JhulaType::FreeFall, "FreeFall_Position"); }
void JhulaRideManager::SkyDrop() { MenuTeleport(JhulaType::SkyDrop, "SkyDrop_Position"); }
void JhulaRideManager::Scambler() { MenuTeleport(JhulaType::Scambler, "Scambler_Position"); }
void JhulaRideManager::CupJhula() { MenuTeleport(JhulaType::CupJhula, "CupJhula_Position"); }
void JhulaRideManager::WaterSlide() { MenuTeleport(JhulaType::WaterSlide, "WaterSlide_Position"); }
void JhulaRideManager::ChairCable() { MenuTeleport(JhulaType::ChairCable, "ChairCable_Position"); }
