/*
 * Takes an AI character from what it senses to how it moves and attacks. The control picks
 * currentTarget and turns a destination into an agent path or a raw input; KitUpdateAI then turns
 * that path or input into speed, animator parameters and facing. Combat closes in on the target or
 * stops and attacks, which ends in melee hit boxes or in weapon bursts. The parts meet through
 * currentTarget and the motor's input and inputMagnitude. The Init methods fill the component
 * references from the layers' Start, and the steps run from their UpdateAI after that.
 */
#include "kits/character/AI.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kits/character/AIShooterManager.h"
#include "kits/character/BehaviourController.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/ShooterWeapon.h"

namespace kit::chr {

using engine::Vector3;

namespace {
Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}
}  // namespace

// ---- motor ------------------------------------------------------------------------------------

float IAIMotor::SpeedFor(float magnitude) const {
  const AIMovementSpeed& s = movementSpeed();
  // Both limits belong to the slower gait: with freeSpeed's defaults 0.5 gives 1.5, 0.8 gives 3
  // and 1.2 gives 4.5.
  float speed = magnitude <= 0.5f ? s.walkSpeed : magnitude <= 1 ? s.runningSpeed : s.sprintSpeed;
  if (isCrouching) speed = s.crouchSpeed;
  // Tested last so that zero input stands still even when crouching has replaced the speed.
  return magnitude <= 0 ? 0 : speed;
}

// currentSpeed is stored before the branch because KitUpdateAI reads it for the animator,
// whichever of the two does the moving.
void IAIMotor::SpeedControl(float speed) {
  currentSpeed = speed;
  if (agent_ && agent_->enabled()) {
    agent_->SetSpeed(speed);
    return;
  }
  // No agent: the body is moved by velocity, like the hero's.
  if (rigidbody && !rigidbody->isKinematic()) {
    // Only the direction of input counts here, since its size has already gone into speed. The
    // vertical velocity is carried over so that falling isn't cancelled.
    const Vector3 flat = Flat(input).normalized() * speed;
    rigidbody->SetVelocity({flat.x, rigidbody->velocity().y, flat.z});
  }
}

void IAIMotor::InitAIMotor() {
  engine::Behaviour& self = body();
  rigidbody = self.GetComponent<engine::Rigidbody>();
  agent_ = self.GetComponent<engine::NavMeshAgent>();
}

// AIMotorLayer::TakeDamage calls this before it passes the damage down, so the body is free by the
// time the fall begins. agentPaused_ is set only when the agent was switched off here; KitUpdateAI
// therefore won't re-enable one that something else disabled.
void IAIMotor::PauseAgentForRagdoll() {
  // The agent holds its body kinematic; a body that must fall needs it let go first.
  if (!agent_ || !agent_->enabled()) return;
  agent_->SetEnabled(false);
  agentPaused_ = true;
}

void IAIMotor::KitUpdateAI() {
  engine::Behaviour& self = body();
  // A dead character keeps its agent off, so the body stays where it fell.
  if (agentPaused_ && !character().ragdolled && !health().isDead()) {
    agent_->SetEnabled(true);  // up again: back on the mesh
    agentPaused_ = false;
  }
  if (agent_ && agent_->enabled() && agent_->isOnNavMesh() && agent_->hasPath() && !agent_->isStopped()) {
    // On a live path the agent's direction replaces any input set before. With inputMagnitude 0.5
    // and a desired velocity of (0, 0, 3), input becomes (0, 0, 0.5).
    const Vector3 wanted = agent_->desiredVelocity();
    input = wanted.sqrMagnitude() > 1e-6f ? wanted.normalized() * std::max(inputMagnitude, 0.0f) : Vector3();
  }
  const float magnitude = isStrafing ? std::fabs(strafeMagnitude) : inputMagnitude;
  const bool planned = agent_ && agent_->enabled() && agent_->isOnNavMesh() && agent_->hasPath() && !agent_->isStopped();
  if (lockMovement || customAction || character().ragdolled || health().isDead()) {
    // Clearing input also skips the turn further down. Speed 0 is still applied, because the agent
    // or body would otherwise keep its last speed.
    input = Vector3();
    SpeedControl(0);
  } else {
    // On a planned path the agent needs its speed before it can say which way to go.
    SpeedControl(planned || Flat(input).sqrMagnitude() > 1e-6f ? SpeedFor(magnitude) : 0);
  }
  if (engine::Animator* a = character().animator.get(); a && a->hasController()) {
    a->SetFloat("InputMagnitude", currentSpeed > 0 ? magnitude : 0);
    a->SetBool("IsGrounded", isGrounded);
    a->SetBool("IsStrafing", isStrafing);
    a->SetBool("IsCrouching", isCrouching);
    a->SetBool("IsDead", health().isDead());
  }
  const Vector3 facing = Flat(input);
  if (!lockRotation && !character().ragdolled && !health().isDead() && facing.sqrMagnitude() > 1e-6f) {
    const engine::Quaternion want = engine::Quaternion::LookRotation(facing.normalized());
    // rotationSpeed is in radians: 10 is about 573 degrees per second, or 11.5 degrees in a 0.02 s
    // frame, so a half turn takes about 0.3 s.
    const float step = movementSpeed().rotationSpeed * engine::Mathf::Rad2Deg * engine::Time::deltaTime();
    self.transform().SetRotation(engine::Quaternion::RotateTowards(self.transform().rotation(), want, step));
  }
}

