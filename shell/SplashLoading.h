#pragma once
// The splash bar: fills an image over loadDuration seconds of game time, then hides its object.
// It runs on its own; the menu comes at the splash manager's time, not the bar's.
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

class SplashLoading : public engine::Behaviour {
  ENGINE_COMPONENT(SplashLoading, engine::Behaviour)
 public:
  engine::Ref<engine::Image> loadingBar;
  float loadDuration = 4;

  void OnEnable() override;

 private:
  engine::Routine LoadingRoutine();
};
