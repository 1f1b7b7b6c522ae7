/*
 * Picks a random horizontal heading on a timer and steers the rigid body and its rotation by it.
 * Each Update moves first and redraws the heading afterwards, so a new one takes effect next
 * frame. MoveHelicopter reads the body's vertical speed back and builds on it.
 */
#include "missions/world/AIHelicopterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void AIHelicopterController::Start() {
  rb = GetComponent<Rigidbody>();
  ChooseRandomDirection();
}

void AIHelicopterController::ChooseRandomDirection() {
  const Vector3 d(Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f));
  // A draw too short to normalise becomes zero, which avoids dividing by almost nothing.
  randomDirection = d.magnitude() > 1e-5f ? d / d.magnitude() : Vector3();
}

void AIHelicopterController::Update() {
  MoveHelicopter();
  changeDirectionTimer += Time::deltaTime();
  if (changeDirectionTimer >= changeDirectionInterval) {
    ChooseRandomDirection();
    changeDirectionTimer = 0;
  }
}

void AIHelicopterController::MoveHelicopter() {
  const float dt = Time::deltaTime();
  float x = randomDirection.x * moveSpeed * dt;
  const float z = randomDirection.z * moveSpeed * dt;
  Transform& t = transform();
  if (Physics::Raycast(t.position(), t.forward(), avoidanceDistance, obstacleLayers))
    x += std::cos(t.eulerAngles().z * Mathf::Deg2Rad) * moveSpeed * dt;
  const float vertical = rb ? rb->velocity().y : 0;
  // From 0, with verticalSpeed 2, repeated steps reach the cap of 2 after one second if nothing
  // else acts.
  const float y = std::clamp(vertical + verticalSpeed * dt, -verticalSpeed, verticalSpeed);
  const Vector3 velocity(x, y, z);
  if (rb) rb->SetVelocity(velocity);
  Vector3 p = t.position();
  p.y = std::clamp(p.y, minHeight, maxHeight);
  t.SetPosition(p);
  // A zero velocity gives no direction to look along.
  if (velocity.sqrMagnitude() > 1e-10f)
    t.SetRotation(Quaternion::Slerp(t.rotation(), Quaternion::LookRotation(velocity), rotationSpeed * dt));
}
