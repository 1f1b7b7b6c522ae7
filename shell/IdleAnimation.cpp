/*
 * Maps each kind to an endless tween or sequence on one rect. Small helpers cover the shared
 * shapes: a yoyo, a restarting sequence, a hop and two shakes; the switch supplies distances,
 * times and easing. Moves are measured from the form's origin rather than from where the rect
 * stands, so starting a kind again doesn't make the rect drift. Nothing here stops an earlier
 * animation, so the caller must kill the rect's tweens before starting another kind.
 */
#include "shell/IdleAnimation.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/TweenUI.h"

namespace tw = kit::tw;
using engine::Quaternion;
using engine::Vector3;
using tw::Ease;
using tw::LoopType;

namespace {

Vector3 Z(float degrees) { return {0, 0, degrees}; }

// A count of -1 loops without end, and yoyo plays every second loop backwards, so one tween out
// also gives the way back.
void Yoyo(tw::Tween t) { t.SetLoops(-1, LoopType::Yoyo); }

// A restarting sequence jumps to its beginning, so its last step should land where the first one
// starts. The target ties the sequence to the rect, so that killing the rect's tweens reaches it
// too.
void Restart(tw::Sequence s, engine::RectTransform& r) { s.SetLoops(-1, LoopType::Restart).SetTarget(&r); }

// Up by `height` and back down, looping.
void Hop(engine::RectTransform& r, const IdleAnimationForm& form, float height, float seconds, Ease ease) {
  // With an origin y of 40 and a height of 10, the rect moves between 40 and 50, wherever it stood
  // when the hop began.
  const float y = form.origin.y;
  if (!form.twoStepHops) {
    Yoyo(tw::AnchorPosY(r, y + height, seconds).SetEase(ease));
    return;
  }
  // One pass goes up and back down, each leg taking the full `seconds`, so a pass lasts twice as
  // long as the single tween above. Yoyo then plays the pass in reverse, easing included.
  tw::NewSequence()
      .Append(tw::AnchorPosY(r, y + height, seconds).SetEase(ease))
      .Append(tw::AnchorPosY(r, y, seconds).SetEase(ease))
      .SetLoops(-1, LoopType::Yoyo)
      .SetTarget(&r);
}

void ShakePlace(engine::RectTransform& r, const IdleAnimationForm& form) {
  if (!form.settlingShakes) {
    Restart(tw::NewSequence().Append(tw::ShakePosition(r, 1, 5, 10, 90, false, true)).AppendInterval(0.2f), r);
    return;
  }
  // The step callback can run after the rect is gone, so it holds a checked reference instead of
  // the raw one.
  engine::Ref<engine::RectTransform> rect(&r);
  // Copied by value, since the form belongs to the caller and may not outlive this call, while the
  // tween does.
  const engine::Vector2 rest = form.origin;
  tw::ShakePosition(r, 1, 5, 10, 90, false, true, tw::ShakeMode::Full)
      .SetLoops(-1, LoopType::Restart)
      .OnStepComplete([rect, rest] {
        if (rect) rect->SetAnchoredPosition(rest);
      });
}

void ShakeTurn(engine::RectTransform& r, const IdleAnimationForm& form, float seconds, float degrees, int vibrato) {
  if (!form.settlingShakes) {
    tw::ShakeRotation(r, seconds, Z(degrees), vibrato, 90, true).SetLoops(-1, LoopType::Restart);
    return;
  }
  // Each loop lands back on the rest pose, whatever the swings left behind.
  engine::Ref<engine::RectTransform> rect(&r);
  // The shake must begin at the same pose each loop is put back to, or the first loop would differ
  // from the rest.
  r.SetLocalRotation(Quaternion::identity);
  tw::ShakeRotation(r, seconds, Z(degrees), vibrato, 90, true, tw::ShakeMode::Full)
      .SetLoops(-1, LoopType::Restart)
      .OnStepComplete([rect] {
        if (rect) rect->SetLocalRotation(Quaternion::identity);
      });
}

}  // namespace