void IAIMotor::KitAnimatorMove() {
  engine::Animator* animator = character().animator.get();
  if (!animator || character().ragdolled) return;
  // Only the rotation is taken from the animation; the position is left to the agent or the
  // rigidbody.
  body().transform().SetRotation(animator->rootRotation());
}

// ---- senses and control ------------------------------------------------------------------------

namespace {
// Holds no state, which lets a single instance serve all characters.
class PhysicsSenses : public IAISenses {
 public:
  std::vector<engine::Ref<engine::Transform>> Candidates(const std::vector<std::string>& tags) override {
    std::vector<engine::Ref<engine::Transform>> out;
    // A tag listed twice returns its objects twice. FindTarget tolerates that, as an equal
    // distance doesn't replace the current best.
    for (const std::string& tag : tags)
      for (const auto& go : engine::GameObject::FindGameObjectsWithTag(tag))
        if (go) out.emplace_back(go->transform());
    return out;
  }
  bool LineOfSight(const Vector3& from, const Vector3& to, int mask, const engine::Transform* self,
                   const engine::Transform* target) override {
    const Vector3 d = to - from;
    const float length = d.magnitude();
    // Points this close count as visible, and the return keeps the division by length below away
    // from zero.
    if (length < 1e-4f) return true;
    // All hits are examined, not just the nearest, because the ray may start or end inside
    // colliders of the two characters. Those are skipped, and the first other hit blocks the view.
    for (const auto& hit : engine::Physics::RaycastAll(from, d / length, length, mask, engine::QueryTriggerInteraction::Ignore)) {
      const engine::Transform& t = hit.collider->transform();
      if ((self && t.IsChildOf(*self)) || (target && t.IsChildOf(*target))) continue;
      return false;
    }
    return true;
  }
};
}  // namespace

IAISenses& DefaultAISenses() {
  static PhysicsSenses senses;
  return senses;
}

void IAIControl::InitControl() {
  engine::Behaviour& self = aiMotor().body();
  navAgent = self.GetComponent<engine::NavMeshAgent>();
  behaviour = self.GetComponent<BehaviourController>();
}

// The magnitude is stored before the route is chosen, so it takes effect even when the result is
// false.
bool IAIControl::SetDestination(const Vector3& position, float magnitude) {
  IAIMotor& m = aiMotor();
  m.inputMagnitude = magnitude;
  if (useNavMeshAgent && navAgent && navAgent->isOnNavMesh()) {
    // Stop leaves the agent stopped, and KitUpdateAI ignores the path of a stopped agent.
    navAgent->SetIsStopped(false);
    return navAgent->SetDestination(position);
  }
  // Without the mesh: straight at it.
  m.input = Flat(position - m.body().transform().position()).normalized();
  // False here means an agent was wanted and exists but is off the mesh; the straight-line input
  // has been set all the same. That input doesn't end on arrival, so the caller has to call Stop.
  return !useNavMeshAgent || !navAgent;
}

// Clears both routes: the raw input, which would otherwise persist from frame to frame, and the
// agent's path.
void IAIControl::Stop() {
  IAIMotor& m = aiMotor();
  m.input = Vector3();
  m.inputMagnitude = 0;
  if (navAgent && navAgent->isOnNavMesh()) {
    navAgent->ResetPath();
    navAgent->SetIsStopped(true);
  }
}

