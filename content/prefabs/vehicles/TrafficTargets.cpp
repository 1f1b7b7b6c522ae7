#include "content/prefabs/vehicles/TrafficTargets.h"

#include "abilities/ai/qvControlAIMelee.h"
#include "hero/StonePhysics.h"
#include "content/TagsAndLayers.h"
#include "content/prefabs/EffectParticles.h"
#include "content/prefabs/PrimitivePart.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "kits/launcher/Launcher.h"
#include "kits/outline/Outline.h"
#include "content/prefabs/vehicles/ArmedVehicles.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "missions/levels/DummyRobots.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

namespace content {

using namespace engine;

namespace {
GameObject& Piece(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& scale,
                  const std::shared_ptr<Material>& material, const Vector3& euler = {}) {
  return PrimitivePart(type, name, parent, at, scale, material, euler);
}
}  // namespace

namespace {
// Tracks down both flanks; the returned renderer carries the tread whose texture scrolls.
Renderer& Tracks(Transform& t, float length) {
  auto tread = Material::Create(ShaderKind::Lit, {0.12f, 0.12f, 0.1f, 1});
  Renderer* first = nullptr;
  for (float x : {-0.85f, 0.85f}) {
    GameObject& track = Piece(PrimitiveType::Cube, "Track", t, {x, 0.4f, 0}, {0.4f, 0.8f, length}, tread);
    if (!first) first = track.GetComponent<MeshRenderer>().get();
  }
  return *first;
}

void TankLook(Transform& t, const std::shared_ptr<Material>& paint) {
  Piece(PrimitiveType::Cube, "Hull", t, {0, 0.95f, 0}, {1.6f, 0.6f, 4.0f}, paint);
  Piece(PrimitiveType::Cube, "Turret", t, {0, 1.5f, -0.2f}, {1.2f, 0.5f, 1.6f}, paint);
  Piece(PrimitiveType::Cylinder, "Barrel", t, {0, 1.5f, 1.5f}, {0.18f, 1.1f, 0.18f}, paint, {90, 0, 0});
}

void CarLook(Transform& t, const std::shared_ptr<Material>& paint) {
  auto glass = Material::Create(ShaderKind::Lit, {0.2f, 0.25f, 0.3f, 1});
  auto tyre = Material::Create(ShaderKind::Lit, {0.08f, 0.08f, 0.08f, 1});
  Piece(PrimitiveType::Cube, "Body", t, {0, 0.65f, 0}, {1.8f, 0.7f, 4.2f}, paint);
  Piece(PrimitiveType::Cube, "Cabin", t, {0, 1.25f, -0.2f}, {1.6f, 0.55f, 2.2f}, glass);
  for (float x : {-0.85f, 0.85f})
    for (float z : {-1.35f, 1.35f})
      Piece(PrimitiveType::Cylinder, "Wheel", t, {x, 0.35f, z}, {0.7f, 0.12f, 0.7f}, tyre, {0, 0, 90});
}

// The tank's cannon: "Shoot" sends a shell from the front of the turret, one a second, that
// blows up where it lands with the cars' own explosion.
kit::launcher::Launcher& Cannon(Transform& tank, GameObject* explosion) {
  GameObject& muzzle = GameObject::Create("Cannon");
  muzzle.transform().SetParent(&tank, false);
  muzzle.transform().SetLocalPosition({0, 1.45f, 2.4f});
  GameObject& shell = CreatePrimitive(PrimitiveType::Sphere, "Tank Shell");
  shell.transform().SetParent(&muzzle.transform(), false);
  shell.transform().SetLocalScale(Vector3(0.3f, 0.3f, 0.3f));
  shell.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Unlit, {1, 0.8f, 0.35f, 1}));
  shell.AddComponent<SphereCollider>().SetRadius(0.5f);
  Rigidbody& body = shell.AddComponent<Rigidbody>();
  body.SetMass(20);
  body.SetUseGravity(false);
  body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  shell.SetActive(false);
  auto& cannon = muzzle.AddComponent<kit::launcher::Launcher>();
  cannon.projectilePrefab = Ref<GameObject>(shell);
  cannon.fireRate = 1;
  if (explosion) cannon.explosionEffect = Ref<GameObject>(*explosion);
  // Triggers and the hero's own layer never stop a shell.
  cannon.hitLayers = Physics::DefaultRaycastLayers & ~(1 << Layers::Player);
  return cannon;
}

