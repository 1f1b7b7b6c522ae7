#pragma once
// A swimmer at a pool: a water trigger whose object stands at its surface (the box hangs below),
// a floor under it, the main camera looking the way the hero faces, and the hero's body, melee
// input and swim component with a chest point 1.2 m up.
#include <gtest/gtest.h>

#include <string>

#include "abilities/swimming/qvSwimmingMelee.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonController.h"
#include "kits/character/ThirdPersonCamera.h"
#include "support/TestEngine.h"

namespace swimtest {

using namespace engine;
using namespace com::tarvel::games;
using M = SwimModeAnimatorState;
using S = SwimStateAnimatorState;
using kit::chr::ThirdPersonCamera;

constexpr float kChest = 1.2f;

inline GameObject& Water(const Vector3& surfaceCentre, const Vector3& size, int layer = 4, const std::string& tag = "Water",
                         const char* name = "Water") {
  GameObject& go = GameObject::Create(name);
  go.SetLayer(layer);
  go.SetTag(tag);
  go.transform().SetPosition(surfaceCentre);
  auto& box = go.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetCenter({0, -size.y / 2, 0});
  box.SetIsTrigger(true);
  return go;
}

// A solid slab on layer 0 whose top is at `top`.
inline GameObject& Floor(float top, const Vector3& centre = {}, const Vector3& size = {200, 1, 200}) {
  GameObject& g = GameObject::Create("Floor");
  g.AddComponent<BoxCollider>().SetSize(size);
  g.transform().SetPosition({centre.x, top - size.y / 2, centre.z});
  return g;
}

struct Swimmer {
  GameObject* go = nullptr;
  qvThirdPersonController* body = nullptr;
  qvShooterMeleeInput* input = nullptr;
  qvSwimmingMelee* swim = nullptr;
  Transform* chest = nullptr;
  ThirdPersonCamera* rig = nullptr;
};

inline Swimmer MakeSwimmer(const Vector3& at, bool withChest = true) {
  Swimmer s;
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>();
  camera.transform().SetPositionAndRotation(at + Vector3(0, 2, -4), Quaternion::identity);
  auto& rig = camera.AddComponent<ThirdPersonCamera>();
  rig.states = {kit::chr::CameraState("default"), kit::chr::CameraState("SwimIdle"),
                kit::chr::CameraState("SwimAboveWater"), kit::chr::CameraState("SwimUnderWater")};
  s.rig = &rig;

  GameObject& h = GameObject::Create("Hero");
  h.SetTag("Player");
  h.SetLayer(8);
  h.transform().SetPosition(at);
  h.AddComponent<Rigidbody>().SetMass(70);
  auto& capsule = h.AddComponent<CapsuleCollider>();
  capsule.SetHeight(1.8f);
  capsule.SetRadius(0.3f);
  capsule.SetCenter({0, 0.9f, 0});
  s.go = &h;
  s.body = &h.AddComponent<qvThirdPersonController>();
  s.input = &h.AddComponent<qvShooterMeleeInput>();
  s.swim = &h.AddComponent<qvSwimmingMelee>();
  if (withChest) {
    GameObject& chest = GameObject::Create("Chest");
    chest.transform().SetParent(&h.transform(), false);
    chest.transform().SetLocalPosition({0, kChest, 0});
    s.chest = &chest.transform();
    s.swim->waterSurfaceTarget = Ref<Transform>(chest.transform());
  }
  return s;
}

class SwimFixture : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;
  Swimmer hero;

  // Water 10 m deep (60 m across) with its surface at y = 0, a floor under and beyond it, and
  // the hero standing on the floor out of the water.
  void Pool(float floorTop = -10) {
    Water({0, 0, 0}, {60, 10, 60});
    Floor(floorTop);
    hero = MakeSwimmer({0, floorTop, 50});
    t.Step(2);  // the swim component looks round at the end of its first frame
  }
  qvSwimmingMelee& swim() { return *hero.swim; }
  kit::chr::IMotor& motor() { return *hero.body; }
  Rigidbody& rb() { return *hero.body->rigidbody; }
  Vector3 position() const { return hero.go->transform().position(); }
  // Teleports the hero so that his chest point is at height y.
  void ChestAt(float y, float x = 0, float z = 0) {
    hero.go->transform().SetPosition({x, y - kChest, z});
    rb().SetVelocity(Vector3::zero);
  }
  static void Key(const char* key, bool down) { Input::QueueKey(key, down); }
};

}  // namespace swimtest
