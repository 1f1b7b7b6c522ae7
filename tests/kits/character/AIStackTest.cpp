// The kit's AI stack on its own (no toolkit classes): a patroller walks its waypoints, a
// detector sees by tag, range, view and line of sight, a chaser closes in on the mesh, melee
// hits land through the hit boxes and shots through the weapon, a hit ragdolls, the behaviour
// resets, and a bare character of the chain stands and dies by damage.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kits/character/AI.h"
#include "kits/character/AICompanion.h"
#include "kits/character/AIShooterManager.h"
#include "kits/character/BehaviourController.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/Projectile.h"
#include "kits/character/Ragdoll.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/character/WaypointArea.h"
#include "tests/engine/nav/NavLevel.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using namespace kit::chr;

using ChainBase = AICombatLayer<AIControlLayer<AIMotorLayer<CharacterLayer<HealthController>>>>;
// Stacks the kit's AI layers over one health controller, puts the resulting characters into small
// levels and steps the engine until their behaviour shows. The fixture holds the engine and builds
// floor, walls, players and characters; each test adds only the parts it needs and sets them up
// before the first step. From then on a seen player becomes the current target, the behaviour
// controller's state follows from that, and blows or bullets end up as lost health on the player.
// Tests with a walking agent bake the mesh first.
class PlainMelee : public AIMeleeLayer<ChainBase> {
  ENGINE_COMPONENT(PlainMelee, AIMeleeLayer<ChainBase>)
};
class PlainShooter : public AIShooterLayer<ChainBase> {
  ENGINE_COMPONENT(PlainShooter, AIShooterLayer<ChainBase>)
};

class AIStack : public ::testing::Test {
 protected:
  // A new fixture is built for each test, so no objects or time carry over from one to the next.
  engine::testing::TestEngine t;

  // A 40 x 40 m floor with a wall across the middle (z = 0, x from -10 to 4).
  void Level() {
    // The floor goes in twice at the same place and size, once as a box for the bake and once as a
    // collider for physics. Both are 0.2 thick and centred at -0.1, so they agree on a top at y =
    // 0.
    engine::testing::NavBox("floor", {0, -0.1f, 0}, {40, 0.2f, 40});
    GameObject& floor = GameObject::Create("Floor Body");
    floor.AddComponent<BoxCollider>().SetSize({40, 0.2f, 40});
    floor.transform().SetPosition({0, -0.1f, 0});
    // ASSERT_TRUE can only be used in a function returning void, so this helper cannot hand back
    // the floor as Wall does its object.
    ASSERT_TRUE(NavMesh::Bake());
  }
  GameObject& Wall(const Vector3& at, const Vector3& size) {
    GameObject& w = GameObject::Create("Wall");
    w.AddComponent<BoxCollider>().SetSize(size);
    w.transform().SetPosition(at);
    return w;
  }
  // The capsule is 1.8 high and centred at 0.9, so the object's position is at the feet. Health is
  // left at its default, which the fighting tests count on being 100.
  GameObject& Player(const Vector3& at) {
    GameObject& p = GameObject::Create("Player");
    p.SetTag("Player");
    p.SetLayer(8);
    p.transform().SetPosition(at);
    auto& c = p.AddComponent<CapsuleCollider>();
    c.SetHeight(1.8f);
    c.SetCenter({0, 0.9f, 0});
    p.AddComponent<HealthController>();
    return p;
  }
  // The AI component finds its behaviour controller by itself: tests read ai.behaviour without
  // setting it. Tests that pass false for the agent keep the character on the spot and need no
  // baked mesh.
  template <class T>
  T& Character(const Vector3& at, bool agent = true, bool behaviour = true) {
    GameObject& g = GameObject::Create("AI");
    g.SetTag("Enemy");
    g.transform().SetPosition(at);
    auto& c = g.AddComponent<CapsuleCollider>();
    c.SetHeight(1.8f);
    c.SetCenter({0, 0.9f, 0});
    if (agent) g.AddComponent<NavMeshAgent>();
    if (behaviour) g.AddComponent<BehaviourController>();
    return g.AddComponent<T>();
  }
  // Distance over the ground, with height left out.
  static float Flat(const Vector3& a, const Vector3& b) {
    Vector3 d = a - b;
    d.y = 0;
    return d.magnitude();
  }
};

