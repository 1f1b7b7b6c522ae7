/*
 * Reads the input each frame to turn the camera, switch launchers and fire. Start enables the
 * launchers that are set and selects the first of them; from then on ToggleLauncher changes the
 * selection and Update fires it. The camera, the name label and each launcher may be missing, and
 * the rest keeps working.
 */
#include "vehicles/weapons/qvVWDemoTrigger.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "kits/character/ThirdPersonCamera.h"
#include "vehicles/weapons/qvVWLauncher.h"

using namespace engine;

namespace com::tarvel::games {

void qvVWDemoTrigger::Start() {
  for (auto* l : {&gunLauncher, &groupingGunLauncher, &rocketLauncher, &homingRocketLauncher, &predictionHomingRocketLauncher})
    if (*l) (*l)->SetEnable({}, {}, true);
  // The list runs in the same order as the toggle cycle.
  for (auto* l : {&gunLauncher, &groupingGunLauncher, &rocketLauncher, &homingRocketLauncher, &predictionHomingRocketLauncher})
    if (*l) {
      currentLauncher = *l;
      break;
    }
  currentLauncherIndex = LauncherType::Machinegun;
  ShowWeaponName();
  if (lockCursor) {
    Cursor::SetVisible(false);
    Cursor::SetLockState(CursorLockMode::Locked);
  }
}

void qvVWDemoTrigger::Update() {
  if (ccCamera) {
    float x = rotateCameraXInput.GetAxis(), y = rotateCameraYInput.GetAxis();
    if (invertCameraInputHorizontal) x = -x;
    if (invertCameraInputVertical) y = -y;
    ccCamera->RotateCamera(x, y);
  }
  // Toggling comes before firing, so if both buttons are down in one frame the new launcher
  // shoots.
  if (toggleLauncherInput.GetButtonDown()) ToggleLauncher();
  if (launchInput.GetButton() && currentLauncher) currentLauncher->Shoot();
}

// Steps by index rather than by launcher, so an empty slot cannot stall the cycle. Without a
// rocket launcher, the second press from the machine gun selects nothing and Update fires nothing;
// the third moves on to the homing rocket.
void qvVWDemoTrigger::ToggleLauncher() {
  switch (currentLauncherIndex) {
    case LauncherType::Machinegun:
      currentLauncherIndex = LauncherType::GroupingMachinegun;
      currentLauncher = groupingGunLauncher;
      break;
    case LauncherType::GroupingMachinegun:
      currentLauncherIndex = LauncherType::Rocket;
      currentLauncher = rocketLauncher;
      break;
    case LauncherType::Rocket:
      currentLauncherIndex = LauncherType::HomingRocket;
      currentLauncher = homingRocketLauncher;
      break;
    case LauncherType::HomingRocket:
      currentLauncherIndex = LauncherType::PreditionHomingRocket;
      currentLauncher = predictionHomingRocketLauncher;
      break;
    // Wraps from the last type to the first, and brings any unexpected value back into the cycle.
    default:
      currentLauncherIndex = LauncherType::Machinegun;
      currentLauncher = gunLauncher;
      break;
  }
  if (ccCamera) ccCamera->SetMainTarget(currentLauncher ? Ref<Transform>(currentLauncher->transform()) : Ref<Transform>{});
  ShowWeaponName();
}

void qvVWDemoTrigger::ShowWeaponName() {
  // An empty slot shows the label with no name after it.
  if (weaponNameText) weaponNameText->text = "Current Weapon: " + (currentLauncher ? currentLauncher->weaponName : std::string());
}

}  // namespace com::tarvel::games
