#pragma once
// A flyer over open ground: a floor at y = 0, the main camera with the third-person rig (states
// "default" and "SoftFlying"), and the hero's body, melee input and melee flyer with the fly
// button on both halves of the chord and short casts ahead. Optionally a ragdoll and the hero's
// animator.
#include <gtest/gtest.h>

#include <memory>

#include "abilities/air/qvSoftFlyingMelee.h"
#include "content/animators/HeroAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonController.h"
#include "kits/character/Ragdoll.h"
#include "kits/character/ThirdPersonCamera.h"
#include "support/TestEngine.h"

namespace flighttest {

using namespace engine;
using namespace com::tarvel::games;
using F = FlyingAnimatorState;
using kit::chr::ThirdPersonCamera;

// A solid box on layer 0.
inline GameObject& Block(const Vector3& centre, const Vector3& size, const Vector3& euler = {}, const char* name = "Block") {
  GameObject& g = GameObject::Create(name);
  g.AddComponent<BoxCollider>().SetSize(size);
  g.transform().SetPosition(centre);
  g.transform().SetEulerAngles(euler);
  return g;
}

struct FlyerOptions {
  bool ragdoll = false;
  bool animator = false;
  bool input = true;
};

struct Flyer {
  GameObject* go = nullptr;
  qvThirdPersonController* body = nullptr;
  qvShooterMeleeInput* input = nullptr;
  qvSoftFlyingMelee* fly = nullptr;
  ThirdPersonCamera* rig = nullptr;
};

// The hero standing at `at`, facing +z, the camera behind him looking the same way.
template <class Fly = qvSoftFlyingMelee>
Flyer MakeFlyer(const Vector3& at, FlyerOptions o = {}) {
  Flyer f;
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>();
  camera.transform().SetPositionAndRotation(at + Vector3(0, 2, -4), Quaternion::identity);
  auto& rig = camera.AddComponent<ThirdPersonCamera>();
  rig.states = {kit::chr::CameraState("default"), kit::chr::CameraState("SoftFlying")};
  f.rig = &rig;

  GameObject& h = GameObject::Create("Hero");
  h.SetTag("Player");
  h.SetLayer(8);
  h.transform().SetPosition(at);
  if (o.animator) h.AddComponent<Animator>().SetRuntimeAnimatorController(content::HeroAnimatorController());
  h.AddComponent<Rigidbody>().SetMass(70);
  auto& capsule = h.AddComponent<CapsuleCollider>();
  capsule.SetHeight(1.8f);
  capsule.SetRadius(0.3f);
  capsule.SetCenter({0, 0.9f, 0});
  f.go = &h;
  f.body = &h.AddComponent<qvThirdPersonController>();
  if (o.input) {
    f.input = &h.AddComponent<qvShooterMeleeInput>();
    f.input->tpCamera = Ref<ThirdPersonCamera>(rig);
  }
  if (o.ragdoll) h.AddComponent<kit::chr::Ragdoll>();
  f.fly = &h.AddComponent<Fly>();
  f.fly->flyingToggleInput.mobile = "Fly";
  f.fly->flyingToggleSubInput.mobile = "Fly";
  f.fly->surfaceCaster = qvKVXSphereCast({0, 0, 0}, 0.2f, Mathf::Infinity, 1);
  f.fly->collisionCaster = qvKVXSphereCast({0, 0, 0}, 0.25f, 1.2f);
  f.fly->fasterFlyingCaster.useCast = false;  // cruise at maxFlyingSpeed
  return f;
}

class FlightFixture : public ::testing::Test {
 protected:
  std::unique_ptr<engine::testing::TestEngine> t = std::make_unique<engine::testing::TestEngine>();
  Flyer hero;

  // A new engine for the next case of a table: one engine at a time.
  void Fresh() {
    hero = {};
    t.reset();
    t = std::make_unique<engine::testing::TestEngine>();
  }

  void Field(FlyerOptions o = {}) {
    Block({0, -0.5f, 0}, {400, 1, 400}, {}, "Floor");
    hero = MakeFlyer({0, 0, 0}, o);
    t->Step(3);  // the flyer looks round at the end of its first frame; the motor finds the ground
  }
  qvSoftFlyingMelee& fly() { return *hero.fly; }
  kit::chr::IMotor& motor() { return *hero.body; }
  Rigidbody& rb() { return *hero.body->rigidbody; }
  Vector3 position() const { return hero.go->transform().position(); }
  // Flying level at height y, facing +z at `speed`.
  void FlyingAt(float y, float speed = 0) {
    hero.go->transform().SetPositionAndRotation({0, y, 0}, Quaternion::identity);
    rb().SetVelocity(Vector3::zero);
    t->Step(2);
    fly().EnterActionState(false);
    ASSERT_EQ(fly().FlyingState(), F::Flying);
    if (speed > 0) fly().speed.current = speed;
  }
  static void Key(const char* key, bool down) { Input::QueueKey(key, down); }
};

}  // namespace flighttest
