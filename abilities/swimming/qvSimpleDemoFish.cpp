/*
 * Moves a fish and keeps it near its flock's box. Update first picks the heading, either back home
 * or, on some frames, through Flocking; then it measures the turn, moves the fish along its new
 * forward axis and feeds the animator. Flocking reads the other fish from the flock's static
 * lists, which the flock refreshes in its own Update. OnDead hands the fish to physics and takes
 * it out of those lists.
 */
#include "abilities/swimming/qvSimpleDemoFish.h"

#include "abilities/swimming/qvSimpleDemoFlock.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

namespace com::tarvel::games {

using engine::Mathf;
using engine::Quaternion;
using engine::Random;
using engine::Vector3;

namespace {
// Brings an angle into -180 to 180 by whole turns: 350 becomes -10, while 180 and -180 stay as
// they are.
float Wrap180(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}
}  // namespace

void qvSimpleDemoFish::Reflect(engine::TypeBuilder<qvSimpleDemoFish>& t) {
  t.Op("GetHit", &qvSimpleDemoFish::GetHit).Op("OnDead", &qvSimpleDemoFish::OnDead);
}

void qvSimpleDemoFish::Start() {
  qvHealthController::Start();
  tr = engine::Ref<engine::Transform>(transform());
  animator = GetComponent<engine::Animator>();
  speed.current = speed.RandomValue();
  // The box is copied once here, so a flock that moves or grows later does not change the area
  // this fish keeps to.
  if (flock) areaAABB = flock->Box();
  // Gives the first UpdateRotationMagnitude a real angle to compare with, so the spawn heading
  // does not count as a turn.
  lastAngle = tr->eulerAngles();
}

void qvSimpleDemoFish::Update() {
  qvHealthController::Update();
  if (isDead() || !tr) return;
  const float dt = engine::Time::deltaTime();
  const Vector3 position = tr->position();
  isTurning = !KVXMath::SphereAABBIntersection(position, areaThreshold, areaAABB);
  if (isTurning) {
    // Back toward the middle, at a new pace each frame until inside again.
    turnSpeed.current = turnSpeed.RandomValue();
    // Without a flock this is zero and the rotation below is skipped, as a zero vector gives no
    // heading.
    const Vector3 home = (flock ? flock->transform().position() : position) - position;
    if (home.sqrMagnitude() > 1e-8f)
      tr->SetRotation(Quaternion::Slerp(tr->rotation(), Quaternion::LookRotation(home), turnSpeed.current * dt));
    speed.current = speed.RandomValue();
    inputMagnitude = Mathf::Clamp(speed.current, 1, 1.5f);
  } else if (Random::Range(0, 5) == 0) {
    Flocking(dt);
  }
  UpdateRotationMagnitude();
  tr->SetPosition(tr->position() + tr->forward() * (speed.current * dt));

  if (animator && animator->hasController()) {
    animator->SetFloat(inputMagnitudeHash, inputMagnitude, animatorSmooth, dt);
    animator->SetFloat(rotationMagnitudeHash, rotationMagnitude, rotationSmooth, dt);
  }
}

void qvSimpleDemoFish::Flocking(float dt) {
  const Vector3 own = tr->position();
  int count = 0;
  Vector3 centre, avoid;
  // The sum starts at 0.1, so the average comes out slightly high: neighbours at 1 and 1.4 give
  // 2.5 / 2 = 1.25.
  float speeds = 0.1f;
  const auto& fishes = qvSimpleDemoFlock::Fishes();
  const auto& positions = qvSimpleDemoFlock::Positions();
  // Both sizes are tested because the positions are filled in the flock's Update and can be fewer
  // than the fish before its first run.
  for (std::size_t i = 0; i < fishes.size() && i < positions.size(); ++i) {
    const auto& other = fishes[i];
    if (!other || other.get() == this || other->isDead()) continue;
    const Vector3 at = positions[i];
    const float d = Vector3::Distance(at, own);
    if (d > neighborDistance) continue;
    ++count;
    centre += at;
    speeds += other->speed.current;
    if (d < areaThreshold) avoid += own - at;
  }
  // Alone: keep heading and pace.
  if (count == 0) return;
  speed.current = speeds / static_cast<float>(count);
  // Three pulls add up: toward the neighbours' mean position (the last "- own" belongs to it),
  // toward the target, and away from fish closer than areaThreshold.
  const Vector3 direction = centre / static_cast<float>(count) + (qvSimpleDemoFlock::targetPosition - own) + avoid - own;
  if (direction.sqrMagnitude() > 1e-10f)
    tr->SetRotation(Quaternion::Slerp(tr->rotation(), Quaternion::LookRotation(direction), turnSpeed.current * dt));
}

void qvSimpleDemoFish::UpdateRotationMagnitude() {
  const Vector3 euler = tr->eulerAngles();
  Vector3 change = euler - lastAngle;
  lastAngle = euler;
  // A squared length of 0.01 means a turn under 0.1 degrees, which counts as swimming straight.
  if (change.sqrMagnitude() < 0.01f) {
    rotationMagnitude = 0;
    return;
  }
  // Euler angles jump at the full circle: a heading going from 359 to 1 gives -358, which wraps to
  // the true turn of 2.
  change = Vector3(Wrap180(change.x), Wrap180(change.y), Wrap180(change.z));
  rotationMagnitude = turnSpeed.current != 0 ? KVXMath::Round(change.y / turnSpeed.current, 2) : 0;
}

void qvSimpleDemoFish::GetHit() {
  if (animator && animator->hasController()) animator->SetTrigger(getHitHash);
}

void qvSimpleDemoFish::OnDead() {
  auto body = GetComponent<engine::Rigidbody>();
  // A body the fish already has is reused; one is added only when there is none.
  if (!body) body = engine::Ref<engine::Rigidbody>(gameObject().AddComponent<engine::Rigidbody>());
  body->SetMass(deadMass);
  body->SetUseGravity(true);
  body->SetDrag(deadDrag);
  body->SetAngularDrag(deadAngularDrag);
  body->SetConstraints(engine::RigidbodyConstraints::None);
  if (!deadRewardPrefabList.empty()) {
    const auto& reward =
        deadRewardPrefabList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(deadRewardPrefabList.size())))];
    if (reward) engine::Instantiate(*reward, tr ? tr->position() : transform().position(), Quaternion::identity).SetActive(true);
  }
  // Living fish must stop counting this one as a neighbour, and the flock must stop reading its
  // position.
  if (flock) flock->RemoveFish(gameObject());
  if (animator) engine::Destroy(*animator);
}

}  // namespace com::tarvel::games
