/*
 * Assembles weapons from nodes, primitive parts and weapon components, and mounts them on vehicles
 * and a tower. Rounds and blasts are inactive templates that feed one another: a blast goes into a
 * rocket as its hit effect, the rocket into a pod's tubes as their projectile, and the tubes'
 * holders into the pod's launcher. The blast therefore has to exist before a pod is built. The
 * guns share one tracer template, while each pod makes a rocket template of its own.
 * FitBlastHandling adds the explosion a vehicle dies with and can be called again on the same
 * object.
 */
#include "content/prefabs/vehicles/ArmedVehicles.h"

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/SeatedCar.h"
#include "content/ui/LockOnMarkers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "kits/character/ShooterWeapon.h"
#include "abilities/lockon/qvTarget.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/weapons/qvVWAITower.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"
#include "vehicles/weapons/qvVWDealExplosionDamage.h"
#include "vehicles/weapons/qvVWExternalForceReceiver.h"
#include "vehicles/weapons/qvVWGroupingGunLauncher.h"
#include "vehicles/weapons/qvVWGunLauncher.h"
#include "vehicles/weapons/qvVWHomingRocketProjectile.h"
#include "vehicles/weapons/qvVWPredictionHomingRocketProjectile.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"
#include "vehicles/weapons/qvVWRocketWeapon.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

// What the vehicles' rounds can hit: the town, props, enemies, walkers and traffic; the hero and
// triggers never stop one.
constexpr int kRoundLayers = (1 << Layers::Default) | (1 << Layers::Enemy) | (1 << Layers::Pedestrian) |
                             (1 << Layers::Props) | (1 << Layers::Traffic) | (1 << Layers::Vehicle);
// What a blast damages and throws.
constexpr int kBlastLayers = (1 << Layers::Enemy) | (1 << Layers::Pedestrian) | (1 << Layers::Traffic) |
                             (1 << Layers::Vehicle) | (1 << Layers::Player);

GameObject& Node(const char* name, Transform& parent, const Vector3& at, const Vector3& euler = {}) {
  return ChildNode(name, parent, at, euler);
}

// A tracer round the guns fire: the kit's projectile moves it itself.
GameObject& Tracer() {
  // Kept between calls so that every gun refers to one round; when the Ref tests empty, a new
  // round is built and remembered.
  static Ref<GameObject> made;
  if (made) return *made;
  GameObject& round = CreatePrimitive(PrimitiveType::Sphere, "Tracer");
  round.transform().SetLocalScale({0.12f, 0.12f, 0.5f});
  round.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Unlit, {1, 0.85f, 0.3f, 1}));
  auto& p = round.AddComponent<kit::chr::Projectile>();
  p.lifeTime = 2;
  round.SetActive(false);
  made = Ref<GameObject>(round);
  return round;
}

// `kind` has to be 0, 1 or 2, because the name and the component are chosen by separate tests.
// Each call makes a new template.
GameObject& Rocket(GameObject& blast, int kind) {
  GameObject& rocket = GameObject::Create(kind == 0 ? "Rocket" : kind == 1 ? "Homing Rocket" : "Prediction Rocket");
  auto shell = Material::Create(ShaderKind::Lit, {0.75f, 0.75f, 0.72f, 1});
  PrimitivePart(PrimitiveType::Cylinder, "Shell", rocket.transform(), {}, {0.16f, 0.45f, 0.16f}, shell, {90, 0, 0});
  PrimitivePart(PrimitiveType::Sphere, "Flame", rocket.transform(), {0, 0, -0.55f}, {0.14f, 0.14f, 0.3f},
                Material::Create(ShaderKind::Unlit, {1, 0.55f, 0.1f, 1}));
  // A trigger: flares catch it, and its cast finds what it flies into before a contact would
  // bounce it off.
  SphereCollider& nose = rocket.AddComponent<SphereCollider>();
  nose.SetRadius(0.15f);
  nose.SetIsTrigger(true);
  Rigidbody& body = rocket.AddComponent<Rigidbody>();
  body.SetMass(5);
  body.SetUseGravity(false);
  body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  // The homing kinds derive from the plain projectile, so one base pointer lets the shared fields
  // below be set once for whichever was added.
  qvVWRocketProjectile* p = nullptr;
  if (kind == 1) p = &rocket.AddComponent<qvVWHomingRocketProjectile>();
  else if (kind == 2) p = &rocket.AddComponent<qvVWPredictionHomingRocketProjectile>();
  else p = &rocket.AddComponent<qvVWRocketProjectile>();
  p->lifeTime = 5;
  p->hitEffect = Ref<GameObject>(blast);
  p->damage.damageType = "Explosion";
  rocket.SetActive(false);
  return rocket;
}

}  // namespace

