// Vehicle launchers: which barrels fire and when, the ammunition totals and the reload, turret
// aiming, and the rocket volleys, their aim, dummies and detectors.
#include <gtest/gtest.h>

#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestEngine.h"
#include "vehicles/weapons/qvVWGunLauncher.h"
#include "vehicles/weapons/qvVWRocketDetector.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"
#include "vehicles/weapons/qvVWRocketProjectile.h"
#include "vehicles/weapons/qvVWRocketWeapon.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

// A manager whose locked target the test chooses.
class Targets : public qvTargetManager {
  ENGINE_COMPONENT(Targets, qvTargetManager)
 public:
  // Writes the current target directly, so no search or input is needed. Passing null clears the
  // lock.
  void Lock(qvTarget* t) { currentTarget = t ? Ref<qvTarget>(*t) : Ref<qvTarget>(); }
};

// Builds launchers under one vehicle and logs each shot of each gun. The target manager is
// optional: a test that needs targets calls Manager() first and then places them with TargetAt().
struct Fixture {
  engine::testing::TestEngine t;
  GameObject& vehicle = GameObject::Create("Vehicle");
  std::vector<std::pair<int, int>> shots;  // (holder, weapon) in firing order

  Fixture() { instanceReset(); }
  // The instance is static and outlives a test, so it is cleared for each fixture. Tests that
  // never call Manager() then run without one.
  static void instanceReset() { qvTargetManager::instance = {}; }

  // `holders` containers of `guns` weapons each, with `ammo` rounds apiece.
  template <class L, class W = kit::chr::ShooterWeapon>
  L& Launcher(int holders, int guns, int ammo, bool player = true) {
    GameObject& go = GameObject::Create("Launcher");
    go.transform().SetParent(&vehicle.transform(), false);
    // The launcher stays inactive while its containers and guns are added. Activating it at the
    // end lets it find the complete set and fill weaponHolderList, which tests index as soon as
    // this function returns.
    go.SetActive(false);
    L& l = go.AddComponent<L>();
    l.isPlayer = player;
    for (int h = 0; h < holders; ++h) {
      GameObject& c = GameObject::Create("Holder");
      c.transform().SetParent(&go.transform(), false);
      l.weaponHolderContainerList.emplace_back(c.transform());
      for (int g = 0; g < guns; ++g) {
        GameObject& w = GameObject::Create("Gun");
        w.transform().SetParent(&c.transform(), false);
        W& weapon = w.AddComponent<W>();
        weapon.ammo = ammo;
        // The indices are captured by value, because the loops move on before any gun fires. The
        // log is reached through this, so the fixture must stay where it is while its launchers
        // can shoot.
        weapon.onShot.AddListener([this, h, g] { shots.emplace_back(h, g); });
      }
    }
    go.SetActive(true);
    return l;
  }
  Targets& Manager() {
    Targets& m = GameObject::Create("Targets").AddComponent<Targets>();
    qvTargetManager::instance = Ref<qvTargetManager>(m);
    return m;
  }
  // The target component sits on a child at zero offset, so its position equals the body's while
  // its transform is a different object. Comparisons must use the target's own transform.
  qvTarget& TargetAt(const Vector3& at) {
    GameObject& body = GameObject::Create("Enemy");
    body.transform().SetPosition(at);
    GameObject& aim = GameObject::Create("Aim");
    aim.transform().SetParent(&body.transform(), false);
    qvTarget& target = aim.AddComponent<qvTarget>();
    target.tr = Ref<Transform>(aim.transform());
    return target;
  }
};

