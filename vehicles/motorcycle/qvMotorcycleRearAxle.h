#pragma once
// The swing arm: turned each alignment toward the rear wheel model.
#include "engine/core/Transform.h"
#include "shell/toolkit/qvBehaviour.h"

namespace com::tarvel::games {

class qvMotorcycleRearAxle : public qvBehaviour {
  ENGINE_COMPONENT(qvMotorcycleRearAxle, qvBehaviour)
 public:
  engine::Ref<engine::Transform> body;  // the bike body
  engine::Ref<engine::Transform> wheelModel;
  engine::Vector3 offset;  // added to the wheel position in world space
  bool hasPivotParent = true;
  bool isOnAction = false;
  engine::Ref<engine::Transform> pivot;

  void Awake() override;
  void Start() override;
  virtual void UpdateRotation();

 protected:
  // Looks toward `target`, then undoes the body's own local turn.
  void TurnPivotToward(const engine::Vector3& target);
};

}  // namespace com::tarvel::games
