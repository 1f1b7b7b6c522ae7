#pragma once
// The one pointer a display drag follows: the first touch, or on a desktop without touches the
// left mouse button, read as a touch with the mouse's pointer id.
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

struct SinglePointer {
  int count = 0;  // touches down (1 while the mouse button is held)
  int pointerId = -1;
  engine::TouchPhase phase = engine::TouchPhase::Canceled;
  engine::Vector2 position, delta;

  // Reads this frame's pointer; `lastMouse` carries the mouse position between frames.
  static SinglePointer Read(engine::Vector2& lastMouse);
  // Over a UI element that takes hits.
  bool OverUI() const;
};
