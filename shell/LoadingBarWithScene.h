#pragma once
// Fills an image over loadTime seconds of game time, then loads the named scene.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

class LoadingBarWithScene : public engine::Behaviour {
  ENGINE_COMPONENT(LoadingBarWithScene, engine::Behaviour)
 public:
  engine::Ref<engine::Image> loadingImage;
  float loadTime = 3;
  std::string sceneToLoad;

  void OnEnable() override { StartRoutine(Run()); }

 private:
  engine::Routine Run();
};