TEST_F(AIStack, APatrollerWalksItsWaypointAreaAndWaitsAtEachPoint) {
  Level();
  auto& ai = Character<PlainMelee>({-8, 0, -8});
  GameObject& areaObject = GameObject::Create("Area");
  auto& area = areaObject.AddComponent<WaypointArea>();
  const Vector3 points[] = {{-8, 0, -4}, {0, 0, -4}, {0, 0, -10}};
  for (const Vector3& p : points) {
    GameObject& w = GameObject::Create("Waypoint");
    w.transform().SetPosition(p);
    area.waypoints.push_back({Ref<Transform>(w.transform()), 0.5f});
  }
  ai.SetWaypointArea(Ref<WaypointArea>(area));
  // The walker is near a point only for a while, so the smallest distance to each is kept over the
  // whole run; where it ends up would show one point at best.
  float closest[3] = {1e9f, 1e9f, 1e9f};
  t.Step(1);
  EXPECT_EQ(ai.behaviour->state, AIState::Patrol);
  for (int i = 0; i < 1500; ++i) {
    t.Step(1);
    for (int k = 0; k < 3; ++k) closest[k] = std::min(closest[k], Flat(ai.transform().position(), points[k]));
  }
  for (float c : closest) EXPECT_LT(c, 0.7f);
  EXPECT_LE(ai.currentSpeed, ai.freeSpeed.walkSpeed);  // a patrol is a walk
}

TEST_F(AIStack, ADetectorSeesByTagRangeViewAndLineOfSight) {
  auto& ai = Character<PlainMelee>({0, 0, 0}, false, false);
  ai.maxDetectDistance = 15;
  ai.fieldOfView = 120;
  GameObject& player = Player({0, 0, 10});
  t.Step(1);
  EXPECT_TRUE(ai.CanSee(player.transform()));
  // Each case breaks one condition and keeps the rest. At (9, 0, 3) the player is about 9.5 m off,
  // inside the range of 15, but some 72 degrees to the side, beyond the 60 that half of a 120
  // degree view allows.
  struct Case {
    const char* name;
    Vector3 at;
    const char* tag;
    bool wall;
  } cases[] = {{"too far", {0, 0, 20}, "Player", false},
               {"behind", {0, 0, -5}, "Player", false},
               {"outside the view", {9, 0, 3}, "Player", false},
               {"another tag", {0, 0, 10}, "Untagged", false},
               {"through a wall", {0, 0, 10}, "Player", true}};
  for (const Case& c : cases) {
    player.transform().SetPosition(c.at);
    player.SetTag(c.tag);
    Ref<GameObject> wall;
    if (c.wall) wall = Ref<GameObject>(Wall({0, 1, 5}, {6, 4, 0.4f}));
    // Asked straight after the move with no step between, so the answer has to come from where
    // things are now.
    EXPECT_FALSE(ai.CanSee(player.transform())) << c.name;
    // Removed at once because no step runs inside the loop, and a wall left standing would block
    // the view in the last check below.
    if (wall) DestroyImmediate(wall.get());
  }
  player.transform().SetPosition({0, 0, 10});
  player.SetTag("Player");
  t.Step(1);
  EXPECT_EQ(ai.currentTarget.get(), &player.transform());
}

