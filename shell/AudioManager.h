#pragma once
// Applies the saved volumes to the music and click sources every frame and plays the button
// click. A settings control only writes the two volume keys; the change is heard next frame.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

class AudioManager : public engine::Behaviour {
  ENGINE_COMPONENT(AudioManager, engine::Behaviour)
 public:
  static engine::Ref<AudioManager> instance;

  engine::Ref<engine::AudioSource> musicAudioSource;
  engine::Ref<engine::AudioSource> clickAudioSource;
  engine::Ref<engine::AudioSource> genericAudioSource;  // kept for the scene; the code plays nothing on it
  int dailyRewardIndex = 0;  // 0 until the start-reward panel has opened under this manager

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void PlayClickSound();
  void PlayGenericSound(const engine::AudioClipPtr& clip);

  static void Reflect(engine::TypeBuilder<AudioManager>& t);
};
