#pragma once
// Flips the image on this object through `frames`, one step per `frameTime` at most once a frame.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

class GifPlayer : public engine::Behaviour {
  ENGINE_COMPONENT(GifPlayer, engine::Behaviour)
 public:
  std::vector<std::shared_ptr<const engine::Sprite>> frames;
  float frameTime = 0.1f;
  engine::Ref<engine::Image> spriteRenderer;
  int currentFrameIndex = 0;
  float timer = 0;

  void Start() override;
  void Update() override;
};