GameObject& BuildRocketTemplate(GameObject& blast, int kind) { return Rocket(blast, kind); }
GameObject& TracerTemplate() { return Tracer(); }

// The object is switched off before anything is added, so neither the look nor the explosion runs
// while the template is being put together.
GameObject& BuildWeaponBlast(const char* name, GameObject* look, int damage) {
  GameObject& blast = GameObject::Create(name);
  blast.SetActive(false);
  if (look) {
    GameObject& shown = Instantiate(*look, &blast.transform());
    // The copy's own switch is turned on so that it shows as soon as a blast made from this
    // template is active; until then the inactive parent keeps it hidden.
    shown.SetActive(true);
  }
  auto& deal = blast.AddComponent<qvVWDealExplosionDamage>();
  deal.damage.damageValue = damage;
  deal.damage.damageType = "Explosion";
  deal.damage.activeRagdoll = true;
  // The player's layer is in this mask, so a blast close to the hero counts him too, although the
  // vehicles' rounds pass him by.
  deal.targetLayerMask = kBlastLayers;
  deal.targetMass = 0;  // cars keep their own weight
  deal.explosionForce = 9000;
  blast.AddComponent<qvVWExplodeOnStart>();
  return blast;
}

// The joints are nested: mount, yaw, pitch, barrel holder, barrels. Turning yaw carries everything
// above the mount, and turning pitch carries the breech and barrels but not the ring. The launcher
// sits on the mount, which is what callers get back to look it up.
GameObject& BuildGunTurret(Transform& parent, const Vector3& at, bool grouping) {
  auto metal = Material::Create(ShaderKind::Lit, {0.18f, 0.2f, 0.18f, 1});
  GameObject& mount = Node(grouping ? "Grouping Gun Turret" : "Gun Turret", parent, at);
  GameObject& yaw = Node("Turret Yaw", mount.transform(), {});
  PrimitivePart(PrimitiveType::Cylinder, "Ring", yaw.transform(), {0, 0.1f, 0}, {0.6f, 0.1f, 0.6f}, metal);
  GameObject& pitch = Node("Turret Pitch", yaw.transform(), {0, 0.35f, 0});
  PrimitivePart(PrimitiveType::Cube, "Breech", pitch.transform(), {0, 0, 0}, {0.4f, 0.3f, 0.5f}, metal);
  GameObject& holder = Node("Barrels", pitch.transform(), {});
  for (float x : {-0.12f, 0.12f}) {
    GameObject& barrel = Node("Barrel", holder.transform(), {x, 0, 0.25f});
    PrimitivePart(PrimitiveType::Cylinder, "Tube", barrel.transform(), {0, 0, 0.4f}, {0.07f, 0.4f, 0.07f}, metal,
                  {90, 0, 0});
    GameObject& muzzle = Node("Muzzle", barrel.transform(), {0, 0, 0.85f});
    // Both kinds of gun are set up through the base reference, so the values below hold for either
    // turret.
    kit::chr::ShooterWeapon& gun = grouping ? barrel.AddComponent<qvVWGroupingGunWeapon>()
                                            : barrel.AddComponent<kit::chr::ShooterWeapon>();
    gun.muzzle = Ref<Transform>(muzzle.transform());
    gun.ammo = 400;
    gun.clipSize = 400;
    gun.projectile = Ref<GameObject>(Tracer());
    gun.velocity = 180;
    gun.minDamage = 8;
    gun.maxDamage = 14;
    gun.hitLayer = kRoundLayers;
    gun.maxDamageDistance = 150;
  }
  qvVWLauncher& launcher = grouping ? mount.AddComponent<qvVWGroupingGunLauncher>() : mount.AddComponent<qvVWGunLauncher>();
  launcher.weaponName = grouping ? "Grouping Machine Gun" : "Machine Gun";
  launcher.launchMethod = qvVWLauncher::LaunchMethod::OneByOne;
  launcher.shootFrequency = 0.12f;
  launcher.weaponHolderContainerList = {Ref<Transform>(holder.transform())};
  launcher.rotationMode = qvVWLauncher::RotationMode::Lerp;
  launcher.rotationSpeed = 8;
  // Angles are measured from the mount, which neither joint turns; measured from yaw or pitch, the
  // limits would move along with the gun.
  launcher.angleReference = Ref<Transform>(mount.transform());
  launcher.horizontalRotator.rotator = Ref<Transform>(yaw.transform());
  launcher.horizontalRotator.rotationAngle = {-150, 150, 0};
  launcher.verticalRotator.rotator = Ref<Transform>(pitch.transform());
  launcher.verticalRotator.axis = Vector3::right;
  // A positive turn about x points down, as with the pod's `pitch`, so the barrels can rise 40
  // degrees and dip 15.
  launcher.verticalRotator.rotationAngle = {-40, 15, 0};
  return mount;
}

