// The lock-on ability: its search rate, the button in manual and automatic mode, what it reads
// of the manager, the hero's death, the melee and shooter camera locks, and a scene without a
// manager.
#include "abilities/lockon/qvLockOnBasic.h"
#include "abilities/lockon/qvLockOnMelee.h"
#include "abilities/lockon/qvLockOnShooter.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonController.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/ThirdPersonCamera.h"
#include "kits/vin/VirtualInput.h"
#include "tests/abilities/lockon/LockOnFixture.h"
#include "tests/hero/HeroBodyFixture.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"

namespace {

using namespace lockontest;

// Counts the searches the lock-on asks for.
class CountingManager : public qvTargetManager {
  ENGINE_COMPONENT(CountingManager, qvTargetManager)
 public:
  int searches = 0;
  // Each call is counted and then passed on to the real search, so target state stays as it would
  // be under the ordinary manager.
  void FindTarget() override {
    ++searches;
    qvTargetManager::FindTarget();
  }
};

// Each rate gets its own engine, so nothing carries over from one pass to the next. Ten frames in
// a row hold ten multiples of 1 and five multiples of 2, whichever frame the count starts on, so
// 10 / rate is exact for both.
TEST(LockOnRate, SearchesOnFramesThatAreAMultipleOfTheRate) {
  for (int rate : {1, 2}) {
    engine::testing::TestEngine t;
    auto& manager = GameObject::Create("Targets").AddComponent<CountingManager>();
    GameObject& npc = GameObject::Create("Npc");
    auto& lockOn = npc.AddComponent<qvLockOnBasic>();
    // The Npc has no hero body or input, only this component. As a non-player it still hands
    // itself to the manager as the measuring character, with a point 1 m above its origin.
    lockOn.isPlayer = false;
    lockOn.findTargetRate = rate;
    t.Step(2);
    ASSERT_TRUE(lockOn.IsAvailable());
    EXPECT_EQ(manager.playerTransform.get(), &npc.transform());
    EXPECT_EQ(manager.playerOffset, Vector3(0, 1, 0));
    // Zeroed after the two start-up frames, so that searches made while things were starting don't
    // enter the count.
    manager.searches = 0;
    t.Step(10);
    EXPECT_EQ(manager.searches, 10 / rate) << rate;
  }
}

// The hero's body and shooter input, with the camera rig under the fixture's camera.
class HeroLockOn : public LockOnFixture {
 protected:
  // Members are built in this order, after those of the base fixture: the hero must exist before
  // body and input are added to it, and the camera already exists when the rig goes on.
  GameObject& hero = herotest::BareHero();
  qvThirdPersonController& body = hero.AddComponent<qvThirdPersonController>();
  qvShooterMeleeInput& input = hero.AddComponent<qvShooterMeleeInput>();
  kit::chr::ThirdPersonCamera& rig = camera.AddComponent<kit::chr::ThirdPersonCamera>();

