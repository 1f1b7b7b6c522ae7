/*
 * Fills the town with walkers, wave fighters, pickups, drones and helicopters, all built from
 * primitives and kit components. BuildTownPopulation runs the whole: Pedestrians makes the
 * walkers' templates and waypoint areas, BuildPopulationTemplates makes the fighters and pickups,
 * and Spawners wires those into four spawners, one of which also takes the small park's area.
 * Templates are left inactive, while the drones and helicopters are placed live. The fighters look
 * up the scene's "Enemy Marker" while they are being built, so the lock-on markers have to exist
 * first. The other public functions reuse the same helpers for single figures, fighters and
 * robots.
 */
#include "content/prefabs/world/TownPopulation.h"

#include <memory>
#include <string>
#include <vector>

#include "abilities/ai/qvAIShooterManager.h"
#include "abilities/ai/qvControlAI.h"
#include "abilities/ai/qvControlAIMelee.h"
#include "abilities/ai/qvControlAIShooter.h"
#include "abilities/lockon/qvIndicator.h"
#include "abilities/lockon/qvTarget.h"
#include "content/TagsAndLayers.h"
#include "content/animators/AIAnimator.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "content/ui/LockOnMarkers.h"
#include "content/ui/MenuWidgets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "kits/character/BehaviourController.h"
#include "kits/character/GenericAction.h"
#include "kits/character/ItemCollection.h"
#include "kits/character/Projectile.h"
#include "kits/character/Ragdoll.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/character/WaypointArea.h"
#include "missions/spawner/vSpawnerSettings.h"
#include "missions/world/AIHelicopterController.h"
#include "missions/world/PLO_FlyingEnemyAI.h"
#include "missions/world/PedestrianManager.h"
#include "missions/world/RobotController.h"

