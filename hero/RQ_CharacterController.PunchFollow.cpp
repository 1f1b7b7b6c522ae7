// Punch follow: the dash at the car under the crosshair, the four-step combo played on contact
// (the blow itself is RightHandCollider's FootCollider), its end and cancel, and the movement
// watchdog that ends a dash which stopped moving.
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "hero/RQ_CharacterController.h"
#include "minigames/rides/FootCollider.h"

using namespace engine;

namespace {

constexpr float kDashSpeed = 25;
constexpr float kNoSmashDistance = 4;  // the last metres of a dash smash nothing on the way
constexpr float kDashInputMagnitude = 1.5f;

void Show(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void SetKinematic(const Ref<GameObject>& target, bool kinematic) {
  if (!target) return;
  // The body may sit on the target or above it, as the crosshair can name a child of the car.
  if (auto body = target->GetComponentInParent<Rigidbody>(true)) body->SetIsKinematic(kinematic);
}

}  // namespace

void RQ_CharacterController::ReflectPunchFollow(TypeBuilder<RQ_CharacterController>& t) {
  // CheckPlayerMovement is also the string given to InvokeRepeating and CancelInvoke below, so the
  // odd spellings here must stay in step with such names.
  t.Op("PunchBoolFollow", &RQ_CharacterController::PunchBoolFollow)
      .Op("ForwardToPunch", &RQ_CharacterController::ForwardToPunch)
      .Op("ChooseAttak", &RQ_CharacterController::ChooseAttak)
      .Op("PushBackPunch", &RQ_CharacterController::PushBackPunch)
      .Op("PushUpPunch", &RQ_CharacterController::PushUpPunch)
      .Op("PushBackKick", &RQ_CharacterController::PushBackKick)
      .Op("PushupKick", &RQ_CharacterController::PushupKick)
      .Op("PushRollPunch", &RQ_CharacterController::PushRollPunch)
      .Op("DisableHandAndFootCollider", &RQ_CharacterController::DisableHandAndFootCollider)
      .Op("CancelPunchVehicle", &RQ_CharacterController::CancelPunchVehicle)
      .Op("ChekMovmentDelay", &RQ_CharacterController::ChekMovmentDelay)
      .Op("CheckPlayerMovement", &RQ_CharacterController::CheckPlayerMovement)
      .Op("StopPlayerMovement", &RQ_CharacterController::StopPlayerMovement)
      .Op("DisableWait", &RQ_CharacterController::DisableWait)
      .Op("Drag", &RQ_CharacterController::Drag);
}

// Arms the dash but does not move the hero: ForwardToPunch drives him and PunchDashContact ends
// the run. While a dash or a vehicle pick is already under way, the buttons and the landed flag
// are left as they are.
void RQ_CharacterController::PunchBoolFollow() {
  if (!currentTarget) return;
  attackbool = true;
  SetKinematic(currentTarget, true);
  if (PunchAttackBool || PickVehicleBool) return;
  PunchAttackBool = true;
  // Cleared once per dash. Left set from the last blow, it would make both ForwardToPunch and
  // PunchDashContact return at once.
  punchLanded_ = false;
  if (RQ_HeroPlayerSkinsHandler* skins = _HeroPlayerSkinsHandler.get()) {
    skins->AbilititesButtonState(false);
    Show(skins->MotorCycleSpwanButton, false);
    Show(skins->PickVehicleButton, false);
    Show(skins->PunchFollowButton, false);
    Show(skins->CancelPunchButton, true);
    if (skins->GorillaSpawnBool) Show(skins->GorillaCanvas, false);
    VehicleFocus = true;
  }
}

// One step of the dash, to be called repeatedly: each call aims again at the car's present
// position, so the hero follows a target that has moved.
void RQ_CharacterController::ForwardToPunch() {
  // Stopped on contact, he stays stopped for the blow rather than running on into the car.
  if (!currentTarget || punchLanded_) return;
  const Vector3 to = currentTarget->transform().position() - transform().position();
  if (to.magnitude() < kNoSmashDistance) attackbool = false;
  SetKinematic(currentTarget, true);
  if (_MotorController) _MotorController->freeSpeed.rotateWithCamera = true;
  const float distance = to.magnitude();
  // Standing exactly on the target gives a zero direction instead of a division by zero. The
  // velocity is then zero too, and the turn below is skipped because LookRotation needs a
  // direction.
  direction = distance > 0.00001f ? to / distance : Vector3::zero;
  if (_rigidbody) _rigidbody->SetVelocity(direction * kDashSpeed);
  // Turns by a share of the remaining angle: with a rotationSpeed of 10 and a frame of 0.02
  // seconds, a fifth of it.
  if (direction != Vector3::zero)
    transform().SetRotation(
        Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(direction), rotationSpeed * Time::deltaTime()));
  if (auto animator = GetComponent<Animator>()) animator->SetFloat("InputMagnitude", kDashInputMagnitude);
  // The motor and cc are off for the whole dash, leaving the velocity set above in charge.
  // DisableHandAndFootCollider and CancelPunchVehicle both switch them on again, so a dash has to
  // end through one of these.
  if (_MotorController) _MotorController->SetEnabled(false);
  if (cc) cc->SetEnabled(false);
}

