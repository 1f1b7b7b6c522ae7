/*
 * Runs the end of a stunt as a timed chain that starts when the car enters the trigger.
 * OnTriggerEnter takes the landing once, Update holds the car's inputs while isCinematicActive is
 * set, SwitchToCinematicCamera follows 3 seconds later and CheckSuccessOrFail 5 seconds after
 * that, so the panel comes about 8 seconds after landing. Disarm breaks the chain and Rearm
 * readies it for another run.
 */
#include "minigames/modes/JungleStuntGroundTrigger.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/character/Damage.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"

using namespace engine;

namespace {

constexpr float kCinematicDelay = 3;
constexpr float kOutcomeDelay = 5;
constexpr float kSkidDamping = 10;

}  // namespace

void JungleStuntGroundTrigger::Reflect(TypeBuilder<JungleStuntGroundTrigger>& t) {
  // The delayed calls use these operation names, so the strings here and in Invoke and
  // CancelInvoke must match.
  t.Op("SwitchToCinematicCamera", &JungleStuntGroundTrigger::SwitchToCinematicCamera);
  t.Op("CheckSuccessOrFail", &JungleStuntGroundTrigger::CheckSuccessOrFail);
}

void JungleStuntGroundTrigger::Start() {
  jungleStuntGameManager = RQ_JungleStuntGameManager::Instance;
  if (jungleStuntGameManager && jungleStuntGameManager->playerVehicle)
    carController = jungleStuntGameManager->playerVehicle->GetComponent<kit::car::Controller>();
  if (auto ui = RQ_HeroUIManager::instance) carCamera = ui->CPC_Camera;
}

void JungleStuntGroundTrigger::Disarm() {
  CancelInvoke("SwitchToCinematicCamera");
  CancelInvoke("CheckSuccessOrFail");
  // Without a car both Update and OnTriggerEnter return early, so a disarmed finish ignores
  // whatever enters it.
  carController = {};
  carCamera = {};
}

void JungleStuntGroundTrigger::Rearm() {
  // Pending steps go first, or an outcome from the previous run could arrive during the new one.
  Disarm();
  landed_ = false;
  isCinematicActive = false;
  Start();
}

void JungleStuntGroundTrigger::Update() {
  if (!isCinematicActive || !carController) return;
  carController->brakeInput = 1;
  carController->steerInput = 1;
}

void JungleStuntGroundTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().GetComponent<kit::chr::DamageReceiver>() || !carController) return;
  if (landed_) return;
  landed_ = true;
  isCinematicActive = true;
  carController->handbrakeInput = 1;
  carController->steerInput = Random::value() > 0.5f ? 1.0f : -1.0f;
  if (auto ui = RQ_HeroUIManager::instance; ui && ui->CPC_Canvas) ui->CPC_Canvas->SetActive(false);
  if (auto manager = jungleStuntGameManager) {
    // Fewer jumps than the level's total is a failure: 4 of 5 plays the fail sound, 5 of 5 the
    // completion effect.
    if (manager->jumpedContainers < manager->LevelTotal()) manager->PlayStuntFailSound();
    else manager->PlayStuntCompleteEffect();
  }
  Invoke("SwitchToCinematicCamera", kCinematicDelay);
}

void JungleStuntGroundTrigger::SwitchToCinematicCamera() {
  if (carCamera) {
    carCamera->useCinematic = true;
    carCamera->mode = kit::car::Camera::Mode::Cinematic;
    if (auto ui = RQ_HeroUIManager::instance; ui && ui->CPC_Canvas) ui->CPC_Canvas->SetActive(false);
    // Ends the input hold in Update; from here the raised drag slows the car.
    isCinematicActive = false;
    if (carController && carController->rigidbody) carController->rigidbody->SetDrag(kSkidDamping);
  }
  // Scheduled with or without a camera, so the outcome still follows when none was found.
  Invoke("CheckSuccessOrFail", kOutcomeDelay);
}

void JungleStuntGroundTrigger::CheckSuccessOrFail() {
  if (auto manager = jungleStuntGameManager) {
    // Same test as at landing, but on the count as it stands now.
    if (manager->jumpedContainers < manager->LevelTotal()) {
      manager->ShowFailPanel();
    } else {
      manager->ShowSuccessPanel();
      manager->OnLevelComplete();
    }
  }
  if (carCamera) {
    carCamera->mode = kit::car::Camera::Mode::ThirdPerson;
    carCamera->useCinematic = false;
  }
}
