#pragma once
// The settings panel's two volume sliders: they show the saved volumes and write them back;
// the audio manager applies them from the next frame.
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

class VolumeSettings : public engine::Behaviour {
  ENGINE_COMPONENT(VolumeSettings, engine::Behaviour)
 public:
  engine::Ref<engine::Slider> soundSlider;
  engine::Ref<engine::Slider> musicSlider;

  void OnEnable() override;

  void SetSoundVolume(float volume);
  void SetMusicVolume(float volume);

  static void Reflect(engine::TypeBuilder<VolumeSettings>& t) {
    t.Op("SetSoundVolume", &VolumeSettings::SetSoundVolume).Op("SetMusicVolume", &VolumeSettings::SetMusicVolume);
  }
};