// The drivable tank the hero gets in a parked tank's place.
GameObject& DrivableTankTemplate(const Color& paint, GameObject& wreck) {
  GameObject& tank = BuildDrivableCarTemplate("Tank Drivable", paint);
  auto handler = tank.GetComponent<CarHandler>();
  if (!handler) handler = Ref<CarHandler>(tank.AddComponent<CarHandler>());
  handler->TankBool = true;
  handler->Tanktyrebool = true;
  handler->TankTyreMaterial = Ref<Renderer>(Tracks(tank.transform(), 4.4f));
  GameObject* explosion = nullptr;
  if (auto dead = wreck.GetComponent<com::tarvel::games::qvVWDeadExplosion>()) explosion = dead->explosionFx.get();
  handler->weapon = Ref<kit::launcher::Launcher>(Cannon(tank.transform(), explosion));
  return tank;
}

void DoorTrigger(GameObject& door) {
  door.SetTag(std::string(Tags::TrafficCarDoor));
  door.SetLayer(Layers::Door);
  BoxCollider& trigger = door.AddComponent<BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetSize({3.4f, 1.8f, 2.4f});
  trigger.SetCenter({0, 0.9f, 0});
}
}  // namespace

namespace {
ParticleSystem& Burst(GameObject& parent, const char* name, const Color& from, const Color& to, float lifetime,
                      float speed, float size, int count) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent.transform(), false);
  ParticleSystem& p = EffectParticles(go, from, to, lifetime, speed, size);
  p.main().loop = false;
  p.main().duration = lifetime;
  p.emission().rateOverTime = 0;
  p.emission().bursts.push_back(ParticleBurst{0, count});
  p.shape().shapeType = ParticleSystemShapeType::Sphere;
  return p;
}

// The car explosion with what a wreck going up adds: a white flash, a column of black smoke
// and burnt pieces falling back.
GameObject& WreckExplosion(GameObject& explosion) {
  // Its particle systems seed from the shared random stream; the stream is left as it was.
  const Random::State before = Random::GetState();
  GameObject& full = Instantiate(explosion);
  full.SetActive(false);
  full.SetName("Car Wreck Explosion");
  Burst(full, "Flash", {1, 1, 1, 1}, {1, 0.95f, 0.7f, 1}, 0.12f, 0.2f, 6, 4);
  ParticleSystem& smoke = Burst(full, "Smoke", {0.2f, 0.18f, 0.17f, 0.85f}, {0.08f, 0.08f, 0.08f, 0.6f}, 2.6f, 2, 3, 40);
  smoke.main().gravityModifier = -0.3f;
  smoke.shape().radius = 1;
  ParticleSystem& debris = Burst(full, "Debris", {0.15f, 0.12f, 0.1f, 1}, {0.35f, 0.2f, 0.1f, 1}, 1.8f, 14, 0.3f, 30);
  debris.main().gravityModifier = 2;
  debris.shape().shapeType = ParticleSystemShapeType::Hemisphere;
  debris.transform().SetLocalEulerAngles({-90, 0, 0});  // thrown up and out
  Random::SetState(before);
  return full;
}
}  // namespace

