#include "content/scenes/GameplayHeroManagers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/TagsAndLayers.h"
#include "content/prefabs/hero/HeroPunch.h"
#include "content/ui/HeroManagersHud.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "hero/RQ_DistanceTracker.h"
#include "hero/qvShooterWeapon.h"
#include "hero/qvThirdPersonController.h"
#include "kits/character/ItemManager.h"
#include "kits/character/ShooterManager.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "shell/SavedKeys.h"
#include "vehicles/game/VehicleSpawner.h"

namespace content {

using namespace engine;

namespace {

constexpr int kHeroSlots = 3;  // the menu's male, female and giant
constexpr int kSkinNumbers = 24;  // skins the menu saves, 0 to 23
constexpr int kGunNumbers = 17;   // GunPrice is indexed by gun number, up to 16

// First run: the thunder clap, upward push, stones, vehicle throw and punch with a few uses
// each; the area rage comes empty, so its first use is its refill offer.
constexpr int kPowerSeeds[6] = {5, 5, 0, 5, 5, 5};
// The first two abilities come unlocked; the others with their unlock offer.
constexpr int kAbilityPrices[6] = {0, 0, 1, 1, 1, 1};
// Guns 10 and 11 come unlocked; 12, 15 and 16 with their unlock offer.
constexpr struct {
  int number;
  int price;
  const char* name;
  Color colour;
  Vector3 size;
} kGuns[] = {{10, 0, "Pistol", {0.15f, 0.15f, 0.18f, 1}, {0.06f, 0.1f, 0.22f}},
             {11, 0, "Uzi", {0.25f, 0.25f, 0.3f, 1}, {0.07f, 0.12f, 0.3f}},
             {12, 1, "Shotgun", {0.4f, 0.25f, 0.12f, 1}, {0.07f, 0.09f, 0.7f}},
             {15, 1, "Rifle", {0.2f, 0.3f, 0.2f, 1}, {0.07f, 0.1f, 0.8f}},
             {16, 1, "Blaster", {0.1f, 0.45f, 0.8f, 1}, {0.1f, 0.14f, 0.45f}}};
// Seconds between the in-game advert timer's checks.
constexpr float kInterstitialTimer = 60;

Transform* FindDeep(Transform& t, std::string_view name) {
  if (t.gameObject().name() == name) return &t;
  for (int i = 0; i < t.childCount(); ++i)
    if (Transform* found = FindDeep(t.GetChild(i), name)) return found;
  return nullptr;
}

// The five guns, inactive templates the item manager copies into the hero's hand.
std::shared_ptr<kit::chr::ItemListData> BuildGunItems(const HeroEffects& fx) {
  auto list = std::make_shared<kit::chr::ItemListData>();
  for (const auto& g : kGuns) {
    GameObject& gun = GameObject::Create(std::string("Gun ") + g.name);
    gun.SetActive(false);
    GameObject& body = CreatePrimitive(PrimitiveType::Cube, "Model");
    body.transform().SetParent(&gun.transform(), false);
    body.transform().SetLocalPosition({0, 0.02f, g.size.z * 0.4f});
    body.transform().SetLocalScale(g.size);
    if (auto collider = body.GetComponent<Collider>()) Destroy(*collider);
    body.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, g.colour));
    GameObject& muzzle = GameObject::Create("Muzzle");
    muzzle.transform().SetParent(&gun.transform(), false);
    muzzle.transform().SetLocalPosition({0, 0.03f, g.size.z + 0.05f});
    auto& weapon = gun.AddComponent<com::tarvel::games::qvShooterWeapon>();
    weapon.muzzle = Ref<Transform>(muzzle.transform());
    if (fx.shot) weapon.projectile = Ref<GameObject>(*fx.shot);
    weapon.ammo = 30;
    weapon.shootFrequency = g.number == 12 ? 0.6f : g.number == 11 ? 0.08f : 0.2f;
    weapon.minDamage = 15;
    weapon.maxDamage = 25;
    weapon.velocity = 120;
    weapon.hitLayer = ~((1 << Layers::Player) | (1 << Layers::IgnoreRaycast));
    weapon.ignoreTags = {std::string(Tags::Player)};
    auto item = std::make_shared<kit::chr::ItemDefinition>();
    item->id = g.number;
    item->name = g.name;
    item->originalObject = Ref<GameObject>(gun);
    list->items.push_back(item);
  }
  return list;
}

// The item manager and the shooter manager on a hero body.
void AddItems(GameObject& body, const std::shared_ptr<kit::chr::ItemListData>& guns) {
  if (!body.GetComponent<kit::chr::ShooterManager>()) body.AddComponent<kit::chr::ShooterManager>();
  auto& items = body.AddComponent<kit::chr::ItemManager>();
  items.itemListData = guns;
  if (Transform* hand = FindDeep(body.transform(), "RightHand")) items.rightHand = Ref<Transform>(*hand);
  if (Transform* inv = FindDeep(body.transform(), "Inventory"))
    items.inventory = inv->gameObject().GetComponent<kit::chr::Inventory>();
}

