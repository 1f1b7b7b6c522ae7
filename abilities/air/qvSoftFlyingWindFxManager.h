#pragma once
// The wind round a flying hero: on a child of the hero, its particle emitter's start speed and
// emission follow the flight's speed, off while the hero is not flying. It removes itself from
// a hero without flight or health, and goes with the hero's death.
#include "kits/character/Behaviour.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace kit::chr {
class HealthController;
}

namespace com::tarvel::games {

class qvParticleEmitter;
class qvSoftFlying;

class qvSoftFlyingWindFxManager : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvSoftFlyingWindFxManager, kit::chr::Behaviour)
 public:
  qvFloatMinMax speed{10, 30, 0};    // particle start speed from still to top speed
  qvFloatMinMax emission{0, 50, 0};  // emission from still to top speed
  engine::Ref<qvSoftFlying> softFlying;          // among the parents, found at start
  engine::Ref<qvParticleEmitter> windFxEmitter;  // among the children, found at creation
  engine::Ref<kit::chr::HealthController> healthController;  // among the parents, found at start

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The health's death callback.
  void OnDead(engine::GameObject* character);

 private:
  int deadListener_ = 0;
};

}  // namespace com::tarvel::games