// The launcher sits on the returned pod and, unlike the turret's, is given no rotators here, so
// `pitch` sets how the tubes are mounted.
GameObject& BuildRocketPod(Transform& parent, const Vector3& at, GameObject& blast, int kind, float pitch) {
  auto olive = Material::Create(ShaderKind::Lit, {0.3f, 0.34f, 0.2f, 1});
  auto tip = Material::Create(ShaderKind::Lit, {0.8f, 0.2f, 0.15f, 1});
  GameObject& pod =
      Node(kind == 0 ? "Rocket Pod" : kind == 1 ? "Homing Rocket Pod" : "Prediction Rocket Pod", parent, at, {pitch, 0, 0});
  PrimitivePart(PrimitiveType::Cube, "Frame", pod.transform(), {0, 0, 0}, {1.1f, 0.7f, 1.3f}, olive);
  // One rocket template serves all four tubes, so a change to it reaches the whole pod.
  GameObject& rocket = Rocket(blast, kind);
  std::vector<Ref<Transform>> holders;
  for (float x : {-0.28f, 0.28f}) {
    GameObject& holder = Node("Tubes", pod.transform(), {x, 0, 0});
    holders.emplace_back(holder.transform());
    for (float y : {0.17f, -0.17f}) {
      GameObject& tube = Node("Tube", holder.transform(), {0, y, 0.1f});
      // The frame's front is at z 0.65. With the tube's own offset of 0.1, the dummy rocket sits
      // at 0.72 and the muzzle at 0.85, so rounds start clear of the frame.
      GameObject& muzzle = Node("Muzzle", tube.transform(), {0, 0, 0.75f});
      GameObject& dummy = PrimitivePart(PrimitiveType::Sphere, "Dummy Rocket", tube.transform(), {0, 0, 0.62f},
                                        {0.2f, 0.2f, 0.2f}, tip);
      auto& w = tube.AddComponent<qvVWRocketWeapon>();
      w.muzzle = Ref<Transform>(muzzle.transform());
      w.dummyRocket = Ref<GameObject>(dummy);
      w.projectile = Ref<GameObject>(rocket);
      w.ammo = 24;
      w.clipSize = 24;
      w.velocity = 55;
      w.minDamage = 60;
      w.maxDamage = 100;
      w.hitLayer = kRoundLayers;
    }
  }
  auto& launcher = pod.AddComponent<qvVWRocketLauncher>();
  launcher.weaponName = kind == 0 ? "Rocket" : kind == 1 ? "Homing Rocket" : "Prediction Homing Rocket";
  launcher.launchMethod = qvVWLauncher::LaunchMethod::Pair;
  launcher.shootFrequency = 1.5f;
  launcher.weaponHolderContainerList = holders;
  launcher.angleReference = Ref<Transform>(pod.transform());
  return pod;
}

