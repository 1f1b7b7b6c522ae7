#pragma once
// A lamp of the motorcycle: the light on its object and an optional lens flare that fades
// toward the lamp's state.
#include "engine/core/Ref.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvMotorcycleInput;

class qvVehicleLight : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVehicleLight, kit::chr::Behaviour)
 public:
  bool useImmediateOnOff = false;  // the flare jumps instead of fading
  float fadeSpeed = 10;
  float lightIntensity = 5;
  float flareBrightness = 1.5f;
  engine::Ref<qvMotorcycleInput> vcInput;
  engine::Ref<engine::Light> vcLight;
  engine::Ref<engine::LensFlare> vcLensFlare;
  bool isActionEnabled = false;

  virtual bool IsActionEnabled() const { return isActionEnabled; }
  // On a change the lamp starts its fade: from dark when switched on, from full when off.
  virtual void SetIsActionEnabled(bool enabled);
  void Awake() override;
  virtual void UpdateLensFlare(float dt);

 protected:
  qvVehicleLight() = default;
};

}  // namespace com::tarvel::games
