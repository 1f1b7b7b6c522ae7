#pragma once
// A hero for the movement abilities' tests: ground, the main camera (no rig: the input keeps
// the camera states it is asked for), the body and melee input chains, and a small
// animator with the states the abilities drive: "LandingRoll" (its clip calls FinishAction at
// its end) and wall-run states that carry the hero along at 5 m/s by root motion.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonController.h"
#include "support/AnimTestKit.h"
#include "support/TestEngine.h"

namespace abilitytest {

using namespace engine;
using namespace com::tarvel::games;

inline GameObject& Ground(float top = 0) {
  GameObject& g = GameObject::Create("Ground");
  g.AddComponent<BoxCollider>().SetSize({400, 1, 400});
  g.transform().SetPosition({0, top - 0.5f, 0});
  return g;
}

// A box on layer 0 with the tag, centred at `centre`.
inline GameObject& Wall(const Vector3& centre, const Vector3& size, const char* tag = "WallRun") {
  GameObject& w = GameObject::Create(tag);
  w.SetTag(tag);
  w.AddComponent<BoxCollider>().SetSize(size);
  w.transform().SetPosition(centre);
  return w;
}

inline ControllerPtr AbilityAnimator() {
  using namespace animtest;
  using P = AnimatorControllerParameter;
  const AnimatorCondition runL{AnimatorConditionMode::Equals, "WallRunState", 1};
  const AnimatorCondition runR{AnimatorConditionMode::Equals, "WallRunState", 2};
  const AnimatorCondition off{AnimatorConditionMode::Equals, "WallRunState", 0};
  const auto run = [](const char* name) {
    AnimationClip c;
    c.name = name;
    c.length = 0.6f;
    c.loop = true;
    c.rootVelocity = {0, 0, 5};
    return MakeClip(c);
  };
  AnimatorState l = State("WallRun_L", run("WallRun_L"), {To("Idle", {off}, 0.1f)});
  AnimatorState r = State("WallRun_R", run("WallRun_R"), {To("Idle", {off}, 0.1f)});
  l.speedParameter = r.speedParameter = "AnimationSpeed";
  AnimatorState roll = State("LandingRoll", Clip("LandingRoll", 0.6f, false, {{1, "FinishAction", {}}}), {AtExit("Idle", 1, 0.1f)});
  AnimatorState idle = State("Idle", Clip("Idle", 1, true), {To("WallRun_L", {runL}, 0.1f), To("WallRun_R", {runR}, 0.1f)});
  AnimatorControllerLayer base = Layer("Base Layer", {idle, l, r, roll});
  base.defaultState = "Idle";
  return Controller({P::Float("AnimationSpeed", 1), P::Int("WallRunState")}, {base});
}

struct AbilityHero {
  GameObject* go = nullptr;
  qvThirdPersonController* body = nullptr;
  qvShooterMeleeInput* input = nullptr;
  Transform* camera = nullptr;
};

// The hero at `at` facing `yaw`; the camera looks the same way, so the stick pushed forward
// runs him straight on.
inline AbilityHero MakeAbilityHero(const Vector3& at, float yaw = 0, bool withAnimator = true) {
  AbilityHero h;
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>();
  camera.transform().SetPositionAndRotation(at + Quaternion::Euler(0, yaw, 0) * Vector3(0, 2, -4),
                                             Quaternion::Euler(0, yaw, 0));
  h.camera = &camera.transform();
  GameObject& go = GameObject::Create("Hero");
  go.SetTag("Player");
  go.SetLayer(8);
  go.transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
  go.AddComponent<Rigidbody>().SetMass(70);
  auto& capsule = go.AddComponent<CapsuleCollider>();
  capsule.SetHeight(1.8f);
  capsule.SetRadius(0.3f);
  capsule.SetCenter({0, 0.9f, 0});
  if (withAnimator) go.AddComponent<Animator>().SetRuntimeAnimatorController(AbilityAnimator());
  h.go = &go;
  h.body = &go.AddComponent<qvThirdPersonController>();
  h.input = &go.AddComponent<qvShooterMeleeInput>();
  return h;
}

}  // namespace abilitytest