TEST_F(AIStack, AChaserReachesAttackDistanceOnTheMeshAndItsPunchesLandThroughTheHitBoxes) {
  Level();
  // The wall covers x from -10 to 4, across the straight line at x = -6 between chaser and player,
  // with open floor past both ends. Level has baked the floor alone, so the mesh must be baked
  // again to take the wall in.
  engine::testing::NavBox("wall", {-3, 1, 0}, {14, 2, 0.4f});
  ASSERT_TRUE(NavMesh::Bake());
  auto& ai = Character<PlainMelee>({-6, 0, -8});
  GameObject& fist = GameObject::Create("Fist");
  fist.transform().SetParent(&ai.transform(), false);
  fist.transform().SetLocalPosition({0, 1.2f, 0.8f});
  auto& melee = ai.gameObject().AddComponent<MeleeManager>();
  melee.hitBoxes = {{Ref<Transform>(fist.transform()), 0.6f}};
  melee.hitProperties.hitDamageTags = {"Player"};
  // Behind the wall: the way goes round its end, and the chaser must see him first.
  GameObject& player = Player({-6, 0, 6});
  ai.maxDetectDistance = 30;
  ai.fieldOfView = 360;
  ai.obstacleLayer = 0;  // sees through the wall, walks round it
  t.Step(2);
  auto health = player.GetComponent<HealthController>();
  ASSERT_TRUE(ai.currentTarget);
  EXPECT_EQ(ai.behaviour->state, AIState::Chase);
  ASSERT_TRUE(t.RunUntil([&] { return ai.behaviour->state == AIState::Attack; }, 1500));
  EXPECT_LE(ai.TargetDistance(), ai.attackDistance + 0.05f);
  t.StepSeconds(3);
  EXPECT_GT(ai.attacks, 0);
  // An exact match means that each counted attack landed once and in full. With a meleeDamage of
  // 10, three attacks must leave 70; a miss or a double hit from one punch would show.
  EXPECT_EQ(health->currentHealth(), 100.0f - static_cast<float>(ai.attacks * ai.meleeDamage));
}

TEST_F(AIStack, AShootersShotsLandThroughItsWeapon) {
  auto& ai = Character<PlainShooter>({0, 0, 0}, false, true);
  GameObject& bullet = GameObject::Create("Bullet");
  // Inactive, the bullet serves the weapon as a pattern and takes no part in the scene itself.
  bullet.SetActive(false);
  bullet.AddComponent<Projectile>();
  GameObject& gun = GameObject::Create("Gun");
  gun.transform().SetParent(&ai.transform(), false);
  gun.transform().SetLocalPosition({0.3f, 1.4f, 0.5f});
  auto& weapon = gun.AddComponent<ShooterWeapon>();
  weapon.muzzle = Ref<Transform>(gun.transform());
  weapon.projectile = Ref<GameObject>(bullet);
  weapon.isInfinityAmmo = true;
  // Equal limits take the spread out of the damage.
  weapon.minDamage = weapon.maxDamage = 5;
  auto& manager = ai.gameObject().AddComponent<AIShooterManager>();
  GameObject& player = Player({0, 0, 8});
  t.Step(2);
  // Nobody assigns the weapon: the manager picks up the gun parented to the character, and the
  // weapon is given the shooter's own tag to ignore.
  EXPECT_EQ(manager.rWeapon.get(), &weapon);
  EXPECT_EQ(weapon.ignoreTags, std::vector<std::string>{"Enemy"});
  EXPECT_EQ(ai.behaviour->state, AIState::Attack);
  EXPECT_TRUE(ai.isStrafing);
  t.StepSeconds(4);
  EXPECT_GT(ai.shots, 0);
  EXPECT_LT(player.GetComponent<HealthController>()->currentHealth(), 100);
}

TEST_F(AIStack, AHitRagdollsAndResetFSMReturnsToIdle) {
  Level();
  auto& ai = Character<PlainMelee>({0, 0.05f, -8});
  ai.gameObject().AddComponent<Rigidbody>().SetMass(70);
  auto& ragdoll = ai.gameObject().AddComponent<Ragdoll>();
  Player({0, 0, -4});
  ai.fieldOfView = 360;
  t.Step(2);
  ASSERT_EQ(ai.behaviour->state, AIState::Chase);
  DamageRecord punch(10);
  ai.TakeDamage(punch);
  EXPECT_TRUE(ragdoll.isActive);
  EXPECT_TRUE(ai.ragdolled);
  t.Step(1);
  EXPECT_FLOAT_EQ(ai.currentSpeed, 0);
  // Idle and the empty target are checked before another step, since the player still stands 4 m
  // ahead in full view and could be picked up again.
  ai.behaviour->ResetFSM();
  EXPECT_EQ(ai.behaviour->state, AIState::Idle);
  EXPECT_FALSE(ai.currentTarget);
}

