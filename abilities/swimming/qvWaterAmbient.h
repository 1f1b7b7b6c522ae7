#pragma once
// The sound of the water, under the camera: the above-water ambience fades out and the
// underwater one in as the camera goes deeper, and the above-water sound is muffled while the
// camera is under the surface. The swim component hands itself over at its start-up.
#include "engine/audio/AudioSource.h"
#include "kits/character/Behaviour.h"

namespace engine {
class AudioLowPassFilter;
}

namespace com::tarvel::games {

class qvSwimming;

// When the above-water ambience plays: never (by this component), while the hero is in
// water (faded by depth), or always at full volume.
enum class AboveWaterAmbientType { None = 0, InWater = 1, Always = 2 };

class qvWaterAmbient : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvWaterAmbient, kit::chr::Behaviour)
 public:
  AboveWaterAmbientType aboveWaterAmbientType = AboveWaterAmbientType::InWater;
  engine::Ref<engine::AudioSource> aboveWaterAudioSource;  // may carry a low-pass filter
  float maxAboveWaterVolume = 0.3f;
  bool useUnderWaterAmbient = true;
  engine::Ref<engine::AudioSource> underWaterAudioSource;
  float maxUnderWaterAmbientDepth = 5;  // camera depth where the underwater share reaches 1
  float maxUnderWaterVolume = 1;
  bool debugMode = false;

  bool isAvailable = false;
  bool isOnAction = false;  // the hero is in water and the ambience runs
  float distanceToWaterSurface = 0;
  float underWaterProportion = 0;
  engine::Ref<engine::AudioLowPassFilter> aboveWaterAudioLowPassFilter;
  engine::Ref<qvSwimming> swimming;

  bool IsAvailable() const { return isAvailable; }
  void SetIsAvailable(bool v) { isAvailable = v; }
  bool IsOnAction() const { return isOnAction; }
  void SetIsOnAction(bool v) { isOnAction = v; }

  void Awake() override;
  void Init(qvSwimming& swimmer);
  void Update() override;
};

}  // namespace com::tarvel::games
