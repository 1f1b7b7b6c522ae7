#pragma once
// Flashes a police car's red and blue lamps while enabled: taking turns, or both together.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"

class PoliceSirenLights : public engine::Behaviour {
  ENGINE_COMPONENT(PoliceSirenLights, engine::Behaviour)
 public:
  engine::Ref<engine::Light> redLight, blueLight;  // either may be unset
  bool alternate = true;       // false: both lamps flash together
  float flashInterval = 0.15f;  // seconds per phase
  float intensity = 5;
  engine::RoutineHandle sirenRoutine;

  void StartSiren();
  void StopSiren();
  void SetLights(bool redOn, bool blueOn);

  void OnEnable() override { StartSiren(); }
  void OnDisable() override { StopSiren(); }

 private:
  engine::Routine Flash();
};
