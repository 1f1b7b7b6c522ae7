#pragma once
// Keeps a screen element alive: an endless attention animation on its own rect, a sprite cycle
// with a shrink-and-grow change, a panel of buttons that opens in one of 14 styles and brings
// its buttons in one by one in one of 13 styles, and a drawer close.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIBehaviour.h"
#include "kits/tween/Tween.h"
#include "shell/IdleAnimation.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class FullImageAnimator : public engine::Behaviour {
  ENGINE_COMPONENT(FullImageAnimator, engine::Behaviour)
 public:
  using AnimationType = IdleAnimation;
  enum class PanelOpenAnimationStyle {
    None,
    ZoomIn,
    SlideUp,
    FadeIn,
    BouncePop,
    RotateIn,
    SlideFromLeft,
    SlideFromRight,
    FlipOpen,
    DropBounce,
    ScaleRotatePop,
    SlideFromTop,
    SlideFromBottom,
    DrawerLeft,
    DrawerRight,
  };
  enum class ChildButtonAnimationStyle {
    ModernScaleFade,
    BouncePop,
    SlideUpFade,
    SlideFromLeft,
    FlipIn,
    ElasticPop,
    SlideFromSide,
    ScaleBounce,
    WaveIn,
    StaggerFade,
    ZoomRotate,
    PopInOut,
    SlideSpin,
  };

  // Settings.
  engine::Ref<engine::Image> targetImage;
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  float changeInterval = 2;
  AnimationType animationType = AnimationType::None;
  kit::tw::Ease animationEase = kit::tw::Ease::InOutSine;
  bool enableSwitch = false;
  bool enablePanelPopup = false;
  bool enablePanel_useChild = false;
  engine::Ref<engine::Transform> buttonPanel;
  PanelOpenAnimationStyle panelOpenStyle = PanelOpenAnimationStyle::ZoomIn;
  bool useModernChildStyle = false;
  float totalChildAnimationTime = 1;
  ChildButtonAnimationStyle childButtonStyle = ChildButtonAnimationStyle::ModernScaleFade;

  // Run-time state.
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  int currentIndex = 0;
  float timer = 0;
  engine::Vector2 originalAnchoredPos;
  engine::detail::Fresh<kit::tw::Sequence> bounceLoopSequence, childAnimationSequence, panelSequence;
  engine::detail::Fresh<kit::tw::Tween> imageTween;

  void PlayAnimation();
  void ShowPanelButtons();
  void CloseDrawerPanel();
  void AnimateChildrenWithStyle(engine::Transform* parent, float delayBetween);
  void AnimateChildrenSequentially(engine::Transform* parent, float delayBetween, float duration);
  void AnimateChildrenScaleBounceLoop(engine::Transform* parent, float delayBetween, float scaleUpAmount,
                                      float scaleTime, float speedFactor);
  void ChangeSpriteWithAnimation();

  // Where the panel sits when open: taken on its first open (or close) and kept, so a drawer
  // closed 600 units off screen reopens where it was, not 600 further out. A rect panel keeps
  // its anchored place, which follows the canvas when the window is resized.
  bool HasPanelOpenPosition() const { return panelPlace_->recorded; }
  engine::Vector3 PanelOpenPosition() const { return panelPlace_->position; }

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<FullImageAnimator>& t);

 private:
  struct ChildPose {
    engine::Ref<engine::Transform> child;
    engine::Vector3 position, scale;
  };
  struct PanelPlace {
    bool recorded = false;
    engine::Vector3 position;
    bool anchored = false;  // a rect panel: `anchoredPosition` is the place, `position` follows it
    engine::Vector2 anchoredPosition;
  };
  engine::RectTransform* Rect();
  void RecordPanelPlace(engine::Transform& panel);
  // The open place in the panel's present parent rect; the panel itself is left where it is.
  engine::Vector3 PanelOpenPlace(engine::Transform& panel);
  void AppendChild(kit::tw::Sequence& seq, engine::Transform& parent, engine::Transform& child, int index);
  // Child tweens cut short leave the children mid-way; poses are then taken from the last rest.
  void StopChildTweens(kit::tw::Sequence& which);
  void TakeChildRest(engine::Transform& parent);
  const ChildPose* RestOf(const engine::Transform& child) const;

  engine::detail::Fresh<PanelPlace> panelPlace_;
  engine::detail::Fresh<std::vector<ChildPose>> childRest_;
  engine::detail::Fresh<bool> childrenCutShort_;
};
