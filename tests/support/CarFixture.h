#pragma once
// A player-type car of the car kit for tests and benchmarks: 1,200 kg, a box body of half
// extents 0.9 x 0.5 x 2.1 m, four wheel colliders of radius 0.35 m with 0.2 m of travel at
// (+-0.8, -0.3, +-1.4); front pair steered, rear pair driven and on the handbrake.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/carphysics/Controller.h"

namespace cartest {

constexpr float kCarMass = 1200;
constexpr float kWheelRadius = 0.35f;

// The wheel spots, front pair first.
inline const std::array<engine::Vector3, 4>& WheelSpots() {
  static const std::array<engine::Vector3, 4> spots{{{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f},
                                                     {0.8f, -0.3f, -1.4f}}};
  return spots;
}

// A car body with its four wheel colliders, no controller (the raw form benchmarks drive).
struct CarBody {
  engine::GameObject* root = nullptr;
  engine::Rigidbody* body = nullptr;
  std::array<engine::WheelCollider*, 4> wheels{};
};

inline CarBody MakeCarBody(const std::string& name, const engine::Vector3& position,
                           const engine::Quaternion& rotation = engine::Quaternion::identity) {
  using namespace engine;
  CarBody car;
  GameObject& root = GameObject::Create(name);
  root.transform().SetPositionAndRotation(position, rotation);
  root.AddComponent<BoxCollider>().SetSize({1.8f, 1.0f, 4.2f});
  for (int i = 0; i < 4; ++i) {
    GameObject& w = GameObject::Create(name + " wheel " + std::to_string(i));
    w.transform().SetParent(&root.transform(), false);
    w.transform().SetLocalPosition(WheelSpots()[i]);
    WheelCollider& c = w.AddComponent<WheelCollider>();
    c.SetRadius(kWheelRadius);
    c.SetSuspensionDistance(0.2f);
    car.wheels[i] = &c;
  }
  car.body = &root.AddComponent<Rigidbody>();
  car.body->SetMass(kCarMass);
  car.body->SetCenterOfMass({0, -0.3f, 0});
  car.root = &root;
  return car;
}

// The same body driven by the kit's controller.
inline kit::car::Controller& MakeCar(const std::string& name, const engine::Vector3& position,
                                     const engine::Quaternion& rotation = engine::Quaternion::identity) {
  CarBody b = MakeCarBody(name, position, rotation);
  auto& car = b.root->AddComponent<kit::car::Controller>();
  for (int i = 0; i < 4; ++i) {
    kit::car::Wheel w;
    w.wheelCollider = engine::Ref<engine::WheelCollider>(*b.wheels[i]);
    w.steer = i < 2;
    w.drive = i >= 2;
    w.handbrake = i >= 2;
    car.wheels.push_back(w);
  }
  return car;
}

}  // namespace cartest
