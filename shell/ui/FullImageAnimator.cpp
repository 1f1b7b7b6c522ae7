/*
 * Runs three groups of tweens: the element's idle loop and sprite change, the panel's open and
 * close, and the children's entrance or endless bounce. Start records the element's place and,
 * with enableSwitch set, starts the idle loop; Update times the sprite changes, and a finished
 * change starts the idle loop again. The panel's open place and the children's rest poses are
 * recorded so that later runs are measured from them, not from wherever a cut left things. The
 * main sequences are held in members so that a new run or OnDisable can kill them.
 */
#include "shell/ui/FullImageAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/TweenUI.h"

namespace tw = kit::tw;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using tw::Ease;
using tw::LoopType;

namespace {

constexpr float kDrawerShift = 600;

engine::CanvasGroup& GroupOf(engine::GameObject& go) {
  if (auto group = go.GetComponent<engine::CanvasGroup>()) return *group;
  return go.AddComponent<engine::CanvasGroup>();
}

Vector3 Z(float degrees) { return {0, 0, degrees}; }

}  // namespace

void FullImageAnimator::Reflect(engine::TypeBuilder<FullImageAnimator>& t) {
  t.Op("PlayAnimation", &FullImageAnimator::PlayAnimation)
      .Op("ShowPanelButtons", &FullImageAnimator::ShowPanelButtons)
      .Op("CloseDrawerPanel", &FullImageAnimator::CloseDrawerPanel)
      .Op("ChangeSpriteWithAnimation", &FullImageAnimator::ChangeSpriteWithAnimation);
}

engine::RectTransform* FullImageAnimator::Rect() {
  if (!rectTransform) rectTransform = engine::Ref<engine::RectTransform>(engine::AsRect(&transform()));
  return rectTransform.get();
}

void FullImageAnimator::Start() {
  engine::RectTransform* r = Rect();
  if (targetImage) canvasGroup = GroupOf(targetImage->gameObject());
  // Must come before PlayAnimation, which passes this place on as the idle animation's origin.
  if (r) originalAnchoredPos = r->anchoredPosition();
  if (enableSwitch) PlayAnimation();
}

void FullImageAnimator::OnEnable() {
  if (enablePanelPopup) ShowPanelButtons();
  if (useModernChildStyle) AnimateChildrenWithStyle(buttonPanel.get(), 0.08f);
}

void FullImageAnimator::Update() {
  if (!enableSwitch || sprites.empty() || !targetImage) return;
  // The timer also runs during a change, which takes 0.4 seconds in all, so an interval below that
  // would cut each change short.
  timer += engine::Time::deltaTime();
  if (timer < changeInterval) return;
  ChangeSpriteWithAnimation();
  timer = 0;
}

void FullImageAnimator::OnDisable() {
  // These come first because StopChildTweens must find the sequences still active to note that the
  // children were cut short.
  StopChildTweens(bounceLoopSequence.value);
  StopChildTweens(childAnimationSequence.value);
  panelSequence->Kill();
  panelSequence.value = {};
  imageTween->Kill();
  imageTween.value = {};
  if (buttonPanel)
    for (Transform* child : buttonPanel->childrenRaw()) tw::KillTarget(child);
  // PlayAnimation keeps no handle to its loop, so it is stopped through the rect and group it was
  // given.
  if (rectTransform) tw::KillTarget(rectTransform.get());
  if (canvasGroup) tw::KillTarget(canvasGroup.get());
}

// ---------------------------------------------------------------- sprite cycle

void FullImageAnimator::ChangeSpriteWithAnimation() {
  engine::RectTransform* r = Rect();
  if (!r) return;
  // Takes the idle loop off the rect so that it cannot pull against the shrink; PlayAnimation
  // starts it again once the new sprite has grown.
  tw::KillTarget(r);
  if (canvasGroup) tw::KillTarget(canvasGroup.get());
  imageTween.value = tw::Scale(*r, 0, 0.2f).SetEase(animationEase).OnComplete([this] {
    engine::RectTransform* rect = Rect();
    if (!rect) return;
    if (!sprites.empty()) {
      // The swap happens at scale 0, where it cannot be seen. The index wraps: with 3 sprites, 2
      // becomes 0. The check for an empty list above also keeps the modulo from dividing by zero.
      currentIndex = (currentIndex + 1) % static_cast<int>(sprites.size());
      if (targetImage) targetImage->sprite = sprites[static_cast<std::size_t>(currentIndex)];
    }
    imageTween.value = tw::Scale(*rect, 1, 0.2f).SetEase(animationEase).OnComplete([this] { PlayAnimation(); });
  });
}

