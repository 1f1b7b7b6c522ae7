#pragma once
// On a rider: told when an enemy launcher fires at him, and remembers who did.
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvVehicleRider;

class qvVWRocketDetector : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVWRocketDetector, kit::chr::Behaviour)
 public:
  engine::Ref<engine::AudioSource> audioSource;  // warning sound: configuration only
  engine::AudioClipPtr warningClip;
  bool debugMode = false;
  engine::Ref<qvVehicleRider> vehicleRider;
  engine::Ref<engine::Transform> targetRocket;  // the launcher that fired last

  void Start() override;
  void OnDetectedRocketLaunch(const engine::Ref<engine::Transform>& launcher) { targetRocket = launcher; }

 private:
  engine::Routine FirstRun();
};

}  // namespace com::tarvel::games
