/*
 * Turns the object in proportion to frame time, so its speed does not depend on frame rate.
 */
#include "shell/SimpleRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void SimpleRotator::Update() {
  transform().Rotate(engine::Vector3::forward, -speed * engine::Time::deltaTime(), engine::Space::Self);
}
