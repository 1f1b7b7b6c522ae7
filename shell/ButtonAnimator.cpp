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

void ButtonAnimator::PlayBounce() {
  if (!rectTransform) return;
  engine::RectTransform& r = *rectTransform;
  const float y = r.anchoredPosition().y;
  tw::NewSequence()
      .Append(tw::AnchorPosY(r, y + 10, 0.3f).SetEase(Ease::OutQuad))
      .Append(tw::AnchorPosY(r, y, 0.3f).SetEase(Ease::OutQuad))
      .SetLoops(-1, LoopType::Yoyo)
      .SetTarget(&r);
}

void ButtonAnimator::PlayAnimation() {
  if (!rectTransform) return;
  engine::RectTransform& r = *rectTransform;
  const Vector2 p = r.anchoredPosition();
  auto yoyo = [](tw::Tween t) { t.SetLoops(-1, LoopType::Yoyo); };
  auto restart = [&r](tw::Sequence s) { s.SetLoops(-1, LoopType::Restart).SetTarget(&r); };
  auto z = [](float degrees) { return Vector3(0, 0, degrees); };

  switch (animationType) {
    case AnimationType::None: break;
    case AnimationType::Bounce: PlayBounce(); break;
    case AnimationType::Shake:
      restart(tw::NewSequence().Append(tw::ShakePosition(r, 1, 5, 10, 90, false, true)).AppendInterval(0.2f));
      break;
    case AnimationType::Scale: yoyo(tw::Scale(r, 1.2f, 0.5f).SetEase(Ease::InOutSine)); break;
    case AnimationType::Fade:
      if (canvasGroup) yoyo(tw::Fade(*canvasGroup, 0.5f, 1));
      break;
    case AnimationType::Rotate: yoyo(tw::LocalRotate(r, z(10), 0.5f).SetEase(Ease::InOutSine)); break;
    case AnimationType::Pulse: yoyo(tw::Scale(r, 1.1f, 0.6f).SetEase(Ease::InOutQuad)); break;
    case AnimationType::Slide: yoyo(tw::AnchorPosX(r, p.x + 20, 0.5f).SetEase(Ease::InOutQuad)); break;
    case AnimationType::Wiggle: tw::ShakeRotation(r, 1, z(15), 10, 90, true).SetLoops(-1, LoopType::Restart); break;
    case AnimationType::Jump:
      tw::NewSequence()
          .Append(tw::AnchorPosY(r, p.y + 20, 0.4f).SetEase(Ease::OutBack))
          .Append(tw::AnchorPosY(r, p.y, 0.4f).SetEase(Ease::OutBack))
          .SetLoops(-1, LoopType::Yoyo)
          .SetTarget(&r);
      break;
    case AnimationType::Hover: yoyo(tw::AnchorPosY(r, p.y + 5, 1).SetEase(Ease::InOutSine)); break;
    case AnimationType::Flip:
      yoyo(tw::LocalRotate(r, {0, 180, 0}, 0.6f, tw::RotateMode::Beyond360).SetEase(Ease::InOutBack));
      break;
    case AnimationType::Flash:
      if (canvasGroup) yoyo(tw::Fade(*canvasGroup, 0.2f, 0.3f));
      break;
    case AnimationType::ZoomInOut: yoyo(tw::Scale(r, 1.2f, 0.5f).SetEase(Ease::InOutElastic)); break;
    case AnimationType::Swing: yoyo(tw::LocalRotate(r, z(15), 0.5f).SetEase(Ease::InOutSine)); break;
    case AnimationType::ElasticStretch:
      r.SetLocalScale(Vector3::one);
      yoyo(tw::Scale(r, Vector3(0.9f, 0.9f, 1), 0.6f).SetEase(Ease::OutElastic));
      break;
    case AnimationType::ElasticStretch2:
      restart(tw::NewSequence()
                  .Append(tw::Scale(r, Vector3(0.8f, 1.2f, 1), 0.2f).SetEase(Ease::InQuad))
                  .Append(tw::Scale(r, Vector3(1.2f, 0.9f, 1), 0.4f).SetEase(Ease::OutElastic))
                  .Append(tw::Scale(r, Vector3::one, 0.3f).SetEase(Ease::OutBounce)));
      break;
    case AnimationType::SideToSideThin:
      tw::NewSequence()
          .Append(tw::AnchorPosX(r, p.x + 200, 1).SetEase(Ease::InOutSine))
          .Join(tw::ScaleX(r, 0.5f, 1))
          .Append(tw::AnchorPosX(r, p.x - 200, 1).SetEase(Ease::InOutSine))
          .Join(tw::ScaleX(r, 1, 1))
          .SetLoops(-1, LoopType::Yoyo)
          .SetTarget(&r);
      break;
    case AnimationType::CloudMoveEffect:
      restart(tw::NewSequence()
                  .Append(tw::AnchorPosX(r, p.x + 300, 5).SetEase(Ease::Linear))
                  .Append(tw::AnchorPosX(r, p.x, 5).SetEase(Ease::Linear)));
      break;
    case AnimationType::PhoneRing: tw::ShakeRotation(r, 0.5f, z(25), 10, 90, true).SetLoops(-1, LoopType::Restart); break;
    case AnimationType::PhoneRingTwo: yoyo(tw::LocalRotate(r, z(15), 0.1f).SetEase(Ease::InOutSine)); break;
    case AnimationType::Heartbeat: yoyo(tw::Scale(r, 1.1f, 0.3f).SetEase(Ease::InOutQuad)); break;
    case AnimationType::PopSettle:
      r.SetLocalScale(Vector3::one);
      restart(tw::NewSequence()
                  .Append(tw::Scale(r, 1.4f, 0.1f).SetEase(Ease::OutCubic))
                  .Append(tw::Scale(r, 1, 0.3f).SetEase(Ease::OutElastic)));
      break;
    case AnimationType::GlowFade:
      if (canvasGroup) yoyo(tw::Fade(*canvasGroup, 0.6f, 1).SetEase(Ease::InOutSine));
      break;
    case AnimationType::TiltSwing: yoyo(tw::LocalRotate(r, z(10), 1).SetEase(Ease::InOutSine)); break;
    case AnimationType::Breathing: yoyo(tw::Scale(r, 1.05f, 2).SetEase(Ease::InOutSine)); break;
    case AnimationType::DoubleTapRing:
      restart(tw::NewSequence()
                  .Append(tw::LocalRotate(r, z(20), 0.1f).SetEase(Ease::InOutSine))
                  .Append(tw::LocalRotate(r, z(-20), 0.1f).SetEase(Ease::InOutSine))
                  .Append(tw::LocalRotate(r, z(0), 0.1f).SetEase(Ease::InOutSine))
                  .AppendInterval(0.5f));
      break;
    case AnimationType::BuzzVibrate: tw::ShakeRotation(r, 0.4f, z(10), 15, 90, true).SetLoops(-1, LoopType::Restart); break;
    case AnimationType::TinyNudge: yoyo(tw::LocalRotate(r, z(5), 0.2f).SetEase(Ease::InOutSine)); break;
    case AnimationType::AnimateToZeroAndPlay:
      tw::AnchorPos(r, Vector2::zero, 0.5f).SetEase(Ease::InOutQuad).OnComplete([this] { PlayBounce(); });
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
        yoyo(tw::FillAmount(*targetImage, 1, 1).SetEase(Ease::InOutSine));
      }
      break;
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
