// The weapon launcher: cooldown, ammunition and muzzles, and what a projectile does when it lands.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kits/character/Damage.h"
#include "kits/launcher/Launcher.h"
#include "support/TestEngine.h"

using namespace engine;
using kit::launcher::Launcher;
using kit::launcher::Projectile;

namespace {

// Records what the damage interface delivers: the sum, the number of calls and the last type.
// Counting calls apart from the sum shows whether one blast hurts the same object twice.
class Target : public Behaviour, public kit::chr::IDamageReceiver {
  ENGINE_COMPONENT(Target, Behaviour)
 public:
  int taken = 0, hits = 0;
  std::string type;
  void TakeDamage(kit::chr::DamageRecord& d) override {
    taken += d.damageValue;
    ++hits;
    type = d.damageType;
  }
};

GameObject& Box(const char* name, Vector3 at, Vector3 size) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  go.AddComponent<BoxCollider>().SetSize(size);
  return go;
}

// A truck (the sender) with a launcher on its roof aimed along +z, and a shell template.
struct Fixture {
  // First member on purpose: the engine must be up before the constructor body creates objects,
  // and it is destroyed after the members below it.
  engine::testing::TestEngine t;
  GameObject* truck = nullptr;
  Launcher* launcher = nullptr;
  GameObject* shell = nullptr;
  GameObject* blast = nullptr;
  std::vector<Vector3> launchedAt, hitAt;
  Fixture() {
    truck = &Box("Truck", {0, 1, 0}, {2, 2, 4});
    truck->AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& gun = GameObject::Create("Gun");
    gun.transform().SetParent(&truck->transform(), false);
    gun.transform().SetLocalPosition({0, 0, 1.5f});  // inside the truck's box: the shot must pass it
    launcher = &gun.AddComponent<Launcher>();
    shell = &GameObject::Create("Shell");
    shell->AddComponent<SphereCollider>().SetRadius(0.2f);
    auto& body = shell->AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // A fast shell can cover more than a wall's thickness in one step. Continuous detection sweeps
    // its path so that it cannot skip the wall.
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    // The shell and the blast are only templates to copy, so they stay inactive and take no part
    // in the scene.
    shell->SetActive(false);
    blast = &GameObject::Create("Blast");
    blast->SetActive(false);
    launcher->projectilePrefab = Ref<GameObject>(*shell);
    launcher->explosionEffect = Ref<GameObject>(*blast);
    // Both listeners capture this, so a Fixture must stay where it was built. A copy or a move
    // would leave them writing into the old object.
    launcher->onLaunch.AddListener([this](GameObject& p) { launchedAt.push_back(p.transform().position()); });
    launcher->onHit.AddListener([this](const Vector3& p) { hitAt.push_back(p); });
  }
  int Live() const { return static_cast<int>(FindObjectsOfType<Projectile>().size()); }
};

}  // namespace

TEST(Launcher, FiresAtItsRateWhileAmmunitionLastsFromItsMuzzlesInTurn) {
  Fixture f;
  GameObject& left = GameObject::Create("L");
  GameObject& right = GameObject::Create("R");
  left.transform().SetParent(&f.launcher->transform(), false);
  right.transform().SetParent(&f.launcher->transform(), false);
  left.transform().SetLocalPosition({-0.5f, 0, 0});
  right.transform().SetLocalPosition({0.5f, 0, 0});
  f.launcher->muzzles = {Ref<Transform>(left.transform()), Ref<Transform>(right.transform())};
  f.launcher->ammo = 3;
  // Two shots a second means a wait of 0.5 s. The call after 0.3 s is refused and the one at 0.55
  // s goes through.
  f.launcher->fireRate = 2;

  EXPECT_TRUE(f.launcher->Launch());
  EXPECT_FALSE(f.launcher->Launch()) << "in the cooldown";
  f.t.StepSeconds(0.3);
  EXPECT_FALSE(f.launcher->Launch()) << "still in the half second";
  f.t.StepSeconds(0.25);
  EXPECT_TRUE(f.launcher->Launch());
  f.t.StepSeconds(0.55);
  EXPECT_TRUE(f.launcher->Launch());
  f.t.StepSeconds(0.55);
  EXPECT_FALSE(f.launcher->Launch()) << "out of ammunition";
  EXPECT_EQ(f.launcher->ammo, 0);
  // Three entries from seven calls: a refused launch fires no event. Nor does it use up a muzzle,
  // since the second shot still leaves from the right one. The assertion also guards the indexing
  // below.
  ASSERT_EQ(f.launchedAt.size(), 3u);
  EXPECT_NEAR(f.launchedAt[0].x, -0.5f, 1e-3f);
  EXPECT_NEAR(f.launchedAt[1].x, 0.5f, 1e-3f);
  EXPECT_NEAR(f.launchedAt[2].x, -0.5f, 1e-3f);

  f.launcher->ammo = -1;
  f.launcher->projectilePrefab = {};
  // The failed attempt must not start the cooldown, because the launch two lines on follows
  // without a step between them and has to succeed.
  EXPECT_FALSE(f.launcher->Launch()) << "nothing to fire";
  f.launcher->projectilePrefab = Ref<GameObject>(*f.shell);
  EXPECT_TRUE(f.launcher->Launch()) << "-1 never runs out";
  EXPECT_EQ(f.launcher->ammo, -1);
}