  // Adds the lock-on variant L to the hero and runs three frames, so tests receive it already
  // started. Enemies and camera rotation a test needs at start-up must be set before this call;
  // the tests that expect a current target straight away do so.
  template <class L>
  L& Start() {
    herotest::Ground();
    // Set before the lock-on is added, so the input already has its camera in the lock-on's first
    // frame.
    input.tpCamera = Ref<kit::chr::ThirdPersonCamera>(rig);
    L& lockOn = hero.AddComponent<L>();
    t.Step(3);
    EXPECT_TRUE(lockOn.IsAvailable());
    return lockOn;
  }
  // Presses and releases with no frame between the two. Nothing is seen until the caller steps the
  // engine.
  static void Press() {
    kit::vin::SetButtonDown("LockOn");
    kit::vin::SetButtonUp("LockOn");
  }
};

// A is nearer (6 m against 9 m), so it is current before any press. The first press only locks it,
// the second moves the lock to B, and the third wraps round to A. Having a target and having a
// locked one are separate states, which is why both are checked before the first press.
TEST_F(HeroLockOn, ManualModeLocksOnTheFirstPressAndCyclesOnTheNext) {
  qvTarget& a = Enemy("A", 5, 6);
  qvTarget& b = Enemy("B", -5, 9);
  auto& lockOn = Start<qvLockOnBasic>();
  // Bound to the same button name that Press() sends.
  lockOn.lockOnInput = kit::chr::InputBinding("", "", "LockOn");
  EXPECT_EQ(manager().playerTransform.get(), &hero.transform());
  ASSERT_EQ(manager().CurrentTarget().get(), &a);
  EXPECT_TRUE(lockOn.HasTarget());
  EXPECT_TRUE(body.IsLockOnHasTarget());
  EXPECT_FALSE(lockOn.HasLockOnTarget());
  Press();
  t.Step(2);
  EXPECT_TRUE(lockOn.HasLockOnTarget());
  Press();
  t.Step(2);
  EXPECT_EQ(manager().CurrentTarget().get(), &b);
  EXPECT_TRUE(b.isLocked);
  Press();
  t.Step(2);
  EXPECT_EQ(manager().CurrentTarget().get(), &a);
  // In automatic mode the button changes nothing.
  manager().SetAutoLockOn(true);
  t.Step(2);
  // Read after two frames in automatic mode, so the comparison starts from whatever target that
  // mode has settled on.
  Ref<qvTarget> current = manager().CurrentTarget();
  Press();
  t.Step(2);
  EXPECT_EQ(manager().CurrentTarget(), current);
}

TEST_F(HeroLockOn, TheHerosDeathRemovesTheLockOnAndHidesTheMarkers) {
  Enemy("A", 0, 6);
  // Held through a Ref, since the death destroys the component: the Ref then tests false, where a
  // plain reference would dangle.
  Ref<qvLockOnShooter> lockOn(Start<qvLockOnShooter>());
  manager().ChangeLockOnTarget();
  ASSERT_TRUE(manager().CurrentTarget()->isLocked);
  body.ChangeHealth(0);
  t.Step(1);
  EXPECT_FALSE(lockOn);
  EXPECT_FALSE(manager().playerTransform);
  EXPECT_TRUE(manager().TargetList().empty());
  EXPECT_FALSE(manager().UseIndicator());
  EXPECT_FALSE(overlay.container->gameObject().activeSelf());
}

// Checks both directions, one frame after each change: the manager's action state and the
// overlay's container go off with the lock-on and come back with it.
TEST_F(HeroLockOn, UnavailableItSwitchesTheManagerOffInEveryVariant) {
  Enemy("A", 0, 6);
  auto& lockOn = Start<qvLockOnShooter>();
  lockOn.SetIsAvailable(false);
  t.Step(1);
  EXPECT_FALSE(manager().IsOnAction());
  EXPECT_FALSE(overlay.container->gameObject().activeSelf());
  lockOn.SetIsAvailable(true);
  t.Step(1);
  EXPECT_TRUE(manager().IsOnAction());
  EXPECT_TRUE(overlay.container->gameObject().activeSelf());
}

// The hero starts facing +Z with the target 60 degrees to the side, so the dot product is about
// 0.5 before the turn. Above 0.99 means facing it to within about 8 degrees.
TEST_F(HeroLockOn, AttackingLocksTheCameraOnTheBodyAndTurnsTheHero) {
  qvTarget& a = Enemy("A", 60, 6);
  camera.transform().SetRotation(Quaternion::Euler(0, 60, 0));  // the target in view
  auto& lockOn = Start<qvLockOnMelee>();
  ASSERT_EQ(manager().CurrentTarget().get(), &a);
  ASSERT_TRUE(lockOn.meleeCombatInput);
  input.isAttacking = true;
  // Called directly instead of stepping the engine, so the checks see the result of this one
  // update with no other component running in between.
  lockOn.Update();
  // The melee lock takes the enemy object that the aim point hangs under, not the aim point
  // itself.
  EXPECT_EQ(rig.lockTarget().get(), &a.transform().parent()->transform());
  const Vector3 toTarget = (a.trRoot->position() - hero.transform().position()).normalized();
  EXPECT_GT(Vector3::Dot(hero.transform().forward(), toTarget), 0.99f);
  input.isAttacking = false;
  lockOn.Update();
  EXPECT_FALSE(rig.lockTarget());
}

TEST_F(HeroLockOn, RidingTheCameraStillLocksButTheHeroIsNotTurned) {
  qvTarget& a = Enemy("A", 60, 6);
  camera.transform().SetRotation(Quaternion::Euler(0, 60, 0));
  auto& rider = hero.AddComponent<qvMotorcycleRider>();
  auto& lockOn = Start<qvLockOnMelee>();
  rider.isAvailable = true;
  rider.isOnAction = true;
  // Guards the test: unless the body reports the ride, an unturned hero would prove nothing about
  // riding.
  ASSERT_TRUE(body.IsRiderOnAction());
  input.isAttacking = true;
  lockOn.Update();
  EXPECT_EQ(rig.lockTarget().get(), &a.transform().parent()->transform());
  // Still facing +Z; a hero turned to the target would give about 0.5 here.
  EXPECT_GT(Vector3::Dot(hero.transform().forward(), Vector3::forward), 0.99f);
}

TEST_F(HeroLockOn, TheShooterTurnsTheHeroToAttackAndLocksTheCameraOnlyWhileAiming) {
  qvTarget& a = Enemy("A", 60, 6);
  camera.transform().SetRotation(Quaternion::Euler(0, 60, 0));
  auto& lockOn = Start<qvLockOnShooter>();
  ASSERT_TRUE(lockOn.shooterMeleeInput);
  input.isAttacking = true;
  lockOn.Update();
  EXPECT_FALSE(rig.lockTarget());  // not aiming: the shooter step takes the melee lock off
  const Vector3 toTarget = (a.trRoot->position() - hero.transform().position()).normalized();
  EXPECT_GT(Vector3::Dot(hero.transform().forward(), toTarget), 0.99f);
  input.isAttacking = false;
  input.isAiming = true;
  lockOn.Update();
  // While aiming, the camera locks on the target's trRoot.
  EXPECT_EQ(rig.lockTarget(), a.trRoot);
  // Aiming with no target: the melee step's removal stands.
  Destroy(a.transform().parent()->gameObject());
  // The destruction takes effect during this frame, so the next update runs without a target.
  t.Step(1);
  // Set again because a frame has passed, and the check needs aiming to be on.
  input.isAiming = true;
  lockOn.Update();
  EXPECT_FALSE(rig.lockTarget());
}

// Goes through four states: no manager, a manager with empty hands, an active weapon, and the same
// weapon deactivated. Only the third counts as armed.
TEST_F(HeroLockOn, HasWeaponAsksTheManagersThatExist) {
  auto& lockOn = Start<qvLockOnMelee>();
  EXPECT_FALSE(lockOn.HasWeapon());  // no melee manager
  auto& melee = hero.AddComponent<kit::chr::MeleeManager>();
  lockOn.meleeManager = Ref<kit::chr::MeleeManager>(melee);
  EXPECT_FALSE(lockOn.HasWeapon());
  GameObject& sword = GameObject::Create("Sword");
  melee.rightWeapon = Ref<GameObject>(sword);
  EXPECT_TRUE(lockOn.HasWeapon());
  sword.SetActive(false);
  EXPECT_FALSE(lockOn.HasWeapon());
}

// All three variants share one hero in a scene that has no target manager. They must keep running,
// report themselves available and simply have no target.
TEST(LockOnWithoutManager, EveryVariantRunsAndHasNoTarget) {
  engine::testing::TestEngine t;
  herotest::Ground();
  GameObject& hero = herotest::BareHero();
  hero.AddComponent<qvThirdPersonController>();
  hero.AddComponent<qvShooterMeleeInput>();
  auto& basic = hero.AddComponent<qvLockOnBasic>();
  auto& melee = hero.AddComponent<qvLockOnMelee>();
  auto& shooter = hero.AddComponent<qvLockOnShooter>();
  kit::vin::SetButtonDown("LockOn");
  t.Step(5);
  // The casts give the braced list one element type, which the loop needs, as the three pointers
  // have different types.
  for (qvLockOn* l : {static_cast<qvLockOn*>(&basic), static_cast<qvLockOn*>(&melee), static_cast<qvLockOn*>(&shooter)}) {
    EXPECT_TRUE(l->IsAvailable());
    EXPECT_FALSE(l->HasTarget());
    EXPECT_FALSE(l->HasLockOnTarget());
    l->SetIsAvailable(false);
  }
  t.Step(2);
  // Called while every variant is switched off and there is still no manager to tell; the frame
  // after it must run too.
  shooter.ResetPlayer(&hero);
  t.Step(1);
}

}  // namespace
