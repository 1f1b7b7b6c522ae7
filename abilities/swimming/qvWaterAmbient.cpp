/*
 * Mixes an above-water and an underwater audio source from the height of this object relative to
 * the swimmer's water surface. Awake leaves the component unavailable, and Update does nothing
 * until Init has received the swimmer and found both sources assigned. isOnAction remembers that
 * the hero was already in water on the previous frame, so sources are started on entry and stopped
 * on exit.
 */
#include "abilities/swimming/qvWaterAmbient.h"

#include "abilities/swimming/qvSwimming.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace com::tarvel::games {

void qvWaterAmbient::Awake() {
  if (aboveWaterAudioSource && underWaterAudioSource)
    aboveWaterAudioLowPassFilter = aboveWaterAudioSource->GetComponent<engine::AudioLowPassFilter>();
  else if (debugMode)
    engine::Log::Error("[qvWaterAmbient]AudioSource has not been assigned", this);
  SetIsAvailable(false);
}

void qvWaterAmbient::Init(qvSwimming& swimmer) {
  swimming = engine::Ref<qvSwimming>(swimmer);
  SetIsAvailable(aboveWaterAudioSource && underWaterAudioSource && swimming);
  // In Always mode the volume is set here once; Update changes only the filter on that source.
  if (aboveWaterAmbientType != AboveWaterAmbientType::Always || !aboveWaterAudioSource) return;
  if (IsAvailable()) {
    aboveWaterAudioSource->SetVolume(maxAboveWaterVolume);
    aboveWaterAudioSource->Play();
  } else {
    aboveWaterAudioSource->SetVolume(0);
    aboveWaterAudioSource->Stop();
  }
}

void qvWaterAmbient::Update() {
  if (!IsAvailable() || !swimming || !aboveWaterAudioSource || !underWaterAudioSource) return;
  const float d = transform().position().y - swimming->WaterSurfaceLevel();
  distanceToWaterSurface = d;
  // Two units below the surface with a maximum of 5 gives 0.4: the above-water volume is then 0.3
  // * 0.6 = 0.18 and the underwater one 0.4. A maximum of 0 gives 0 instead of dividing by it.
  underWaterProportion =
      d >= 0 || maxUnderWaterAmbientDepth == 0 ? 0 : engine::Mathf::Clamp01(-d / maxUnderWaterAmbientDepth);
  if (aboveWaterAudioLowPassFilter) aboveWaterAudioLowPassFilter->SetEnabled(d < 0);

  const bool inWater = swimming->water || swimming->inWater;
  const bool inWaterMode = aboveWaterAmbientType == AboveWaterAmbientType::InWater;
  if (inWater) {
    if (inWaterMode) {
      aboveWaterAudioSource->SetVolume(maxAboveWaterVolume * (1 - underWaterProportion));
      // isOnAction is still false only on the first frame in water, so later frames adjust the
      // volume without calling Play again.
      if (!isOnAction) aboveWaterAudioSource->Play();
    }
    if (useUnderWaterAmbient) {
      underWaterAudioSource->SetVolume(maxUnderWaterVolume * underWaterProportion);
      if (!isOnAction) underWaterAudioSource->Play();
    }
    isOnAction = true;
  } else if (isOnAction) {
    isOnAction = false;
    if (inWaterMode) {
      aboveWaterAudioSource->SetVolume(0);
      aboveWaterAudioSource->Stop();
    }
    // Done whatever useUnderWaterAmbient says now, so a sound started before the option was turned
    // off still ends.
    underWaterAudioSource->SetVolume(0);
    underWaterAudioSource->Stop();
  }
}

}  // namespace com::tarvel::games