// ---------------------------------------------------------------- looping animation

void FullImageAnimator::PlayAnimation() {
  engine::RectTransform* r = Rect();
  if (!r) return;
  // The moving and scaling kinds start the element from where it first stood and from scale 1;
  // its shakes settle back there after every loop.
  IdleAnimationForm form;
  form.origin = originalAnchoredPos;
  form.restFirst = true;
  form.settlingShakes = true;
  PlayIdleAnimation(animationType, *r, canvasGroup.get(), form);
}

// ---------------------------------------------------------------- panel

void FullImageAnimator::RecordPanelPlace(Transform& panel) {
  // Only the first call records, so it has to run before the panel is first moved; a later place
  // could be mid-slide or off screen.
  if (panelPlace_->recorded) return;
  panelPlace_->recorded = true;
  panelPlace_->position = panel.localPosition();
  if (engine::RectTransform* rect = engine::AsRect(&panel)) {
    panelPlace_->anchored = true;
    panelPlace_->anchoredPosition = rect->anchoredPosition();
  }
}

Vector3 FullImageAnimator::PanelOpenPlace(Transform& panel) {
  RecordPanelPlace(panel);
  engine::RectTransform* rect = panelPlace_->anchored ? engine::AsRect(&panel) : nullptr;
  if (!rect) return panelPlace_->position;
  // The local position of the anchored place changes with the parent's size (a resized window).
  const Vector3 present = panel.localPosition();
  // Moving the panel to its anchored place lets the matching local position be read for the
  // parent's present size. The panel is then put back, as CloseDrawerPanel slides on from where it
  // stands.
  rect->SetAnchoredPosition(panelPlace_->anchoredPosition);
  panelPlace_->position = panel.localPosition();
  panel.SetLocalPosition(present);
  return panelPlace_->position;
}

