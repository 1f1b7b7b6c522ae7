/*
 * Counts the rounds in the mounted weapons, turns a two-axis mount toward the current target and
 * picks the weapons that fire next. Update and ReadyToShoot both run RefreshAmmo before they
 * decide anything, so availability follows the live ammunition. A derived launcher asks
 * ReadyToShoot, takes its weapons from GetWeaponList, fires them and then stamps shootTimestamp
 * itself. EnsureCreated has to run before any aiming, because it stores the rest rotations that
 * aiming overwrites.
 */
#include "vehicles/weapons/qvVWLauncher.h"

#include "engine/core/GameObject.h"
#include <cmath>

#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace com::tarvel::games {

using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {
bool HasRounds(const kit::chr::ShooterWeapon& w) { return w.isInfinityAmmo || w.ammo > 0; }
}  // namespace

VWHolder::VWHolder(std::vector<Ref<kit::chr::ShooterWeapon>> weapons) : weaponList(std::move(weapons)) {
  totalAmmo = GetTotalAmmo();
  remainAmmo = totalAmmo;
}

// One endless weapon turns the whole count into the marker -1, whatever was summed before it.
// Empty slots are skipped and negative ammo counts as zero, so 3, -2 and 5 give 8.
int VWHolder::GetTotalAmmo() {
  int sum = 0;
  isInfinityAmmo = false;
  for (const auto& w : weaponList) {
    if (!w) continue;
    if (w->isInfinityAmmo) {
      isInfinityAmmo = true;
      return -1;
    }
    sum += engine::Mathf::Max(0, w->ammo);
  }
  return sum;
}

// Null for an index outside the list, which covers an empty list; the slot itself may also hold
// null.
kit::chr::ShooterWeapon* VWHolder::GetWeapon() const {
  if (weaponIndex < 0 || weaponIndex >= static_cast<int>(weaponList.size())) return nullptr;
  return weaponList[static_cast<std::size_t>(weaponIndex)].get();
}

void VWHolder::SetRemainAmmo() {
  totalAmmo = GetTotalAmmo();
  remainAmmo = totalAmmo;
}

void qvVWLauncher::Reflect(engine::TypeBuilder<qvVWLauncher>& t) {
  t.Op("Shoot", static_cast<void (qvVWLauncher::*)()>(&qvVWLauncher::Shoot));
}

void qvVWLauncher::Awake() {
  if (!weaponHolderContainerList.empty()) EnsureCreated();
}

void qvVWLauncher::Start() { EnsureCreated(); }

void qvVWLauncher::EnsureCreated() {
  if (created_) return;
  // Set before OnCreate runs, so a call that comes back here from OnCreate returns at once.
  created_ = true;
  for (VWModuleRotator* r : {&horizontalRotator, &verticalRotator}) {
    if (!r->rotator) continue;
    r->originRotation = r->rotator->rotation();
    r->originLocalRotation = r->rotator->localRotation();
  }
  OnCreate();
}

void qvVWLauncher::SetEnable(Ref<Transform> vehicle, Ref<engine::Rigidbody> body, bool enable) {
  sender = std::move(vehicle);
  senderRb = std::move(body);
  // Kept as a wish apart from isOnAction: a launcher enabled while empty goes into action by
  // itself once RefreshAmmo finds rounds again.
  enableRequested_ = enable;
  EnsureCreated();
  RefreshAmmo();
}

// The order matters: the remaining count reads totalAmmo to see whether ammunition is endless, and
// both flags are derived from totalAmmo.
void qvVWLauncher::RefreshAmmo() {
  for (auto& h : weaponHolderList) h.SetRemainAmmo();
  UpdateTotalAmmo();
  UpdateTotalRemainAmmo();
  isAvailable = totalAmmo == INFINITE_AMMO || totalAmmo > 0;
  isOnAction = enableRequested_ && isAvailable;
}

Ref<Transform> qvVWLauncher::CurrentTarget() const {
  auto manager = qvTargetManager::Instance();
  if (!manager) return {};
  // A launcher that is not the player's aims at the player; the player's own follows the lock-on
  // target.
  if (!isPlayer) return manager->playerTransform;
  const Ref<qvTarget>& target = manager->CurrentTarget();
  if (!target) return {};
  return target->tr ? target->tr : Ref<Transform>(target->transform());
}

bool qvVWLauncher::HasAmmo() const {
  for (const auto& h : weaponHolderList)
    for (const auto& w : h.weaponList)
      if (w && HasRounds(*w)) return true;
  return false;
}

// Gives -1 when there is no target or no reference, which no real angle can be, so callers test
// for a negative value. A target at the launcher's own position has no direction and counts as 0.
float qvVWLauncher::TargetAimAngle() const {
  Ref<Transform> target = CurrentTarget();
  if (!target || !angleReference) return -1;
  const Vector3 to = target->position() - transform().position();
  if (to.sqrMagnitude() < 1e-10f) return 0;
  return Vector3::Angle(to, angleReference->forward());
}

void qvVWLauncher::UpdateTotalAmmo() {
  int sum = 0;
  isInfinityAmmo = false;
  for (auto& h : weaponHolderList) {
    const int t = h.GetTotalAmmo();
    if (t == INFINITE_AMMO) {
      isInfinityAmmo = true;
      totalAmmo = INFINITE_AMMO;
      return;
    }
    sum += t;
  }
  totalAmmo = sum;
}

