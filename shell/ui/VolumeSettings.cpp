/*
 * Loads the saved volumes into the sliders on enable and saves changes limited to 0 to 1, so 1.3
 * is stored as 1.
 */
#include "shell/ui/VolumeSettings.h"

#include <algorithm>

#include "shell/SavedKeys.h"

void VolumeSettings::OnEnable() {
  if (soundSlider) soundSlider->SetValueWithoutNotify(SavedKeys::SoundVolume.Get());
  if (musicSlider) musicSlider->SetValueWithoutNotify(SavedKeys::MusicVolume.Get());
}

void VolumeSettings::SetSoundVolume(float volume) { SavedKeys::SoundVolume.Set(std::clamp(volume, 0.0f, 1.0f)); }
void VolumeSettings::SetMusicVolume(float volume) { SavedKeys::MusicVolume.Set(std::clamp(volume, 0.0f, 1.0f)); }
