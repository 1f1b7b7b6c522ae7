/*
 * Drives a player-controlled machine from virtual input: each frame it picks body clips from the
 * two axes and reacts to the "Shoot" button. Start has to run first, because it fills
 * gunAnimations, the list that the shooting clip methods walk. The isShooting flag joins the two
 * halves: the button code sets it and HandleAnimations reads it, so the body clips are left alone
 * during fire. A set weapon replaces the guns' shots, while gun clips and particles run either
 * way.
 */
#include "missions/world/RobotController.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/launcher/Launcher.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"

using namespace engine;

void RobotController::Start() {
  if (robot) {
    if (robotAnimation) robotAnimation = robot->GetComponent<Animation>();
    if (robotAnimatior) robotAnimatior = robot->GetComponent<Animator>();
  }
  joystick = kit::vin::Joystick::Instance;
  if (!joystick) Log::Warning("Joystick instance is not found.");
  for (const auto& p : shootingParticleSystems)
    if (p) p->SetActive(false);
  gunAnimations.clear();
  for (std::size_t i = 0; i < guns.size(); ++i) {
    if (!guns[i]) {
      Log::Error("Gun at index " + std::to_string(i) + " is not set.");
      // The empty entry keeps gunAnimations in step with guns by index; the clip loops skip it.
      gunAnimations.emplace_back();
      continue;
    }
    Ref<Animation> a = guns[i]->GetComponent<Animation>();
    if (!a) Log::Error("No Animation component found on gun at index " + std::to_string(i) + ".");
    gunAnimations.push_back(a);
  }
}

void RobotController::Update() {
  const float h = kit::vin::GetAxis("Horizontal"), v = kit::vin::GetAxis("Vertical");
  // Runs before the button checks, so it sees isShooting as the previous frame left it: gun clips
  // start on the frame after a press.
  HandleAnimations(h, v);
  if (kit::vin::GetButtonDown("Shoot")) {
    isShooting = true;
    ActivateShootingParticles();
    if (weapon)
      weapon->Launch();
    else
      FireGuns();
  }
  if (kit::vin::GetButton("Shoot")) {
    isShooting = true;
    ActivateShootingParticles();
    if (!weapon) FireGuns();
  }
  if (kit::vin::GetButtonUp("Shoot")) {
    isShooting = false;
    StopShootingAnimation();
    DeactivateShootingParticles();
  }
}

void RobotController::FireGuns() {
  // At most the first two entries fire. With three guns the third can play its clip but shoots
  // nothing, and a null among the first two is not replaced by a later gun.
  for (std::size_t i = 0; i < 2 && i < guns.size(); ++i) {
    if (!guns[i]) continue;
    if (auto w = guns[i]->GetComponentInChildren<kit::chr::ShooterWeapon>(true); w && w->Shoot()) ++shots;
  }
}

void RobotController::HandleAnimations(float horizontal, float vertical) {
  if (isShooting) {
    PlayShootingAnimation();
    return;
  }
  const bool walking = horizontal != 0 || vertical != 0;
  if (robotAnimation) {
    const char* clip = walking ? "Walk" : "Idle";
    if (!robotAnimation->IsPlaying(clip)) robotAnimation->Play(clip);
  }
  if (robotAnimatior) robotAnimatior->SetBool("isWalking", walking);
}

void RobotController::PlayShootingAnimation() {
  for (const auto& a : gunAnimations)
    if (a && !a->IsPlaying("Shoot")) a->Play("Shoot");
}

void RobotController::StopShootingAnimation() {
  for (const auto& a : gunAnimations)
    if (a && a->IsPlaying("Shoot")) a->Stop("Shoot");
}

void RobotController::ActivateShootingParticles() {
  for (const auto& p : shootingParticleSystems)
    if (p) p->SetActive(true);
}

void RobotController::DeactivateShootingParticles() {
  for (const auto& p : shootingParticleSystems)
    if (p) p->SetActive(false);
}
