#pragma once
// What event handlers are told: the base (used flag), pointer events and move events.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class MoveDirection { Left, Up, Right, Down, None };

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used = false;
  void Use() { used = true; }
  void Reset() { used = false; }
  // The event system's selection when the event was sent.
  GameObject* selectedObject() const;
};

class AxisEventData : public BaseEventData {
 public:
  MoveDirection moveDir = MoveDirection::None;
  Vector2 moveVector;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId = -1;            // the mouse is -1, touches are their finger ids
  Vector2 position;              // pixels from the bottom-left
  Vector2 delta;                 // since the last frame
  Vector2 pressPosition;
  Vector2 scrollDelta;
  InputButton button = InputButton::Left;
  int clickCount = 0;
  float clickTime = 0;           // unscaled time of the last press
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;   // the object that takes drags
  Ref<GameObject> pointerEnter;  // the object under the pointer
  Ref<GameObject> pointerCurrentRaycast;  // the graphic hit this frame
  std::vector<Ref<GameObject>> hovered;   // pointerEnter and its ancestors that took enter
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool down = false;             // engine side: held last frame

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

}  // namespace engine
