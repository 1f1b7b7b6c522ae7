#pragma once
// A plain rigid body moved in the plane of a wall: up, left or right from the move axes
// (sideways first), with a jump from the ground. It talks to no motor and no other ability;
// nothing in the game's own flow places it.
#include "engine/core/Ref.h"
#include "kits/character/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace com::tarvel::games {

class PlayerWallRun : public kit::chr::Behaviour {
  ENGINE_COMPONENT(PlayerWallRun, kit::chr::Behaviour)
 public:
  enum class MovementState { Idle = 0, MoveLeft = 1, MoveRight = 2, MoveUpward = 3 };

  float moveSpeed = 5;
  float jumpForce = 10;   // the vertical speed a jump gives
  int buildingLayer = 0;  // what the grounded check stands on
  engine::Ref<engine::Rigidbody> rb;
  bool isGrounded = false, canMove = true, detectedBuilding = false;
  MovementState currentMovementState = MovementState::Idle;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace com::tarvel::games