bool IAIControl::HasDestination() const { return navAgent && navAgent->hasPath() && !navAgent->isStopped(); }

// Without an agent this is 0, which doesn't mean arrived; ask HasDestination first.
float IAIControl::RemainingDistance() const { return navAgent ? navAgent->remainingDistance() : 0; }

// The cheap tests come first and the raycast last, so most rejected targets cost no physics query.
bool IAIControl::CanSee(const engine::Transform& target) {
  const engine::GameObject& go = target.gameObject();
  if (!go.activeInHierarchy()) return false;
  if (std::find(detectionTags.begin(), detectionTags.end(), go.tag()) == detectionTags.end()) return false;
  if ((detectionLayer & (1 << go.layer())) == 0) return false;
  const engine::Transform& self = aiMotor().body().transform();
  const Vector3 eye = self.position() + Vector3(0, eyeHeight, 0);
  // Aims below the target's eye level: with eyeHeight 1.6 the look goes from 1.6 above this
  // character's origin to 1.2 above the target's.
  const Vector3 at = target.position() + Vector3(0, eyeHeight * 0.75f, 0);
  if ((at - eye).magnitude() > maxDetectDistance) return false;
  const Vector3 flat = Flat(at - self.position());
  // fieldOfView is the full cone, so 120 allows 60 degrees to either side. Height is left out, and
  // a target straight above or below passes.
  if (flat.sqrMagnitude() > 1e-6f && Vector3::Angle(Flat(self.forward()), flat) > fieldOfView / 2) return false;
  return Senses().LineOfSight(eye, at, obstacleLayer, &self, &target);
}

void IAIControl::FindTarget() {
  if (aiMotor().health().isDead()) {
    currentTarget = {};
    return;
  }
  // A seen target is kept while it stays alive, in the scene and not too far.
  if (currentTarget) {
    // A target without a HealthController counts as alive.
    const bool alive = currentTarget->gameObject().activeInHierarchy() &&
                       !(currentTarget->GetComponent<HealthController>() && currentTarget->GetComponent<HealthController>()->isDead());
    // Sight isn't tested again here: with the defaults a target must be seen within 15 to be
    // picked but is kept up to 25, even behind a wall. Once lost, the search below runs in the
    // same call.
    if (alive && TargetDistance() <= lostTargetDistance) return;
    currentTarget = {};
  }
  float best = 0;
  const Vector3 at = aiMotor().body().transform().position();
  for (const auto& c : Senses().Candidates(detectionTags)) {
    if (!c || !CanSee(*c)) continue;
    const float d = (c->position() - at).sqrMagnitude();
    // The empty currentTarget lets the first visible candidate in, whatever best holds. Squared
    // distances are enough to rank them.
    if (!currentTarget || d < best) {
      currentTarget = c;
      best = d;
    }
  }
}

float IAIControl::TargetDistance() const {
  if (!currentTarget) return 0;
  // The cast is needed only because aiMotor() isn't const; nothing is changed through it.
  return (currentTarget->position() - const_cast<IAIControl*>(this)->aiMotor().body().transform().position()).magnitude();
}

// ---- combat -------------------------------------------------------------------------------------

void IAICombat::Combat() {
  IAIControl& c = control();
  if (!c.currentTarget) return;
  const float distance = c.TargetDistance();
  IAIMotor& m = c.aiMotor();
  if (distance > attackDistance) {
    isAttacking = false;
    c.SetDestination(c.currentTarget->position(), 1);
    return;
  }
  // Stopping first clears the input, so KitUpdateAI doesn't turn the body away from the facing set
  // below.
  c.Stop();
  m.isStrafing = strafeInCombat;
  // Face the target to swing at it.
  const Vector3 to = Flat(c.currentTarget->position() - m.body().transform().position());
  if (to.sqrMagnitude() > 1e-6f) m.body().transform().SetRotation(engine::Quaternion::LookRotation(to.normalized()));
  // AICombatLayer::UpdateAI counts the cooldown down. A rate of 1.2 leaves about 1.2 s between
  // attacks, while the shooter's 0 lets Attack run on each step and leaves the pacing to its burst
  // timers. isAttacking stays true between attacks.
  if (CanAttack()) {
    isAttacking = true;
    Attack();
    cooldown_ = attackRate;
  }
}

