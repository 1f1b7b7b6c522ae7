#pragma once
// What the game-time loading bars share: a slider filling over a fixed time, a random tip
// each whole second and the background pictures changing in even steps. The bars are timed,
// not tied to real loading.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class TimedLoadingBar : public engine::Behaviour {
  ENGINE_COMPONENT(TimedLoadingBar, engine::Behaviour)
 public:
  engine::Ref<engine::Slider> loadingBar;
  engine::Ref<engine::Text> loadingText;
  engine::Ref<engine::Image> backgroundImage;
  float loadingDuration = 12;
  std::vector<std::shared_ptr<const engine::Sprite>> backgroundSprites;
  std::vector<std::string> messages;
  float elapsedTime = 0;
  int currentBgIndex = 0;

  void OnEnable() override;

 protected:
  virtual const char* finishedLog() const = 0;

 private:
  engine::Routine Run();
  void ShowMessage(std::size_t index);
  void ShowPicture(std::size_t index);
};
