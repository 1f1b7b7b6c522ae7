/*
 * Turns the move axes into one movement state per frame and that state into a velocity for the
 * rigid body. Start has to find the body first, as Update returns without it or while canMove is
 * off. Collisions only record that a building was touched and do not affect the movement.
 */
#include "abilities/walls/PlayerWallRun.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace com::tarvel::games {

using engine::Vector3;

void PlayerWallRun::Start() { rb = GetComponent<engine::Rigidbody>(); }

void PlayerWallRun::Update() {
  if (!canMove || !rb) return;
  const engine::Transform& t = transform();
  isGrounded = engine::Physics::Raycast(t.position(), Vector3::down, 0.1f, buildingLayer);
  if (engine::Input::GetKeyDown("Space") && isGrounded) {
    Vector3 v = rb->velocity();
    v.y = jumpForce;
    rb->SetVelocity(v);
  }
  // Values up to 0.1 count as a released stick: 0.05 sideways with 0.8 up moves up, while 0.2
  // sideways with 0.8 up moves right.
  const float h = engine::Input::GetAxis("Horizontal"), vertical = engine::Input::GetAxis("Vertical");
  // Sideways wins: a diagonal stick moves along the wall only.
  if (std::abs(h) > 0.1f) currentMovementState = h > 0 ? MovementState::MoveRight : MovementState::MoveLeft;
  else if (std::abs(vertical) > 0.1f) currentMovementState = MovementState::MoveUpward;
  else currentMovementState = MovementState::Idle;
  Vector3 move;
  switch (currentMovementState) {
    case MovementState::MoveUpward: move = t.up() * moveSpeed; break;
    case MovementState::MoveRight: move = t.right() * moveSpeed; break;
    case MovementState::MoveLeft: move = -t.right() * moveSpeed; break;
    default: break;
  }
  const Vector3 v = rb->velocity();
  // x and y are replaced, not added to, so speed does not build up from frame to frame. z keeps
  // the body's own value, and any z part of move is dropped.
  rb->SetVelocity({move.x, move.y, v.z});
}

void PlayerWallRun::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || !collision.collider->gameObject().CompareTag("Buildings")) return;
  engine::Log::Info("Collided with building!", this);
  // Nothing here clears this again, so it means that a building has been touched at some time, not
  // that one is being touched now.
  detectedBuilding = true;
}

}  // namespace com::tarvel::games