void FullImageAnimator::ShowPanelButtons() {
  enablePanelPopup = true;
  if (!buttonPanel) return;
  Transform& panel = *buttonPanel;
  // A closed drawer is hidden; opening shows it again.
  if (!panel.gameObject().activeSelf()) panel.gameObject().SetActive(true);
  engine::CanvasGroup& group = GroupOf(panel.gameObject());
  group.alpha = 0;
  const Vector3 p = PanelOpenPlace(panel);
  panel.SetLocalPosition(p);
  // A killed opening can leave the panel part scaled or turned, and the styles that only slide or
  // fade would not undo that.
  panel.SetLocalScale(Vector3::one);
  panel.SetLocalRotation(Quaternion::identity);

  panelSequence->Kill();
  tw::Sequence seq = tw::NewSequence();
  panelSequence.value = seq;
  auto fade = [&group](float seconds) { return tw::Fade(group, 1, seconds); };
  // Puts the panel at the start at once, then moves it to the open place p while it fades in.
  // SlideUp, for instance, starts 300 below p.
  auto slideFrom = [&](const Vector3& start, float seconds, Ease ease, float fadeSeconds) {
    panel.SetLocalPosition(start);
    seq.Append(tw::LocalMove(panel, p, seconds).SetEase(ease)).Join(fade(fadeSeconds));
  };
  using Style = PanelOpenAnimationStyle;
  switch (panelOpenStyle) {
    // Alpha was set to 0 above, so without a fade it has to be set back here.
    case Style::None: group.alpha = 1; break;
    case Style::ZoomIn:
      panel.SetLocalScale(Vector3::zero);
      seq.Append(tw::Scale(panel, 1, 0.4f).SetEase(Ease::OutBack)).Join(fade(0.4f));
      break;
    case Style::SlideUp: slideFrom(p - Vector3(0, 300, 0), 0.5f, Ease::OutCubic, 0.3f); break;
    case Style::FadeIn: seq.Append(fade(0.5f)); break;
    case Style::BouncePop:
      panel.SetLocalScale({0.6f, 0.6f, 0.6f});
      seq.Append(tw::Scale(panel, 1.2f, 0.2f).SetEase(Ease::OutQuad))
          .Append(tw::Scale(panel, 1, 0.3f).SetEase(Ease::OutBounce))
          .Join(fade(0.4f));
      break;
    case Style::RotateIn:
      panel.SetLocalRotation(Quaternion::Euler(Z(90)));
      seq.Append(tw::LocalRotate(panel, Vector3::zero, 0.4f).SetEase(Ease::OutBack)).Join(fade(0.4f));
      break;
    case Style::SlideFromLeft: slideFrom(p - Vector3(500, 0, 0), 0.5f, Ease::OutExpo, 0.3f); break;
    case Style::SlideFromRight: slideFrom(p + Vector3(500, 0, 0), 0.5f, Ease::OutExpo, 0.3f); break;
    case Style::FlipOpen:
      panel.SetLocalScale({1, 0, 1});
      seq.Append(tw::ScaleY(panel, 1, 0.4f).SetEase(Ease::OutBack)).Join(fade(0.4f));
      break;
    case Style::DropBounce: slideFrom(p + Vector3(0, 600, 0), 0.6f, Ease::OutBounce, 0.4f); break;
    case Style::ScaleRotatePop:
      panel.SetLocalScale({0.3f, 0.3f, 0.3f});
      panel.SetLocalRotation(Quaternion::Euler(Z(-90)));
      seq.Append(tw::LocalRotate(panel, Vector3::zero, 0.3f).SetEase(Ease::OutBack))
          .Join(tw::Scale(panel, 1, 0.4f).SetEase(Ease::OutElastic))
          .Join(fade(0.4f));
      break;
    case Style::SlideFromTop: slideFrom(p + Vector3(0, 600, 0), 0.5f, Ease::OutCubic, 0.3f); break;
    case Style::SlideFromBottom: slideFrom(p - Vector3(0, 600, 0), 0.5f, Ease::OutCubic, 0.3f); break;
    // With an open place at x 100 this starts from -500, the spot where CloseDrawerPanel leaves a
    // left drawer.
    case Style::DrawerLeft: slideFrom(p - Vector3(kDrawerShift, 0, 0), 0.5f, Ease::OutCubic, 0.3f); break;
    case Style::DrawerRight: slideFrom(p + Vector3(kDrawerShift, 0, 0), 0.5f, Ease::OutCubic, 0.3f); break;
  }
  if (enablePanel_useChild) seq.OnComplete([this] { AnimateChildrenWithStyle(buttonPanel.get(), 0.08f); });
}

void FullImageAnimator::CloseDrawerPanel() {
  if (!buttonPanel) return;
  Transform& panel = *buttonPanel;
  Vector3 target = panel.localPosition();
  // Measured from the recorded open place, not the present one: a right drawer that belongs at x
  // 100 but was stopped at 400 goes to 700, not 1000. Styles other than the two drawers stay where
  // they are and just fade.
  if (panelOpenStyle == PanelOpenAnimationStyle::DrawerRight) target = PanelOpenPlace(panel) + Vector3(kDrawerShift, 0, 0);
  else if (panelOpenStyle == PanelOpenAnimationStyle::DrawerLeft) target = PanelOpenPlace(panel) - Vector3(kDrawerShift, 0, 0);
  else RecordPanelPlace(panel);
  engine::CanvasGroup& group = GroupOf(panel.gameObject());
  // An opening still under way would pull against the close.
  panelSequence->Kill();
  engine::Ref<engine::GameObject> panelObject(panel.gameObject());
  panelSequence.value = tw::NewSequence()
                            .Append(tw::LocalMove(panel, target, 0.4f).SetEase(Ease::InOutQuad))
                            .Join(tw::Fade(group, 0, 0.3f))
                            .OnComplete([panelObject] {
                              // Runs after the 0.4 second slide, when the 0.3 second fade is over.
                              // ShowPanelButtons makes the object active again.
                              if (panelObject) panelObject->SetActive(false);
                            });
}

// ---------------------------------------------------------------- children

void FullImageAnimator::StopChildTweens(tw::Sequence& which) {
  // Has to be read before Kill: a sequence still active leaves the children mid-way, while a
  // finished one leaves them at rest.
  if (which.IsActive()) childrenCutShort_.value = true;
  which.Kill();
  which = {};
}

