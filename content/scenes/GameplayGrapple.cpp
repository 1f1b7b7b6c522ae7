#include "content/scenes/GameplayGrapple.h"

#include <algorithm>
#include <cmath>

#include "abilities/grapple/qvGrapplingHookCollectable.h"
#include "content/TagsAndLayers.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "hero/RQ_CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "kits/character/GenericAction.h"
#include "kits/vin/OnScreenControls.h"
#include "shell/toolkit/KVXVector.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

constexpr float kEyeHeight = 1.8f;  // the hook looks from the hero's capsule top
// Until it has found its spot, "Hook Start" waits this far above the start, where no hero
// stands unless started on it.
constexpr float kWaitingHeight = 1000;

std::vector<Ref<GameObject>> Anchors() { return GameObject::FindGameObjectsWithTag(Tags::GrapplingTarget); }

Ref<GameObject> NearestAnchor(const std::vector<Ref<GameObject>>& anchors, const Vector3& at) {
  Ref<GameObject> best;
  float bestDistance = 0;
  for (const auto& a : anchors) {
    const float d = (a->transform().position() - at).sqrMagnitude();
    if (!best || d < bestDistance) {
      best = a;
      bestDistance = d;
    }
  }
  return best;
}

// A street spot, clear of buildings, from which `anchor` is the nearest and in sight.
bool HookSpot(const std::vector<Ref<GameObject>>& anchors, const GameObject& anchor, Vector3& spot) {
  const Vector3 ball = anchor.transform().position();
  for (float distance : {8.0f, 10.0f, 12.0f, 14.0f, 6.0f})
    for (int i = 0; i < 16; ++i) {
      const float a = i * 22.5f * Mathf::Deg2Rad;
      const Vector3 above(ball.x + std::sin(a) * distance, Town::kStreetHeight + 3, ball.z + std::cos(a) * distance);
      RaycastHit ground;
      if (!Physics::Raycast(above, Vector3::down, ground, 6, 1 << Layers::Default)) continue;
      const Vector3 feet = ground.point;
      if (std::abs(feet.y - Town::kStreetHeight) > 1) continue;
      if (Physics::CheckSphere(feet + Vector3(0, 1, 0), 0.6f, 1 << Layers::Default)) continue;
      if (NearestAnchor(anchors, feet).get() != &anchor) continue;
      RaycastHit sight;
      const Vector3 eye = feet + Vector3(0, kEyeHeight, 0);
      if (!Physics::Raycast(eye, ball - eye, sight, Mathf::Infinity, -257)) continue;
      if (!sight.transform || !sight.transform->IsChildOf(anchor.transform())) continue;
      spot = feet;
      return true;
    }
  return false;
}

// The anchors nearest the start first.
std::vector<Ref<GameObject>> ByDistance(std::vector<Ref<GameObject>> anchors, const Vector3& from) {
  std::stable_sort(anchors.begin(), anchors.end(), [&](const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return (a->transform().position() - from).sqrMagnitude() < (b->transform().position() - from).sqrMagnitude();
  });
  return anchors;
}

// A hook token: the hero walks into it; its enter event collects it.
void HookPickup(const Vector3& at, const std::shared_ptr<Material>& look) {
  GameObject& pickup = CreatePrimitive(PrimitiveType::Cube, "Hook Pickup");
  pickup.SetLayer(Layers::IgnoreRaycast);  // a trigger the traffic's and the powers' rays look through
  pickup.transform().SetPosition(at + Vector3(0, 0.8f, 0));
  pickup.transform().SetEulerAngles({45, 45, 0});
  pickup.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
  pickup.GetComponent<MeshRenderer>()->SetSharedMaterial(look);
  auto& trigger = pickup.AddComponent<SphereCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetRadius(1.6f);  // scaled by 0.6: about a metre round the token
  auto& collectable = pickup.AddComponent<qvGrapplingHookCollectable>();
  // After the pickup, so its touch has been seen before the enter event collects.
  auto& action = pickup.AddComponent<kit::chr::ActionTrigger>();
  action.actionInput.useInput = false;  // nothing to press: the action key stays the doors' and ladders'
  action.OnPlayerEnter.Bind(Ref<Object>(collectable), "CollectGrapplingHook");
}

std::shared_ptr<Material> PickupLook() { return Material::Create(ShaderKind::Unlit, {0.3f, 1, 0.5f, 1}); }

void PlaceHookPickups(Town& town, const std::vector<Ref<GameObject>>& anchors) {
  const auto look = PickupLook();
  // Beside the start, in the park (the streets are the traffic's).
  if (Ref<Transform> place = town.Place(places::kPlayerStart)) HookPickup(place->position() + place->right() * 3, look);
  // On the roofs: a short walk from where the pull lands.
  for (const auto& anchor : anchors)
    if (Ref<Transform> landing = anchor->transform().Find("Landing Point")) {
      Vector3 inward = landing->position() - anchor->transform().position();
      inward.y = 0;
      HookPickup(landing->position() + inward.normalized() * 3, look);
    }
}

}  // namespace

void HookStartPlace::Start() {
  const Vector3 provisional = transform().position();
  const std::vector<Ref<GameObject>> anchors = Anchors();
  for (const auto& anchor : ByDistance(anchors, provisional - Vector3(0, kWaitingHeight, 0))) {
    Vector3 spot;
    if (!HookSpot(anchors, *anchor, spot)) continue;
    Vector3 toward = anchor->transform().position() - spot;
    toward.y = 0;
    const Quaternion facing = Quaternion::LookRotation(toward.normalized());
    transform().SetPositionAndRotation(spot, facing);
    found = true;
    if (!RQ_CharacterController::instance) return;
    Transform& hero = RQ_CharacterController::instance->transform();
    if ((hero.position() - provisional).sqrMagnitude() > 0.01f) return;
    hero.SetPositionAndRotation(spot, facing);
    if (auto camera = Camera::main()) {
      camera->transform().SetPosition(spot + facing * Vector3(0, 2.4f, -6));
      camera->transform().LookAt(spot + Vector3(0, 1.2f, 0));
    }
    return;
  }
}

void BuildGrappling(Canvas& canvas, const ui::GameplayHud& hud, RQ_HeroPlayerSkinsHandler& skins, Town& town) {
  const ui::GrappleHud controls = ui::BuildGrappleHud(canvas, hud);
  // The skins handler's own rope button and image, when it has them, take the place of ours;
  // its button then also presses the rope's aim.
  if (!skins.ThrowRopeButton) {
    skins.ThrowRopeButton = Ref<GameObject>(*controls.ropeButton);
  } else {
    Destroy(*controls.ropeButton);
    if (!skins.ThrowRopeButton->GetComponent<kit::vin::Button>())
      skins.ThrowRopeButton->AddComponent<kit::vin::Button>().name = "RopeAim";
  }
  if (controls.ropeImage) {
    if (!skins.RopeImage) skins.RopeImage = Ref<GameObject>(*controls.ropeImage);
    else Destroy(*controls.ropeImage);
  }
  if (Ref<Transform> start = town.Place(places::kPlayerStart)) {
    GameObject& place = GameObject::Create(places::kHookStart);
    place.transform().SetParent(start->parent(), false);
    place.transform().SetPositionAndRotation(start->position() + Vector3(0, kWaitingHeight, 0), start->rotation());
    place.AddComponent<HookStartPlace>();
    town.AddPlace(place.transform());
  }
  PlaceHookPickups(town, Anchors());
}

}  // namespace content
