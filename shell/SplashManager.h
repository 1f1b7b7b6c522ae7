#pragma once
// Scene 0: seeds the first-start settings and moves on to the main menu after 14 s.
#include "engine/core/Engine.h"

class SplashManager : public engine::Behaviour {
  ENGINE_COMPONENT(SplashManager, engine::Behaviour)
 public:
  static constexpr float kMenuDelay = 14.0f;
  static constexpr int kMainMenuScene = 1;
  static constexpr float kFirstSoundVolume = 1.0f;
  static constexpr float kFirstMusicVolume = 0.35f;

  void Start() override;
  void LoadMainMenu();

  static void Reflect(engine::TypeBuilder<SplashManager>& t) { t.Op("LoadMainMenu", &SplashManager::LoadMainMenu); }
};