// One hero record: its body, its costume's body renderer with a material for every skin number
// (the costume's body colours in turn), and its hair.
RQ_HeroPlayerSkinsHandler::PlayerHandler Record(GameObject& body, bool boy) {
  RQ_HeroPlayerSkinsHandler::PlayerHandler r;
  r.Players = Ref<GameObject>(body);
  if (auto costume = body.GetComponentInChildren<CharacterCustomization>(true)) {
    r.SkinnedMeshRenderer = boy ? costume->boyBodyRenderer : costume->girlBodyRenderer;
    const auto& bodies = boy ? costume->boyBodyMaterial : costume->girlBodyMaterial;
    for (int n = 0; n < kSkinNumbers && !bodies.empty(); ++n)
      r.Skins.push_back(bodies[static_cast<std::size_t>(n) % bodies.size()]);
  }
  if (Transform* hair = FindDeep(body.transform(), "Hair")) r.Hair.emplace_back(hair->gameObject());
  return r;
}

void Seed(RQ_HeroPlayerSkinsHandler& skins) {
  int* counters[] = {&skins.ThunderClapCounter, &skins.AtomicRushCounter, &skins.AreaRageCounter,
                     &skins.ThrowStoneCounter,  &skins.ThrowVehicleCounter, &skins.PunchFollowCounter};
  for (int i = 0; i < 6; ++i) *counters[i] = kPowerSeeds[i];
  skins._AbilitiesButon.AbilititesPrice.assign(std::begin(kAbilityPrices), std::end(kAbilityPrices));
  skins.GunPrice.assign(kGunNumbers, 0);
  for (const auto& g : kGuns) skins.GunPrice[static_cast<std::size_t>(g.number)] = g.price;
  skins.InterstitalTimer = kInterstitialTimer;
}

}  // namespace

int PlayedHeroSlot() {
  const int slot = SavedKeys::CharacterCounter.Get();
  return slot >= 0 && slot < kHeroSlots ? slot : 0;
}

void BuildHeroManagers(const HeroManagersScene& scene) {
  // The spare heroes' effects draw from the run's generator: put it back after, so the town's
  // traffic and people play as they would without them.
  const Random::State random = Random::GetState();
  RQ_HeroPlayerSkinsHandler& skins = *scene.skins;
  const Hero& hero = *scene.hero;
  const auto guns = BuildGunItems(*scene.effects);
  AddItems(*hero.root, guns);

  // The played slot holds the scene's hero; the other two are built beside the start and left
  // inactive, so they never wake.
  const int played = PlayedHeroSlot();
  skins._PlayerHandler.resize(kHeroSlots);
  for (int slot = 0; slot < kHeroSlots; ++slot) {
    const bool boy = slot != 1;
    if (slot == played) {
      skins._PlayerHandler[static_cast<std::size_t>(slot)] = Record(*hero.root, !scene.girl);
      continue;
    }
    Hero other = BuildHero(!boy, scene.start, scene.facing, *scene.effects);
    other.root->SetName(slot == 2 ? "Player Giant" : boy ? "Player Boy" : "Player Girl");
    if (slot == 2) {
      other.root->transform().SetLocalScale({1.05f, 1.05f, 1.05f});
      other.controller->_CharacterState = CharacterState::Giant;
    }
    AddItems(*other.root, guns);
    other.root->SetActive(false);
    skins._PlayerHandler[static_cast<std::size_t>(slot)] = Record(*other.root, boy);
  }

  // Locomotion as the hero's motor has it; PlayerLocomotionSpeed writes both records from these.
  if (hero.body) {
    const kit::chr::MovementSpeed& free = hero.body->freeSpeed;
    skins.movementSmooth = free.movementSmooth;
    skins.animationSmooth = free.animationSmooth;
    skins.rotationSpeed = free.rotationSpeed;
    skins.walkSpeed = free.walkSpeed;
    skins.runningSpeed = free.runningSpeed;
    skins.crouchSpeed = free.crouchSpeed;
  }
  Seed(skins);
  skins.attackParticleSystem = Ref<ParticleSystem>(BuildPunchHitParticle());

  // Who follows the hero.
  if (Ref<GameObject> traffic = GameObject::Find("Traffic")) skins.TrafficComponenet = traffic->GetComponent<kit::traffic::System>();
  if (Ref<GameObject> map = GameObject::Find("MiniMap")) {
    skins._MiniMap = map->GetComponent<kit::minimap::Map>();
    if (skins._MiniMap) skins._MiniMapCanvas = skins._MiniMap->canvas;
  }
  skins._VehicleSpawner = VehicleSpawner::Instance;
  if (!skins._VehicleSpawner)
    if (Ref<GameObject> spawner = GameObject::Find("VehicleSpawner")) skins._VehicleSpawner = spawner->GetComponent<VehicleSpawner>();
  if (Ref<GameObject> tracker = GameObject::Find("DistanceTracker"))
    skins._DistanceTracker = tracker->GetComponent<RQ_DistanceTracker>();
  skins._EquippedItemCheck = Ref<kit::chr::EquippedItemCheck>(
      GameObject::Create("EquippedItemCheck").AddComponent<kit::chr::EquippedItemCheck>());

  ui::BuildHeroManagersHud(*scene.canvas, skins, *scene.hud);
  Random::SetState(random);
}

}  // namespace content
