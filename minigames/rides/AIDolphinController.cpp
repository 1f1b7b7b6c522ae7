/*
 * Runs one of three modes at a time, each a flag that the matching Start method sets while it
 * clears the other two. Every Update first counts the timers down, then moves the dolphin by its
 * mode, then jumps if that is due. Last, if it is neither following nor alongside, ChangeBehavior
 * draws a mode. A jump clears all three flags, so the same Update goes on to draw a new mode.
 */
#include "minigames/rides/AIDolphinController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
// Within this distance SteerTo leaves the dolphin as it is, so it does not twitch about a point it
// has reached.
constexpr float kCloseEnough = 0.1f;
// Seconds from the push to ResetJump. The landing is timed, not sensed.
constexpr float kLandingTime = 0.5f;
}  // namespace

void AIDolphinController::Reflect(TypeBuilder<AIDolphinController>& t) {
  t.Op("StartFollowing", &AIDolphinController::StartFollowing);
  t.Op("StartMovingAlongside", &AIDolphinController::StartMovingAlongside);
  t.Op("StartWandering", &AIDolphinController::StartWandering);
  t.Op("StopFollowing", &AIDolphinController::StopFollowing);
  t.Op("StopMovingAlongside", &AIDolphinController::StopMovingAlongside);
  t.Op("Jump", &AIDolphinController::Jump);
  t.Op("ResetJump", &AIDolphinController::ResetJump);
  t.Op("ChangeBehavior", &AIDolphinController::ChangeBehavior);
}

void AIDolphinController::Start() {
  rb = GetComponent<Rigidbody>();
  // The tag is searched for only when no player was assigned beforehand.
  if (!playerDolphin)
    if (Ref<GameObject> player = GameObject::FindWithTag("PlayerDolphin")) playerDolphin = Ref<Transform>(player->transform());
  if (playerDolphin) {
    auto theirs = playerDolphin->GetComponent<Collider>();
    auto mine = GetComponent<Collider>();
    // The dolphins swim close together, so their colliders must not push each other apart.
    if (theirs && mine) Physics::IgnoreCollision(*theirs, *mine);
  }
  // The timers start full, so the first jump comes after jumpInterval, not in the first frame.
  followTimer = followDuration;
  alongsideTimer = alongsideDuration;
  jumpTimer = jumpInterval;
  wanderTimer = wanderTime;
}

void AIDolphinController::Update() {
  const float dt = Time::deltaTime();
  followTimer -= dt;
  alongsideTimer -= dt;
  jumpTimer -= dt;

  if (isFollowing) {
    // The flag cleared here lets the check at the end of this same Update draw the next mode.
    if (followTimer <= 0) StopFollowing();
    else if (playerDolphin) SteerTo(playerDolphin->position() - playerDolphin->forward() * followDistance);
  } else if (isMovingAlongside) {
    if (alongsideTimer <= 0) StopMovingAlongside();
    else if (playerDolphin) SteerTo(playerDolphin->position() + playerDolphin->right() * sideDistance);
  } else if (isWandering) {
    Wander();
  }

  if (jumpTimer <= 0 && !isJumping) {
    Jump();
    jumpTimer = jumpInterval;
  }
  if (!isFollowing && !isMovingAlongside) ChangeBehavior();
}

void AIDolphinController::TurnTowards(const Vector3& direction) {
  // A zero direction gives no rotation to look along, and wanderDirection can be zero.
  if (direction.sqrMagnitude() < 1e-10f) return;
  Transform& t = transform();
  // Turns by a share of the angle still left: at speed 2 and a frame of 0.02 s that is 4 percent,
  // so the turn slows as it nears its end.
  t.SetRotation(Quaternion::Slerp(t.rotation(), Quaternion::LookRotation(direction), rotationSpeed * Time::deltaTime()));
}

void AIDolphinController::SteerTo(const Vector3& point) {
  const Vector3 here = rb ? rb->position() : transform().position();
  const Vector3 gap = point - here;
  if (gap.magnitude() <= kCloseEnough) return;
  const Vector3 direction = gap.normalized();
  TurnTowards(direction);
  const Vector3 next = here + direction * (followSpeed * Time::deltaTime());
  if (rb) rb->MovePosition(next);
  else transform().SetPosition(next);
}

void AIDolphinController::Wander() {
  if (wanderTimer <= 0) {
    Vector3 d = Random::insideUnitSphere();
    // Flattened before it is normalised, so wandering keeps its height and its full speed.
    d.y = 0;
    wanderDirection = d.normalized();
    wanderTimer = wanderTime;
  } else {
    const Vector3 here = rb ? rb->position() : transform().position();
    const Vector3 next = here + wanderDirection * (wanderSpeed * Time::deltaTime());
    if (rb) rb->MovePosition(next);
    else transform().SetPosition(next);
    wanderTimer -= Time::deltaTime();
  }
  TurnTowards(wanderDirection);
}

void AIDolphinController::StartFollowing() {
  isFollowing = true;
  isMovingAlongside = isWandering = false;
  followTimer = followDuration;
}

void AIDolphinController::StartMovingAlongside() {
  isMovingAlongside = true;
  isFollowing = isWandering = false;
  alongsideTimer = alongsideDuration;
}

void AIDolphinController::StartWandering() {
  isWandering = true;
  isFollowing = isMovingAlongside = false;
  wanderTimer = wanderTime;
  Log::Info("Dolphin started wandering.");
}

void AIDolphinController::StopFollowing() {
  isFollowing = false;
  Log::Info("Dolphin stopped following.");
}

void AIDolphinController::StopMovingAlongside() {
  isMovingAlongside = false;
  Log::Info("Dolphin stopped moving alongside.");
}

void AIDolphinController::Jump() {
  StopFollowing();
  StopMovingAlongside();
  isWandering = false;
  if (rb) rb->AddForce(Vector3::up * jumpForce, ForceMode::Impulse);
  isJumping = true;
  Log::Info("Dolphin is jumping!");
  Invoke("ResetJump", kLandingTime);
}

void AIDolphinController::ResetJump() {
  isJumping = false;
  Log::Info("Dolphin has landed and can jump again.");
}

void AIDolphinController::ChangeBehavior() {
  // Draws 0 and 1 have their own modes and the rest wander. The Start methods also refill the
  // timer of the mode they begin.
  switch (Random::Range(0, 3)) {
    case 0: StartFollowing(); break;
    case 1: StartMovingAlongside(); break;
    default: StartWandering(); break;
  }
}
