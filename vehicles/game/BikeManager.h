#pragma once
// Shows a bike only while the hero is within distanceThreshold. It runs on an owner that stays
// active: a bike that hid itself would never run again to come back.
#include "engine/core/GameObject.h"

class BikeManager : public engine::Behaviour {
  ENGINE_COMPONENT(BikeManager, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> player;  // the selected hero, taken at start
  float distanceThreshold = 50;
  // What is shown and hidden; unset (or this object) means this object's children.
  engine::Ref<engine::GameObject> bike;

  void Start() override;
  void Update() override;
};
