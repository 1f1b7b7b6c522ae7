/*
 * Builds the scene that the grapple tests run in and gives them short ways to drive it. A test
 * calls Start once, which lays the floor, assembles the hero through MakeHero and steps the engine
 * so the components come up; anchors and walls may be made before or after it. The fixture then
 * reaches the abilities through raw pointers kept in Hero, so hook(), rope(), motor() and
 * position() are usable only after Start. Input is queued by Press and needs a following step,
 * while clip events are played by calling the hook's methods directly.
 */
#pragma once
// A hero on a floor with the main camera behind him, the melee hook and the shooter rope with
// their drawn lines, and helpers for roof anchors (a ball with a 0.5 m collider and a landing
// point) and for walls.
#include <gtest/gtest.h>

#include "abilities/grapple/qvGrapplingHookMelee.h"
#include "abilities/grapple/qvGrapplingHookTarget.h"
#include "abilities/grapple/qvGrapplingRopeShooter.h"
#include "abilities/grapple/qvHookSpringRope.h"
#include "abilities/grapple/qvSpringRope.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonController.h"
#include "kits/character/ThirdPersonCamera.h"
#include "support/TestEngine.h"

namespace grappletest {

using namespace engine;
using namespace com::tarvel::games;
using HookState = GrapplingHookStateType;
using RopeState = GrapplingRopeStateType;

// The size goes to the collider and the transform's scale is left alone. `centre` is the middle of
// the box: the floor, 1 m thick and centred at y = -0.5, has its top at y = 0.
inline GameObject& Box(const char* name, const Vector3& centre, const Vector3& size, const char* tag = "Untagged") {
  GameObject& g = GameObject::Create(name);
  g.SetTag(tag);
  g.AddComponent<BoxCollider>().SetSize(size);
  g.transform().SetPosition(centre);
  return g;
}

struct Anchor {
  GameObject* ball = nullptr;
  Transform* landing = nullptr;
  qvGrapplingHookTarget* target = nullptr;
};

// Both points are world positions. The landing is a child of the ball, so its position is set
// after parenting: a ball at (0, 10, 10) with a landing at (0, 8, 12) leaves the child 2 m below
// and 2 m beyond.
inline Anchor MakeAnchor(const Vector3& at, const Vector3& landing, const char* name = "Anchor") {
  Anchor a;
  GameObject& ball = GameObject::Create(name);
  ball.SetTag("GrapplingTarget");
  ball.transform().SetPosition(at);
  ball.AddComponent<SphereCollider>().SetRadius(0.5f);
  GameObject& point = GameObject::Create("Landing");
  point.transform().SetParent(&ball.transform(), false);
  point.transform().SetPosition(landing);
  a.ball = &ball;
  a.landing = &point.transform();
  a.target = &ball.AddComponent<qvGrapplingHookTarget>();
  a.target->hookTargetTransform = Ref<Transform>(ball.transform());
  a.target->destinationTransform = Ref<Transform>(point.transform());
  return a;
}

// Non-owning pointers into the scene, valid while the hero lives. hookLine and ropeLine stay null
// when the hero is made without lines.
struct Hero {
  GameObject* go = nullptr;
  qvThirdPersonController* body = nullptr;
  qvShooterMeleeInput* input = nullptr;
  qvGrapplingHookMelee* hook = nullptr;
  qvGrapplingRopeShooter* rope = nullptr;
  qvHookSpringRope* hookLine = nullptr;
  qvSpringRope* ropeLine = nullptr;
  Transform* hand = nullptr;
};

// The hero at `at` facing +Z; `withLines` false leaves the abilities without their drawn lines.
inline Hero MakeHero(const Vector3& at, bool withLines = true) {
  Hero h;
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>();
  camera.transform().SetPositionAndRotation(at + Vector3(0, 2, -4), Quaternion::identity);
  auto& rig = camera.AddComponent<kit::chr::ThirdPersonCamera>();
  rig.states = {kit::chr::CameraState("default"), kit::chr::CameraState("Aiming"),
                kit::chr::CameraState("GrapplingHookMove"), kit::chr::CameraState("GrapplingRope")};

  GameObject& go = GameObject::Create("Hero");
  go.SetTag("Player");
  go.SetLayer(8);
  go.transform().SetPosition(at);
  go.AddComponent<Rigidbody>().SetMass(70);
  auto& capsule = go.AddComponent<CapsuleCollider>();
  capsule.SetHeight(1.8f);
  capsule.SetRadius(0.3f);
  // Centring the 1.8 m capsule at 0.9 m puts its bottom at the hero's origin, so `at` is where his
  // feet stand.
  capsule.SetCenter({0, 0.9f, 0});
  h.go = &go;
  h.body = &go.AddComponent<qvThirdPersonController>();
  h.input = &go.AddComponent<qvShooterMeleeInput>();
  GameObject& hand = GameObject::Create("Hand");
  hand.transform().SetParent(&go.transform(), false);
  hand.transform().SetLocalPosition({0.3f, 1.3f, 0.2f});
  h.hand = &hand.transform();
  h.hook = &go.AddComponent<qvGrapplingHookMelee>();
  h.rope = &go.AddComponent<qvGrapplingRopeShooter>();
  if (withLines) {
    GameObject& hookLine = GameObject::Create("Hook Line");
    hookLine.transform().SetParent(&go.transform(), false);
    hookLine.AddComponent<LineRenderer>();
    h.hookLine = &hookLine.AddComponent<qvHookSpringRope>();
    h.hook->springRope = Ref<qvHookSpringRope>(*h.hookLine);
    GameObject& ropeLine = GameObject::Create("Rope Line");
    ropeLine.transform().SetParent(&go.transform(), false);
    ropeLine.AddComponent<LineRenderer>();
    h.ropeLine = &ropeLine.AddComponent<qvSpringRope>();
    h.rope->springRope = Ref<qvSpringRope>(*h.ropeLine);
  }
  return h;
}

class GrappleFixture : public ::testing::Test {
 public:
  // Declared ahead of the hero and built with the fixture, so a test can create anchors before it
  // calls Start.
  engine::testing::TestEngine t;
  Hero hero;

  // A floor at y = 0 and the hero on it, started; the hand stands in for the missing bone.
  void Start(const Vector3& at = {0, 0, 0}, bool withLines = true) {
    Box("Floor", {0, -0.5f, 0}, {400, 1, 400});
    hero = MakeHero(at, withLines);
    // The hand is assigned after these two steps, so nothing that runs during start-up can
    // overwrite it.
    t.Step(2);
    hook().rightHandTransform = Ref<Transform>(*hero.hand);
  }
  qvGrapplingHookMelee& hook() { return *hero.hook; }
  qvGrapplingRopeShooter& rope() { return *hero.rope; }
  qvThirdPersonController& motor() { return *hero.body; }
  Vector3 position() const { return hero.go->transform().position(); }
  // Queues the press and the release together; the next step is what lets the abilities see them.
  static void Press(const char* key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
  }
  // Presses the hook and plays the throw's two clip events as the clip would.
  void ThrowAndPull() {
    Press("Y");
    t.Step(1);
    hook().ThrowHook();
    t.Step(1);
    hook().ReadyToGrapple();
  }
};

}  // namespace grappletest
