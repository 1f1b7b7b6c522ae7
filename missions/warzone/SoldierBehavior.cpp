/*
 * Runs one soldier from its seat to its death. DisembarkToPosition starts the walk ashore and
 * polls for arrival; a pose is then drawn, and StartShooting, Reload and ResumeShooting keep
 * calling each other through timers. The boat and target paths reach the same shooting loop after
 * a timed run. isStandingPose picks the clips for all later steps, and HandleDeath cancels the
 * timers and reports the kill to WarzoneHandler, which also supplies the target.
 */
#include "missions/warzone/SoldierBehavior.h"
#include "engine/core/Log.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/HealthController.h"
#include "missions/warzone/LandingCraft.h"
#include "missions/warzone/WarzoneHandler.h"

using namespace engine;

namespace {
// Seconds between arrival checks, and before the first one.
constexpr float kCheckRate = 0.1f;
// Seconds the body stays when the death clip has no state to give a length.
constexpr float kDeathFallback = 2;
// Seconds BoatDisembarkBehavior lets the soldier run before it stops to shoot.
constexpr float kRunToTarget = 6;
}  // namespace

void SoldierBehavior::Reflect(TypeBuilder<SoldierBehavior>& t) {
  // Some of these names are also the strings given to Invoke, InvokeRepeating and CancelInvoke
  // below, so a rename has to be made in both places.
  t.Op("CheckDestinationReached", &SoldierBehavior::CheckDestinationReached)
      .Op("AssignRandomPoseAndStartShooting", &SoldierBehavior::AssignRandomPoseAndStartShooting)
      .Op("StopShooting", &SoldierBehavior::StopShooting)
      .Op("Reload", &SoldierBehavior::Reload)
      .Op("ResumeShooting", &SoldierBehavior::ResumeShooting)
      .Op("ShootBullet", &SoldierBehavior::ShootBullet)
      .Op("HandleDeath", &SoldierBehavior::HandleDeath)
      .Op("MoveToTarget", &SoldierBehavior::MoveToTarget)
      .Op("StopMovingAndStartShooting", &SoldierBehavior::StopMovingAndStartShooting)
      .Op("HandleVehicleDisembark", &SoldierBehavior::HandleVehicleDisembark)
      .Op("HandleBoatBehavior", &SoldierBehavior::HandleBoatBehavior)
      .Op("HandleJeepBehavior", &SoldierBehavior::HandleJeepBehavior);
}

void SoldierBehavior::Start() {
  // DisembarkToPosition tests this to see whether the lookups below have run. If it ran first,
  // isMoving is already true and the agent is left on.
  started_ = true;
  if (!animationComponent) animationComponent = GetComponent<Animation>();
  if (!agent) agent = GetComponent<NavMeshAgent>();
  health = GetComponent<kit::chr::HealthController>();
  // Seated soldiers ride with their craft; a walk starts only ashore.
  if (agent && !isMoving) agent->SetEnabled(false);
  if (WarzoneHandler::instance) WarzoneHandler::instance->RegisterSoldier(*this);
}

void SoldierBehavior::OnDestroy() {
  StopAllRoutines();
  // After a death this is the second call; the handler ignores a soldier it no longer lists.
  if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterSoldier(*this);
}

bool SoldierBehavior::AgentOn() const { return agent && agent->isActiveAndEnabled(); }

void SoldierBehavior::AgentOff() {
  if (!AgentOn()) return;
  // Stopped while still active, then disabled; an agent that is already off is left alone.
  agent->SetIsStopped(true);
  agent->SetEnabled(false);
}

void SoldierBehavior::PlayAnimation(const std::string& clip) {
  if (animationComponent && animationComponent->HasClip(clip)) {
    animationComponent->Play(clip);
    return;
  }
  // A missing clip only gives a warning, so the caller's timers and state changes still go ahead.
  Log::Warning("Animation '" + clip + "' not found on " + gameObject().name() + "!", {this});
}

void SoldierBehavior::FaceTarget() {
  if (!WarzoneHandler::instance) return;
  Ref<Transform> target = WarzoneHandler::instance->GetGlobalTarget();
  if (!target) return;
  Vector3 flat = target->position() - transform().position();
  // Height is dropped so the soldier turns level and does not tilt toward a higher or lower
  // target.
  flat.y = 0;
  // Standing almost on the target leaves no direction to look along, so the rotation is kept.
  if (flat.sqrMagnitude() < 1e-8f) return;
  transform().SetRotation(Quaternion::LookRotation(flat));
}

void SoldierBehavior::SitAtSeat(Transform& seat) {
  // Copies the seat's pose once and does not change the parent.
  transform().SetPositionAndRotation(seat.position(), seat.rotation());
  PlayAnimation(sittingAnimation);
}

