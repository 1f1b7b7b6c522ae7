#pragma once
// A loading bar on real time (it runs on while the game is paused), 17 s by default, with
// pictures in turn every 2 s and a random tip each second.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class RQ_LoadingBarController : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_LoadingBarController, engine::Behaviour)
 public:
  engine::Ref<engine::Slider> loadingBar;
  engine::Ref<engine::Text> loadingMessage;
  engine::Ref<engine::Image> loadingImage;
  float loadingDuration = 17;
  std::vector<std::shared_ptr<const engine::Sprite>> imageSprites;
  std::vector<std::string> messages;
  float currentProgress = 0;
  int currentImageIndex = 0;
  float elapsedTime = 0;

  void OnEnable() override;
  void ResetLoading();

  static void Reflect(engine::TypeBuilder<RQ_LoadingBarController>& t) {
    t.Op("ResetLoading", &RQ_LoadingBarController::ResetLoading);
  }

 private:
  engine::Routine Run();
};