void PlayIdleAnimation(IdleAnimation kind, engine::RectTransform& r, engine::CanvasGroup* group,
                       const IdleAnimationForm& form) {
  const float x0 = form.origin.x;
  // Without restFirst these two helpers do nothing, and the tween sets out from the rect's present
  // position or scale.
  auto restPosition = [&] {
    if (form.restFirst) r.SetAnchoredPosition(form.origin);
  };
  auto restScale = [&] {
    if (form.restFirst) r.SetLocalScale(Vector3::one);
  };

  using Kind = IdleAnimation;
  switch (kind) {
    case Kind::None: break;
    case Kind::Bounce:
      restPosition();
      Hop(r, form, 10, 0.3f, Ease::OutQuad);
      break;
    case Kind::Shake:
      restPosition();
      ShakePlace(r, form);
      break;
    case Kind::Scale: Yoyo(tw::Scale(r, 1.2f, 0.5f).SetEase(Ease::InOutSine)); break;
    case Kind::Fade:
      // The fade kinds are skipped without a group; they change its alpha and leave the rect
      // alone.
      if (group) Yoyo(tw::Fade(*group, 0.5f, 1));
      break;
    case Kind::Rotate: Yoyo(tw::LocalRotate(r, Z(10), 0.5f).SetEase(Ease::InOutSine)); break;
    case Kind::Pulse:
      restScale();
      Yoyo(tw::Scale(r, 1.1f, 0.6f).SetEase(Ease::InOutQuad));
      break;
    case Kind::Slide: Yoyo(tw::AnchorPosX(r, x0 + 20, 0.5f).SetEase(Ease::InOutQuad)); break;
    case Kind::Wiggle: ShakeTurn(r, form, 1, 15, 10); break;
    // Jump doesn't call restPosition, even with restFirst set; just the target heights come from
    // the origin.
    case Kind::Jump: Hop(r, form, 20, 0.4f, Ease::OutBack); break;
    case Kind::Hover: Yoyo(tw::AnchorPosY(r, form.origin.y + 5, 1).SetEase(Ease::InOutSine)); break;
    case Kind::Flip:
      Yoyo(tw::LocalRotate(r, {0, 180, 0}, 0.6f, tw::RotateMode::Beyond360).SetEase(Ease::InOutBack));
      break;
    case Kind::Flash:
      if (group) Yoyo(tw::Fade(*group, 0.2f, 0.3f));
      break;
    case Kind::ZoomInOut:
      restScale();
      Yoyo(tw::Scale(r, 1.2f, 0.5f).SetEase(Ease::InOutElastic));
      break;
    case Kind::Swing: Yoyo(tw::LocalRotate(r, Z(15), 0.5f).SetEase(Ease::InOutSine)); break;
    case Kind::ElasticStretch:
      // Reset whatever the form says, so the stretch always runs between 1 and 0.9. The z scale
      // stays 1.
      r.SetLocalScale(Vector3::one);
      Yoyo(tw::Scale(r, Vector3(0.9f, 0.9f, 1), 0.6f).SetEase(Ease::OutElastic));
      break;
    case Kind::ElasticStretch2:
      restScale();
      // The third step ends at scale one, so the restart every 0.9 seconds shows no jump when the
      // rect began at one.
      Restart(tw::NewSequence()
                  .Append(tw::Scale(r, Vector3(0.8f, 1.2f, 1), 0.2f).SetEase(Ease::InQuad))
                  .Append(tw::Scale(r, Vector3(1.2f, 0.9f, 1), 0.4f).SetEase(Ease::OutElastic))
                  .Append(tw::Scale(r, Vector3::one, 0.3f).SetEase(Ease::OutBounce)),
              r);
      break;
    case Kind::SideToSideThin:
      restPosition();
      // Join runs the width change together with the move before it. From an x of 100 the rect
      // goes to 300 while narrowing to half width, then to -100 while widening to 1, and yoyo
      // retraces that path. One pass takes two seconds.
      tw::NewSequence()
          .Append(tw::AnchorPosX(r, x0 + 200, 1).SetEase(Ease::InOutSine))
          .Join(tw::ScaleX(r, 0.5f, 1))
          .Append(tw::AnchorPosX(r, x0 - 200, 1).SetEase(Ease::InOutSine))
          .Join(tw::ScaleX(r, 1, 1))
          .SetLoops(-1, LoopType::Yoyo)
          .SetTarget(&r);
      break;
    case Kind::CloudMoveEffect:
      restPosition();
      // The way back ends at the origin, so each restart after ten seconds continues smoothly.
      Restart(tw::NewSequence()
                  .Append(tw::AnchorPosX(r, x0 + 300, 5).SetEase(Ease::Linear))
                  .Append(tw::AnchorPosX(r, x0, 5).SetEase(Ease::Linear)),
              r);
      break;
    case Kind::PhoneRing: ShakeTurn(r, form, 0.5f, 25, 10); break;
    case Kind::PhoneRingTwo: Yoyo(tw::LocalRotate(r, Z(15), 0.1f).SetEase(Ease::InOutSine)); break;
    case Kind::Heartbeat:
      restScale();
      Yoyo(tw::Scale(r, 1.1f, 0.3f).SetEase(Ease::InOutQuad));
      break;
    case Kind::PopSettle:
      r.SetLocalScale(Vector3::one);
      // A quick growth to 1.4 and a slower elastic return to 1 make a 0.4 second loop that ends at
      // the scale set above.
      Restart(tw::NewSequence()
                  .Append(tw::Scale(r, 1.4f, 0.1f).SetEase(Ease::OutCubic))
                  .Append(tw::Scale(r, 1, 0.3f).SetEase(Ease::OutElastic)),
              r);
      break;
    case Kind::GlowFade:
      if (group) Yoyo(tw::Fade(*group, 0.6f, 1).SetEase(Ease::InOutSine));
      break;
    case Kind::TiltSwing: Yoyo(tw::LocalRotate(r, Z(10), 1).SetEase(Ease::InOutSine)); break;
    case Kind::Breathing:
      restScale();
      Yoyo(tw::Scale(r, 1.05f, 2).SetEase(Ease::InOutSine));
      break;
    case Kind::DoubleTapRing:
      // Three turns of 0.1 seconds and the pause make a loop of 0.8 seconds. The last turn brings
      // the angle to 0, so the pause is spent upright.
      Restart(tw::NewSequence()
                  .Append(tw::LocalRotate(r, Z(20), 0.1f).SetEase(Ease::InOutSine))
                  .Append(tw::LocalRotate(r, Z(-20), 0.1f).SetEase(Ease::InOutSine))
                  .Append(tw::LocalRotate(r, Z(0), 0.1f).SetEase(Ease::InOutSine))
                  .AppendInterval(0.5f),
              r);
      break;
    case Kind::BuzzVibrate: ShakeTurn(r, form, 0.4f, 10, 15); break;
    case Kind::TinyNudge: Yoyo(tw::LocalRotate(r, Z(5), 0.2f).SetEase(Ease::InOutSine)); break;
  }
}