// The seated car has to come with a qvCarAssistant: it is used without a check, and it is what
// links the driver's input to the two launchers.
GameObject& BuildArmedPickup(const char* name, const Vector3& position, const Quaternion& rotation, GameObject& blast) {
  GameObject& car = BuildSeatedCar(name, position, rotation, {0.35f, 0.4f, 0.25f, 1});
  auto assistant = car.GetComponent<qvCarAssistant>();
  GameObject& turret = BuildGunTurret(car.transform(), {0, 1.05f, -0.6f}, false);
  // Its straight shots come down on the road some 20 m ahead, not over the cars' roofs.
  GameObject& pod = BuildRocketPod(car.transform(), {0, 0.6f, -1.6f}, blast, 0, 6);
  // The lookup asks for the base launcher type and finds the gun launcher that BuildGunTurret put
  // on the mount.
  assistant->gunLauncher = turret.GetComponent<qvVWLauncher>();
  assistant->rocketLauncher = pod.GetComponent<qvVWRocketLauncher>();
  // The touch pad's two fire buttons are the bindings' mobile names.
  assistant->gunInput.mobile = "VehicleGun";
  assistant->rocketInput.mobile = "VehicleRockets";
  // The rockets' blast doubles as the pickup's own death effect.
  FitBlastHandling(car, &blast, true);
  return car;
}

// Safe to repeat: a dead explosion or force receiver already present is reused, not doubled.
// Passing `throwable` as false adds no receiver, but does not take away one that is there.
void FitBlastHandling(GameObject& vehicle, GameObject* effect, bool throwable) {
  auto dead = vehicle.GetComponent<qvVWDeadExplosion>();
  if (!dead) dead = Ref<qvVWDeadExplosion>(vehicle.AddComponent<qvVWDeadExplosion>());
  if (effect) dead->explosionFx = Ref<GameObject>(*effect);
  if (throwable && !vehicle.GetComponent<qvVWExternalForceReceiver>()) vehicle.AddComponent<qvVWExternalForceReceiver>();
}

void FitTrafficBlasts(const std::vector<Ref<GameObject>>& templates, GameObject& wreck) {
  auto source = wreck.GetComponent<qvVWDeadExplosion>();
  // Without an effect to copy, the templates are left untouched.
  if (!source || !source->explosionFx) return;
  for (const auto& t : templates) {
    if (!t) continue;
    FitBlastHandling(*t, source->explosionFx.get(), false);
    // The drivable copy the hero gets in its place dies the same way, and a blast throws it.
    if (auto spawner = t->GetComponent<TrafficCarSpawner>(); spawner && spawner->NewTrafficCar)
      FitBlastHandling(*spawner->NewTrafficCar, source->explosionFx.get(), true);
  }
}

constexpr float kTowerEye = 6.3f;

