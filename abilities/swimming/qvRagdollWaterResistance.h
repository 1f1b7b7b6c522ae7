#pragma once
// Water brakes a ragdolled hero: while the ragdoll is active in water every body of the hero
// loses a share of its velocity each physics step.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {
class Ragdoll;
}

namespace com::tarvel::games {

class qvSwimming;

class qvRagdollWaterResistance : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvRagdollWaterResistance, kit::chr::Behaviour)
 public:
  float waterResistance = 2.5f;  // per second; 0 or less: the swim component's

  bool isAvailable = false;
  bool isOnAction = false;  // braking
  engine::Ref<qvSwimming> mSwimming;
  engine::Ref<kit::chr::Ragdoll> ragdoll;
  std::vector<engine::Ref<engine::Rigidbody>> ragdollRBs;

  bool IsAvailable() const { return isAvailable; }
  void SetIsAvailable(bool v) { isAvailable = v; }
  bool IsOnAction() const { return isOnAction; }
  void SetIsOnAction(bool v) { isOnAction = v; }

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Routine StartUp();
};

}  // namespace com::tarvel::games
