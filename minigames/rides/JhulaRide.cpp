/*
 * Runs a visitor's stay on one ride, from the trigger zone to the exit. Touching the zone shows
 * the props and the enter button and makes this the manager's active ride. EnterJhula then swaps
 * the hero's body, camera and screen for the ride's figure and cameras, and ExitJhula swaps them
 * back at exitPosition. isPlayerInside guards both, so a repeated call does nothing.
 */
#include "minigames/rides/JhulaRide.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/physics/Collider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/waypoints/Mover.h"
#include "minigames/rides/JhulaRideManager.h"
#include "services/analytics/HLT_AnalyticsHandler.h"

using namespace engine;

Ref<JhulaRide> JhulaRide::Instance;

namespace {

constexpr float kCameraAutoFocusTime = 3;

void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The hero's body, camera and on-foot screen, shown or hidden together.
void HeroRig(RQ_HeroPlayerSkinsHandler& s, bool on) {
  // Each part is optional; a missing one is skipped and the rest still change.
  Show(s.SelectedPlayer, on);
  if (s._HeroCamera) s._HeroCamera->gameObject().SetActive(on);
  Show(s.PlayerCanvas, on);
}

void PutHeroAt(RQ_HeroPlayerSkinsHandler& s, const Ref<Transform>& at) {
  if (s.SelectedPlayer && at) s.SelectedPlayer->transform().SetPositionAndRotation(at->position(), at->rotation());
}

}  // namespace

// The names must stay in the order of JhulaType's values: index 6 gives "SkyDrop", and anything
// outside 0 to 10 gives "Unknown". EnterJhula builds its analytics event from them, as in
// "JhulaSkyDrop", so a changed spelling changes the event.
const char* JhulaTypeName(JhulaType type) {
  static constexpr const char* kNames[] = {"RollerCooster", "Tram",     "FerrisWheel", "CircularJhula",
                                           "Octopus",       "FreeFall", "SkyDrop",     "Scambler",
                                           "CupJhula",      "WaterSlide", "ChairCable"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < 11 ? kNames[i] : "Unknown";
}

void JhulaRide::Reflect(TypeBuilder<JhulaRide>& t) {
  t.Op("EnterJhula", &JhulaRide::EnterJhula);
  t.Op("ExitJhula", &JhulaRide::ExitJhula);
  t.Op("SwitchCamera", &JhulaRide::SwitchCamera);
  t.Op("JhulaPositionUnity", &JhulaRide::JhulaPositionUnity);
  t.Op("DisableCameraAutoFocus", &JhulaRide::DisableCameraAutoFocus);
}

void JhulaRide::Awake() {
  // The first ride to wake keeps the place; the ride in use is passed to JhulaRideManager instead.
  if (!Instance) Instance = Ref<JhulaRide>(*this);
}

void JhulaRide::Start() {
  ShowProps(false);
  for (const auto& o : {enterButton, exitButton, switchCameraButton, rideBoy, rideCamera1, rideCamera2}) Show(o, false);
}

void JhulaRide::ShowProps(bool on) {
  for (const auto& o : jhulaObjects) Show(o, on);
}

void JhulaRide::OnTriggerEnter(Collider& other) {
  if (other.gameObject().tag() != "Player") return;
  ShowProps(true);
  // A touch during the ride must not bring the enter button back.
  if (!isPlayerInside) Show(enterButton, true);
  Log::Info(Format("Player entered {0}", JhulaTypeName(jhulaType)));
  if (auto manager = JhulaRideManager::Instance) manager->SetActiveJhula(Ref<JhulaRide>(*this));
}

// Leaving the zone hides the props and the button but does not end a ride: isPlayerInside is left
// alone.
void JhulaRide::OnTriggerExit(Collider& other) {
  if (other.gameObject().tag() != "Player") return;
  ShowProps(false);
  Show(enterButton, false);
  Log::Info(Format("Player exited {0}", JhulaTypeName(jhulaType)));
}

void JhulaRide::EnterJhula() {
  if (isPlayerInside) return;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  // Returns before isPlayerInside is set, so entering can be tried again later.
  if (!skins) return Log::Error("EnterJhula: RQ_HeroPlayerSkinsHandler.Instance is null.");
  isPlayerInside = true;
  HeroRig(*skins, false);
  Show(rideBoy, true);
  Show(rideCamera1, true);
  Show(rideCamera2, false);
  // Set on each entry, so the first SwitchCamera always goes to camera 2, whatever the last ride
  // ended on.
  isCamera1Active = true;
  Show(exitButton, true);
  Show(switchCameraButton, true);
  Show(enterButton, false);
  if (jhulaType == JhulaType::WaterSlide) WaterBoatRuns(true);
  // The tram is the hero handler's own ride: its train, figure and camera.
  if (jhulaType == JhulaType::Tram) skins->EnterTram();
  skins->RideJhulaBool = true;
  skins->DeActiveMobilePannel();
  skins->PlayNextAudio();
  skins->ShowAdd();
  if (auto analytics = HLT_AnalyticsHandler::Instance)
    analytics->Analytics_DesignEvent(std::string("Jhula") + JhulaTypeName(jhulaType));
}

void JhulaRide::ExitJhula() {
  if (!isPlayerInside) return;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  isPlayerInside = false;
  Log::Info("🚪 Exiting Jhula");
  if (skins) {
    // Moved while still hidden, so he does not appear at his old place first.
    PutHeroAt(*skins, exitPosition);
    HeroRig(*skins, true);
  }
  for (const auto& o : {rideBoy, rideCamera1, rideCamera2, enterButton, exitButton, switchCameraButton}) Show(o, false);
  ShowProps(false);
  if (jhulaType == JhulaType::WaterSlide) WaterBoatRuns(false);
  // Without the handler the ride's own objects are still put away; only the hero's side is
  // skipped.
  if (!skins) return;
  if (jhulaType == JhulaType::Tram) skins->ExitTram();
  skins->RideJhulaBool = false;
  skins->DeActiveMobilePannel();
  skins->PlayWindSound();
}

void JhulaRide::SwitchCamera() {
  isCamera1Active = !isCamera1Active;
  Show(rideCamera1, isCamera1Active);
  Show(rideCamera2, !isCamera1Active);
}

// Brings the hero back without ending the ride's own state: isPlayerInside, the ride's cameras and
// its buttons stay as they are. The camera is kept behind him for 3 seconds.
void JhulaRide::JhulaPositionUnity() {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!skins) return Log::Error("JhulaPositionUnity: RQ_HeroPlayerSkinsHandler.Instance is null.");
  PutHeroAt(*skins, exitPosition);
  HeroRig(*skins, true);
  if (skins->_HeroCamera) skins->_HeroCamera->autoBehindTarget = true;
  skins->DeActiveMobilePannel();
  Show(skins->MobileRidesPannel, false);
  // Called by name, so renaming the method means changing this string too.
  Invoke("DisableCameraAutoFocus", kCameraAutoFocusTime);
}

void JhulaRide::DisableCameraAutoFocus() {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (skins && skins->_HeroCamera) skins->_HeroCamera->autoBehindTarget = false;
}

// The boat starts when the ride is entered and is reset on leaving, so each ride begins from its
// start. With no boat set, nothing happens.
void JhulaRide::WaterBoatRuns(bool run) {
  if (!WaterBoat) return;
  auto mover = WaterBoat->GetComponent<kit::path::Mover>();
  if (!mover) return Log::Warning("JhulaRide: the water boat has no path mover.");
  mover->startWhenEnabled = run;
  if (run) mover->StartMoving();
  else mover->ResetToStart();
}
