/*
 * Copies the saved volumes onto two sources each frame and plays one-shot sounds. Clicks and
 * generic sounds share the click source, so the saved sound volume governs both.
 */
#include "shell/AudioManager.h"

#include "shell/SavedKeys.h"

engine::Ref<AudioManager> AudioManager::instance;

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& t) { t.Op("PlayClickSound", &AudioManager::PlayClickSound); }

void AudioManager::Awake() {
  // The first manager keeps the slot; a later one is not destroyed and still updates its own
  // sources.
  if (!instance) instance = this;
  dailyRewardIndex = 0;
}

void AudioManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void AudioManager::Update() {
  if (musicAudioSource) musicAudioSource->SetVolume(SavedKeys::MusicVolume.Get());
  if (clickAudioSource) clickAudioSource->SetVolume(SavedKeys::SoundVolume.Get());
}

void AudioManager::PlayClickSound() {
  if (clickAudioSource && clickAudioSource->clip()) clickAudioSource->PlayOneShot(clickAudioSource->clip());
}

void AudioManager::PlayGenericSound(const engine::AudioClipPtr& clip) {
  if (clickAudioSource && clip) clickAudioSource->PlayOneShot(clip);
}
