#pragma once
// Marks a traffic car's data holder; the game gives it no behaviour.
#include "engine/core/GameObject.h"

class TrafficData : public engine::Behaviour {
  ENGINE_COMPONENT(TrafficData, engine::Behaviour)
};