TEST(VehicleLaunchers, OneByOneGoesRoundTheHoldersThenTheirNextGuns) {
  Fixture f;
  auto& l = f.Launcher<qvVWGunLauncher>(2, 2, 10);
  l.SetEnable(Ref<Transform>(f.vehicle.transform()), {}, true);
  for (int i = 0; i < 4; ++i) {
    l.Shoot();
    // The pause lets the firing interval pass. Without it, later calls could be swallowed and the
    // order would not show.
    f.t.StepSeconds(0.2);
  }
  // The holder changes on each shot and the gun only after a full round, so fire alternates
  // between the sides of the vehicle.
  const std::vector<std::pair<int, int>> expected{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  EXPECT_EQ(f.shots, expected);
  // Four guns of 10 rounds make 40, less one for each of the four shots.
  EXPECT_EQ(l.remainAmmo, 36);
}

TEST(VehicleLaunchers, PairAndAllTakeOneFromEachHolderOrEveryGun) {
  struct Case {
    qvVWLauncher::LaunchMethod method;
    std::size_t perShot;
  };
  // With two holders of two guns, Pair fires one gun per holder and All fires the four together.
  for (Case c : {Case{qvVWLauncher::LaunchMethod::Pair, 2}, Case{qvVWLauncher::LaunchMethod::All, 4}}) {
    Fixture f;
    auto& l = f.Launcher<qvVWGunLauncher>(2, 2, 10);
    l.launchMethod = c.method;
    l.SetEnable({}, {}, true);
    l.Shoot();
    EXPECT_EQ(f.shots.size(), c.perShot) << static_cast<int>(c.method);
  }
}

TEST(VehicleLaunchers, OneInfiniteGunMakesEveryTotalInfinite) {
  Fixture f;
  auto& l = f.Launcher<qvVWGunLauncher>(2, 1, 5);
  // Only one gun is infinite and the other keeps its 5 rounds, yet the total must be the infinite
  // marker rather than a sum. The flag is set before SetEnable because the totals are read right
  // after it.
  l.weaponHolderList[1].weaponList[0]->isInfinityAmmo = true;
  l.SetEnable({}, {}, true);
  EXPECT_EQ(l.totalAmmo, qvVWLauncher::INFINITE_AMMO);
  EXPECT_EQ(l.remainAmmo, qvVWLauncher::INFINITE_AMMO);
  EXPECT_TRUE(l.isAvailable && l.isOnAction);
}

TEST(VehicleLaunchers, AnEmptyLauncherNeverFiresUntilReloadedWhileEnabled) {
  Fixture f;
  auto& l = f.Launcher<qvVWGunLauncher>(1, 2, 0);
  EXPECT_FALSE(l.isAvailable);
  l.SetEnable({}, {}, true);
  l.Shoot();
  EXPECT_FALSE(l.isOnAction);
  EXPECT_TRUE(f.shots.empty());
  // The bike's reload fills the guns while the rider keeps the launcher enabled.
  for (auto& w : l.weaponHolderList[0].weaponList) w->ammo = 100;
  // SetEnable is not called again, so the launcher has to notice the new rounds by itself during
  // these frames.
  f.t.StepSeconds(0.2);
  l.Shoot();
  EXPECT_TRUE(l.isOnAction);
  EXPECT_EQ(f.shots.size(), 1u);
  // Two guns of 100 rounds less the one shot, so the total was counted again after the refill.
  EXPECT_EQ(l.remainAmmo, 199);
}

TEST(VehicleLaunchers, HoldingTheButtonFiresAtMostOncePerInterval) {
  Fixture f;
  auto& l = f.Launcher<qvVWGunLauncher>(1, 4, 100);
  l.shootFrequency = 0.25f;
  l.SetEnable({}, {}, true);
  f.t.Step();
  // Fifty frames make one second, which holds four intervals of 0.25. A shot on the very first
  // frame can add a fifth, hence the range of 4 to 5. With 400 rounds loaded, only the interval
  // limits the count.
  for (int frame = 0; frame < 50; ++frame) {  // one second held
    l.Shoot();
    f.t.Step();
  }
  EXPECT_GE(f.shots.size(), 4u);
  EXPECT_LE(f.shots.size(), 5u);
}

TEST(VehicleLaunchers, AnEnemyLauncherAimsAtThePlayerWithNothingLocked) {
  Fixture f;
  Targets& m = f.Manager();
  GameObject& player = GameObject::Create("Player");
  player.transform().SetPosition({10, 0, 10});
  m.playerTransform = Ref<Transform>(player.transform());
  auto& enemy = f.Launcher<qvVWGunLauncher>(1, 1, 10);
  // The flag is changed after the launcher was built and activated, so the choice of target must
  // read it at the time of the call.
  enemy.isPlayer = false;
  auto& own = f.Launcher<qvVWGunLauncher>(1, 1, 10);
  EXPECT_EQ(enemy.CurrentTarget().get(), &player.transform());
  // With no lock, the player's own launcher has no target at all and does not fall back to the
  // player's transform.
  EXPECT_FALSE(own.CurrentTarget());
  qvTarget& locked = f.TargetAt({0, 0, 20});
  m.Lock(&locked);
  EXPECT_EQ(own.CurrentTarget().get(), &locked.transform());
}

TEST(VehicleLaunchers, ARotatorOutOfRangeDriftsHomeWhileTheOtherTracks) {
  Fixture f;
  Targets& m = f.Manager();
  auto& l = f.Launcher<qvVWGunLauncher>(1, 1, 10);
  GameObject& yaw = GameObject::Create("Yaw");
  yaw.transform().SetParent(&l.transform(), false);
  GameObject& pitch = GameObject::Create("Pitch");
  pitch.transform().SetParent(&yaw.transform(), false);
  l.horizontalRotator.rotator = Ref<Transform>(yaw.transform());
  l.horizontalRotator.rotationAngle = {-45, 45, 0};
  l.verticalRotator.rotator = Ref<Transform>(pitch.transform());
  l.verticalRotator.axis = Vector3::right;
  l.verticalRotator.rotationAngle = {-30, 30, 0};
  // Angles are measured from the launcher itself, which stands at the origin facing along z. The
  // target positions below can therefore be read directly as offsets.
  l.angleReference = Ref<Transform>(l.transform());
  l.SetEnable({}, {}, true);
  // Dead ahead and a little up: both track.
  qvTarget& ahead = f.TargetAt({0, 2, 20});
  m.Lock(&ahead);
  // The target is 2 up at 20 ahead, about 5.7 degrees of pitch and no yaw, well inside both
  // ranges.
  f.t.Step(2);
  EXPECT_TRUE(l.isInHorizontalTargetAngle && l.isInVerticalTargetAngle);
  // Well to the right and level: the yaw joint is out of range and the pitch joint still tracks.
  yaw.transform().SetLocalRotation(Quaternion::Euler(0, 40, 0));
  // 20 to the side and 2 ahead is about 84 degrees of yaw, far past the limit of 45, while the
  // pitch stays at zero.
  qvTarget& side = f.TargetAt({20, 0, 2});
  m.Lock(&side);
  const float before = Quaternion::Angle(yaw.transform().localRotation(), Quaternion::identity);
  f.t.Step(5);
  EXPECT_FALSE(l.isInHorizontalTargetAngle);
  EXPECT_TRUE(l.isInVerticalTargetAngle);
  // The joint started at 40 degrees, so a smaller angle means it is turning back to its rest pose.
  // Had it chased the target to its limit, the angle would have grown.
  EXPECT_LT(Quaternion::Angle(yaw.transform().localRotation(), Quaternion::identity), before);
}

// A rocket launcher of one holder of two tubes with dummies, a rocket template and a target.
struct Rockets : Fixture {
  qvVWRocketLauncher* launcher = nullptr;
  GameObject* rocket = nullptr;
  std::vector<qvVWRocketProjectile*> fired;
  // Gives each tube a projectile template and a dummy before SetEnable, so the launcher is
  // complete once it is enabled.
  Rockets(bool player, int ammo = 4) {
    rocket = &GameObject::Create("Rocket");
    rocket->AddComponent<SphereCollider>().SetRadius(0.2f);
    rocket->AddComponent<Rigidbody>().SetUseGravity(false);
    rocket->AddComponent<qvVWRocketProjectile>();
    // The template must not fly or collide itself. The rockets under test are those reported by
    // onProjectileCreated.
    rocket->SetActive(false);
    launcher = &Launcher<qvVWRocketLauncher, qvVWRocketWeapon>(1, 2, ammo, player);
    launcher->angleReference = Ref<Transform>(launcher->transform());
    for (auto& w : launcher->weaponHolderList[0].weaponList) {
      // The list holds the base weapon type. The cast succeeds because Launcher was told to create
      // rocket weapons.
      auto* tube = dynamic_cast<qvVWRocketWeapon*>(w.get());
      tube->projectile = Ref<GameObject>(*rocket);
      GameObject& dummy = GameObject::Create("Dummy");
      dummy.transform().SetParent(&tube->transform(), false);
      tube->dummyRocket = Ref<GameObject>(dummy);
      // Plain pointers are kept, so an entry may be read only while its rocket still exists.
      tube->onProjectileCreated.AddListener(
          [this](GameObject* p) { fired.push_back(p->GetComponent<qvVWRocketProjectile>().get()); });
    }
    launcher->SetEnable(Ref<Transform>(vehicle.transform()), {}, true);
  }
  qvVWRocketWeapon& Tube(int i) {
    return *dynamic_cast<qvVWRocketWeapon*>(launcher->weaponHolderList[0].weaponList[static_cast<std::size_t>(i)].get());
  }
};

TEST(VehicleRockets, OnlyAnEnemyLauncherWarnsTheTargetsDetector) {
  for (bool player : {true, false}) {
    Rockets f(player);
    GameObject& target = GameObject::Create("Rider");
    target.transform().SetPosition({0, 0, 30});
    auto& detector = target.AddComponent<qvVWRocketDetector>();
    // The target is passed in directly, so this test needs neither a manager nor a lock.
    f.launcher->Shoot(Ref<Transform>(target.transform()));
    EXPECT_EQ(static_cast<bool>(detector.targetRocket), !player) << player;
    EXPECT_EQ(f.launcher->notifyLaunch, !player);
  }
}

TEST(VehicleRockets, ATargetOffTheAimAngleGetsAStraightShot) {
  struct Case {
    Vector3 at;
    bool aimed;
  };
  for (Case c : {Case{{0, 0, 40}, true}, Case{{20, 0, 40}, false}}) {  // 0 and about 27 degrees
    Rockets f(true);
    Targets& m = f.Manager();
    m.Lock(&f.TargetAt(c.at));
    f.launcher->Shoot();
    ASSERT_EQ(f.fired.size(), 1u);
    // A straight shot aims 100 units ahead of the tube that fired. That is tube 0, as it is the
    // launcher's first shot.
    const Vector3 straight = f.Tube(0).transform().position() + f.Tube(0).transform().forward() * 100;
    const Vector3 expected = c.aimed ? c.at : straight;
    EXPECT_LT(Vector3::Distance(f.fired[0]->launchData.aimPosition, expected), 0.01f) << c.at.x;
  }
}

TEST(VehicleRockets, TheDummyHidesOnTheShotAndComesBackAfterTheReloadWhileRoundsLast) {
  Rockets f(true, 1);
  f.launcher->Shoot();
  EXPECT_FALSE(f.Tube(0).dummyRocket->activeSelf());
  f.t.StepSeconds(0.5);
  EXPECT_EQ(f.fired[0]->transform().parent(), nullptr);  // pushed off after the launch delay
  // That makes 1.2 seconds since the shot, so the reload time is over and only the lack of rounds
  // keeps the dummy hidden.
  f.t.StepSeconds(0.7);
  EXPECT_FALSE(f.Tube(0).dummyRocket->activeSelf());  // empty: stays hidden
  f.launcher->Shoot();
  EXPECT_FALSE(f.Tube(1).dummyRocket->activeSelf());
  // The tube gets rounds after its shot but before the reload ends, so the check at the end of the
  // reload finds them.
  f.Tube(1).ammo = 3;
  f.t.StepSeconds(1.2);
  EXPECT_TRUE(f.Tube(1).dummyRocket->activeSelf());
}

TEST(VehicleRockets, RepeatShootFiresItsVolleysApartAndClearsItsHandle) {
  Rockets f(true, 10);
  int launches = 0;
  f.launcher->OnLaunch.AddListener([&] { ++launches; });
  f.launcher->StartRepeatShoot(3, 0.5f);
  // The first volley leaves inside the call itself, before any frame has run.
  EXPECT_EQ(launches, 1);
  // Volleys at 0, 0.5 and 1.0 seconds are all out by 1.1.
  f.t.StepSeconds(1.1);
  EXPECT_EQ(launches, 3);
  // Another half second gives the coroutine time to finish, and it shows that no fourth volley
  // follows.
  f.t.StepSeconds(0.5);
  EXPECT_FALSE(f.launcher->repeatShootCoroutine);
}

}  // namespace
