#pragma once
// Owns up to five launchers, cycles through them on the toggle button, fires the selected one
// while the launch button is held, and orbits a character-kit camera with the look axes.
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"

namespace engine {
class Text;
}
namespace kit::chr {
class ThirdPersonCamera;
}

namespace com::tarvel::games {

class qvVWLauncher;

class qvVWDemoTrigger : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVWDemoTrigger, kit::chr::Behaviour)
 public:
  enum class LauncherType { Machinegun = 0, GroupingMachinegun = 1, Rocket = 2, HomingRocket = 3, PreditionHomingRocket = 4 };

  kit::chr::InputBinding launchInput{"Mouse1", "", ""};
  kit::chr::InputBinding toggleLauncherInput{"Tab", "", ""};
  engine::Ref<qvVWLauncher> gunLauncher, groupingGunLauncher, rocketLauncher, homingRocketLauncher,
      predictionHomingRocketLauncher;
  LauncherType currentLauncherIndex = LauncherType::Machinegun;
  kit::chr::InputBinding rotateCameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
  kit::chr::InputBinding rotateCameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
  bool invertCameraInputVertical = false, invertCameraInputHorizontal = false;
  engine::Ref<kit::chr::ThirdPersonCamera> ccCamera;
  engine::Ref<engine::Text> weaponNameText;
  engine::Ref<qvVWLauncher> currentLauncher;  // none while the cycle sits on a missing one
  // Off where menus must stay clickable (the warzone's panels).
  bool lockCursor = true;

  void Start() override;
  void Update() override;
  void ToggleLauncher();

 private:
  void ShowWeaponName();
};

// A row listing a vehicle weapon and its ammunition.
class qvVehicleAmmoItem : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVehicleAmmoItem, kit::chr::Behaviour)
 public:
  engine::Ref<engine::Text> nameText, amountText;
};

}  // namespace com::tarvel::games