GameObject& BuildCarWreckTemplate(GameObject& explosion) {
  GameObject& wreck = GameObject::Create("Car Wreck");
  wreck.SetActive(false);
  // Untagged: "DummyCar" marks a parked car offered for entry, which a wreck is not.
  wreck.AddComponent<com::tarvel::games::qvVWDeadExplosion>().explosionFx = Ref<GameObject>(WreckExplosion(explosion));
  wreck.AddComponent<StonePhysics>();  // a thrown wreck hits what it lands on
  Rigidbody& rb = wreck.AddComponent<Rigidbody>();
  rb.SetMass(1000);
  BoxCollider& box = wreck.AddComponent<BoxCollider>();
  box.SetSize({1.8f, 1.3f, 4.2f});
  box.SetCenter({0, 0.65f, 0});
  // Burnt out: the car's shape in soot.
  CarLook(wreck.transform(), Material::Create(ShaderKind::Lit, {0.12f, 0.1f, 0.09f, 1}));
  wreck.AddComponent<kit::outline::Outline>().SetEnabled(false);
  return wreck;
}

std::vector<Ref<GameObject>> BuildDummyVehicleTemplates(GameObject& wreck) {
  // Whole cars in bright paint, dropped from the sky when no car stands near the hero.
  const Color paints[] = {{0.9f, 0.75f, 0.1f, 1}, {0.2f, 0.7f, 0.9f, 1}, {0.85f, 0.3f, 0.6f, 1}};
  auto dead = wreck.GetComponent<com::tarvel::games::qvVWDeadExplosion>();
  std::vector<Ref<GameObject>> out;
  int n = 0;
  for (const Color& paint : paints) {
    GameObject& car = GameObject::Create(("Dummy Vehicle " + std::to_string(++n)).c_str());
    car.SetActive(false);
    car.AddComponent<com::tarvel::games::qvVWDeadExplosion>().explosionFx = dead ? dead->explosionFx : Ref<GameObject>();
    car.AddComponent<StonePhysics>();
    car.AddComponent<Rigidbody>().SetMass(1000);
    BoxCollider& box = car.AddComponent<BoxCollider>();
    box.SetSize({1.8f, 1.3f, 4.2f});
    box.SetCenter({0, 0.65f, 0});
    CarLook(car.transform(), Material::Create(ShaderKind::Lit, paint));
    car.AddComponent<kit::outline::Outline>().SetEnabled(false);
    out.emplace_back(car);
  }
  return out;
}

GameObject& BuildParkedCar(const ParkedCar& parked, GameObject& wreck) {
  GameObject& car = GameObject::Create(parked.name);
  car.transform().SetPositionAndRotation(parked.position, parked.rotation);
  const bool reward = parked.kind != ParkedKind::Plain;
  const bool tank = parked.kind == ParkedKind::Tank;

  // The solid car the crosshair and the camera see, apart from the door so that the door's tag
  // can be the one the prompts read.
  GameObject& body = GameObject::Create("Body");
  body.transform().SetParent(&car.transform(), false);
  body.SetTag(std::string(Tags::TrafficCar));
  body.SetLayer(Layers::Traffic);
  auto paint = Material::Create(ShaderKind::Lit, parked.paint);
  Renderer* tracks = nullptr;
  if (tank) {
    TankLook(body.transform(), paint);
    tracks = &Tracks(body.transform(), 4.4f);
  } else {
    CarLook(body.transform(), paint);
  }
  Rigidbody& rb = body.AddComponent<Rigidbody>();
  rb.SetMass(tank ? 20000 : 1200);
  rb.SetIsKinematic(true);  // parked
  BoxCollider& box = body.AddComponent<BoxCollider>();
  box.SetSize({1.8f, tank ? 1.75f : 1.5f, 4.2f});
  box.SetCenter({0, tank ? 0.875f : 0.75f, 0});
  body.AddComponent<kit::outline::Outline>().SetEnabled(false);

  auto& record = car.AddComponent<TrafficCarSpawner>();
  record.DummyCar = Ref<GameObject>(wreck);
  record.CarCount = parked.picture;
  record.NewTrafficCar = Ref<GameObject>(tank ? DrivableTankTemplate(parked.paint, wreck)
                                              : BuildDrivableCarTemplate((std::string(parked.name) + " Drivable").c_str(),
                                                                         parked.paint));
  // The copy dies as every car does, and a blast throws a car; the plain reward car is the weapon car.
  auto dead = wreck.GetComponent<com::tarvel::games::qvVWDeadExplosion>();
  FitBlastHandling(*record.NewTrafficCar, dead ? dead->explosionFx.get() : nullptr, !tank);
  if (parked.kind == ParkedKind::Reward) ArmWeaponCar(*record.NewTrafficCar);
  car.AddComponent<DummyRobots>();
  if (reward) {
    // The prompts take a reward car by its door: the root itself is the door.
    DoorTrigger(car);
    auto& handler = car.AddComponent<CarHandler>();
    handler.TankBool = tank;
    handler.Tanktyrebool = tank;
    if (tracks) handler.TankTyreMaterial = Ref<Renderer>(*tracks);
  } else {
    GameObject& door = GameObject::Create("Traffic Car Door");
    door.transform().SetParent(&car.transform(), false);
    DoorTrigger(door);
  }
  return car;
}