// Turns the first touch of the target into a combo step. Contact with anything else, or outside a
// dash, changes nothing, so the hero can brush other objects on the way.
void RQ_CharacterController::PunchDashContact(Collider& other) {
  // One step per dash: the car's other colliders touching after the first start no second one.
  if (!PunchAttackBool || !currentTarget || punchLanded_) return;
  GameObject& own = other.gameObject();
  const Ref<Transform> parent = own.transform().parent();
  // Our cars carry their collider on the root the crosshair names, not on a child of it.
  const bool struck = &own == currentTarget.get() || (parent && &parent->gameObject() == currentTarget.get());
  if (!struck) return;
  punchLanded_ = true;
  attackbool = false;
  if (auto animator = GetComponent<Animator>()) animator->SetFloat("InputMagnitude", 0);
  if (_rigidbody) {
    // ForwardToPunch no longer writes the velocity once punchLanded_ is set, so the dash speed has
    // to be removed here or the hero would keep sliding.
    _rigidbody->SetVelocity(Vector3::zero);
    _rigidbody->SetAngularVelocity(Vector3::zero);
  }
  if (_HeroPlayerSkinsHandler) Show(_HeroPlayerSkinsHandler->CancelPunchButton, false);
  ChooseAttak();
}

// Plays the step for index and moves on, so successive dashes run 0, 1, 2, 3 and then 0 again. An
// index above 3 plays nothing and returns to 0.
void RQ_CharacterController::ChooseAttak() {
  switch (index) {
    case 0: PushBackPunch(); break;
    case 1: PushUpPunch(); break;
    case 2: PushBackKick(); break;
    case 3: PushupKick(); break;
    default: break;
  }
  index = index < 3 ? index + 1 : 0;
}

// Starts the animation and hands the hit delay to the hand's FootCollider. The animation still
// plays if the hand or its component is missing, but then no hit is scheduled from here.
void RQ_CharacterController::ComboStep(const char* state, float hitDelay) {
  Log::Info(std::string(state) + ": Time: " + std::to_string(hitDelay), this);
  // Kicks too land through the hand's collider.
  if (RightHandCollider)
    if (auto hit = RightHandCollider->GetComponent<FootCollider>()) hit->EnableThis(hitDelay);
  if (auto animator = GetComponent<Animator>()) animator->Play(state);
}

// The absolute value keeps the delay from going negative: a reduceTime of 0.2 gives 0.66, while
// 1.0 gives 0.14 instead of -0.14. The other steps work the same way from their own base times.
void RQ_CharacterController::PushBackPunch() { ComboStep("PushBackPunch", std::abs(0.86f - reduceTime)); }
void RQ_CharacterController::PushUpPunch() { ComboStep("PushUpPunch", std::abs(0.96f - reduceTime)); }
void RQ_CharacterController::PushBackKick() { ComboStep("PushBackKick", std::abs(0.495f - reduceTime)); }
void RQ_CharacterController::PushupKick() { ComboStep("PushupKick", std::abs(0.75f - reduceTime)); }
// Not one of the four steps ChooseAttak picks; it is registered by name like the others.
void RQ_CharacterController::PushRollPunch() { ComboStep("PushRollPunch", std::abs(0.9f - reduceTime)); }

