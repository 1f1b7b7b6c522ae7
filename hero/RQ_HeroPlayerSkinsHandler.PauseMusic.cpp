// The pause button and panel (the game runs on underneath), restart and main menu, and the
// gameplay music with its mute toggle and clip rotation.
#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "services/ads/Ads_Manager.h"
#include "services/ads/HLT_AdIDs.h"
#include "shell/SavedKeys.h"

using namespace engine;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

constexpr float kPauseLoadingSeconds = 4;
constexpr float kRestartDelay = 2;
constexpr float kSlack = 1e-4f;
constexpr int kMainMenuScene = 1;
constexpr int kBoyScene = 2;
constexpr int kGirlScene = 3;

void Show(const Self::GO& o, bool on) {
  if (o) o->SetActive(on);
}

void ShowSprite(const Self::GO& button, const std::shared_ptr<const Sprite>& sprite) {
  if (!button) return;
  if (auto image = button->GetComponent<Image>()) image->sprite = sprite;
}

}  // namespace

void Self::ReflectPauseMusic(Builder& t) {
  t.Op("PauseGame", &Self::PauseGame);
  t.Op("ResumeGame", &Self::ResumeGame);
  t.Op("MainMenu", &Self::MainMenu);
  t.Op("RestartGame", &Self::RestartGame);
  t.Op("RestartLoading", &Self::RestartLoading);
  t.Op("DisableLoading", &Self::DisableLoading);
  t.Op("ToggleSound", &Self::ToggleSound);
  t.Op("LockAudioClip", &Self::LockAudioClip);
  t.Op("UnlockAudioClip", &Self::UnlockAudioClip);
  t.Op("PlaySequentialClip", &Self::PlaySequentialClip);
  t.Op("PlayRandomClip", &Self::PlayRandomClip);
  t.Op("StopCurrentClip", &Self::StopCurrentClip);
}

void Self::PauseGame() {
  if (auto ads = Ads_Manager::Instance; ads && HLT_AdIDs::IfUseInterinsidegameplay) ads->ShowInterstitial();
  StartRoutine(ShowPausePanelWithLoading());
}

Routine Self::ShowPausePanelWithLoading() {
  Show(LoadingPannel, true);
  Show(LoadingPannelWait, false);
  Show(PausePannel, false);
  float elapsed = 0;
  if (loadingSlider) loadingSlider->SetValue(0);
  while (elapsed < kPauseLoadingSeconds) {
    elapsed += Time::deltaTime();
    // Frame times summed in a float fall just short of 4 s; the bar must read full then.
    if (elapsed > kPauseLoadingSeconds - kSlack) elapsed = kPauseLoadingSeconds;
    if (loadingSlider) loadingSlider->SetValue(std::clamp(elapsed / kPauseLoadingSeconds, 0.0f, 1.0f));
    co_await NextFrame{};
  }
  Show(LoadingPannel, false);
  Show(PausePannel, true);
  PauseMediumBanner = true;
  if (auto ads = Ads_Manager::Instance) {
    ads->ShowSmallBanner();
    ads->ShowSmallBanner2();
    ads->ShowMediumBanner();
  }
}

void Self::ResumeGame() {
  Show(PausePannel, false);
  PauseMediumBanner = false;
  if (auto ads = Ads_Manager::Instance) ads->HideMediumBanner();
}

void Self::MainMenu() {
  PauseMediumBanner = false;
  // A frozen game would carry time scale 0 into the menu.
  Time::SetTimeScale(1);
  SceneManager::LoadScene(kMainMenuScene);
}

void Self::RestartGame() {
  // Pressed while frozen, the timed call below would never come.
  Time::SetTimeScale(1);
  Show(LoadingPannel, true);
  PauseMediumBanner = false;
  Invoke("RestartLoading", kRestartDelay);
}

void Self::RestartLoading() {
  Time::SetTimeScale(1);
  // The menu's rule: only "Boy" is the boy's scene; anything else, even a bad value, the girl's.
  const std::string gender = SavedKeys::Gender.Get("");
  SceneManager::LoadScene(gender == SavedKeys::kBoy ? kBoyScene : kGirlScene);
}

void Self::DisableLoading() { Show(LoadingPannel, false); }

void Self::ToggleSound() {
  isMuted = !isMuted;
  if (!isMuted) {
    if (GamePlayAudioSource) GamePlayAudioSource->UnPause();
    ShowSprite(MuteButton, UnMuteButtonSprite);
    UnlockAudioClip();
    return;
  }
  if (GamePlayAudioSource) GamePlayAudioSource->Pause();
  ShowSprite(MuteButton, MuteButtonSprite);
  isLocked = true;
  if (audioCoroutine) {
    StopRoutine(audioCoroutine);
    audioCoroutine = {};
  }
}

void Self::LockAudioClip() {
  isLocked = true;
  if (audioCoroutine) {
    StopRoutine(audioCoroutine);
    audioCoroutine = {};
  }
}

void Self::UnlockAudioClip() {
  if (!isLocked) return;
  isLocked = false;
  audioCoroutine = StartRoutine(PlayRandomAudioCoroutine());
}

Routine Self::PlayRandomAudioCoroutine() {
  while (!isLocked && !audioClips.empty()) {
    // PlayNextAudio stops the routine held in audioCoroutine, which is this one: forget it first
    // so the rotation goes on.
    audioCoroutine = {};
    PlayNextAudio();
    co_await WaitForSeconds{changeInterval};
  }
}

void Self::PlaySequentialClip() {
  if (!GamePlayAudioSource || audioClips.empty()) return;
  currentClipIndex = std::clamp(currentClipIndex, 0, static_cast<int>(audioClips.size()) - 1);
  GamePlayAudioSource->SetClip(audioClips[static_cast<std::size_t>(currentClipIndex)]);
  currentClipIndex = (currentClipIndex + 1) % static_cast<int>(audioClips.size());
  GamePlayAudioSource->Play();
  // Muted stays muted: the new clip waits paused.
  if (isMuted) GamePlayAudioSource->Pause();
}

void Self::PlayRandomClip() {
  if (!GamePlayAudioSource || audioClips.empty()) return;
  GamePlayAudioSource->SetClip(audioClips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(audioClips.size())))]);
  GamePlayAudioSource->Play();
  if (isMuted) GamePlayAudioSource->Pause();
}

void Self::StopCurrentClip() {
  if (GamePlayAudioSource && GamePlayAudioSource->isPlaying()) GamePlayAudioSource->Stop();
}
