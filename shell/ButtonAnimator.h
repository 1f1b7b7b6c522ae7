#pragma once
// An endless idle animation on a button (one of 33 kinds), or the one-off fill of a loading bar.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIBehaviour.h"
#include "kits/tween/Tween.h"
#include "shell/IdleAnimation.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class ButtonAnimator : public engine::Behaviour {
  ENGINE_COMPONENT(ButtonAnimator, engine::Behaviour)
 public:
  // The shared idle kinds first, then the button's own.
  enum class AnimationType {
    IDLE_ANIMATION_KINDS(IDLE_ANIMATION_ENUMERATOR)
    AnimateToZeroAndPlay,
    FadeInWithRaycast,
    FlagWave,
    FillLoop,
  };

  AnimationType animationType = AnimationType::None;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool isLoading = false;
  engine::Ref<engine::Slider> loadingSlider;
  engine::Ref<engine::Text> loadingText;
  engine::Ref<engine::Image> targetImage;
  engine::Vector3 initialScale, initialRotation;  // not used
  engine::Vector2 initialAnchoredPosition;        // not used
  float fadeInDelay = 0.5f;
  engine::Ref<engine::Image> buttonImage;

  void PlayAnimation();
  void PlayLoadingAnimation();
  void GunShootFlashEffect();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<ButtonAnimator>& t);

 private:
  bool TakeParts();
  void PlayIdle(IdleAnimation kind);
  void ShowLoadingLabel();
  void KillAll();
  engine::detail::Fresh<kit::tw::Tween> flash_;
  engine::detail::Fresh<kit::tw::Tween> fadeInDelay_;
  engine::detail::Fresh<kit::tw::Tween> loadingFill_;
};
