#pragma once
// Animates and fires a player-controlled walking machine (the robot, the dino, the helicopter
// the hero calls up): its body walks or idles with the stick, its guns play "Shoot" and fire
// while the virtual "Shoot" button is held; with a launcher set, a press launches once instead.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Animation;
class Animator;
}  // namespace engine
namespace kit::vin {
class Joystick;
}
namespace kit::launcher {
class Launcher;
}

class RobotController : public engine::Behaviour {
  ENGINE_COMPONENT(RobotController, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> robot;  // the machine's model (a gun launcher on it for the hero)
  float moveSpeed = 5;                    // the movement is the ride's, not this component's
  float rotationSpeed = 700;
  engine::Ref<engine::Animation> robotAnimation;  // body clips "Walk" and "Idle"
  engine::Ref<engine::Animator> robotAnimatior;   // body animator with the bool "isWalking"
  std::vector<engine::Ref<engine::GameObject>> guns;  // each: an Animation with "Shoot" and a shooter weapon
  std::vector<engine::Ref<engine::Animation>> gunAnimations;  // built at start, one per gun
  engine::Ref<kit::vin::Joystick> joystick;
  std::string shootButtonName = "Fire1";  // unused: the virtual "Shoot" button fires
  std::vector<engine::Ref<engine::GameObject>> shootingParticleSystems;  // muzzle effects
  bool isShooting = false;
  engine::Ref<kit::launcher::Launcher> weapon;  // when set, fires instead of the guns

  void Start() override;
  void Update() override;

  void HandleAnimations(float horizontal, float vertical);
  void PlayShootingAnimation();
  void StopShootingAnimation();
  void ActivateShootingParticles();
  void DeactivateShootingParticles();
  // Shots fired through the guns' weapons since start (for the report and tests).
  int shots = 0;

 private:
  void FireGuns();
};