namespace content {

using namespace engine;
using namespace Corvalix;
using namespace com::tarvel::games;

namespace {

// The road grid's lines and the sidewalk's middle off them (see the town's street network).
constexpr float kGridX[] = {-160, -80, 0, 80, 160};
// Five lines one way and four the other enclose four columns by three rows of blocks; the loops in
// SidewalkAreas count on those numbers.
constexpr float kGridZ[] = {-80, 0, 80, 160};
constexpr float kSidewalk = 8;
constexpr float kWalkHeight = 1.65f;
constexpr float kWaypointStep = 8;

std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

// A figure like the hero's: legs, body, arms and head of primitives.
void Figure(Transform& t, const Color& shirt, const Color& legs, const Color& skin, float scale = 1) {
  // The origin is between the feet, and the scale multiplies both places and sizes, so a figure of
  // any scale still stands on the ground. Arms and body share the shirt's material.
  auto s = Paint(shirt), l = Paint(legs), k = Paint(skin);
  for (float side : {-1.0f, 1.0f}) {
    PrimitivePart(PrimitiveType::Capsule, "Leg", t, Vector3(0.12f * side, 0.45f, 0) * scale,
                  Vector3(0.16f, 0.45f, 0.16f) * scale, l);
    PrimitivePart(PrimitiveType::Capsule, "Arm", t, Vector3(0.32f * side, 1.15f, 0) * scale,
                  Vector3(0.12f, 0.32f, 0.12f) * scale, s);
  }
  PrimitivePart(PrimitiveType::Capsule, "Body", t, Vector3(0, 1.15f, 0) * scale, Vector3(0.46f, 0.38f, 0.28f) * scale, s);
  // At scale 1 the top of the head is at 1.84, which the fighters' capsule height of 1.85 just
  // covers.
  PrimitivePart(PrimitiveType::Sphere, "Head", t, Vector3(0, 1.68f, 0) * scale, Vector3(0.3f, 0.32f, 0.3f) * scale, k);
}

// The body every AI character shares: capsule, body, agent, ragdoll, animator and behaviour.
void AIBody(GameObject& g, float height, const ControllerPtr& animator) {
  CapsuleCollider& capsule = g.AddComponent<CapsuleCollider>();
  capsule.SetHeight(height);
  capsule.SetRadius(0.3f);
  // Centred at half its height, so the capsule's foot is at the object's origin, where the figure
  // stands. The radius does not grow with the height: the boss is taller but has the same 0.3.
  capsule.SetCenter({0, height / 2, 0});
  Rigidbody& body = g.AddComponent<Rigidbody>();
  body.SetMass(70);
  // Without this, contacts could tip the upright capsule over.
  body.SetConstraints(RigidbodyConstraints::FreezeRotation);
  auto& agent = g.AddComponent<NavMeshAgent>();
  // A little wider than the capsule's 0.3, so paths keep the body slightly clear of walls.
  agent.SetRadius(0.35f);
  agent.SetHeight(height);
  g.AddComponent<kit::chr::Ragdoll>();
  g.AddComponent<Animator>().SetRuntimeAnimatorController(animator);
  g.AddComponent<kit::chr::BehaviourController>();
}

// The parent is set without keeping the world pose, so the new object sits at the parent's own
// origin until it is moved.
GameObject& Holder(const char* name, Transform& parent) {
  GameObject& g = GameObject::Create(name);
  g.transform().SetParent(&parent, false);
  return g;
}

// Finds the marker by its object's name; the first match wins, and an empty Ref means there is
// none. The whole scene is searched again for each fighter built.
Ref<GameObject> EnemyMarker() {
  for (const auto& m : FindObjectsOfType<qvIndicator>(true))
    if (m->gameObject().name() == "Enemy Marker") return Ref<GameObject>(m->gameObject());
  return {};
}

// Builds a gunner or a brawler on the shared figure and body. `bullet` must not be null for a
// shooter, as it is dereferenced for the weapon; for a brawler it goes unused and may be null.
GameObject& Fighter(const char* name, const Color& shirt, float scale, int health, Transform& holder, bool shooter,
                    GameObject* bullet) {
  GameObject& g = Holder(name, holder);
  g.SetTag(std::string(Tags::Enemy));
  g.SetLayer(Layers::Enemy);
  Figure(g.transform(), shirt, {0.15f, 0.15f, 0.18f, 1}, {0.85f, 0.65f, 0.5f, 1}, scale);
  AIBody(g, 1.85f * scale, shooter ? AIShooterAnimatorController() : AIMeleeAnimatorController());
  if (shooter) {
    GameObject& gun = ChildNode("Gun", g.transform(), {0.3f, 1.35f, 0.4f});
    PrimitivePart(PrimitiveType::Cube, "Barrel", gun.transform(), {0, 0, 0.15f}, {0.08f, 0.1f, 0.45f},
                  Paint({0.1f, 0.1f, 0.1f, 1}));
    auto& w = gun.AddComponent<kit::chr::ShooterWeapon>();
    w.muzzle = Ref<Transform>(ChildNode("Muzzle", gun.transform(), {0, 0, 0.4f}).transform());
    w.projectile = Ref<GameObject>(*bullet);
    w.isInfinityAmmo = true;
    w.shootFrequency = 0.4f;
    w.minDamage = 3;
    w.maxDamage = 6;
    // The fighters' own tag, set above, so the gun's ignore list covers its owner and the rest of
    // the wave.
    w.ignoreTags = {std::string(Tags::Enemy)};
    g.AddComponent<qvAIShooterManager>().rWeapon = Ref<kit::chr::ShooterWeapon>(w);
    auto& ai = g.AddComponent<qvControlAIShooter>();
    ai.maxHealth = health;
    ai.maxDetectDistance = 25;
  } else {
    auto& ai = g.AddComponent<qvControlAIMelee>();
    ai.maxHealth = health;
    ai.maxDetectDistance = 30;
    // Health doubles as the mark of a boss: the 300 of "Wave Boss" gives 8, the 60 of "Wave
    // Fighter" gives 4, and exactly 100 still gives 4.
    ai.meleeDamage = health > 100 ? 8 : 4;
  }
  // A missing marker costs the fighter its lock-on and is logged, but the fighter is still built.
  if (Ref<GameObject> marker = EnemyMarker())
    ui::AddLockOnTarget(g, "Enemy", 1.5f * scale, *marker);
  else
    Log::Error("Town population: no 'Enemy Marker' for the wave fighters' lock-on");
  g.SetActive(false);
  return g;
}

// The sidewalk round each block, and a cross over each park's paths.
std::vector<Ref<kit::chr::WaypointArea>> SidewalkAreas(Transform& parent) {
  std::vector<Ref<kit::chr::WaypointArea>> areas;
  // The mesh is baked once the scene is loaded: the points sit on the walking height, where
  // the agents find it.
  auto add = [&](kit::chr::WaypointArea& area, Vector3 p) {
    // The world position is set after parenting, so it holds wherever the parent is. The y passed
    // in is dropped, which is why the callers below leave it at 0.
    GameObject& w = Holder("Waypoint", area.transform());
    w.transform().SetPosition({p.x, kWalkHeight, p.z});
    area.waypoints.push_back({Ref<Transform>(w.transform()), 1.5f});
  };
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) {
      // Both grids are read at the next index too, so the loop limits must stay one below the
      // number of lines; a line added to a grid needs its limit raised as well.
      GameObject& g = Holder(("Sidewalk " + std::to_string(c) + "-" + std::to_string(r)).c_str(), parent);
      auto& area = g.AddComponent<kit::chr::WaypointArea>();
      // The first column runs between lines -160 and -80, so x0 is -152 and x1 is -88. The sides
      // are 64 long, which at steps of 8 gives 8 points a side and 32 round a block.
      const float x0 = kGridX[c] + kSidewalk, x1 = kGridX[c + 1] - kSidewalk;
      const float z0 = kGridZ[r] + kSidewalk, z1 = kGridZ[r + 1] - kSidewalk;
      // Round the block: south side east, east side north, north side west, west side south.
      for (float x = x0; x < x1; x += kWaypointStep) add(area, {x, 0, z0});
      // Each side stops short of its far corner because the next side starts there; including both
      // ends would put two waypoints on one spot.
      for (float z = z0; z < z1; z += kWaypointStep) add(area, {x1, 0, z});
      for (float x = x1; x > x0; x -= kWaypointStep) add(area, {x, 0, z1});
      for (float z = z1; z > z0; z -= kWaypointStep) add(area, {x0, 0, z});
      if (!area.waypoints.empty()) areas.emplace_back(area);
    }
  // The central park (its fountain in the middle) and the small park by the coast.
  for (const Vector3 centre : {Vector3(-40, 0, 40), Vector3(120, 0, -40)}) {
    // The small park has to stay the last area added: BuildTownPopulation takes the list's last
    // entry for the wave spawner, and anything added after it would send the fighters elsewhere.
    GameObject& g = Holder("Park Paths", parent);
    auto& area = g.AddComponent<kit::chr::WaypointArea>();
    // The points form a cross and are added alternately from its two arms, so their order in the
    // list is no sensible walking route.
    area.randomOrder = true;
    for (float d = -26; d <= 26; d += kWaypointStep) {
      // Keeps the middle clear. Of the steps -26, -18, -10, -2, 6, 14 and 22, this drops -2 and 6,
      // which leaves five on each arm and ten waypoints a park.
      if (std::abs(d) < 7) continue;
      add(area, centre + Vector3(0, 0, d));
      add(area, centre + Vector3(d, 0, 0));
    }
    if (!area.waypoints.empty()) areas.emplace_back(area);
  }
  return areas;
}

// Sets up the walkers' manager with its three inputs: the templates to copy, the areas to walk and
// the hero's transform.
PedestrianManager& Pedestrians(Transform& root, GameObject& hero) {
  GameObject& holder = Holder("Pedestrian Templates", root);
  const Color shirts[] = {{0.2f, 0.45f, 0.8f, 1}, {0.85f, 0.3f, 0.3f, 1}, {0.3f, 0.7f, 0.35f, 1},
                          {0.9f, 0.8f, 0.3f, 1},  {0.6f, 0.35f, 0.7f, 1}, {0.95f, 0.95f, 0.95f, 1}};
  const Color legs[] = {{0.15f, 0.2f, 0.35f, 1}, {0.3f, 0.25f, 0.2f, 1}, {0.1f, 0.1f, 0.1f, 1}};
  GameObject& managerObject = Holder("PedestrianManager", root);
  auto& manager = managerObject.AddComponent<PedestrianManager>();
  // Six shirts over three pairs of trousers: the fourth walker (i = 3) wears the first one's
  // trousers again. The limit must not pass the number of shirts.
  for (int i = 0; i < 6; ++i)
    manager.pedestrianPrefabs.emplace_back(BuildPedestrianTemplate(("Pedestrian " + std::to_string(i + 1)).c_str(),
                                                                   shirts[i], legs[i % 3], holder.transform()));
  manager.waypointAreas = SidewalkAreas(Holder("Pedestrian Areas", root).transform());
  manager.player = Ref<Transform>(hero.transform());
  return manager;
}

// A pickup's item and its drop object; the beach's pooled health packs and the loot crates.
kit::chr::ItemPtr Item(int id, const char* name, bool stackable, GameObject* drop) {
  auto item = std::make_shared<kit::chr::ItemDefinition>();
  item->id = id;
  item->name = name;
  item->stackable = stackable;
  // With no drop given, the item's drop object stays empty, as for the coins and ammo.
  if (drop) item->dropObject = Ref<GameObject>(*drop);
  return item;
}

GameObject& Pickup(const char* name, const Color& colour, Transform& holder) {
  GameObject& g = Holder(name, holder);
  PrimitivePart(PrimitiveType::Cube, "Box", g.transform(), {0, 0.35f, 0}, {0.5f, 0.5f, 0.5f}, Paint(colour));
  // The trigger is much larger than the half-metre box, reaching 0.7 to each side, so the hero
  // need not stand right on the pickup.
  auto& trigger = g.AddComponent<BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetSize({1.4f, 1.4f, 1.4f});
  trigger.SetCenter({0, 0.5f, 0});
  g.SetLayer(Layers::Triggers);
  g.AddComponent<kit::chr::ActionTrigger>().autoAction = true;
  g.AddComponent<kit::chr::ItemCollection>();
  g.SetActive(false);
  return g;
}

// Adds a new source at every call, so sounds on the same object have a source each and one does
// not cut off another. They stay silent until an event calls Play.
AudioSource& Sound(GameObject& on, const char* clip) {
  AudioSource& a = on.AddComponent<AudioSource>();
  a.SetPlayOnAwake(false);
  a.SetClip(AudioSynth::Make(clip, 44100));
  return a;
}

// `at` is a world position, whatever the parent's transform.
GameObject& SpawnerAt(const char* name, Transform& root, const Vector3& at) {
  GameObject& g = Holder(name, root);
  g.transform().SetPosition(at);
  return g;
}

// Needs every pointer in `t` except those it never reads to be set, as they are dereferenced here.
// `smallPark` may be empty; it is simply passed on to the wave spawner.
void Spawners(Transform& root, const PopulationTemplates& t, const Ref<kit::chr::WaypointArea>& smallPark) {
  const float y = kWalkHeight;
  // In each group below, the numbers beside the prefabs add up to 100: 100 alone, 60 with 40, and
  // 70 with 30. Keep that sum when adding a kind.
  auto group = [](const char* name, std::vector<vFsmAI> kinds) {
    auto g = std::make_shared<vGroupAI>();
    g->NameGroup = name;
    g->AIPrefab = std::move(kinds);
    return g;
  };
  auto melee = Ref<GameObject>(*t.melee), shooter = Ref<GameObject>(*t.shooter);
  const kit::chr::ItemPtr coins = Item(1, "Coins", true, nullptr), ammo = Item(2, "Ammo", false, nullptr);

  // Fists in the central park's north-east lawn, topped up whenever the last one falls.
  {
    // 15 m east and 15 m north of the central park's middle at (-40, 40).
    auto& s = SpawnerAt("Spawner Park Fighters", root, {-25, y, 55}).AddComponent<vSpawnerSettings>();
    s.SpawnPosition = vPositionType::Automatic;
    s.TypeSpawn = vSpawnerType::ContinuousSpawner;
    s.AIPrefab = group("Park Fighters", {{melee, 100}});
    s.MaxSpawn = 3;
    s.minutes = 0;
    s.seconds = 20;
    s.AIDetectPlayerRadius = 25;
    s.AutomaticPositionSpawnRadius = 8;
  }
  // The small park's waves while the hero stands in it: fists, then guns with their boss.
  GameObject& wavesObject = SpawnerAt("Spawner Park Waves", root, {120, y, -40});
  {
    auto& s = wavesObject.AddComponent<vSpawnerSettings>();
    s.SpawnPosition = vPositionType::Manual;
    s.TypeSpawn = vSpawnerType::WavesSpawner;
    s.GenerateAIOnRadiusAreaSpawner = true;
    s.AIDetectPlayerRadius = 28;
    // A wave ends only when all of it falls: a member switched off across the lawn from the hero
    // would stand frozen out of his sight and keep the wave open for good.
    s.DisableAIOnRadiusDetection = false;
    s.MaxSpawn = 4;
    s.minutes = 0;
    s.seconds = 5;
    // Matches the two entries put in Waves below; change both together.
    s.WavesSpawnerAmount = 2;
    s.WaypointArea = smallPark;  // they walk the park's paths till they see the hero
    vWave first(0, "Wave 1", true, 3, group("Fists", {{melee, 100}}));
    auto guns = group("Guns", {{shooter, 60}, {melee, 40}});
    // The group is held by a shared pointer, so these settings can be made after it is created and
    // still reach the wave that takes it.
    guns->Boss = true;
    guns->AIBoss = vBoss(Ref<GameObject>(*t.boss), 1);
    vWave second(1, "Wave 2", true, 2, guns);
    // Must be set before the next line, which copies the waves into the spawner; a later change to
    // `second` would not reach the copy.
    second.KillAllAiByKillingTheBoss = true;
    s.Waves = {first, second};
    // The corners of a square round the park's middle: the first lands at (106, -54), the third at
    // (134, -26).
    for (const Vector3 d : {Vector3(-14, 0, -14), Vector3(14, 0, -14), Vector3(14, 0, 14), Vector3(-14, 0, 14)})
      s.TransfornManualPositionSpawn.emplace_back(SpawnerAt("Wave Position", wavesObject.transform(), Vector3(120, y, -40) + d).transform());
    s.EnableLootsystem = true;
    s.collectionObject = Ref<GameObject>(*t.loot);
    vLootType coinDrop(coins);
    coinDrop.min = 5;
    coinDrop.max = 20;
    vLootType ammoDrop(ammo);
    // Only the ammo has its rate set; the coins keep the default and get a range of amounts
    // instead.
    ammoDrop.dropRate = 50;
    s.table = {coinDrop, ammoDrop};
    // Its countdown and wave on the HUD, its events heard.
    Canvas& canvas = ui::MakeCanvas("Spawner Canvas", 3);
    // Both labels hang from the top middle of the screen, the wave's 55 below the countdown's, and
    // start empty.
    Text& time = ui::Label(canvas.transform(), "Spawner Time", "", 44, {0.5f, 1}, {0, -150}, {300, 60});
    Text& wave = ui::Label(canvas.transform(), "Spawner Wave", "", 40, {0.5f, 1}, {0, -205}, {300, 60});
    s.TextTime = Ref<Text>(time);
    s.TextWave = Ref<Text>(wave);
    s.onWaveStart.Bind(Ref<Object>(Sound(wavesObject, "wave_horn_whoosh")), "Play");
    s.onWaveEnd.Bind(Ref<Object>(Sound(wavesObject, "waves_cleared_jingle")), "Play");
    s.onCreate.Bind(Ref<Object>(Sound(wavesObject, "loot_coin")), "Play");
    // A second listener beside the jingle bound above. It keeps a Ref by value and tests it, since
    // the label may be gone by the time a wave ends.
    s.onWaveEnd.AddListener([w = Ref<Text>(wave)] {
      if (w) w->text = "Cleared";
      Log::Info("Spawner Park Waves: cleared");
    });
    // Each wave's label as it first shows, for the runs' logs.
    s.onSpawn.AddListener([w = Ref<Text>(wave), last = std::make_shared<std::string>()] {
      // An unchanged label is skipped, so several spawns under one label log one line, and a label
      // that is still empty logs nothing. The last text sits behind a shared pointer because a
      // lambda's own copies are constant when it is called.
      if (!w || w->text == *last) return;
      *last = w->text;
      Log::Info("Spawner Park Waves: " + w->text);
    });
  }
  // Two street corners west of the park, with their own caps.
  {
    // The middle of the block between x -160 and -80 and z 0 and 80; the two zones are opposite
    // corners of its sidewalk, 32 away from here along each axis.
    GameObject& g = SpawnerAt("Spawner Street Zones", root, {-120, y, 40});
    auto& s = g.AddComponent<vSpawnerSettings>();
    s.SpawnPosition = vPositionType::MultipleZones;
    s.MaxSpawn = 3;
    s.minutes = 0;
    s.seconds = 15;
    s.AIDetectPlayerRadius = 30;
    auto street = group("Street", {{melee, 70}, {shooter, 30}});
    s.ZoneToSpawn = {
        vSpanerZone("Corner West", Ref<Transform>(SpawnerAt("Zone West", g.transform(), {-152, y, 8}).transform()), 4, true,
                    2, street, false),
        vSpanerZone("Corner East", Ref<Transform>(SpawnerAt("Zone East", g.transform(), {-88, y, 72}).transform()), 4, true,
                    4, street, false)};
  }
  // Health packs on the beach, put back a while after they are taken.
  {
    // The height is 0 here, not the sidewalks' walking height used by the other spawners.
    auto& s = SpawnerAt("Spawner Beach Pickups", root, {-200, 0, -100}).AddComponent<vSpawnerSettings>();
    s.SpawnType = vTypeSpawner::Pickup_Item;
    s.UsePoolingsystem = vGenerationSystem::Object_Pooling;
    s.SpawnPosition = vPositionType::Automatic;
    s.MaxSpawn = 3;
    s.KeepMaxSpawn = true;
    s.minutes = 0;
    s.seconds = 10;
    s.AIDetectPlayerRadius = 12;
    s.AutomaticPositionSpawnRadius = 8;
    // Unlike the coins and ammo, this item brings its own drop object, the inactive "Health Pack"
    // template.
    vLootType pack(Item(3, "Health Pack", false, t.pickup));
    s.table = {pack};
  }
}

GameObject& Drone(Transform& root, const Vector3& at, GameObject& hero) {
  GameObject& g = Holder("Drone", root);
  g.transform().SetPosition(at);
  auto dark = Paint({0.2f, 0.22f, 0.25f, 1});
  PrimitivePart(PrimitiveType::Cube, "Hull", g.transform(), {}, {0.8f, 0.25f, 0.8f}, dark);
  PrimitivePart(PrimitiveType::Sphere, "Eye", g.transform(), {0, 0, 0.4f}, {0.25f, 0.25f, 0.25f}, Paint({1, 0.2f, 0.1f, 1}));
  for (float x : {-0.5f, 0.5f})
    for (float z : {-0.5f, 0.5f})
      PrimitivePart(PrimitiveType::Cylinder, "Rotor", g.transform(), {x, 0.15f, z}, {0.45f, 0.02f, 0.45f}, dark);
  // Just encloses the hull, whose corners are about 0.58 from the centre; the rotors reach beyond
  // it.
  g.AddComponent<SphereCollider>().SetRadius(0.6f);
  Rigidbody& body = g.AddComponent<Rigidbody>();
  // Nothing pulls the drone down, so its height is left to the flying AI and to contacts.
  body.SetUseGravity(false);
  body.SetConstraints(RigidbodyConstraints::FreezeRotation);
  g.AddComponent<PLO_FlyingEnemyAI>().Player = Ref<Transform>(hero.transform());
  return g;
}

// The cabin capsule is turned 90 degrees to lie along z, and the tail trails behind at negative z.
// The collider is a plain box that leaves the rotor's ends and the tail's tip outside.
GameObject& WanderingHelicopter(Transform& root, const Vector3& at) {
  GameObject& g = Holder("Harbour Helicopter", root);
  g.transform().SetPosition(at);
  auto body = Paint({0.2f, 0.35f, 0.6f, 1}), dark = Paint({0.1f, 0.1f, 0.12f, 1});
  PrimitivePart(PrimitiveType::Capsule, "Cabin", g.transform(), {}, {1.6f, 1.1f, 1.6f}, body, {90, 0, 0});
  PrimitivePart(PrimitiveType::Cube, "Tail", g.transform(), {0, 0.3f, -3}, {0.3f, 0.3f, 3.5f}, body);
  PrimitivePart(PrimitiveType::Cube, "Rotor", g.transform(), {0, 1.2f, 0}, {7, 0.05f, 0.3f}, dark);
  g.AddComponent<BoxCollider>().SetSize({2, 2, 6});
  Rigidbody& rb = g.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetMass(1500);
  auto& ai = g.AddComponent<AIHelicopterController>();
  ai.minHeight = 25;
  ai.maxHeight = 40;
  ai.moveSpeed = 300;  // the velocity is this times the frame time: about 5 m/s at 60 frames a second
  ai.verticalSpeed = 2;
  ai.avoidanceDistance = 25;
  // A bit mask, not a layer number, hence the shift; further layers would be joined with a bitwise
  // or.
  ai.obstacleLayers = 1 << Layers::Default;
  return g;
}

}  // namespace

