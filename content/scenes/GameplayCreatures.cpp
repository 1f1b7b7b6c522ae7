#include "content/scenes/GameplayCreatures.h"

#include <string>

#include "content/TagsAndLayers.h"
#include "content/animators/RideAnimals.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/town/Town.h"
#include "content/ui/MenuWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/vin/OnScreenControls.h"
#include "minigames/rides/BuffaloController.h"
#include "minigames/rides/CrocodileController.h"
#include "minigames/rides/DolphinCameraController.h"
#include "minigames/rides/DolphinController.h"
#include "minigames/rides/DolphinSwitch.h"
#include "missions/levels/DummyRobots.h"

namespace content {

using namespace engine;
using namespace content::ui;
using GO = Ref<GameObject>;

namespace {

const Color kControl{0.1f, 0.12f, 0.18f, 0.45f};
constexpr float kSlabThickness = 0.5f;

// A solid slab whose top is the sea's surface, under all the open water. Only the ridden
// animals meet it; swimming and boats keep to the sea's trigger volume.
void CreatureWater() {
  constexpr float west = Town::kWest, east = Town::kEast, south = Town::kSouth, north = -100;
  GameObject& slab = GameObject::Create("Creature Water");
  slab.SetTag(std::string(Tags::Water));
  slab.SetLayer(Layers::CreatureWater);
  slab.transform().SetPosition({(west + east) / 2, Town::kSeaLevel - kSlabThickness / 2, (south + north) / 2});
  slab.AddComponent<BoxCollider>().SetSize({east - west, kSlabThickness, north - south});
}

// One marker a water creature: walking up to a parked one offers that one.
void Markers(RQ_HeroPlayerSkinsHandler& skins) {
  const GO& croc = skins.EnviormentCrocodile;
  if (!croc || skins.DummyCrocodile.size() < 3) return Log::Error("Gameplay: no water creatures to mark");
  if (auto box = croc->GetComponent<BoxCollider>()) {
    box->SetSize({5.5f, 4, 8});
    box->SetCenter({0, 2, 0});
  }
  if (auto d = croc->GetComponent<DummyRobots>()) d->Count = 1;
  for (int count : {0, 2}) {
    const Transform& parked = skins.DummyCrocodile[static_cast<std::size_t>(count)]->transform();
    GameObject& marker = GameObject::Create(count == 0 ? "Dolphin Marker" : "Shark Marker");
    marker.transform().SetPositionAndRotation(parked.position(), parked.rotation());
    marker.SetTag(std::string(Tags::Robot));
    marker.SetLayer(Layers::Door);
    BoxCollider& trigger = marker.AddComponent<BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({5.5f, 4, 8});
    trigger.SetCenter({0, 2, 0});
    auto& d = marker.AddComponent<DummyRobots>();
    d.CrocodileBool = true;
    d.Count = count;
  }
}

void HoldButton(Transform& parent, const char* name, const char* label, const char* button, Vector2 position) {
  RectTransform& rect = Rect(parent, name, {1, 0}, position, {150, 130});
  Panel(rect, kControl);
  Label(rect, "Label", label, 28, {0.5f, 0.5f}, {0, 0}, {150, 130}).fontStyle = FontStyle::Bold;
  rect.gameObject().AddComponent<kit::vin::Button>().name = button;
}

void CameraAndButtons(RQ_HeroPlayerSkinsHandler& skins) {
  if (skins.CrocodileCamera) {
    auto& tuning = skins.CrocodileCamera->AddComponent<DolphinCameraController>();
    tuning.cameraDistance = 10;
    tuning.cameraHeight = 5;
    if (!skins.Crocodile.empty() && skins.Crocodile[0])
      if (auto sw = skins.Crocodile[0]->GetComponent<DolphinSwitch>())
        sw->MyCamera = Ref<Transform>(skins.CrocodileCamera->transform());
  }
  if (!skins.CrocodileCanvas) return;
  Transform& canvas = skins.CrocodileCanvas->transform();
  HoldButton(canvas, "BoostButton", "BOOST", DolphinController::kBoostButton, {-110, 290});
  HoldButton(canvas, "JumpButton", "JUMP", DolphinController::kJumpButton, {-110, 110});
  HoldButton(canvas, "BiteButton", "BITE", "Fire1", {-280, 110});
}

// What the crocodile and the shark snap at: a bobbing float offshore of their spot.
void BiteTarget(Town& town, RQ_HeroPlayerSkinsHandler& skins) {
  Ref<Transform> spot = town.Place("Spot Crocodile");
  if (!spot) return;
  GameObject& buoy = PrimitivePart(PrimitiveType::Sphere, "Bite Target", *spot, {0, 0.2f, 14}, {0.9f, 0.9f, 0.9f},
                                   Material::Create(ShaderKind::Lit, {0.95f, 0.35f, 0.1f, 1}));
  if (auto c = buoy.GetComponent<Collider>()) DestroyImmediate(c.get());
  buoy.transform().SetParent(static_cast<Transform*>(nullptr), true);
  for (std::size_t i = 1; i < skins.Crocodile.size(); ++i)
    if (skins.Crocodile[i])
      if (auto ctl = skins.Crocodile[i]->GetComponent<CrocodileController>()) ctl->target = Ref<Transform>(buoy.transform());
}

// The gorilla body gets its animal form: punches and kicks from its right hand and foot, and a
// reach in front of it that picks the traffic car it will hit.
void GorillaForm(RQ_HeroPlayerSkinsHandler& skins) {
  if (!skins.Gorilla) return;
  GameObject& gorilla = *skins.Gorilla;
  // The hero's moves, with what the animal form asks of them: "isWalking" and the "Yell".
  if (auto animator = gorilla.GetComponent<Animator>()) animator->SetRuntimeAnimatorController(GorillaAnimator());
  auto& ctl = gorilla.AddComponent<BuffaloController>();
  ctl.Buffalo = skins.Gorilla;
  ctl.BuffaloAnimator = gorilla.GetComponent<Animator>();
  ctl.GorillaBool = true;
  ctl.attackAnimations = {"PushBackPunch", "PushUpPunch", "PushRollPunch", "PushBackKick", "PushupKick"};
  GameObject& reach = ChildNode("Gorilla Reach", gorilla.transform(), {0, 1, 1.2f});
  reach.SetLayer(Layers::Player);
  BoxCollider& box = reach.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize({1.6f, 1.6f, 1.6f});
}

}  // namespace

void AddCreatureRides(Town& town, RQ_HeroPlayerSkinsHandler& skins) {
  const Random::State random = Random::GetState();
  CreatureWater();
  Markers(skins);
  CameraAndButtons(skins);
  BiteTarget(town, skins);
  GorillaForm(skins);
  Random::SetState(random);
}

}  // namespace content