void FullImageAnimator::TakeChildRest(Transform& parent) {
  // Mid-way after a cut, or moving now: keep the poses from their last rest.
  if (childrenCutShort_.value || bounceLoopSequence->IsActive() || childAnimationSequence->IsActive()) return;
  childRest_->clear();
  for (Transform* child : parent.childrenRaw())
    childRest_->push_back({engine::Ref<Transform>(child), child->localPosition(), child->localScale()});
}

// Null for a child added after the poses were taken; the callers then use its present pose.
const FullImageAnimator::ChildPose* FullImageAnimator::RestOf(const Transform& child) const {
  for (const ChildPose& pose : childRest_.value)
    if (pose.child.get() == &child) return &pose;
  return nullptr;
}

// Builds one sequence in which the active children enter in turn. With 1 second per child and a
// gap of 0.08, the first starts at 0, the second at 1.08 and the third at 2.16.
void FullImageAnimator::AnimateChildrenWithStyle(Transform* parent, float delayBetween) {
  if (!parent) return;
  StopChildTweens(childAnimationSequence.value);
  TakeChildRest(*parent);
  tw::Sequence seq = tw::NewSequence();
  // Stored before the loop, because the ScaleBounce style calls TakeChildRest from inside it, and
  // that looks at this handle.
  childAnimationSequence.value = seq;
  const auto& children = parent->childrenRaw();
  for (std::size_t i = 0; i < children.size(); ++i) {
    Transform& child = *children[i];
    if (!child.gameObject().activeSelf()) continue;
    AppendChild(seq, *parent, child, static_cast<int>(i));
    seq.AppendInterval(delayBetween);
  }
  seq.OnComplete([this] {
    // Reaching the end means the children are at rest, so a later run may record their poses
    // afresh.
    childAnimationSequence.value = {};
    childrenCutShort_.value = false;
  });
}

void FullImageAnimator::AppendChild(tw::Sequence& seq, Transform& parent, Transform& child, int index) {
  // T is the time for one child, not for the whole row, and some styles use fixed times instead.
  // Starting poses are set at once while the tweens are queued, so later children hold theirs
  // until their turn.
  const float T = totalChildAnimationTime;
  Vector3 p = child.localPosition();
  // Starting from the recorded position keeps cuts from adding up: a SlideUpFade child stopped 60
  // below its rest would otherwise take that as its place and start 160 below.
  if (const ChildPose* rest = RestOf(child)) {
    p = rest->position;
    child.SetLocalPosition(p);
  }
  auto scaleFrom = [&child](float s) { child.SetLocalScale({s, s, s}); };
  using Style = ChildButtonAnimationStyle;
  switch (childButtonStyle) {
    case Style::ModernScaleFade:
      scaleFrom(0);
      seq.Append(tw::Scale(child, 1, T).SetEase(Ease::OutBack));
      break;
    case Style::BouncePop:
      scaleFrom(0.5f);
      seq.Append(tw::Scale(child, 1.2f, 0.1f).SetEase(Ease::OutQuad)).Append(tw::Scale(child, 1, 0.15f).SetEase(Ease::OutBounce));
      break;
    case Style::SlideUpFade:
      child.SetLocalPosition(p - Vector3(0, 100, 0));
      seq.Append(tw::LocalMoveY(child, p.y, T).SetEase(Ease::OutCubic));
      break;
    case Style::SlideFromLeft:
      child.SetLocalPosition(p - Vector3(200, 0, 0));
      seq.Append(tw::LocalMoveX(child, p.x, T).SetEase(Ease::OutExpo));
      break;
    case Style::FlipIn:
      child.SetLocalRotation(Quaternion::Euler({0, 90, 0}));
      seq.Append(tw::LocalRotate(child, Vector3::zero, T).SetEase(Ease::OutBack));
      break;
    case Style::ElasticPop:
      scaleFrom(0);
      seq.Append(tw::Scale(child, 1.1f, 0.2f).SetEase(Ease::OutElastic)).Append(tw::Scale(child, 1, 0.2f).SetEase(Ease::OutBounce));
      break;
    case Style::SlideFromSide:
      child.SetLocalPosition(engine::Random::value() > 0.5f ? p - Vector3(300, 0, 0) : p + Vector3(300, 0, 0));
      seq.Append(tw::LocalMove(child, p, 0.4f).SetEase(Ease::OutCubic));
      break;
    // Adds nothing to seq: the bounce covers the whole parent on its own looping sequence.
    case Style::ScaleBounce: AnimateChildrenScaleBounceLoop(&parent, 0.01f, 0.1f, 0.05f, 4); break;
    case Style::WaveIn:
      // Index 0 starts in place, 1 about 24 above and 3 about 50 above; at 7 the sine is negative
      // and the child starts below.
      child.SetLocalPosition(p + Vector3(0, 50 * std::sin(static_cast<float>(index) * 0.5f), 0));
      seq.Append(tw::LocalMoveY(child, p.y, T).SetEase(Ease::OutBack));
      break;
    case Style::StaggerFade: {
      engine::CanvasGroup& group = GroupOf(child.gameObject());
      group.alpha = 0;
      seq.Append(tw::Fade(group, 1, T).SetEase(Ease::InOutSine));
      break;
    }
    case Style::ZoomRotate:
      scaleFrom(0);
      child.SetLocalRotation(Quaternion::Euler(Z(-90)));
      seq.Append(tw::Scale(child, 1, T).SetEase(Ease::OutBack)).Join(tw::LocalRotate(child, Vector3::zero, T).SetEase(Ease::OutBack));
      break;
    case Style::PopInOut:
      scaleFrom(0);
      seq.Append(tw::Scale(child, 1.2f, 0.15f).SetEase(Ease::OutCubic)).Append(tw::Scale(child, 1, 0.2f).SetEase(Ease::OutBack));
      break;
    case Style::SlideSpin:
      child.SetLocalPosition(p - Vector3(150, 0, 0));
      child.SetLocalRotation(Quaternion::Euler(Z(180)));
      seq.Append(tw::LocalMoveX(child, p.x, T).SetEase(Ease::OutCubic))
          .Join(tw::LocalRotate(child, Vector3::zero, T).SetEase(Ease::OutBack));
      break;
  }
}

