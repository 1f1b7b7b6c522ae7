/*
 * Books the menu load, then writes the starting volumes once, with FirstSession as the marker.
 */
#include "shell/SplashManager.h"

#include "engine/core/Time.h"
#include "shell/SavedKeys.h"

void SplashManager::Start() {
  engine::Time::SetTimeScale(1);
  // Booked before the early return, so later sessions reach the menu too.
  Invoke("LoadMainMenu", kMenuDelay);
  if (SavedKeys::FirstSession.Get() != 0) return;  // volumes chosen later stay
  SavedKeys::FirstSession.Set(1);
  SavedKeys::SoundVolume.Set(kFirstSoundVolume);
  SavedKeys::MusicVolume.Set(kFirstMusicVolume);
}

void SplashManager::LoadMainMenu() { engine::SceneManager::LoadScene(kMainMenuScene); }