// ---- melee --------------------------------------------------------------------------------------

void IAIMelee::InitMelee(engine::Behaviour& self) { meleeManager = self.GetComponent<MeleeManager>(); }

void IAIMelee::MeleeAttack(engine::Behaviour& self) {
  if (auto a = self.GetComponent<engine::Animator>(); a && a->hasController()) a->SetTrigger("WeakAttack");
  if (!meleeManager) return;
  meleeManager->OpenHitBoxes(meleeDamage);
  // A close still pending from the last attack would cut this one short: with a 0.25 s window, a
  // second attack at 0.2 s would be closed after 0.05 s. The name must match the one
  // AIMeleeLayer::Reflect registers.
  self.CancelInvoke("CloseHitBoxes");
  self.Invoke("CloseHitBoxes", hitWindow);
}

void IAIMelee::CloseMelee() {
  if (meleeManager) meleeManager->CloseHitBoxes();
}

// ---- shooter ------------------------------------------------------------------------------------

void IAIShooter::InitShooter(engine::Behaviour& self, IAIMotor& motor, IAIControl& control, ICharacter& character) {
  self_ = &self;
  motor_ = &motor;
  control_ = &control;
  character_ = &character;
  shooterManager = self.GetComponent<AIShooterManager>();
  if (engine::Animator* a = character.animator.get()) {
    // A negative index means the animator lacks the layer, and the default index is kept.
    if (const int i = a->GetLayerIndex(upperBodyLayerName); i >= 0) upperBodyLayer = i;
    if (const int i = a->GetLayerIndex(armsOnlyLayerName); i >= 0) armsOnlyLayer = i;
  }
}

ShooterWeapon* IAIShooter::CurrentWeapon() const { return shooterManager ? shooterManager->CurrentWeapon() : nullptr; }

// Runs after the base UpdateAI, so it aims at the target chosen in this same frame. While not
// aiming, aimTarget keeps its last value.
void IAIShooter::ShooterStep() {
  if (!control_) return;
  isAiming = control_->currentTarget && CurrentWeapon() && !character_->ragdolled && !motor_->health().isDead();
  if (isAiming) {
    aimTarget = control_->currentTarget->position() + Vector3(0, 1.2f, 0);
    if (shooterManager) {
      shooterManager->aimPosition = aimTarget;
      shooterManager->UpdateWeaponAim();
    }
  }
}

void IAIShooter::ShooterAttack() {
  ShooterWeapon* weapon = CurrentWeapon();
  if (!weapon || !canAiming || !control_ || !control_->currentTarget) return;
  const float dt = engine::Time::deltaTime();
  // Bursts: shoot for a while, then hold fire for a while.
  if (waitTimer_ > 0) {
    waitTimer_ -= dt;
    // The next burst's length is drawn as the wait runs out, but firing resumes only on the next
    // call.
    if (waitTimer_ <= 0) shootTimer_ = engine::Random::Range(minTimeShooting, maxTimeShooting);
    return;
  }
  // Both timers start at 0, so the very first call draws its burst here.
  if (shootTimer_ <= 0) shootTimer_ = engine::Random::Range(minTimeShooting, maxTimeShooting);
  shootTimer_ -= dt;
  // Setting the wait doesn't end this call: the burst's last frame still shoots.
  if (shootTimer_ <= 0) waitTimer_ = engine::Random::Range(minShotWaiting, maxShotWaiting);
  if (weapon->ammo <= 0 && !weapon->isInfinityAmmo && shooterManager) shooterManager->ReloadWeapon();
  // shots counts only the calls where Shoot returns true, whereas the layer's attacks counts each
  // call.
  if (weapon->Shoot(aimTarget, engine::Ref<engine::Transform>(self_->transform()))) ++shots;
}

void IAIShooter::CheckCanAiming() {
  canAiming = character_ && !character_->ragdolled && motor_ && !motor_->customAction && !isReloading;
}

void IAIShooter::UpdateShooterAnimator() {
  if (!character_) return;
  engine::Animator* a = character_->animator.get();
  if (!a || !a->hasController()) return;
  a->SetBool("IsAiming", isAiming);
  a->SetBool("CanAim", canAiming);
}

}  // namespace kit::chr
