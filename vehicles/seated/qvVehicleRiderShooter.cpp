/*
 * Extends the melee rider with gun handling during a ride. EnterEntry saves the shooter manager's
 * two IK flags and sets the weapon locks; while seated, Update feeds the aiming angle and the IK
 * adjust state, and OnAnimatorIK decides which hands hold the vehicle and whether weapon IK may
 * run. ExitActionState and Interrupt both go through RestoreShooter, which undoes the locks and
 * puts the saved flags back.
 */
#include "vehicles/seated/qvVehicleRiderShooter.h"

#include "engine/core/Log.h"
#include "hero/qvShooterMeleeInput.h"
#include "kits/carphysics/Controller.h"
#include "kits/character/HeadTrack.h"
#include "kits/character/ShooterManager.h"
#include "vehicles/seated/qvCarAssistant.h"

namespace com::tarvel::games {

using namespace engine;

namespace {
// Maps a yaw to 0 up to 360. The remainder keeps the sign of its input, so -30 stays -30 and needs
// the added turn to become 330, while 370 becomes 10.
float Yaw360(float y) {
  y = std::fmod(y, 360.0f);
  return y < 0 ? y + 360 : y;
}
}  // namespace

float qvVehicleRiderShooter::RotationMagnitude() const {
  auto a = GetComponent<Animator>();
  return a ? a->GetFloat("RotationMagnitude") : 0;
}
void qvVehicleRiderShooter::SetRotationMagnitude(float value) {
  if (auto a = GetComponent<Animator>()) a->SetFloat("RotationMagnitude", value);
}

void qvVehicleRiderShooter::Start() {
  qvVehicleRiderMelee::Start();
  if (!IsAvailable()) return;
  shooterMeleeInput = GetComponent<qvShooterMeleeInput>();
  shooterManager = GetComponent<kit::chr::ShooterManager>();
  drawHideShooterWeapons = GetComponent<kit::chr::DrawHideShooterWeapons>();
}

bool qvVehicleRiderShooter::HasWeapon() const { return shooterManager && shooterManager->HasWeapon(); }

void qvVehicleRiderShooter::Update() {
  qvVehicleRider::Update();
  if (!IsAvailable() || !tpInput || !tpInput->enabled()) return;
  if (isOnAction && VehicleRiderState() == VehicleRidingState::Riding) {
    UpdateHeadTrackAngle();
    // Applied again on every riding frame, so an unlock made elsewhere during the ride doesn't
    // last.
    if (meleeCombatInput) meleeCombatInput->LockMeleeInput(true);
    if (shooterMeleeInput) {
      if (HasWeapon())
        shooterMeleeInput->SetCustomIKAdjustState(shooterMeleeInput->isAiming ? ikAdjustRidingAiming : ikAdjustRiding);
      else
        shooterMeleeInput->ResetCustomIKAdjustState();
    }
    ToggleWeaponInput();
  }
}

void qvVehicleRiderShooter::UpdateHeadTrackAngle() {
  if (!headTrack) return;
  // The riding capsule's height above the root stands in for the head position.
  const Vector3 headPoint = transform().position() + Vector3::up * ridingCapsuleColliderHeight;
  const Vector3 to = headTrack->currentLookPosition - headPoint;
  // A look point on top of the head gives no direction to turn to, so the animator keeps its
  // previous value.
  if (to.sqrMagnitude() < 1e-8f) return;
  const float look = Yaw360(Quaternion::LookRotation(to).eulerAngles().y);
  const float mine = Yaw360(transform().eulerAngles().y);
  SetRotationMagnitude(Mathf::Clamp(look - mine, headTrack->horizontalAngleLimit.x, headTrack->horizontalAngleLimit.y));
}

void qvVehicleRiderShooter::ToggleWeaponInput() {
  if (!toggleWeaponInput.GetButtonDown()) return;
  // This method is public, so it tests the riding state itself instead of relying on the branch in
  // Update.
  if (lockInput || !vehicleAssistant || VehicleRiderState() != VehicleRidingState::Riding ||
      !vehicleAssistant->HasVehicleWeapon())
    return;
  if (shooterMeleeInput) shooterMeleeInput->SetLockShooterInput(false);
  vehicleAssistant->SetUseVehicleWeapon(true);
  if (drawHideShooterWeapons) drawHideShooterWeapons->SetLockDrawHideInput(false);
  Log::Info("Vadu Debug kro is ko");
}

void qvVehicleRiderShooter::EnterEntry() {
  qvVehicleRiderMelee::EnterEntry();
  // OnAnimatorIK overwrites these flags during the ride. savedIK_ records that real values were
  // stored, so neither it nor RestoreShooter can write the false defaults over the manager's
  // settings.
  if (shooterManager) {
    oldUseLeftIK = shooterManager->useLeftIK;
    oldUseRightIK = shooterManager->useRightIK;
    savedIK_ = true;
  }
  if (drawHideShooterWeapons) {
    if (hideWeaponsWhenEnter && HasWeapon()) drawHideShooterWeapons->ForceHideWeapons(true);
    // The setting is passed on as it is, here and to the shooter input below: when it is false,
    // both calls unlock instead of leaving an earlier lock in place.
    drawHideShooterWeapons->SetLockDrawHideInput(lockShooterWeaponsOnBoard);
  }
  if (shooterMeleeInput) shooterMeleeInput->SetLockShooterInput(lockShooterWeaponsOnBoard);
}

void qvVehicleRiderShooter::OnAnimatorIK(int layerIndex) {
  if (!IsAvailable() || !isOnAction || !vehicleAssistant || !vehicleEntry) return;
  // The flags stay untouched while a weapon is being equipped or reloaded.
  if (savedIK_ && shooterManager && shooterMeleeInput && !shooterMeleeInput->isEquipping && !shooterMeleeInput->isReloading) {
    auto* car = dynamic_cast<qvCarAssistant*>(vehicleAssistant.get());
    const bool steering = car && car->carController && std::fabs(car->carController->steerInput) > 0.01f;
    // An armed driver who is steering has weapon IK switched off for both hands; once the wheel is
    // back near centre, the saved flags return. Steering counts in both directions: -0.3
    // qualifies, 0.005 does not.
    if (HasWeapon() && vehicleEntry->canDrive && steering) {
      shooterManager->useLeftIK = shooterManager->useRightIK = false;
    } else {
      shooterManager->useLeftIK = oldUseLeftIK;
      shooterManager->useRightIK = oldUseRightIK;
    }
  }
  const bool shooting = (shooterManager && shooterManager->isShooting) || (shooterMeleeInput && shooterMeleeInput->isAiming);
  if (lockShooterWeaponsOnBoard && shooting) OnIKHandsShooting();
  else OnIKHands();
  OnIKFeet();
  (void)layerIndex;
}

void qvVehicleRiderShooter::OnIKHandsShooting() {
  auto a = GetComponent<Animator>();
  VehicleEntrySeat* seat = Seat();
  if (!a) return;
  const bool ok = seat && seat->seatState == VehicleSeatState::Occupied && vehicleEntry && vehicleEntry->canDrive;
  const bool gunLeft = shooterManager && shooterManager->lWeapon && !shooterManager->rWeapon;
  // The weights are written in both cases: a hand that is switched off or has no target gets 0 and
  // follows the animation, so no earlier pin stays in force.
  auto pin = [&](AvatarIKGoal goal, const Ref<Transform>& target, bool on) {
    on = on && target;
    if (on) {
      a->SetIKPosition(goal, target->position());
      a->SetIKRotation(goal, target->rotation());
    }
    a->SetIKPositionWeight(goal, on ? 1.0f : 0.0f);
    a->SetIKRotationWeight(goal, on ? 1.0f : 0.0f);
  };
  // One hand at most is pinned to the vehicle, leaving the other for the gun. With a weapon only
  // in the left hand the right one is pinned, otherwise the left. The seat is checked here as well
  // because the target argument is evaluated before pin looks at its flag.
  pin(AvatarIKGoal::LeftHand, seat ? seat->ikLeftHand : Ref<Transform>(), ok && !gunLeft);
  pin(AvatarIKGoal::RightHand, seat ? seat->ikRightHand : Ref<Transform>(), ok && gunLeft);
}

void qvVehicleRiderShooter::RestoreShooter() {
  if (drawHideShooterWeapons) drawHideShooterWeapons->SetLockDrawHideInput(false);
  if (shooterMeleeInput) {
    shooterMeleeInput->SetLockShooterInput(false);
    shooterMeleeInput->ResetCustomIKAdjustState();
  }
  // Clearing savedIK_ makes the restore happen once per boarding; a second call leaves the IK
  // flags alone.
  if (shooterManager && savedIK_) {
    savedIK_ = false;
    shooterManager->useLeftIK = oldUseLeftIK;
    shooterManager->useRightIK = oldUseRightIK;
  }
}

void qvVehicleRiderShooter::ExitActionState(bool byRagdoll) {
  RestoreShooter();
  qvVehicleRiderMelee::ExitActionState(byRagdoll);
}

void qvVehicleRiderShooter::Interrupt() {
  qvVehicleRiderMelee::Interrupt();
  RestoreShooter();
}

}  // namespace com::tarvel::games