GameObject& BuildRocketTower(const char* name, const Vector3& position, const Quaternion& rotation, GameObject& blast,
                             GameObject* effect, GameObject* marker) {
  GameObject& tower = GameObject::Create(name);
  tower.SetActive(false);  // wakes with its fields set
  tower.SetTag(std::string(Tags::Enemy));
  tower.SetLayer(Layers::Enemy);  // what the hero's rockets and blasts hit
  tower.transform().SetPositionAndRotation(position, rotation);
  auto concrete = Material::Create(ShaderKind::Lit, {0.55f, 0.54f, 0.5f, 1});
  auto dark = Material::Create(ShaderKind::Lit, {0.2f, 0.2f, 0.2f, 1});
  PrimitivePart(PrimitiveType::Cube, "Base", tower.transform(), {0, 0.5f, 0}, {3, 1, 3}, concrete);
  PrimitivePart(PrimitiveType::Cylinder, "Column", tower.transform(), {0, 3, 0}, {1.4f, 2.5f, 1.4f}, concrete);
  PrimitivePart(PrimitiveType::Cube, "Platform", tower.transform(), {0, 5.6f, 0}, {2.6f, 0.4f, 2.6f}, dark);
  // A height of 5.8 centred on 2.9 runs from the ground to the platform's top and leaves the pod
  // outside the collider.
  BoxCollider& box = tower.AddComponent<BoxCollider>();
  box.SetSize({3, 5.8f, 3});
  box.SetCenter({0, 2.9f, 0});
  GameObject& pod = BuildRocketPod(tower.transform(), {0, kTowerEye, 0.2f}, blast, 1);
  auto launcher = pod.GetComponent<qvVWRocketLauncher>();
  launcher->isPlayer = false;  // aims at the hero
  launcher->shootFrequency = 4;
  // `true` takes in inactive objects too; the tower is still switched off here, so without it the
  // loop would find no weapons to change.
  for (auto& w : pod.GetComponentsInChildren<qvVWRocketWeapon>(true)) {
    w->ammo = w->clipSize = 1000;
    w->minDamage = 3;  // a warning to keep moving, not a kill
    w->maxDamage = 5;
    // The shared round mask leaves the player out, so his layer is added for this pod's tubes
    // alone.
    w->hitLayer = kRoundLayers | (1 << Layers::Player);  // its rockets are for the hero
  }
  auto& ai = tower.AddComponent<qvVWAITower>();
  ai.maxHealth = 300;
  ai.rocketLauncher = launcher;
  // Its marker at the pod, above its own collider: the tower looks out from there.
  if (marker) {
    ui::AddLockOnTarget(tower, "Rocket Tower", kTowerEye, *marker);
  } else {
    // Without a marker template the tower still gets a target, at the same height as the marker
    // would have.
    GameObject& eye = Node("Target", tower.transform(), {0, kTowerEye, 0});
    eye.AddComponent<qvTarget>();
  }
  FitBlastHandling(tower, effect, false);
  tower.SetActive(true);
  return tower;
}

// A car without a CarHandler is left as it was. There is no launcher here: the handler holds the
// gun objects directly.
void ArmWeaponCar(GameObject& car) {
  auto handler = car.GetComponent<CarHandler>();
  if (!handler) return;
  auto metal = Material::Create(ShaderKind::Lit, {0.15f, 0.16f, 0.15f, 1});
  // Empties the handler's list so that it ends up with just the two guns built below; the objects
  // of earlier entries are not destroyed.
  handler->guns.clear();
  for (float x : {-0.55f, 0.55f}) {
    GameObject& gun = Node(x < 0 ? "Left Gun" : "Right Gun", car.transform(), {x, 0.5f, 1.3f});
    PrimitivePart(PrimitiveType::Cube, "Mount", gun.transform(), {0, -0.08f, -0.2f}, {0.22f, 0.16f, 0.5f}, metal);
    PrimitivePart(PrimitiveType::Cylinder, "Barrel", gun.transform(), {0, 0, 0.35f}, {0.09f, 0.45f, 0.09f}, metal,
                  {90, 0, 0});
    auto& weapon = gun.AddComponent<kit::chr::ShooterWeapon>();
    weapon.muzzle = Ref<Transform>(Node("Muzzle", gun.transform(), {0, 0, 0.85f}).transform());
    weapon.projectile = Ref<GameObject>(Tracer());
    weapon.ammo = weapon.clipSize = 2000;
    weapon.shootFrequency = 0.12f;
    weapon.velocity = 120;
    weapon.range = 150;
    weapon.minDamage = 15;
    weapon.maxDamage = 25;
    weapon.hitLayer = kRoundLayers;
    handler->guns.emplace_back(gun);
  }
  // Set last, when both guns are in the list with their fields filled.
  handler->EnableWeapon = true;
}

}  // namespace content