// A walker uses the same body and animator as the brawlers but the plain AI component, with no
// weapon or lock-on target.
GameObject& BuildPedestrianTemplate(const char* name, const Color& shirt, const Color& legs, Transform& holder) {
  GameObject& g = Holder(name, holder);
  g.SetTag(std::string(Tags::Pedestrian));
  g.SetLayer(Layers::Pedestrian);
  Figure(g.transform(), shirt, legs, {0.9f, 0.72f, 0.58f, 1});
  AIBody(g, 1.8f, AIMeleeAnimatorController());
  auto& ai = g.AddComponent<qvControlAI>();
  ai.maxHealth = 30;
  ai.detectionTags.clear();  // walkers chase nobody
  ai.maxDetectDistance = 0;
  g.SetActive(false);
  return g;
}

// The bullet comes first because the gunner's weapon takes a reference to it; it is a template
// too, inactive until copied.
PopulationTemplates BuildPopulationTemplates(Transform& holder) {
  PopulationTemplates t;
  GameObject& bullet = Holder("Wave Bullet", holder);
  PrimitivePart(PrimitiveType::Sphere, "Tracer", bullet.transform(), {}, {0.08f, 0.08f, 0.08f}, Paint({1, 0.85f, 0.3f, 1}));
  bullet.AddComponent<kit::chr::Projectile>();
  bullet.SetActive(false);
  t.melee = &Fighter("Wave Fighter", {0.7f, 0.1f, 0.1f, 1}, 1, 60, holder, false, nullptr);
  t.shooter = &Fighter("Wave Gunner", {0.25f, 0.3f, 0.2f, 1}, 1, 60, holder, true, &bullet);
  // The larger scale also raises the capsule to about 2.5 and the lock-on point to about 2.
  t.boss = &Fighter("Wave Boss", {0.1f, 0.1f, 0.1f, 1}, 1.35f, 300, holder, false, nullptr);
  t.loot = &Pickup("Loot Crate", {0.8f, 0.6f, 0.2f, 1}, holder);
  t.pickup = &Pickup("Health Pack", {0.9f, 0.9f, 0.9f, 1}, holder);
  return t;
}