void SoldierBehavior::DisembarkToPosition(const Vector3& position) {
  // A craft may put the soldier ashore before Start has run, so the lookups are made here too.
  if (!started_) {
    if (!animationComponent) animationComponent = GetComponent<Animation>();
    if (!agent) agent = GetComponent<NavMeshAgent>();
  }
  // Leaves the craft's hierarchy first, or the craft's moves would carry the soldier along.
  transform().SetParent(nullptr, true);
  if (agent) {
    agent->SetEnabled(true);
    agent->SetIsStopped(false);
    agent->SetDestination(position);
    isMoving = true;
    PlayAnimation(walkingAnimation);
  }
  // Without an agent the first check finds AgentOn false and cancels itself.
  InvokeRepeating("CheckDestinationReached", kCheckRate, kCheckRate);
}

void SoldierBehavior::CheckDestinationReached() {
  if (!AgentOn()) {
    Log::Warning(gameObject().name() + ": the navigation agent is not active; the check stops.", {this});
    CancelInvoke("CheckDestinationReached");
    return;
  }
  if (agent->remainingDistance() > agent->stoppingDistance()) return;
  isMoving = false;
  // The poll must end here, or each further check would draw a new pose.
  CancelInvoke("CheckDestinationReached");
  AssignRandomPoseAndStartShooting();
}

void SoldierBehavior::AssignRandomPoseAndStartShooting() {
  if (isDead) {
    Log::Warning(gameObject().name() + ": Soldier is dead. Aborting pose assignment.", {this});
    return;
  }
  FaceTarget();
  // The soldier stands when the draw is above the threshold, so about 70% stand from a helicopter
  // and half otherwise. A draw of 0.4 stands from a helicopter but sits from a boat. The boat flag
  // wins if both are set.
  const float threshold = IsFromBoat ? 0.5f : IsFromHelicopter ? 0.3f : 0.5f;
  // Set before shooting starts, because the reload, resume and death clips are chosen by it.
  isStandingPose = Random::value() > threshold;
  if (isStandingPose) {
    PlayAnimation(standingPoseAnimation);
    StartShooting(standingShootingAnimation);
  } else {
    PlayAnimation(sittingPoseAnimation);
    StartShooting(sittingShootingAnimation);
  }
  AgentOff();
}

void SoldierBehavior::StartShooting(const std::string& clip) {
  // A second start would add another set of timers and double the rate of fire.
  if (isShooting) return;
  isShooting = true;
  const std::string& name = gameObject().name();
  if (auto collider = GetComponent<Collider>()) {
    Log::Info(name + " collider is active: " + (collider->enabled() ? "True" : "False"), {this});
    Log::Info(name + " layer: " + std::to_string(gameObject().layer()), {this});
  } else {
    Log::Warning(name + " has no collider attached!", {this});
  }
  PlayAnimation(clip);
  // With the default values a shot comes each second from the start until Reload ends the burst at
  // 5; with 3 seconds of reloading, the cycle takes 8.
  InvokeRepeating("ShootBullet", 0, shootingRate);
  Invoke("Reload", shootingDuration);
}

void SoldierBehavior::StopShooting() {
  isShooting = false;
  CancelInvoke("ShootBullet");
}

void SoldierBehavior::Reload() {
  // StopShooting leaves a pending Reload in place; this test makes it do nothing if shooting is
  // still off.
  if (!isShooting) return;
  StopShooting();
  isReloading = true;
  PlayAnimation(PoseClip(standingReloadAnimation, sittingReloadAnimation));
  Log::Info(gameObject().name() + " is reloading...", {this});
  Invoke("ResumeShooting", reloadTime);
}

void SoldierBehavior::ResumeShooting() {
  isReloading = false;
  // Closes the loop: StartShooting sets up the next burst and its Reload.
  StartShooting(PoseClip(standingShootingAnimation, sittingShootingAnimation));
}

void SoldierBehavior::ShootBullet() {
  // Anything missing skips this shot only; the repeating timer carries on.
  if (!shootingPoint || !bulletPrefab || !WarzoneHandler::instance) return;
  Ref<Transform> target = WarzoneHandler::instance->GetGlobalTarget();
  if (!target) return;
  // Aimed at where the target is now. The direction is normalized, so near and far targets get the
  // same bullet speed.
  GameObject& bullet = Instantiate(*bulletPrefab, shootingPoint->position(), shootingPoint->rotation());
  bullet.SetActive(true);
  if (auto body = bullet.GetComponent<Rigidbody>())
    body->SetVelocity((target->position() - shootingPoint->position()).normalized() * kBulletSpeed);
  // At speed 50 for 2 seconds a bullet has about 100 units of flight.
  Destroy(&bullet, kBulletLife);
}

void SoldierBehavior::HandleDeath() {
  // Further death events are ignored, so a soldier counts as one kill.
  if (isDead) return;
  isShooting = isReloading = false;
  isDead = true;
  // Drops every timer; a pending ResumeShooting would otherwise play its clip over the death.
  CancelInvoke();
  // Ends only routines run by the soldier. BoatDisembarkBehavior is run by the craft and tests
  // isDead for itself.
  StopAllRoutines();
  AgentOff();
  const std::string& clip = PoseClip(standingDeathAnimation, sittingDeathAnimation);
  PlayAnimation(clip);
  if (auto handler = WarzoneHandler::instance) {
    // Unregister first: this kill may complete the level, which destroys every listed soldier at
    // once and would cut this death clip short.
    handler->UnregisterSoldier(*this);
    handler->SoldierKilled();
  }
  float wait = kDeathFallback;
  if (animationComponent)
    if (AnimationState* state = animationComponent->GetState(clip)) wait = state->length();
  Destroy(&gameObject(), wait);
  Log::Info(gameObject().name() + " has died.", {this});
}

