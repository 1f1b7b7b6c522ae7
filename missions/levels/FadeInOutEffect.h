#pragma once
// The screen fade that covers the cuts of missions and levels: a full-screen image shown opaque at
// once and faded out, slowly (5 s) or fast (2 s). A fade started during another starts over.
#include "engine/core/GameObject.h"

namespace engine {
class Image;
}

class FadeInOutEffect : public engine::Behaviour {
  ENGINE_COMPONENT(FadeInOutEffect, engine::Behaviour)
 public:
  static inline engine::Ref<FadeInOutEffect> instance;

  engine::Ref<engine::Image> image;  // full screen

  static constexpr float kSlow = 5, kFast = 2;

  void Start() override;
  void OnDestroy() override;
  void StartEffect();
  void StartFastEffect();

  static void Reflect(engine::TypeBuilder<FadeInOutEffect>& t);

 private:
  void Fade(float seconds);
};

// A second fade of the same kind for cut-scenes, started from their data. It does not stop a fade
// already running on its image.
class FadeEffectForCut : public engine::Behaviour {
  ENGINE_COMPONENT(FadeEffectForCut, engine::Behaviour)
 public:
  engine::Ref<engine::Image> image;

  void StartEffect();

  static void Reflect(engine::TypeBuilder<FadeEffectForCut>& t);
};

// Shows `image` opaque and fades it out over `seconds`, switching it off at the end.
void FadeOutImage(engine::Image& image, float seconds);
