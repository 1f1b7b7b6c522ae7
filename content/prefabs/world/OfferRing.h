#pragma once
// An offer the hero walks into: a trigger on the ground marked by a ring, a pole and a sign; its
// DummyRobots flag says which offer the hero's trigger handler opens.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

class DummyRobots;

namespace content {

struct OfferRingLook {
  float trigger = 4;   // the trigger box's side on the ground (m)
  float ring = 3.5f;   // the ring's diameter (m)
  std::shared_ptr<engine::Material> ringMaterial;
  engine::Color sign;
  // False strips the ring, pole and sign of their colliders, so the offer adds no solid body
  // (the driving levels' offers stand where cars turn).
  bool solid = true;
};

engine::GameObject& OfferRing(const char* name, const engine::Vector3& at, bool DummyRobots::*flag,
                              const OfferRingLook& look);

}  // namespace content
