/*
 * Picks a unit axis from the enum, with anything but X or Y meaning forward, and turns the
 * transform about it.
 */
#include "shell/FanRotate.h"

#include "engine/core/Transform.h"

void FanRotate::Update() {
  const engine::Vector3 axis = RotateAxis == Axis::X   ? engine::Vector3::right
                               : RotateAxis == Axis::Y ? engine::Vector3::up
                                                       : engine::Vector3::forward;
  transform().Rotate(axis, speed, engine::Space::Self);
}