TEST(Launcher, AShotPassesItsSenderAndBlowsUpAtTheFirstSolidContact) {
  Fixture f;
  // One unit thick and centred at z = 30, so its near face is at 29.5. The 0.6 allowed below
  // leaves room for the shell's radius of 0.2.
  Box("Wall", {0, 1, 30}, {10, 4, 1}).AddComponent<Target>();
  // Covers x from 1.5 to 2.5, clear of a shell flying along x = 0, so the blast alone can reach
  // it.
  GameObject& near = Box("Near", {2, 1, 27.5f}, {1, 1, 1});
  Target& nearTarget = near.AddComponent<Target>();
  auto& crate = near.AddComponent<Rigidbody>();
  crate.SetUseGravity(false);
  Target& far = Box("Far", {0, 1, 45}, {1, 1, 1}).AddComponent<Target>();
  // A receiver on the truck itself, to show that neither the launch from inside its box nor the
  // blast counts against the sender.
  Target& own = f.truck->AddComponent<Target>();

  ASSERT_TRUE(f.launcher->Launch());
  // The condition is tested as the engine runs and 100 bounds the wait, so a shot that never lands
  // fails here instead of hanging the test.
  ASSERT_TRUE(f.t.RunUntil([&] { return !f.hitAt.empty(); }, 100));
  EXPECT_NEAR(f.hitAt[0].z, 29.5f, 0.6f) << "at the wall's face, not at the truck";
  EXPECT_EQ(own.hits, 0) << "the sender is never hurt by its own shot";
  const auto targets = FindObjectsOfType<Target>();
  int wallTaken = 0;
  // The wall's receiver was not kept when the box was made, so it is found again by its object's
  // name.
  for (const auto& t : targets)
    if (t->gameObject().name() == "Wall") wallTaken = t->taken;
  EXPECT_GE(wallTaken, 95) << "full damage at the contact";
  EXPECT_GT(nearTarget.taken, 0);
  EXPECT_LT(nearTarget.taken, wallTaken) << "less further away";
  EXPECT_EQ(nearTarget.hits, 1);
  EXPECT_EQ(nearTarget.type, "Explosion");
  EXPECT_EQ(far.hits, 0) << "out of the radius";
  // The push shows up in the crate's velocity once physics has run, hence one more step before
  // reading it.
  f.t.Step();
  EXPECT_GT(crate.velocity().magnitude(), 0.1f) << "the blast pushes bodies";
  EXPECT_EQ(f.Live(), 0) << "the shot is gone";
  int effects = 0;
  // Matches by prefix, so a copy whose name has something appended still counts. The template
  // shares the name but is inactive, which leaves just the spawned effect.
  for (const auto& go : FindObjectsOfType<Transform>())
    if (go->gameObject().name().rfind("Blast", 0) == 0 && go->gameObject().activeSelf()) ++effects;
  EXPECT_EQ(effects, 1);
}

TEST(Launcher, IgnoredTagsAreFlownThroughAndAShotInTheVoidExpires) {
  Fixture f;
  GameObject& glass = Box("Glass", {0, 1, 10}, {10, 4, 1});
  // The box spans the line of fire, so its tag is all that lets the shot through.
  glass.SetTag("Glass");
  f.launcher->ignoreTags = {"Glass"};
  ASSERT_TRUE(f.launcher->Launch());
  f.t.StepSeconds(1);
  EXPECT_TRUE(f.hitAt.empty());
  EXPECT_EQ(f.Live(), 1);
  // Brings the flight to 5.1 s, just past the limit, after the shot was still found alive at 1 s.
  f.t.StepSeconds(4.1);
  EXPECT_EQ(f.Live(), 0) << "five seconds of flight at most";
}