// Gives control back after a blow: buttons, motor, cc and the two flags. Unlike CancelPunchVehicle
// it leaves currentTarget and the car's kinematic state as they are.
void RQ_CharacterController::DisableHandAndFootCollider() {
  if (RQ_HeroPlayerSkinsHandler* skins = _HeroPlayerSkinsHandler.get()) {
    Show(skins->CancelPunchButton, false);
    Show(skins->PunchFollowButton, true);
    // In flight the wider set of ability buttons stays as it is; only the vehicle pick and punch
    // buttons below are made usable.
    if (!skins->Flying) {
      for (Ref<Button>* b : {&skins->PickStone_Button, &skins->ThunderClap_Button, &skins->AtomicRush_Button,
                             &skins->AreaDamage_Button, &skins->PickVehicle_Button, &skins->PunchFollow_Button,
                             &skins->PlayerAbilitites_Button, &skins->PlayerGuns_Button})
        if (*b) (*b)->SetInteractable(true);
      skins->EnableAbilityAnimator();
    }
    if (skins->PickVehicle_Button) skins->PickVehicle_Button->SetInteractable(true);
    if (skins->PunchFollow_Button) skins->PunchFollow_Button->SetInteractable(true);
  }
  if (_MotorController) {
    _MotorController->SetEnabled(true);
    _MotorController->freeSpeed.rotateWithCamera = false;
  }
  if (cc) cc->SetEnabled(true);
  // The hit boxes are closed here, so an arm or foot that swings on after the step cannot strike
  // with them.
  for (const Ref<GameObject>* hit : {&RightFootCollider, &RightHandCollider})
    if (*hit)
      if (auto box = (*hit)->GetComponent<BoxCollider>()) box->SetEnabled(false);
  PunchAttackBool = false;
  VehicleFocus = false;
}

// Breaks off a dash or a vehicle pick alike, as it clears both flags, and puts the hero back to
// free movement with no target.
void RQ_CharacterController::CancelPunchVehicle() {
  attackbool = false;
  PickVehicleBool = false;
  PunchAttackBool = false;
  // Must come before currentTarget is reset below: with an empty target SetKinematic does nothing,
  // and the car would stay frozen.
  SetKinematic(currentTarget, false);
  if (_MotorController) {
    _MotorController->freeSpeed.rotateWithCamera = false;
    _MotorController->SetEnabled(true);
  }
  if (auto animator = GetComponent<Animator>()) animator->SetFloat("InputMagnitude", 0);
  if (cc) cc->SetEnabled(true);
  currentTarget.reset();
  RQ_HeroPlayerSkinsHandler* skins = _HeroPlayerSkinsHandler.get();
  if (skins) {
    Show(skins->ThrowVehicleButton, false);
    Show(skins->PunchFollowButton, true);
    Show(skins->CancelPunchButton, false);
    Show(skins->CancelVehicleButton, false);
    skins->SetFlyingButton(true);
    Show(skins->JumpButton, true);
    if (!skins->Flying) {
      // Holds only for the calls in this block; the last line of the method sets the flag again
      // from Flying.
      skins->MotorbikeBool = true;
      skins->EnableAbilityAnimator();
      skins->SetDefaultCamera_Values();
      const Vector3 euler = transform().eulerAngles();
      // Only the pitch is levelled, since a dash may have tilted the hero towards the car. Yaw and
      // roll are kept.
      transform().SetEulerAngles({0, euler.y, euler.z});
    }
    skins->AbilititesButtonState(true);
  }
  VehicleFocus = false;
  isMovementStopped = true;
  CancelInvoke("CheckPlayerMovement");
  // Ends as false on the ground and true in flight. OnTriggerEnter reads this flag to decide
  // whether bikes and markers are offered.
  if (skins) skins->MotorbikeBool = skins->Flying;
}

// ---- movement watchdog ----------------------------------------------------------------------

void RQ_CharacterController::ChekMovmentDelay() {
  // The start position is recorded before the timer begins, and the first check comes one full
  // interval later, so the hero has that long to get moving.
  if (player) lastPosition = player->position();
  InvokeRepeating("CheckPlayerMovement", checkInterval, checkInterval);
  isMovementStopped = false;
  Log::Info("Player ChekMovmentDelay.", this);
}

void RQ_CharacterController::CheckPlayerMovement() {
  Log::Info("Player CheckPlayerMovement Inovke Working.", this);
  if (!player) return;
  const Vector3 now = player->position();
  // The limit is on the squared distance, so it stands for 0.00001 units between two checks. A
  // move of 0.001 gives 0.000001 and still counts as movement; in effect only a hero at a
  // standstill is stopped.
  if ((now - lastPosition).sqrMagnitude() < 0.0000000001f) {
    if (!isMovementStopped) {
      StopPlayerMovement();
      isMovementStopped = true;
    }
    return;
  }
  lastPosition = now;
  isMovementStopped = false;
}

void RQ_CharacterController::StopPlayerMovement() {
  // CancelPunchVehicle also clears PickVehicleBool, so after a cancelled dash the next line does
  // nothing. CancelVehiclePick runs only when a pick alone was under way.
  if (PunchAttackBool) CancelPunchVehicle();
  if (PickVehicleBool) CancelVehiclePick();
  Log::Info("Player movement stopped due to inactivity.", this);
  CancelInvoke("CheckPlayerMovement");
  isMovementStopped = true;
}