Routine SoldierBehavior::BoatDisembarkBehavior() {
  // Run by the craft: the soldier may be gone by the time a wait ends.
  Ref<SoldierBehavior> self(*this);
  co_await WaitForSeconds{1};
  if (!self || !self->agent || self->isDead) {
    if (self) Log::Warning(self->gameObject().name() + ": Soldier is destroyed or dead. Exiting disembark behavior.", {self.get()});
    co_return;
  }
  if (!self->AgentOn()) {
    Log::Warning(self->gameObject().name() + ": the navigation agent was off; it walks on to the target.", {self.get()});
    self->agent->SetEnabled(true);
    self->agent->SetIsStopped(false);
    // Not the same field as isMoving, which Start reads and the arrival check clears.
    self->IsMoving = true;
  }
  Ref<Transform> target = WarzoneHandler::instance ? WarzoneHandler::instance->GetGlobalTarget() : Ref<Transform>{};
  if (!target) {
    Log::Warning(self->gameObject().name() + ": No global target or agent found.", {self.get()});
    co_return;
  }
  // An arrival check still running now measures against this destination, so it can end the run
  // before the wait below does.
  self->agent->SetDestination(target->position());
  self->PlayAnimation(self->walkingAnimation);
  Log::Info(self->gameObject().name() + ": Running toward global target at " + LandingCraft::FormatPoint(target->position()) + ".",
            {self.get()});
  co_await WaitForSeconds{kRunToTarget};
  // Everything is tested again, since the soldier may have died or gone during the run.
  if (!self || !self->agent || self->isDead) co_return;
  if (self->AgentOn()) self->agent->SetIsStopped(true);
  self->IsMoving = false;
  self->AgentOff();
  self->AssignRandomPoseAndStartShooting();
}

void SoldierBehavior::MoveToTarget() {
  Ref<Transform> target = WarzoneHandler::instance ? WarzoneHandler::instance->GetGlobalTarget() : Ref<Transform>{};
  if (!target || !agent) {
    Log::Warning(gameObject().name() + ": No global target or agent found.", {this});
    return;
  }
  if (!AgentOn()) {
    Log::Warning(gameObject().name() + ": the navigation agent was off; switching it on.", {this});
    agent->SetEnabled(true);
  }
  NavMeshHit hit;
  // Looks for the mesh within 1 unit of the soldier; farther off, no move is ordered and shooting
  // is left as it was.
  if (!NavMesh::SamplePosition(transform().position(), hit, 1, NavMesh::AllAreas)) {
    Log::Error(gameObject().name() + " is not on the navigation mesh; movement aborted.", {this});
    return;
  }
  // Put on the mesh before the destination is set, as an agent needs a place on it to find a path.
  agent->Warp(hit.position);
  agent->SetIsStopped(false);
  agent->SetDestination(target->position());
  isMoving = IsMovingToGlobalTarget = true;
  StopShooting();
  PlayAnimation(walkingAnimation);
}

void SoldierBehavior::StopMovingAndStartShooting() {
  AgentOff();
  FaceTarget();
  // Keeps the pose drawn earlier; unlike AssignRandomPoseAndStartShooting, no new one is drawn.
  const std::string& clip = PoseClip(standingShootingAnimation, sittingShootingAnimation);
  PlayAnimation(clip);
  StartShooting(clip);
}

void SoldierBehavior::HandleVehicleDisembark() {
  // The boat flag is tested first. With neither a boat nor a jeep flag nothing happens.
  if (IsFromBoat) HandleBoatBehavior();
  else if (IsFromJeep) AssignRandomPoseAndStartShooting();
}

void SoldierBehavior::HandleBoatBehavior() {
  Ref<Transform> target = WarzoneHandler::instance ? WarzoneHandler::instance->GetGlobalTarget() : Ref<Transform>{};
  if (!target) return;
  DisembarkToPosition(target->position());
  // Run by the soldier itself, so HandleDeath stops it and it needs no test after its wait.
  StartRoutine(RunToTargetAndShoot());
}

void SoldierBehavior::HandleJeepBehavior() { AssignRandomPoseAndStartShooting(); }

Routine SoldierBehavior::RunToTargetAndShoot() {
  // A random 3 to 6 seconds, so soldiers landed together stop at different moments.
  co_await WaitForSeconds{Random::Range(3.0f, 6.0f)};
  StopMovingAndStartShooting();
}

void SoldierBehavior::OnColliderEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Bullet")) return;
  Log::Info("Bullet hit soldier: " + gameObject().name(), {this});
  // A hit only removes the bullet; no health is taken here.
  Destroy(&other.gameObject());
}
