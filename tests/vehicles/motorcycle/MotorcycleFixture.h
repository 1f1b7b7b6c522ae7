#pragma once
// The town's toolkit motorcycle on a flat ground slab, ridden by code: a test mounts it without
// a hero (the bike's own mount) and feeds throttle and steering through its input.
#include "content/prefabs/vehicles/ToolkitMotorcycle.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "support/TestEngine.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"
#include "vehicles/motorcycle/qvMotorcycleWheel.h"

namespace motorcycletest {

inline engine::GameObject& Ground(float size = 600) {
  using namespace engine;
  GameObject& g = GameObject::Create("Ground");
  g.transform().SetPosition({0, -0.5f, 0});
  g.AddComponent<BoxCollider>().SetSize({size, 1, size});
  return g;
}

struct Bike {
  content::ToolkitMotorcycle parts;
  com::tarvel::games::qvMotorcycle& vc() const { return *parts.bike; }
  com::tarvel::games::qvMotorcycleInput& input() const {
    return *parts.root->GetComponent<com::tarvel::games::qvMotorcycleInput>();
  }
  engine::Transform& tr() const { return parts.root->transform(); }
  // Throttle and steering for one step, as the rider passes them.
  void Drive(float steer, float throttle) const { input().MoveInput(steer, 0, throttle); }
};

inline Bike MakeBike(const engine::Vector3& at = {}, const engine::Quaternion& facing = engine::Quaternion::identity) {
  Bike b;
  b.parts = content::BuildToolkitMotorcycle("Test Motorcycle", at, facing, {0.7f, 0.1f, 0.1f, 1});
  return b;
}

}  // namespace motorcycletest
