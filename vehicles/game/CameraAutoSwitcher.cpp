/*
 * Watches the brain for a running blend and schedules the next switch for after its end. The
 * switch raises the next camera's priority, and the blend this causes sets off the following
 * round; waitingToSwitch keeps one blend from scheduling twice.
 */
#include "vehicles/game/CameraAutoSwitcher.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLookups.h"
#include "kits/character/ThirdPersonCamera.h"

using namespace engine;

void CameraAutoSwitcher::Reflect(TypeBuilder<CameraAutoSwitcher>& t) {
  t.Op("SwitchToNextCamera", &CameraAutoSwitcher::SwitchToNextCamera).Op("SetActiveCamera", &CameraAutoSwitcher::SetActiveCamera);
}

void CameraAutoSwitcher::Start() {
  if (!brain)
    if (auto rig = FindObjectOfType<kit::chr::ThirdPersonCamera>()) brain = rig->GetComponent<kit::rig::Brain>();
  SetActiveCamera(0);
}

void CameraAutoSwitcher::SetActiveCamera(int index) {
  for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    if (cameras[static_cast<std::size_t>(i)]) cameras[static_cast<std::size_t>(i)]->Priority = i == index ? 10 : 0;
}

void CameraAutoSwitcher::Update() {
  if (!brain || waitingToSwitch || !brain->IsBlending()) return;
  waitingToSwitch = true;
  const auto blend = brain->ActiveBlend();
  // A 2 s blend with the default pause switches 2.5 s after the blend was noticed.
  Invoke("SwitchToNextCamera", (blend ? blend->duration : 0) + waitAfterBlend);
}

void CameraAutoSwitcher::SwitchToNextCamera() {
  waitingToSwitch = false;
  ++currentCamIndex;
  // Past the end no priority changes, so the last camera keeps its 10.
  if (currentCamIndex < static_cast<int>(cameras.size())) SetActiveCamera(currentCamIndex);
}