// Counts the weapons directly instead of the holders' remainAmmo, which still has the value from
// before the shot when this runs after a volley.
void qvVWLauncher::UpdateTotalRemainAmmo() {
  if (totalAmmo == INFINITE_AMMO) {
    remainAmmo = INFINITE_AMMO;
    return;
  }
  int sum = 0;
  for (const auto& h : weaponHolderList)
    for (const auto& w : h.weaponList)
      if (w) sum += engine::Mathf::Max(0, w->ammo);
  remainAmmo = sum;
}

// Brings an angle into -180..180 so that it can be checked against signed limits: 350 becomes -10
// and -190 becomes 170.
float qvVWLauncher::Wrap180(float angle) const {
  angle = std::fmod(angle, 360.0f);
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  return angle;
}

void qvVWLauncher::ResetRotator(VWModuleRotator& r) {
  if (!r.rotator) return;
  // Covers a share of the remaining turn on each call, so the motion slows near the rest pose: a
  // resetSpeed of 2 with a 0.02 s step closes 4 percent of the gap.
  r.rotator->SetLocalRotation(
      Quaternion::Lerp(r.rotator->localRotation(), r.originLocalRotation, resetSpeed * engine::Time::deltaTime()));
}
void qvVWLauncher::ResetHorizontalRotator() { ResetRotator(horizontalRotator); }
void qvVWLauncher::ResetVerticalRotator() { ResetRotator(verticalRotator); }

// The caller makes sure that r.rotator is set. A target outside the range sends the mount back to
// rest instead of holding it at the limit, and inAngle keeps the false that Update gave it.
void qvVWLauncher::Aim(VWModuleRotator& r, float angle, bool& inAngle) {
  r.rotationAngle.current = angle;
  if (!r.rotationAngle.IsInRange(angle)) {
    ResetRotator(r);
    return;
  }
  inAngle = true;
  const Quaternion wanted = Quaternion::Euler(r.axis * angle);
  if (rotationMode == RotationMode::Instant)
    r.rotator->SetLocalRotation(wanted);
  else
    r.rotator->SetLocalRotation(
        Quaternion::Slerp(r.rotator->localRotation(), wanted, rotationSpeed * engine::Time::deltaTime()));
}

void qvVWLauncher::Update() {
  isInHorizontalTargetAngle = false;
  isInVerticalTargetAngle = false;
  RefreshAmmo();
  if (!isAvailable || !isOnAction) return;
  Ref<Transform> target = CurrentTarget();
  if (!target || remainAmmo == 0) {
    ResetHorizontalRotator();
    ResetVerticalRotator();
    return;
  }
  const Vector3 aim = target->position();
  if (horizontalRotator.rotator) {
    // Height is removed from both directions, so the signed angle is a pure turn about the up
    // axis, however high the target is.
    Vector3 flat = aim - horizontalRotator.rotator->position();
    flat.y = 0;
    const Vector3 reference = angleReference ? angleReference->forward() : transform().forward();
    Vector3 refFlat = reference;
    refFlat.y = 0;
    Aim(horizontalRotator, Vector3::SignedAngle(refFlat, flat, Vector3::up), isInHorizontalTargetAngle);
  }
  if (verticalRotator.rotator) {
    const Vector3 to = aim - verticalRotator.rotator->position();
    const Quaternion look = verticalRotator.originLocalRotation * Quaternion::LookRotation(to, Vector3::up);
    Aim(verticalRotator, Wrap180(look.eulerAngles().x), isInVerticalTargetAngle);
  }
}

bool qvVWLauncher::ReadyToShoot(const Ref<Transform>& target) {
  RefreshAmmo();
  if (!isAvailable || !isOnAction) return false;
  if (needTarget && !target) return false;
  // shootFrequency is the least number of seconds between shots, not a rate: 0.5 allows two shots
  // a second.
  return engine::Time::timeAsDouble() - shootTimestamp >= shootFrequency;
}

// Both indices move on as weapons are taken, which spreads the shots. With two holders of two
// loaded weapons, OneByOne fires holder 0 weapon 0, holder 1 weapon 0, holder 0 weapon 1, then
// holder 1 weapon 1. Pair takes one weapon from each holder it reaches; otherwise each holder
// gives all its loaded weapons from its index on.
bool qvVWLauncher::GetWeaponList(std::vector<kit::chr::ShooterWeapon*>& list) {
  list.clear();
  const int holders = static_cast<int>(weaponHolderList.size());
  for (int i = weaponHolderIndex; i < holders; ++i) {
    VWHolder& h = weaponHolderList[static_cast<std::size_t>(i)];
    // An endless holder has -1 here, not 0, and so is not skipped.
    if (h.remainAmmo == 0) continue;
    weaponHolderIndex = i + 1 >= holders ? 0 : i + 1;
    const int weapons = static_cast<int>(h.weaponList.size());
    for (int j = h.weaponIndex; j < weapons; ++j) {
      kit::chr::ShooterWeapon* w = h.weaponList[static_cast<std::size_t>(j)].get();
      if (!w || !HasRounds(*w)) continue;
      list.push_back(w);
      h.weaponIndex = j + 1 >= weapons ? 0 : j + 1;
      if (launchMethod == LaunchMethod::OneByOne) return true;
      if (launchMethod == LaunchMethod::Pair) break;
    }
  }
  return !list.empty();
}

}  // namespace com::tarvel::games
