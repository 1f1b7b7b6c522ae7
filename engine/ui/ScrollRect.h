#pragma once
// Scrolls a content rect inside a viewport by dragging and the wheel, with inertia and an
// elastic (or clamped) edge. Normalised positions run 0..1; vertical 0 is the bottom. The
// drag and scroll hooks are virtual so a subclass can refuse them.
#include "engine/core/Events.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENGINE_COMPONENT(ScrollRect, UIBehaviour)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() : UIBehaviour(kUiScrollRect) {}
  ScrollRect(const ScrollRect& other) = default;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // unset: this object's rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 1;
  Event<Vector2> onValueChanged;

  Vector2 velocity() const { return motion_->velocity; }
  void SetVelocity(const Vector2& v) { motion_->velocity = v; }
  void StopMovement() { motion_->velocity = Vector2::zero; }
  bool dragging() const { return motion_->dragging; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(const Vector2& v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  // Engine side: inertia, the elastic return and change events, on unscaled time (pass 10).
  void Tick(float unscaledDeltaTime);

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  struct Box {
    Vector2 center, size;
    Vector2 min() const { return center - size * 0.5f; }
    Vector2 max() const { return center + size * 0.5f; }
  };
  RectTransform& viewRect() const;
  void UpdateBounds() const;
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);
  static float RubberDelta(float overStretching, float viewSize);

  struct Motion {
    Vector2 velocity;
    bool dragging = false;
    Vector2 pointerStart, contentStart;
    Vector2 prevPosition;
    Box prevView, prevContent;
    bool hasPrev = false;
  };
  detail::Fresh<Motion> motion_;
  mutable Box view_, content_;
};

}  // namespace engine
