/*
 * Runs a duck from its patrol to its death. Update picks a handler by duckType; the path handlers
 * move towards one end, then mirror the duck and change a direction flag on arrival. Both flags
 * false means standing still, which is how StopMovement halts a patrol. A hit goes through
 * TakeDamage to DestroyDuck, which reports to the manager held since Start, stops the duck, lets a
 * flying one fall, and schedules removal.
 */
#include "minigames/modes/Duck.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/modes/RQ_DuckShootingGameManager.h"

using namespace engine;

namespace {
constexpr float kArrived = 0.1f;
constexpr float kFallMass = 5, kFallAngularDrag = 0.5f, kFallImpulse = 15, kFallSpin = 5;
constexpr float kFlyingRemoval = 4, kGroundRemoval = 2;  // seconds after the death clip
}  // namespace

void Duck::Reflect(TypeBuilder<Duck>& t) {
  t.Op("DestroyDuck", &Duck::DestroyDuck)
      .Op("StopMovement", &Duck::StopMovement)
      .Op("SetAnimationState", &Duck::SetAnimationState);
}

void Duck::Start() {
  initialPosition = transform().position();
  gameManager = RQ_DuckShootingGameManager::Instance;
  SetAnimationState();
  // This only logs: the duck stays in play, and the path handlers return early while the end they
  // head for is missing.
  if (duckType == DuckType::Flying && (!startPoint || !endPoint))
    Log::Error("Flying ducks require both startPoint and endPoint to be assigned.", this);
  if (duckType == DuckType::Walking && (!walkStartPoint || !walkEndPoint))
    Log::Error("Walking ducks require both walkStartPoint and walkEndPoint to be assigned.", this);
}

void Duck::Update() {
  switch (duckType) {
    case DuckType::Floating: HandleFloatingMovement(); break;
    case DuckType::Flying: HandleFlyingMovement(); break;
    case DuckType::Idle: HandleIdleMovement(); break;
    case DuckType::Walking: HandleWalkingMovement(); break;
  }
}

void Duck::MoveAlongPath(float speed) {
  const Ref<Transform>& target = movingForward ? endPoint : walkingForward ? startPoint : Ref<Transform>();
  if (!movingForward && !walkingForward) return;
  if (!target) return;
  Transform& t = transform();
  const Vector3 goal = target->position();
  t.SetPosition(Vector3::MoveTowards(t.position(), goal, speed * Time::deltaTime()));
  RotateTowards(goal);
  if (Vector3::Distance(t.position(), goal) < kArrived) {
    movingForward = !movingForward;
    FlipDirection();
  }
  SetAnimationState();
}

void Duck::HandleIdleMovement() {
  if (isMoving()) SetAnimationState();
}

void Duck::HandleWalkingMovement() {
  // walkingForward picks the end; on the way back it is false, and movingForward has to be true to
  // keep the duck walking.
  if (!movingForward && !walkingForward) return;
  const Ref<Transform>& target = walkingForward ? walkEndPoint : walkStartPoint;
  if (!target) return;
  Transform& t = transform();
  const Vector3 goal = target->position();
  t.SetPosition(Vector3::MoveTowards(t.position(), goal, walkSpeed * Time::deltaTime()));
  RotateTowards(goal);
  if (Vector3::Distance(t.position(), goal) < kArrived) {
    walkingForward = !walkingForward;
    FlipDirection();
  }
  SetAnimationState();
}

void Duck::RotateTowards(const Vector3& target) {
  const Vector3 direction = (target - transform().position()).normalized();
  if (direction == Vector3::zero) return;  // on the point: no way to face
  const Quaternion look = Quaternion::LookRotation(direction);
  // Turns by a share of the remaining angle: flyingSpeed 5 at 0.02 s gives a tenth per frame.
  // Walking ducks turn by flyingSpeed too.
  transform().SetRotation(Quaternion::Slerp(transform().rotation(), look, Time::deltaTime() * flyingSpeed));
}

void Duck::FlipDirection() {
  Vector3 scale = transform().localScale();
  scale.x = -scale.x;
  transform().SetLocalScale(scale);
}

void Duck::StopMovement() { movingForward = walkingForward = false; }

void Duck::Play(const std::string& state) {
  if (animator) animator->Play(state);
}

void Duck::SetAnimationState() {
  switch (duckType) {
    case DuckType::Floating: Play(floatingAnimationName); break;
    case DuckType::Flying: Play(flyingAnimationName); break;
    case DuckType::Idle: Play(idleAnimationName); break;
    case DuckType::Walking: Play(walkingAnimationName); break;
  }
}

float Duck::GetAnimationDuration(const std::string& stateName) const {
  // A missing animator, controller or clip counts as 0 seconds, leaving only the fixed extra time
  // before removal. The search is by clip name, so a state is timed only if its clip shares its
  // name.
  if (!animator || !animator->runtimeAnimatorController()) return 0;
  for (const ClipPtr& clip : animator->runtimeAnimatorController()->animationClips())
    if (clip && clip->name == stateName) return clip->length;
  return 0;
}

void Duck::TakeDamage(kit::chr::DamageRecord&) { DestroyDuck(); }

void Duck::DestroyDuck() {
  // One kill per duck, however many shots land.
  if (dead_) return;
  // Set before the manager is called, so a second hit arriving during those calls returns at once.
  dead_ = true;
  if (gameManager) {
    gameManager->TriggerDuckDestructionEffects(transform().position(), transform().rotation());
    gameManager->OnDuckDestroyed(Ref<GameObject>(gameObject()));
  }
  // Update can still run until the object is removed; with both flags down the path handlers
  // return before SetAnimationState, which would replace the death state.
  StopMovement();
  if (duckType == DuckType::Flying) {
    if (!rb) rb = GetComponent<Rigidbody>();
    if (!rb) rb = Ref<Rigidbody>(gameObject().AddComponent<Rigidbody>());
    if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
    rb->SetMass(kFallMass);
    rb->SetAngularDrag(kFallAngularDrag);
    rb->SetIsKinematic(false);
    rb->SetUseGravity(true);
    // An impulse of 15 on a mass of 5 adds 3 units per second downwards; a kinematic body would
    // ignore it, hence the switch above.
    rb->AddForce(Vector3::down * kFallImpulse, ForceMode::Impulse);
    rb->AddTorque(Vector3::up * kFallSpin, ForceMode::Impulse);
    if (boxCollider) boxCollider->SetIsTrigger(true);
  }
  if (animator) {
    Play(duckType == DuckType::Floating  ? swimDeathAnimationName
         : duckType == DuckType::Flying ? flyDeathAnimationName
                                        : deathAnimationName);
  }
  // A 1.5 s clip gives 5.5 s for a flying duck and 3.5 s for the others.
  const float delay = duckType == DuckType::Flying ? GetAnimationDuration(flyDeathAnimationName) + kFlyingRemoval
                                                   : GetAnimationDuration(deathAnimationName) + kGroundRemoval;
  Destroy(gameObject(), delay);
}
