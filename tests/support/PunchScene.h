/*
 * Builds a small world in which game code can run a punch: the constructor lays the ground, puts
 * together the hero, then the skins handler, counter label, UI and traffic system, and links them
 * before stepping the engine. Tests then add targets with Car() and read the outcome through the
 * hand's collider, the hero's constraints and the count of explosions. The raw pointers own
 * nothing; they point at objects living in the engine that `t` runs.
 */
#pragma once
// A hero with his hit colliders beside the traffic, the skins handler that owns his counters and
// a traffic car to strike: enough for a punch dash, its combo step and the blow.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/UI.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvShooterMeleeInput.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "minigames/rides/FootCollider.h"
#include "support/TestEngine.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

namespace punchtest {

struct PunchScene {
  // Declared first, so the engine is up before the constructor creates objects and outlives the
  // other members.
  engine::testing::TestEngine t;
  engine::GameObject* hero = nullptr;
  RQ_CharacterController* controller = nullptr;
  RQ_HeroPlayerSkinsHandler* skins = nullptr;
  RQ_HeroUIManager* ui = nullptr;
  kit::traffic::System* traffic = nullptr;
  engine::Ref<engine::Text> counterText;

  explicit PunchScene(int punches = 3) {
    using namespace engine;
    GameObject& ground = GameObject::Create("Ground");
    ground.AddComponent<BoxCollider>().SetSize({400, 1, 400});
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the hero and the cars
    // stand.
    ground.transform().SetPosition({0, -0.5f, 0});

    hero = &GameObject::Create("Hero");
    hero->SetTag("Player");
    hero->SetLayer(8);
    Rigidbody& body = hero->AddComponent<Rigidbody>();
    body.SetMass(70);
    // Only rotation is frozen here, so the position bits that HeroHeld() looks for start out
    // clear.
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto& capsule = hero->AddComponent<CapsuleCollider>();
    capsule.SetHeight(1.8f);
    capsule.SetRadius(0.3f);
    // Half the height, which puts the capsule's bottom at the hero's own origin.
    capsule.SetCenter({0, 0.9f, 0});
    hero->AddComponent<com::tarvel::games::qvThirdPersonController>();
    auto& animator = hero->AddComponent<Animator>();
    for (const char* name : {"Head", "RightHand", "RightFoot"}) {
      GameObject& bone = GameObject::Create(name);
      bone.transform().SetParent(&hero->transform(), false);
    }
    hero->transform().Find("RightHand")->SetLocalPosition({0.4f, 1.2f, 0.3f});
    hero->transform().Find("RightFoot")->SetLocalPosition({0.15f, 0.1f, 0.1f});
    auto avatar = std::make_shared<Avatar>();
    // Bones are matched by name, so these must equal the names of the children created above.
    avatar->bones = {{HumanBodyBones::Head, "Head"},
                     {HumanBodyBones::RightHand, "RightHand"},
                     {HumanBodyBones::RightFoot, "RightFoot"}};
    animator.SetAvatar(avatar);
    hero->AddComponent<com::tarvel::games::qvShooterMeleeInput>();
    // Added after the bones, the avatar and the other hero components, so that they are there for
    // it to find.
    controller = &hero->AddComponent<RQ_CharacterController>();

    GameObject& manager = GameObject::Create("Skins");
    skins = &manager.AddComponent<RQ_HeroPlayerSkinsHandler>();
    skins->_SuperHeroController = Ref<RQ_CharacterController>(*controller);
    skins->PunchFollowCounter = punches;
    GameObject& label = GameObject::CreateWith<RectTransform>("PunchFollowText");
    counterText = Ref<Text>(label.AddComponent<Text>());
    skins->PunchFollowText = counterText;
    ui = &GameObject::Create("HeroUI").AddComponent<RQ_HeroUIManager>();
    GameObject& system = GameObject::Create("Traffic");
    traffic = &system.AddComponent<kit::traffic::System>();
    // No traffic of its own: the cars in the scene are those a test places with Car().
    traffic->numberOfVehicles = 0;
    skins->TrafficComponenet = Ref<kit::traffic::System>(*traffic);
    // Runs two frames, so the components have started before a test touches them.
    t.Step(2);
  }

  // A traffic car as the town's: body, box and vehicle marker on the root, its wreck record.
  engine::GameObject& Car(const char* name, const engine::Vector3& at, bool withSpawner = true) {
    using namespace engine;
    GameObject& car = GameObject::Create(name);
    car.SetTag("TrafficCar");
    car.transform().SetPosition(at);
    car.AddComponent<Rigidbody>().SetMass(1200);
    auto& box = car.AddComponent<BoxCollider>();
    box.SetSize({1.8f, 1.5f, 4.2f});
    box.SetCenter({0, 0.75f, 0});
    car.AddComponent<kit::traffic::Vehicle>();
    car.AddComponent<kit::outline::Outline>().SetEnabled(true);
    if (withSpawner) {
      GameObject& wreck = GameObject::Create("Wreck");
      // The wreck and its explosion are templates kept inactive, so neither shows up in the scene
      // before a blow. Without a spawner the car has no wreck to turn into.
      wreck.SetActive(false);
      GameObject& boom = GameObject::Create("Boom");
      boom.SetActive(false);
      wreck.AddComponent<com::tarvel::games::qvVWDeadExplosion>().explosionFx = Ref<GameObject>(boom);
      car.AddComponent<TrafficCarSpawner>().DummyCar = Ref<GameObject>(wreck);
    }
    return car;
  }

  // The fixture never sets RightHandCollider itself, so this relies on the game code having filled
  // it in during the constructor's steps.
  FootCollider& Hand() { return *controller->RightHandCollider->GetComponent<FootCollider>(); }
  engine::Rigidbody& HeroBody() { return *hero->GetComponent<engine::Rigidbody>(); }
  bool HeroHeld() const {
    using engine::RigidbodyConstraints;
    auto c = hero->GetComponent<engine::Rigidbody>()->constraints();
    // Compares with the whole mask, so a hero frozen on one or two axes does not count as held.
    return (c & RigidbodyConstraints::FreezePosition) == RigidbodyConstraints::FreezePosition;
  }
  int Explosions() const {
    int n = 0;
    // rfind from position 0 tests the start of the name only, so a copy called "Boom(Clone)" is
    // counted too.
    for (const auto& tr : engine::FindObjectsOfType<engine::Transform>())
      if (tr->gameObject().name().rfind("Boom", 0) == 0) ++n;
    return n;
  }
};

}  // namespace punchtest