std::shared_ptr<const Sprite> ParkedCarPicture(const ParkedCar& car) {
  // A side view in the car's paint on a dark card: body and cabin, wheels or tracks.
  constexpr int kW = 128, kH = 64;
  std::vector<std::uint8_t> px(kW * kH * 4);
  const bool tank = car.kind == ParkedKind::Tank;
  auto put = [&](int x, int y, const Color& c) {
    std::uint8_t* p = &px[static_cast<std::size_t>((y * kW + x) * 4)];
    p[0] = static_cast<std::uint8_t>(Mathf::Clamp01(c.r) * 255);
    p[1] = static_cast<std::uint8_t>(Mathf::Clamp01(c.g) * 255);
    p[2] = static_cast<std::uint8_t>(Mathf::Clamp01(c.b) * 255);
    p[3] = 255;
  };
  const Color card{0.08f, 0.1f, 0.16f, 1}, dark{0.1f, 0.1f, 0.1f, 1}, glass{0.3f, 0.4f, 0.5f, 1};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      Color c = card;
      const bool body = x >= 12 && x < 116 && y >= 16 && y < 32;
      const bool cabin = tank ? (x >= 40 && x < 84 && y >= 32 && y < 42) : (x >= 34 && x < 90 && y >= 32 && y < 46);
      const bool barrel = tank && x >= 84 && x < 122 && y >= 35 && y < 39;
      if (body || barrel) c = car.paint;
      if (cabin) c = tank ? car.paint : glass;
      if (tank ? (x >= 10 && x < 118 && y >= 6 && y < 18) : false) c = dark;
      for (int wx : {32, 96})
        if (!tank && (x - wx) * (x - wx) + (y - 16) * (y - 16) < 100) c = dark;
      put(x, y, c);
    }
  return Sprites::Register(std::string("Parked ") + car.name, kW, kH, px.data());
}

GameObject& BuildSparringFigure(const Vector3& position, const Quaternion& rotation) {
  GameObject& figure = GameObject::Create("Sparring Figure");
  figure.SetTag(std::string(Tags::Enemy));
  figure.SetLayer(Layers::Enemy);
  figure.transform().SetPositionAndRotation(position, rotation);
  auto suit = Material::Create(ShaderKind::Lit, {0.45f, 0.1f, 0.1f, 1});
  Piece(PrimitiveType::Capsule, "Body", figure.transform(), {0, 0.95f, 0}, {0.55f, 0.9f, 0.4f}, suit);
  Piece(PrimitiveType::Sphere, "Head", figure.transform(), {0, 1.85f, 0}, {0.35f, 0.38f, 0.35f}, suit);
  CapsuleCollider& capsule = figure.AddComponent<CapsuleCollider>();
  capsule.SetHeight(2.1f);
  capsule.SetRadius(0.3f);
  capsule.SetCenter({0, 1.05f, 0});
  auto& health = figure.AddComponent<com::tarvel::games::qvControlAIMelee>();
  health.maxHealth = 1000000;  // stands up to a long burn
  figure.AddComponent<kit::outline::Outline>().SetEnabled(false);
  return figure;
}

}  // namespace content
