// Lock-on in the real town: the shipped lock-on run, the hero's lock-on set-up, and the sparring
// figure's marker under the laser.
#include "abilities/lockon/qvIndicator.h"
#include "abilities/lockon/qvLockOnShooter.h"
#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Slider.h"
#include "hero/qvShooterMeleeInput.h"
#include "tests/content/HeroInTownFixture.h"

namespace herotown_test {
namespace {

// Checks the lock-on from three sides: the components the hero and the scene carry, a scripted
// input run played from two fresh loads, and damage fed straight to the locked figure. The fixture
// looks the manager and the figure's target up on call, so neither is kept across a Load that
// replaces the scene. The tests load first and look up afterwards, and some step the engine in
// between.
class HeroLockOnInTown : public HeroInTown {
 protected:
  Ref<qvTargetManager> manager() const { return qvTargetManager::Instance(); }
  // Gives an empty Ref when the figure is absent, so a caller's ASSERT_TRUE can stop the test
  // before the target is dereferenced.
  Ref<qvTarget> figureTarget() const {
    auto figure = GameObject::Find("Sparring Figure");
    return figure ? figure->GetComponentInChildren<qvTarget>() : Ref<qvTarget>();
  }
};

TEST_F(HeroLockOnInTown, BothHeroesCarryTheShooterLockOnAndTheSceneItsManager) {
  for (int scene : {2, 3}) {
    SCOPED_TRACE(scene);
    Load(scene);
    t->Step(3);
    auto lockOn = hero->GetComponent<qvLockOnShooter>();
    ASSERT_TRUE(lockOn);
    EXPECT_TRUE(lockOn->IsAvailable());
    EXPECT_EQ(lockOn->lockOnInput.keyboard, "Mouse2");
    EXPECT_EQ(lockOn->lockOnInput.mobile, "LockOn");
    ASSERT_TRUE(manager());
    EXPECT_EQ(manager()->playerTransform.get(), &hero->transform());
    EXPECT_FALSE(manager()->AutoLockOn());
    ASSERT_TRUE(manager()->indicatorContainer);
    ASSERT_TRUE(figureTarget());
    EXPECT_EQ(figureTarget()->targetName, "Sparring Figure");
    ASSERT_TRUE(figureTarget()->indicator);
    EXPECT_GT(figureTarget()->indicator->smoothDamageDelay, 0);
    EXPECT_TRUE(GameObject::Find("LockOnButton"));
  }
}

TEST_F(HeroLockOnInTown, TheShippedRunLocksOntoTheSparringFigureAndEndsTheSameEveryTime) {
  const std::string script = ShippedScript("lock_on.txt");
  ASSERT_FALSE(script.empty());
  Vector3 ends[2];
  // Both passes load with the same arguments and play the same script, so state left over from the
  // first pass would show as a gap between the two end positions.
  for (Vector3& end : ends) {
    Load(2, 3);
    InputModule::Get().Play(InputScript::Parse(script, "lock_on.txt"));
    Ref<qvTarget> figure = figureTarget();
    ASSERT_TRUE(figure);
    bool pointer = false, lockedBeforeSecondPress = false, attacked = false;
    float facing = -1;
    // The loop makes 299 steps. The samples at 95, 185 and 215 are tied to the timing of
    // lock_on.txt, so retiming the script means moving them.
    for (int frame = 2; frame <= 300; ++frame) {
      t->Step(1);
      if (frame == 95) pointer = figure->indicator->offScreenRect->gameObject().activeInHierarchy();
      if (frame == 185) lockedBeforeSecondPress = figure->isLocked;
      // The attacked latch keeps the facing of the first attacking frame; without it later frames
      // would overwrite the reading.
      if (auto input = hero->GetComponent<qvShooterMeleeInput>(); input && input->isAttacking && !attacked) {
        attacked = true;
        Vector3 to = figure->trRoot->position() - position();
        // With height removed, the dot product is the cosine of the horizontal angle for an
        // upright hero, and 0.99 allows about 8 degrees. If no attack comes, facing keeps its -1
        // and fails the check.
        to.y = 0;
        facing = Vector3::Dot(hero->transform().forward(), to.normalized());
      }
      if (frame == 215) {
        // The marker sits on the figure's aim point on screen, in its selected form.
        const Vector3 screen = Camera::main()->WorldToScreenPoint(figure->tr->position());
        EXPECT_NEAR(figure->indicator->transform().position().x, screen.x, 2);
        EXPECT_NEAR(figure->indicator->transform().position().y, screen.y, 2);
        EXPECT_TRUE(figure->indicator->onSelectedRect->gameObject().activeInHierarchy());
      }
    }
    EXPECT_TRUE(pointer) << "looking away shows the border pointer";
    EXPECT_TRUE(lockedBeforeSecondPress);
    EXPECT_TRUE(attacked);
    EXPECT_GT(facing, 0.99f) << "the punch turns the hero to the figure";
    EXPECT_EQ(manager()->CurrentTarget(), figure);
    EXPECT_TRUE(figure->isLocked) << "the second press wraps round to the same target";
    end = position();
  }
  EXPECT_LT((ends[0] - ends[1]).magnitude(), 0.001f);
}

TEST_F(HeroLockOnInTown, TheLaserLowersTheFiguresBarAndTheTrailFollows) {
  Load(2);
  Ref<qvTarget> figure = figureTarget();
  ASSERT_TRUE(figure);
  t->Step(3);
  // Locks on by a direct call, so this test depends on no script or key binding.
  manager()->ChangeLockOnTarget();
  Slider& health = *figure->indicator->healthSlider;
  Slider& trail = *figure->indicator->subHealthSlider;
  EXPECT_FLOAT_EQ(health.maxValue(), 1000000);
  kit::chr::DamageRecord burn(200, true);
  // One hit of 200 a step for 20 steps takes 4000 off, so the bar should read 996000.
  for (int i = 0; i < 20; ++i) {
    figure->HealthController()->TakeDamage(burn);
    t->Step(1);
  }
  EXPECT_FLOAT_EQ(health.value(), 1000000 - 20 * 200);
  EXPECT_GT(trail.value(), health.value());  // the trail lags behind a long burn
  // No damage falls during these 40 steps, which leaves the trail time to come down to the bar.
  t->Step(40);
  EXPECT_FLOAT_EQ(trail.value(), health.value());
}

}  // namespace
}  // namespace herotown_test
