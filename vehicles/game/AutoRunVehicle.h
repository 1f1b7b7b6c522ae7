#pragma once
// Marks a vehicle meant to drive by itself; the game gives it no behaviour.
#include "engine/core/GameObject.h"

class AutoRunVehicle : public engine::Behaviour {
  ENGINE_COMPONENT(AutoRunVehicle, engine::Behaviour)
};
