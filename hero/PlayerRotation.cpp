/*
 * Turns by axis, speed and frame time: full axis for half a second gives 50 degrees at the default
 * speed.
 */
#include "hero/PlayerRotation.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void PlayerRotation::Update() {
  const float turn = engine::Input::GetAxis("Horizontal") * rotationSpeed * engine::Time::deltaTime();
  transform().Rotate({0, turn, 0}, engine::Space::World);
}