void FullImageAnimator::AnimateChildrenScaleBounceLoop(Transform* parent, float delayBetween, float scaleUpAmount,
                                                       float scaleTime, float speedFactor) {
  if (!parent) return;
  StopChildTweens(bounceLoopSequence.value);
  TakeChildRest(*parent);
  tw::Sequence seq = tw::NewSequence();
  bounceLoopSequence.value = seq;
  // The ScaleBounce style passes 0.05 and 4, so a step lasts 0.0125 seconds; a factor of 0 leaves
  // scaleTime undivided.
  const float step = speedFactor != 0 ? scaleTime / speedFactor : scaleTime;
  for (Transform* child : parent->childrenRaw()) {
    if (!child->gameObject().activeSelf()) continue;
    Vector3 s = child->localScale();
    if (const ChildPose* rest = RestOf(*child)) {
      // Growing from the recorded scale keeps the bounce steady: a child of scale 1 cut at 1.07
      // would otherwise peak at 1.17.
      s = rest->scale;
      child->SetLocalScale(s);
    }
    seq.Append(tw::Scale(*child, Vector3(s.x + scaleUpAmount, s.y + scaleUpAmount, s.z), step).SetEase(Ease::OutQuad))
        .Append(tw::Scale(*child, s, step).SetEase(Ease::OutBack))
        .AppendInterval(delayBetween);
  }
  // The wave runs for ever: each pass builds the next (on a later update, never inside this one).
  engine::Ref<Transform> parentRef(parent);
  seq.OnComplete([this, parentRef, delayBetween, scaleUpAmount, scaleTime, speedFactor] {
    // Both are cleared before the restart so that it does not count this finished pass as a cut.
    // If parentRef then gives null, the call returns at once and the wave ends.
    bounceLoopSequence.value = {};
    childrenCutShort_.value = false;
    AnimateChildrenScaleBounceLoop(parentRef.get(), delayBetween, scaleUpAmount, scaleTime, speedFactor);
  });
}

void FullImageAnimator::AnimateChildrenSequentially(Transform* parent, float delayBetween, float duration) {
  if (!enablePanelPopup || !parent) return;
  tw::Sequence seq = tw::NewSequence();
  for (Transform* child : parent->childrenRaw()) {
    if (!child->gameObject().activeSelf()) continue;
    // Shrunk now, before the sequence plays, so each child stays hidden until its own turn.
    child->SetLocalScale(Vector3::zero);
    seq.Append(tw::Scale(*child, 1, duration).SetEase(Ease::OutBack)).AppendInterval(delayBetween);
  }
}