TEST_F(AIStack, ABareCharacterStandsTakesDamageAndDiesOnce) {
  GameObject& g = GameObject::Create("Figure");
  auto& ai = g.AddComponent<PlainMelee>();
  // Set before the first step, so that health starts at 50 and a hit of 20 leaves 30.
  ai.maxHealth = 50;
  int deaths = 0;
  ai.onDead.AddListener([&](GameObject*) { ++deaths; });
  Player({0, 0, 3});
  t.Step(5);
  // With no collider, body, agent or behaviour controller it must neither fall nor go for the
  // player 3 m ahead.
  EXPECT_EQ(g.transform().position(), Vector3());
  DamageRecord hit(20);
  ai.TakeDamage(hit);
  EXPECT_FLOAT_EQ(ai.currentHealth(), 30);
  ai.ChangeHealth(0);
  ai.ChangeHealth(0);
  t.Step(2);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(ai.isDead());
}

TEST_F(AIStack, OneFighterPatrolsSpotsChasesHitsIsKnockedDownAndDies) {
  Level();
  auto& ai = Character<PlainMelee>({-10, 0, -10});
  ai.maxHealth = 40;
  ai.gameObject().AddComponent<Rigidbody>().SetMass(70);
  auto& ragdoll = ai.gameObject().AddComponent<Ragdoll>();
  GameObject& fist = GameObject::Create("Fist");
  fist.transform().SetParent(&ai.transform(), false);
  fist.transform().SetLocalPosition({0, 1.2f, 0.8f});
  auto& melee = ai.gameObject().AddComponent<MeleeManager>();
  melee.hitBoxes = {{Ref<Transform>(fist.transform()), 0.6f}};
  melee.hitProperties.hitDamageTags = {"Player"};
  GameObject& areaObject = GameObject::Create("Area");
  auto& area = areaObject.AddComponent<WaypointArea>();
  for (const Vector3& p : {Vector3(-10, 0, 0), Vector3(-10, 0, -10)}) {
    GameObject& w = GameObject::Create("Waypoint");
    w.transform().SetPosition(p);
    area.waypoints.push_back({Ref<Transform>(w.transform()), 0.2f});
  }
  ai.SetWaypointArea(Ref<WaypointArea>(area));
  // The player stands off the walk, in view once the patrol turns his way.
  GameObject& player = Player({-4, 0, 4});
  auto playerHealth = player.GetComponent<HealthController>();
  std::vector<AIState> seen;
  // Notes a state only when it differs from the last one, so the list reads as a sequence such as
  // Patrol, Chase, Attack. The behaviour is tested first because it may not be set yet.
  const auto note = [&] {
    if (ai.behaviour && (seen.empty() || seen.back() != ai.behaviour->state)) seen.push_back(ai.behaviour->state);
  };
  const bool hurt = t.RunUntil([&] { note(); return playerHealth->currentHealth() < 100; }, 2000);
  // Printed before the assertion, so a failed run still shows how far the fighter got.
  for (AIState st : seen) std::printf("%s ", std::string(BehaviourController::StateName(st)).c_str());
  std::printf("\n");
  ASSERT_TRUE(hurt);
  EXPECT_EQ(seen.front(), AIState::Patrol);
  EXPECT_NE(std::find(seen.begin(), seen.end(), AIState::Chase), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), AIState::Attack), seen.end());
  // The player hits back: knocked down, then a second hit kills.
  DamageRecord hit(25);
  // Of 40 health the first hit of 25 leaves 15, enough to be knocked down alive. The second comes
  // with no step between, so a character already down must still take damage.
  ai.TakeDamage(hit);
  EXPECT_TRUE(ragdoll.isActive);
  ai.TakeDamage(hit);
  t.Step(2);
  EXPECT_TRUE(ai.isDead());
  EXPECT_EQ(ai.behaviour->state, AIState::Dead);
  const float healthAfter = playerHealth->currentHealth();
  t.StepSeconds(2);
  EXPECT_EQ(playerHealth->currentHealth(), healthAfter);  // the dead fight no more
}

TEST_F(AIStack, ACompanionFollowsItsLeader) {
  Level();
  // No behaviour controller here, so the following has to come from the companion component. The
  // leader is a bare object that stays 16 m away.
  auto& ai = Character<PlainMelee>({-8, 0, -8}, true, false);
  auto& companion = ai.gameObject().AddComponent<AICompanion>();
  GameObject& leader = GameObject::Create("Leader");
  leader.transform().SetPosition({8, 0, -8});
  companion.leader = Ref<Transform>(leader.transform());
  ASSERT_TRUE(t.RunUntil([&] { return Flat(ai.transform().position(), leader.transform().position()) <= 3.2f; }, 800));
}

}  // namespace
