#pragma once
// On a seated car: once it dies its health is revived and the car is removed, its riders taken
// out first so the hero never goes with the wreck.
#include "engine/core/GameObject.h"
#include "vehicles/seated/qvCarAssistant.h"

class CarDeadReset : public engine::Behaviour {
  ENGINE_COMPONENT(CarDeadReset, engine::Behaviour)
 public:
  engine::Ref<com::tarvel::games::qvCarAssistant> qvCarAssistant;  // on this object, taken at start

  void Start() override;
  // The car's death event: ResetWaitHealth in 0.05 s.
  void DeadReset();
  void ResetWaitHealth();

  static void Reflect(engine::TypeBuilder<CarDeadReset>& t);
};
