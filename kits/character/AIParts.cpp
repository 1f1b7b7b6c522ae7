// The AI stack's parts beside the chain: waypoint areas, the behaviour controller, the shooter
// manager, the companion and the head tracking.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "kits/character/AI.h"
#include "kits/character/AICompanion.h"
#include "kits/character/AIHeadTrack.h"
#include "kits/character/AIShooterManager.h"
#include "kits/character/BehaviourController.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/character/WaypointArea.h"

namespace kit::chr {

using engine::Vector3;

// ---- waypoints ----------------------------------------------------------------------------------

int WaypointArea::Next(int index) const {
  const int n = static_cast<int>(waypoints.size());
  if (n == 0) return -1;
  if (randomOrder && n > 1) {
    // The draw leaves out one place and the shift skips the current index: with four points and
    // index 1, a draw of 0 stays 0, 1 becomes 2 and 2 becomes 3.
    int next = engine::Random::Range(0, n - 1);
    return next >= index ? next + 1 : next;  // never the same point twice
  }
  // Starting from -1 this gives 0, which is how a fresh route begins at the first point; after the
  // last it wraps round.
  return (index + 1) % n;
}

// ---- behaviour ----------------------------------------------------------------------------------

namespace {
constexpr float kArrived = 0.6f;  // metres from a waypoint that count as there
}

// Indexed by the enum's value, so the names must stay in the order of AIState.
std::string_view BehaviourController::StateName(AIState state) {
  static constexpr std::string_view names[] = {"Idle", "Patrol", "Chase", "Attack", "Dead"};
  return names[static_cast<int>(state)];
}

// Either may be null. Without a control Update does nothing; without combat the character can
// chase but doesn't enter Attack.
void BehaviourController::Start() {
  control_ = GetComponent<IAIControl>().get();
  combat_ = GetComponent<IAICombat>().get();
}

void BehaviourController::Change(AIState next) {
  // Repeating a state must do nothing. Update asks for Idle on each frame with no target or route,
  // and stopping again each time would cancel the walk AICompanion has ordered.
  if (next == state) return;
  state = next;
  if (control_ && (next == AIState::Idle || next == AIState::Dead)) control_->Stop();
}

void BehaviourController::ResetFSM() {
  // Set directly, not through Change, so that Stop below runs even if the state was Idle already.
  state = AIState::Idle;
  waypointIndex = -1;
  waitTimer = 0;
  if (control_) {
    control_->ClearTarget();
    control_->Stop();
  }
}

void BehaviourController::Update() {
  if (!control_) return;
  IAIMotor& motor = control_->aiMotor();
  if (motor.health().isDead()) {
    Change(AIState::Dead);
    return;
  }
  if (motor.character().ragdolled) return;  // lying down: nothing to decide
  if (control_->currentTarget) {
    const float reach = combat_ ? combat_->attackDistance : 0;
    if (combat_ && control_->TargetDistance() <= reach) {
      Change(AIState::Attack);
    } else {
      Change(AIState::Chase);
      // Given again on each frame of the chase because the target moves.
      control_->SetDestination(control_->currentTarget->position(), chaseSpeed);
    }
    if (combat_) combat_->Combat();
    return;
  }
  if (combat_) combat_->isAttacking = false;
  motor.isStrafing = false;
  if (control_->waypointArea && !control_->waypointArea->waypoints.empty()) {
    // Has to be tested before Change overwrites the state. A patrol broken off by a chase thus
    // starts its route afresh.
    if (state != AIState::Patrol) waypointIndex = -1;
    Change(AIState::Patrol);
    Patrol();
    return;
  }
  Change(AIState::Idle);
}

// Walks to a point, waits there, then moves on. Update calls it only with a non-empty area, so
// Next returns a valid index here.
void BehaviourController::Patrol() {
  const WaypointArea& area = *control_->waypointArea;
  const auto point = [&](int i) { return area.waypoints[static_cast<std::size_t>(i)].point; };
  // An index kept from a longer area (a pooled walker sent to a new one) starts the route again.
  if (waypointIndex >= static_cast<int>(area.waypoints.size())) waypointIndex = -1;
  // Covers both a new route and a point whose reference is empty; an empty one is passed over by
  // one step per call.
  if (waypointIndex < 0 || !point(waypointIndex)) {
    waypointIndex = area.Next(waypointIndex);
    waitTimer = 0;
    if (waypointIndex >= 0 && point(waypointIndex)) control_->SetDestination(point(waypointIndex)->position(), patrolSpeed);
    return;
  }
  Vector3 to = point(waypointIndex)->position() - control_->aiMotor().body().transform().position();
  // Height is dropped so that a point placed above or below the character's origin can still be
  // reached.
  to.y = 0;
  if (to.magnitude() > kArrived) {
    // The path can vanish on the way, for instance when the control stops a ragdolled character;
    // it is then ordered again.
    if (!control_->HasDestination()) control_->SetDestination(point(waypointIndex)->position(), patrolSpeed);
    return;
  }
  if (waitTimer <= 0) {
    control_->Stop();
    // A timer at 0 means the wait hasn't begun. The small floor keeps a wait of 0 distinct from
    // that, and the subtraction below normally uses it up in the same call, so the walk goes on at
    // once. A wait of 2 holds for about 100 frames of 0.02 s.
    waitTimer = std::max(area.waypoints[static_cast<std::size_t>(waypointIndex)].wait, 0.0001f);
  }
  waitTimer -= engine::Time::deltaTime();
  if (waitTimer > 0) return;
  waypointIndex = area.Next(waypointIndex);
  waitTimer = 0;
  if (waypointIndex >= 0 && point(waypointIndex)) control_->SetDestination(point(waypointIndex)->position(), patrolSpeed);
}

// ---- shooter manager ----------------------------------------------------------------------------

void AIShooterManager::Init() {
  // Added at most once, and before a weapon is picked below, so SetRightWeapon passes on a list
  // that includes the character's own tag.
  if (!std::count(ignoreTags.begin(), ignoreTags.end(), gameObject().tag())) ignoreTags.push_back(gameObject().tag());
  if (!rWeapon) {
    const auto guns = GetComponentsInChildren<ShooterWeapon>(true);
    if (!guns.empty()) SetRightWeapon(guns.front());
  }
}

void AIShooterManager::SetRightWeapon(const engine::Ref<ShooterWeapon>& weapon) {
  rWeapon = weapon;
  if (weapon) weapon->ignoreTags = ignoreTags;
}

void AIShooterManager::SetLeftWeapon(const engine::Ref<ShooterWeapon>& weapon) {
  lWeapon = weapon;
  if (weapon) weapon->ignoreTags = ignoreTags;
}

// The right weapon wins; the left is used only when there is no right one, and the result is null
// with neither.
ShooterWeapon* AIShooterManager::CurrentWeapon() const { return rWeapon ? rWeapon.get() : lWeapon.get(); }

void AIShooterManager::ReloadWeapon() {
  if (ShooterWeapon* w = CurrentWeapon()) w->Reload();
}

// ShooterStep sets aimPosition just before calling this. A muzzle already at that position keeps
// its rotation, as there is no direction to look in.
void AIShooterManager::UpdateWeaponAim() {
  ShooterWeapon* w = CurrentWeapon();
  if (!w || !w->muzzle) return;
  const Vector3 to = aimPosition - w->muzzle->position();
  if (to.sqrMagnitude() > 1e-6f) w->muzzle->SetRotation(engine::Quaternion::LookRotation(to.normalized()));
}

// ---- companion ----------------------------------------------------------------------------------

void AICompanion::Start() { control_ = GetComponent<IAIControl>().get(); }

void AICompanion::Update() {
  // With a target in sight the companion gives no orders and leaves movement to the fight.
  if (!control_ || !leader || control_->currentTarget) return;
  const float distance = (leader->position() - transform().position()).magnitude();
  // With the defaults, 5 away walks at 0.5 and 9 away runs at 1. Within 3 any remaining path is
  // dropped.
  if (distance > followDistance) control_->SetDestination(leader->position(), distance > runDistance ? 1.0f : 0.5f);
  else if (control_->HasDestination()) control_->Stop();
}

// ---- head tracking ------------------------------------------------------------------------------

void AIHeadTrack::Start() {
  control_ = GetComponent<IAIControl>().get();
  if (!head)
    if (auto a = GetComponent<engine::Animator>()) head = a->GetBoneTransform(engine::HumanBodyBones::Head);
}

engine::Vector2 AIHeadTrack::LookAngles(const Vector3& point) const {
  const Vector3 from = head ? head->position() : transform().position();
  // Measured from the head but in the body's axes, so turning the head doesn't change the result.
  const Vector3 local = transform().InverseTransformDirection(point - from);
  const float yaw = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
  // Up is negative: a point 1 ahead and 1 up gives -45, clamped to -40 by default. One straight
  // behind has a yaw of 180, clamped to 70.
  const float pitch = -std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * engine::Mathf::Rad2Deg;
  return {engine::Mathf::Clamp(yaw, horizontalAngleLimit.x, horizontalAngleLimit.y),
          engine::Mathf::Clamp(pitch, verticalAngleLimit.x, verticalAngleLimit.y)};
}

void AIHeadTrack::LateUpdate() {
  if (!head) return;
  // Stays zero without a target, which eases the head back to straight ahead.
  engine::Vector2 want;
  if (control_ && control_->currentTarget) want = LookAngles(control_->currentTarget->position() + Vector3(0, 1.5f, 0));
  // At smooth 8 a 0.02 s frame covers 16% of the remaining angle. The clamp stops frames longer
  // than 0.125 s from overshooting.
  const float k = engine::Mathf::Clamp01(smooth * engine::Time::deltaTime());
  angles = engine::Vector2(angles.x + (want.x - angles.x) * k, angles.y + (want.y - angles.y) * k);
  // Built from the body's rotation and the stored angles, not from the bone's current pose, so the
  // turn doesn't add up over frames.
  head->SetRotation(transform().rotation() * engine::Quaternion::Euler(angles.y, angles.x, 0));
}

}  // namespace kit::chr