// Opens the file's own figure builder to other code, so their characters share its proportions.
void BuildFigure(Transform& t, const Color& shirt, const Color& legs, const Color& skin, float scale) {
  Figure(t, shirt, legs, skin, scale);
}

// Each shooter built here gets a bullet template of its own under `holder`; a brawler gets none.
// As with the wave fighters, "Enemy Marker" should already be in the scene.
GameObject& BuildFighterTemplate(const char* name, const Color& shirt, float scale, int health, Transform& holder,
                                 bool shooter) {
  GameObject* bullet = nullptr;
  if (shooter) {
    bullet = &Holder("Bullet", holder);
    PrimitivePart(PrimitiveType::Sphere, "Tracer", bullet->transform(), {}, {0.08f, 0.08f, 0.08f},
                  Paint({1, 0.85f, 0.3f, 1}));
    bullet->AddComponent<kit::chr::Projectile>();
    bullet->SetActive(false);
  }
  return Fighter(name, shirt, scale, health, holder, shooter, bullet);
}

// The pedestrians come first because the spawners need an area from their manager. The area list
// is tested before its last entry is read, as back() on an empty vector is undefined.
void BuildTownPopulation(Town& town, GameObject& hero) {
  GameObject& root = GameObject::Create("Town Population");
  PedestrianManager& pedestrians = Pedestrians(root.transform(), hero);
  GameObject& holder = Holder("Population Templates", root.transform());
  // The areas end with the parks' paths, the small park's last.
  const Ref<kit::chr::WaypointArea> smallPark =
      pedestrians.waypointAreas.empty() ? Ref<kit::chr::WaypointArea>() : pedestrians.waypointAreas.back();
  // The templates struct is a temporary that lasts for this call; Spawners copies what it needs
  // into Refs, so nothing points back to it.
  Spawners(root.transform(), BuildPopulationTemplates(holder.transform()), smallPark);
  Drone(root.transform(), {-40, 25, 60}, hero);
  Drone(root.transform(), {-30, 28, 70}, hero);
  const Ref<Transform> harbour = town.Place("Viewpoint Harbour");
  // If the town has no such place, the helicopters start round a fixed point to the south instead.
  const Vector3 over = harbour ? harbour->position() : Vector3(0, 0, -200);
  // The starting heights, 30 here and 35 below, lie inside the 25 to 40 band given to the
  // controller.
  WanderingHelicopter(root.transform(), {over.x - 20, 30, over.z - 20});
  WanderingHelicopter(root.transform(), {over.x + 30, 35, over.z - 40});
}

