#include "content/scenes/GameplayWeapons.h"

#include "content/prefabs/vehicles/ArmedVehicles.h"
#include "content/town/TownPlaces.h"
#include "content/ui/MenuWidgets.h"
#include "engine/core/EngineLookups.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "abilities/lockon/qvIndicator.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "kits/vin/OnScreenControls.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/weapons/qvVWDealExplosionDamage.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"

namespace content {

using namespace engine;

namespace {

// A round fire button feeding the virtual button `name`, shown while the car is driven.
GameObject& FireButton(Transform& parent, const char* object, const char* label, const char* name, Vector2 position) {
  constexpr float kSize = 150;
  RectTransform& rect = ui::Rect(parent, object, {1, 0}, position, {kSize, kSize});
  ui::Panel(rect, {0.45f, 0.1f, 0.08f, 0.55f});
  Text& text = ui::Label(rect, "Label", label, static_cast<int>(kSize * 0.22f), {0.5f, 0.5f}, {0, 0}, {kSize, kSize});
  text.fontStyle = FontStyle::Bold;
  rect.gameObject().AddComponent<kit::vin::Button>().name = name;
  rect.gameObject().SetActive(false);
  return rect.gameObject();
}

}  // namespace

GameObject* ParkArmedPickup(Town& town, const HeroEffects& fx, Canvas& canvas, const ui::VehicleHud& hud) {
  Ref<Transform> spot = town.Place(places::kWarzoneTarget);
  if (!spot) {
    Log::Warning("Gameplay: the town has no warzone shore; no armed pickup");
    return nullptr;
  }
  // Its effects draw their seeds from the run's generator; the town's traffic, seeded from it at
  // its start, must come out as it did without the pickup.
  const Random::State before = Random::GetState();
  GameObject& blast = BuildWeaponBlast("Rocket Blast", fx.explosion, 120);
  // Its driver's door at the shore's spot, facing north up the sand at the plaza where the coast road's traffic turns.
  GameObject& pickup = BuildArmedPickup("Armed Pickup", spot->position() + Vector3(1.35f, 0, -0.1f), Quaternion::identity, blast);
  auto assistant = pickup.GetComponent<com::tarvel::games::qvCarAssistant>();
  ui::WireVehicleHud(hud, *assistant);
  GameObject& gun = FireButton(canvas.transform(), "VehicleGunButton", "GUN", "VehicleGun", {-560, 420});
  GameObject& rockets = FireButton(canvas.transform(), "VehicleRocketsButton", "ROCKETS", "VehicleRockets", {-380, 420});
  for (GameObject* go : {&gun, &rockets}) {
    assistant->OnStartAction.Bind(Ref<Object>(*go), "SetActive", true);
    assistant->OnFinishAction.Bind(Ref<Object>(*go), "SetActive", false);
    assistant->OnInterruptedAction.Bind(Ref<Object>(*go), "SetActive", false);
  }
  Random::SetState(before);
  return &pickup;
}

GameObject* PlaceRocketTower(Town& town, const HeroEffects& fx) {
  Ref<Transform> spot = town.Place(places::kWarzoneRocketTower);
  if (!spot) {
    Log::Warning("Gameplay: the town has no place for the rocket tower");
    return nullptr;
  }
  GameObject* marker = nullptr;
  for (const auto& m : FindObjectsOfType<com::tarvel::games::qvIndicator>(true))
    if (m->gameObject().name() == "Enemy Marker") marker = &m->gameObject();
  const Random::State before = Random::GetState();
  GameObject& blast = BuildWeaponBlast("Tower Rocket Blast", fx.explosion, 8);
  // It stings and shoves; it does not fling the hero off the promenade.
  if (auto deal = blast.GetComponent<com::tarvel::games::qvVWDealExplosionDamage>()) {
    deal->damage.activeRagdoll = false;
    deal->explosionForce = 300;  // the hero weighs 70 kg
  }
  GameObject& tower = BuildRocketTower("Rocket Tower", spot->position(), spot->rotation(), blast, fx.explosion, marker);
  Random::SetState(before);
  return &tower;
}

void AddCarShootingButton(RQ_HeroUIManager& ui, RQ_HeroPlayerSkinsHandler& skins) {
  if (!ui.CPC_Canvas) {
    Log::Warning("Gameplay: no driving controls for the car's SHOOT button");
    return;
  }
  // Above the gas pedal, under the driver's right thumb.
  GameObject& shoot = FireButton(ui.CPC_Canvas->transform(), "CarShootingButton", "SHOOT", "Shoot", {-70, 400});
  skins.CarShootingButton = Ref<GameObject>(shoot);
}

}  // namespace content
