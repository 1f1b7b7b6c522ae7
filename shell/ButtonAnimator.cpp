#include "shell/ButtonAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/tween/TweenUI.h"

namespace tw = kit::tw;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using tw::Ease;
using tw::LoopType;

namespace {
constexpr float kLoadingSeconds = 6;
}

void ButtonAnimator::Reflect(engine::TypeBuilder<ButtonAnimator>& t) {
  t.Op("PlayAnimation", &ButtonAnimator::PlayAnimation)
      .Op("PlayLoadingAnimation", &ButtonAnimator::PlayLoadingAnimation)
      .Op("GunShootFlashEffect", &ButtonAnimator::GunShootFlashEffect);
}

bool ButtonAnimator::TakeParts() {
  rectTransform = engine::Ref<engine::RectTransform>(engine::AsRect(&transform()));
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
  return static_cast<bool>(rectTransform);
}

void ButtonAnimator::Start() {
  TakeParts();
  if (isLoading) PlayLoadingAnimation();
}

void ButtonAnimator::OnEnable() {
  // The fade kinds need the canvas group before their first tween, which runs before Start.
  if (!TakeParts()) return;
  rectTransform->SetLocalScale(Vector3::one);
  rectTransform->SetLocalRotation(Quaternion::identity);
  rectTransform->SetAnchoredPosition(Vector2::zero);
  if (!isLoading) PlayAnimation();
}

void ButtonAnimator::OnDisable() { KillAll(); }

void ButtonAnimator::OnDestroy() {
  // The fill runs on the slider, which may live on another object and outlast this button:
  // its callbacks must not reach a destroyed component.
  loadingFill_->Kill();
}

void ButtonAnimator::KillAll() {
  // Fades and fills run on the group and the image, not the rect: stop them too, or the next
  // enable would start a second tween fighting the first.
  if (rectTransform) tw::KillTarget(rectTransform.get());
  if (canvasGroup) tw::KillTarget(canvasGroup.get());
  if (targetImage) tw::KillTarget(targetImage.get());
  fadeInDelay_->Kill();
}

void ButtonAnimator::PlayIdle(IdleAnimation kind) {
  if (!rectTransform) return;
  // A button hops in two steps from wherever it stands and shakes plainly; it rests only on enable.
  IdleAnimationForm form;
  form.origin = rectTransform->anchoredPosition();
  form.twoStepHops = true;
  PlayIdleAnimation(kind, *rectTransform, canvasGroup.get(), form);
}

void ButtonAnimator::PlayAnimation() {
  if (!rectTransform) return;
  engine::RectTransform& r = *rectTransform;
  if (animationType < AnimationType::AnimateToZeroAndPlay) {
    PlayIdle(static_cast<IdleAnimation>(animationType));
    return;
  }
  const Vector2 p = r.anchoredPosition();
  switch (animationType) {
    case AnimationType::AnimateToZeroAndPlay:
      tw::AnchorPos(r, Vector2::zero, 0.5f).SetEase(Ease::InOutQuad).OnComplete([this] { PlayIdle(IdleAnimation::Bounce); });
      break;
    case AnimationType::FadeInWithRaycast: {
      if (buttonImage) buttonImage->SetEnabled(false);
      r.SetLocalScale(Vector3::zero);
      // Not pressable until it has grown in.
      if (canvasGroup) {
        canvasGroup->blocksRaycasts = false;
        canvasGroup->interactable = false;
      }
      fadeInDelay_->Kill();
      fadeInDelay_.value = tw::DelayedCall(
          fadeInDelay,
          [this] {
            if (!rectTransform) return;
            if (buttonImage) buttonImage->SetEnabled(true);
            tw::Scale(*rectTransform, 1, 0.8f).SetEase(Ease::OutBack).OnComplete([this] {
              if (!canvasGroup) return;
              canvasGroup->blocksRaycasts = true;
              canvasGroup->interactable = true;
            });
          },
          true);
      fadeInDelay_->SetTarget(&r);
      break;
    }
    case AnimationType::FlagWave:
      // A long linear carrier only drives the updates; the wave follows the game clock.
      tw::To([] { return 0.0f; }, [](float) {}, 1.0f, 100, &r)
          .SetEase(Ease::Linear)
          .SetLoops(-1, LoopType::Restart)
          .OnUpdate([this, p] {
            if (!rectTransform) return;
            const float t = engine::Time::time();
            rectTransform->SetAnchoredPosition({p.x + 5 * std::cos(2 * t), p.y + 10 * std::sin(4 * t)});
          });
      break;
    case AnimationType::FillLoop:
      if (targetImage) {
        targetImage->SetFillAmount(0);
        tw::FillAmount(*targetImage, 1, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
      }
      break;
    default: break;  // the shared kinds, played above
  }
}

void ButtonAnimator::ShowLoadingLabel() {
  if (!loadingSlider || !loadingText) return;
  // Halves go to the even neighbour, as the label has always rounded.
  const int percent = static_cast<int>(std::nearbyint(loadingSlider->value() * 100));
  loadingText->text = std::to_string(percent) + "%  LOADING  ";
}

void ButtonAnimator::PlayLoadingAnimation() {
  if (!loadingSlider) return;
  loadingSlider->SetValue(0);
  ShowLoadingLabel();
  loadingFill_->Kill();
  loadingFill_.value = tw::Value(*loadingSlider, 1, kLoadingSeconds)
      .SetEase(Ease::Linear)
      .OnUpdate([this] { ShowLoadingLabel(); })
      .OnComplete([this] {
        ShowLoadingLabel();
        isLoading = false;
      });
}

void ButtonAnimator::GunShootFlashEffect() {
  if (!TakeParts()) return;
  engine::RectTransform& r = *rectTransform;
  flash_->Kill();  // a fast trigger restarts the flash instead of stacking them
  tw::Sequence s = tw::NewSequence()
                       .Append(tw::Scale(r, 1.3f, 0.1f).SetEase(Ease::OutCubic))
                       .Append(tw::Scale(r, 1, 0.2f).SetEase(Ease::OutBounce));
  if (canvasGroup) s.Join(tw::Fade(*canvasGroup, 0.2f, 0.1f)).Append(tw::Fade(*canvasGroup, 1, 0.2f));
  s.SetTarget(&r);
  flash_.value = s;
}