// Fits a robot with a mirrored second gun, clips and muzzle flashes. The clips made here carry a
// name, length and loop flag but no curves, so by themselves they move nothing.
void FitRobotController(GameObject& root, GameObject& gun, float size) {
  auto clip = [](const char* name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    return c;
  };
  auto& body = root.AddComponent<Animation>();
  body.AddClip(clip("Walk", 1, true));
  body.AddClip(clip("Idle", 2, true));
  // Copied before the loop below adds the animation and flash; copied afterwards, the second gun
  // would bring the first one's along and then get another set.
  GameObject& second = Instantiate(gun, &root.transform(), false);
  second.SetName("Gun 2");
  // Mirrored across the root's middle: a gun at x 0.8 gets its twin at -0.8. This assumes `gun` is
  // a direct child of `root`, since both positions are local.
  second.transform().SetLocalPosition({-gun.transform().localPosition().x, gun.transform().localPosition().y,
                                       gun.transform().localPosition().z});
  auto& controller = root.AddComponent<RobotController>();
  controller.robot = Ref<GameObject>(root);
  controller.robotAnimation = Ref<Animation>(body);
  for (GameObject* g : {&gun, &second}) {
    g->AddComponent<Animation>().AddClip(clip("Shoot", 0.2f, true));
    GameObject& flash = ChildNode("Muzzle Flash", g->transform(), {0, 0, 0.6f});
    PrimitivePart(PrimitiveType::Sphere, "Flash", flash.transform(), {}, Vector3(0.25f, 0.25f, 0.25f) * size,
                  Material::Create(ShaderKind::Unlit, {1, 0.8f, 0.2f, 1}));
    // Guns and flashes are added in step, so the same index in both lists belongs to one gun.
    controller.guns.emplace_back(*g);
    controller.shootingParticleSystems.emplace_back(flash);
  }
}

}  // namespace content
