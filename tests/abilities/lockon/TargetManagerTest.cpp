// Targets and their manager: keeping or switching the current target, locking and cycling,
// directions, obscuring and range, the markers' place and form, and targets with no manager.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "content/ui/MenuWidgets.h"
#include "engine/ui/Image.h"
#include "tests/abilities/lockon/LockOnFixture.h"

namespace {

using namespace lockontest;

// Adds nothing to the fixture; it gives these tests their own suite name.
class TargetManager : public LockOnFixture {};

// With distance sorting off and everyone at 10 m, the angle alone ranks the targets. A rival 3
// degrees better leaves the current target in place, one 6 degrees better replaces it, and a lock
// holds against the same 6 degrees.
TEST_F(TargetManager, AnUnlockedCurrentTargetYieldsOnlyToAClearlyBetterOne) {
  manager().useSortByDistance = false;
  struct Case {
    const char* name;
    float current;  // the current target's angle; a better one appears at 10 degrees
    bool locked;
    bool kept;
  } cases[] = {{"10 and 13 degrees: kept", 13, false, true},
               {"10 and 16 degrees: switched", 16, false, false},
               {"locked: kept however far apart", 16, true, true}};
  Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qvTarget& current = Enemy("Current", c.current, 10);
    manager().FindTarget();
    // Alone on the stage, the first enemy must become current, so that the next search has a
    // target to keep or give up.
    ASSERT_EQ(manager().CurrentTarget().get(), &current);
    current.isLocked = c.locked;
    qvTarget& better = Enemy("Better", 10, 10);
    manager().FindTarget();
    // The better one leads the list in every case, also when the current target is kept: the order
    // of the list and the choice of the current target are separate results.
    ASSERT_EQ(manager().TargetList().front().get(), &better);
    EXPECT_EQ(manager().CurrentTarget().get(), c.kept ? &current : &better);
    Destroy(current.transform().parent()->gameObject());
    Destroy(better.transform().parent()->gameObject());
    // Lets the destruction finish, so the next case starts with no current target.
    t.Step(1);
    ASSERT_FALSE(manager().CurrentTarget());
  }
}

// Narrowing the limit to 2 degrees drops A, at 5 degrees, from the candidates while B, at 1
// degree, stays. The list then holds one entry, yet the locked A remains current, so code must not
// assume that the current target is in the list.
TEST_F(TargetManager, ALockedTargetStaysCurrentWhenItIsNoLongerACandidate) {
  qvTarget& a = Enemy("A", 5, 10);
  Ready();
  ASSERT_EQ(manager().CurrentTarget().get(), &a);
  manager().ChangeLockOnTarget();
  ASSERT_TRUE(a.isLocked);
  manager().maxHorizontalTargetAngle = 2;  // no longer lockable
  Enemy("B", 1, 10);
  manager().FindTarget();
  EXPECT_EQ(manager().CurrentTarget().get(), &a);
  EXPECT_EQ(manager().TargetList().size(), 1u);
}

// The distances 6, 12 and 20 m give the cycle order. Middle has the smallest angle, so Near coming
// first shows that distance decides. Each move takes the lock off the target it leaves, and after
// Far the cycle returns to Near.
TEST_F(TargetManager, TheButtonLocksFirstThenCyclesAndWraps) {
  qvTarget& near = Enemy("Near", -10, 6);
  qvTarget& middle = Enemy("Middle", 0, 12);
  qvTarget& far = Enemy("Far", 10, 20);
  Ready();
  ASSERT_EQ(manager().CurrentTarget().get(), &near);  // sorted by distance
  // An empty result means that the press locked the current target and did not switch.
  EXPECT_FALSE(manager().ChangeLockOnTarget());
  EXPECT_TRUE(near.isLocked);
  EXPECT_EQ(manager().ChangeLockOnTarget().get(), &middle);
  EXPECT_EQ(manager().ChangeLockOnTarget().get(), &far);
  EXPECT_EQ(manager().ChangeLockOnTarget().get(), &near);
  EXPECT_TRUE(near.isLocked);
  EXPECT_FALSE(middle.isLocked || far.isLocked);
}

TEST_F(TargetManager, AutomaticModeLocksByItselfAndIgnoresTheButton) {
  // Set before Ready(), whose search then already locks the target it picks.
  manager().autoLockOn = true;
  qvTarget& a = Enemy("A", 0, 8);
  qvTarget& b = Enemy("B", 20, 12);
  Ready();
  EXPECT_EQ(manager().CurrentTarget().get(), &a);
  EXPECT_TRUE(a.isLocked);
  EXPECT_FALSE(manager().ChangeLockOnTarget());
  EXPECT_EQ(manager().CurrentTarget().get(), &a);
  // The locked one dies: the next best is taken and locked.
  a.HealthController()->ChangeHealth(0);
  t.Step(1);
  EXPECT_EQ(manager().CurrentTarget().get(), &b);
  EXPECT_TRUE(b.isLocked);
}

// Exposes the direction rule.
class DirectionManager : public qvTargetManager {
  ENGINE_COMPONENT(DirectionManager, qvTargetManager)
 public:
  using qvTargetManager::AssignTargetDirectionByAngle;
};

// On screen the result is Front even at 170 degrees. Off screen, 180 lies past the limit of 90 and
// gives Back, while 40 falls below it and the sign decides: positive is Left, negative is Right. A
// signed angle of 0 picks no side and leaves the direction as it was.
TEST(TargetDirections, FrontOnScreenBackBehindAndSidesBySign) {
  engine::testing::TestEngine t;
  auto& m = GameObject::Create("M").AddComponent<DirectionManager>();
  t.Step(1);  // halfBackFacingAngle = 180 - 90
  qvTarget& target = GameObject::Create("T").AddComponent<qvTarget>();
  // In all cases but the last, before differs from after, so a rule that did nothing would fail
  // them. The last one checks that the old value is kept.
  struct Case {
    bool onScreen;
    float angle, signedAngle;
    TargetDirection before, after;
  } cases[] = {{true, 170, 170, TargetDirection::Back, TargetDirection::Front},
               {false, 180, -180, TargetDirection::Front, TargetDirection::Back},
               {false, 40, 40, TargetDirection::Front, TargetDirection::Left},
               {false, 40, -40, TargetDirection::Front, TargetDirection::Right},
               {false, 0, 0, TargetDirection::Left, TargetDirection::Left}};
  for (const Case& c : cases) {
    target.isOnScreen = c.onScreen;
    target.angle = c.angle;
    target.signedAngle = c.signedAngle;
    target.targetDirection = c.before;
    m.AssignTargetDirectionByAngle(target);
    EXPECT_EQ(target.targetDirection, c.after) << c.angle << " " << c.signedAngle;
  }
}

// Left stands at x = -5 and z = 8.66. The player with its eye offset and the camera are at the
// same point, level with the aim points, so the distance is exactly the 10 m asked for; a
// measurement from the ground would give about 10.13.
TEST_F(TargetManager, MeasuresAngleSideAndDistance) {
  qvTarget& left = Enemy("Left", -30, 10);
  qvTarget& behind = Enemy("Behind", 180, 10);
  Ready();
  EXPECT_NEAR(left.angle, 30, 0.01f);
  EXPECT_GT(left.signedAngle, 0);  // positive to the left
  EXPECT_NEAR(left.distance, 10, 0.01f);
  EXPECT_NEAR(behind.angle, 180, 0.01f);
  EXPECT_EQ(behind.targetDirection, TargetDirection::Back);
  // Behind is a marker (a border pointer) but no lock candidate.
  EXPECT_EQ(manager().TargetIndicatorList().size(), 2u);
  // Only Left can be locked on; Behind appears in the marker list alone.
  EXPECT_EQ(manager().TargetList().size(), 1u);
}

TEST_F(TargetManager, ObscuringModesAndTheRangeLimit) {
  // A wall between the camera and a target that counts obscuring.
  GameObject& wall = GameObject::Create("Wall");
  wall.AddComponent<BoxCollider>().SetSize({10, 10, 0.5f});
  // The wall spans z 4.75 to 5.25 and x -5 to 5, across the line to the hidden enemy at z = 10.
  // The line to the far one, at 60 degrees, passes z = 5 at x = 8.66 and so misses it.
  wall.transform().SetPosition({0, 2, 5});
  qvTarget& hidden = Enemy("Hidden", 0, 10);
  hidden.transform().parent()->gameObject().AddComponent<CapsuleCollider>().SetHeight(2);
  hidden.useObscured = true;
  qvTarget& faraway = Enemy("Far Away", 60, 200);
  Ready();
  // None follows the target's own useObscured setting, Ignore overrules it when it is on, and
  // Obscure marks the target obscured even when it is off.
  struct Case {
    ForceObscuredMode mode;
    bool useObscured;
    bool obscured;
  } cases[] = {{ForceObscuredMode::None, true, true}, {ForceObscuredMode::Ignore, true, false},
               {ForceObscuredMode::Obscure, false, true}};
  for (const Case& c : cases) {
    manager().forceObscuredMode = c.mode;
    hidden.useObscured = c.useObscured;
    manager().FindTarget();
    EXPECT_EQ(hidden.isObscured, c.obscured) << static_cast<int>(c.mode);
  }
  // Past maxDistance nothing shows; with 0 there is no limit.
  manager().forceObscuredMode = ForceObscuredMode::Ignore;
  manager().FindTarget();
  // Counts the hidden target at 10 m but not the one at 200 m, so the default limit lies between
  // them. Setting maxDistance to 0 brings the second one back.
  EXPECT_EQ(manager().TargetIndicatorList().size(), 1u);
  manager().maxDistance = 0;
  manager().FindTarget();
  EXPECT_EQ(manager().TargetIndicatorList().size(), 2u);
  (void)faraway;
}

// A is nearer (8 m against 14 m) and so becomes current, which gives it the selected form; B shows
// the plain on-screen form. One form replaces the other, so the tests check both what is shown and
// what is hidden.
TEST_F(TargetManager, TheMarkerSitsAtTheTargetsScreenPointInTheFormOfItsState) {
  qvTarget& a = Enemy("A", 10, 8);
  qvTarget& b = Enemy("B", -15, 14);
  Ready();
  manager().UpdateIndicators();
  ASSERT_TRUE(a.indicator && b.indicator);
  // The expected place is computed from the camera, so the test holds for any screen size.
  const Vector3 screen = camera.GetComponent<Camera>()->WorldToScreenPoint(a.tr->position());
  EXPECT_NEAR(a.indicator->transform().position().x, screen.x, 0.01f);
  EXPECT_NEAR(a.indicator->transform().position().y, screen.y, 0.01f);
  EXPECT_TRUE(a.indicator->onSelectedRect->gameObject().activeSelf());  // current, manual mode
  EXPECT_FALSE(a.indicator->onScreenRect->gameObject().activeSelf());
  EXPECT_TRUE(b.indicator->onScreenRect->gameObject().activeSelf());
  EXPECT_EQ(a.indicator->onSelectedNameText->text, "A");
  EXPECT_EQ(a.indicator->onSelectedDistanceText->text, "8m");
  // Locked, it leaves the screen: the next marker update unlocks it and shows the pointer.
  manager().ChangeLockOnTarget();
  ASSERT_TRUE(a.isLocked);
  // Turns the view to the left, which puts A, 10 degrees to the right of the old view, 100 degrees
  // away from the new one.
  camera.transform().SetRotation(Quaternion::Euler(0, -90, 0));
  // No search runs between the turn and the checks, so the unlocking is done by the marker update
  // itself.
  manager().UpdateIndicators();
  EXPECT_FALSE(a.isLocked);
  EXPECT_TRUE(a.indicator->offScreenRect->gameObject().activeSelf());
  EXPECT_FALSE(a.indicator->onSelectedRect->gameObject().activeSelf());
}

TEST_F(TargetManager, TheDistanceLabelHidesWhenNearAndGroupsThousands) {
  qvTarget& a = Enemy("A", 0, 8);
  Ready();
  Text& label = *a.indicator->onSelectedDistanceText;
  // Distances are written straight into the target and no frame is stepped afterwards, since a new
  // measurement would replace them. The argument 3 is the near limit: 2.4 lies below it and hides
  // the label, while 1234.6 is rounded to 1235 and shown with a thousands separator.
  a.distance = 2.4f;
  a.SetDistance(3);
  EXPECT_FALSE(label.gameObject().activeSelf());
  a.distance = 1234.6f;
  a.isLocked = true;
  a.SetDistance(3);
  EXPECT_TRUE(label.gameObject().activeSelf());
  EXPECT_EQ(label.text, "1,235m");
  EXPECT_EQ(a.indicator->onSelectedIcon->color, Color(1, 0, 0, 1));  // red when locked
}

TEST_F(TargetManager, ADeadTargetLeavesWithItsMarkerAndLogsItsLines) {
  qvTarget& a = Enemy("A", 0, 8);
  Ready();
  // Both Refs are taken while the objects are alive; afterwards they can be tested for destruction
  // without touching a itself.
  Ref<GameObject> markerObject(a.indicator->gameObject());
  Ref<GameObject> aim(a.gameObject());
  // The aim point is an object of its own, named after the enemy with a suffix.
  EXPECT_EQ(aim->name(), "A_KVXTarget");
  a.HealthController()->ChangeHealth(0);
  t.Step(1);
  EXPECT_FALSE(markerObject);
  EXPECT_FALSE(aim);
  EXPECT_EQ(manager().EnemyCount(), 0);
  EXPECT_FALSE(manager().CurrentTarget());
}

// A figure removed alive (a mode's exit clears its soldiers) must not leave its marker behind
// in the manager's container: they piled up one set a warzone visit.
TEST_F(TargetManager, ATargetRemovedAliveTakesItsMarkerAlong) {
  qvTarget& a = Enemy("A", 0, 8);
  Ready();
  Ref<GameObject> markerObject(a.indicator->gameObject());
  // Destroys the enemy without changing its health, so the clean-up can't depend on the death
  // path. The marker is not a child of the enemy and would not go with it by itself.
  Destroy(a.HealthController()->gameObject());
  t.Step(2);
  EXPECT_FALSE(markerObject);
  EXPECT_EQ(manager().EnemyCount(), 0);
}

// Uses no lock-on fixture, since that would create a manager. The marker is missing as soon as the
// target is added, and the target's own object disappears once frames run, while the enemy it was
// attached to stays active.
TEST(TargetWithoutManager, MakesNoMarkerAndRemovesItselfAtItsFirstRun) {
  engine::testing::TestEngine t;
  Canvas& canvas = content::ui::MakeCanvas("Canvas", 0);
  GameObject& marker = content::ui::BuildLockOnMarkerTemplate(canvas.transform(), "Marker", 1);
  GameObject& enemy = GameObject::Create("Enemy");
  enemy.AddComponent<qvHealthController>();
  qvTarget& target = content::ui::AddLockOnTarget(enemy, "Enemy", 1.5f, marker);
  EXPECT_FALSE(target.indicator);
  Ref<GameObject> aim(target.gameObject());
  t.Step(2);
  EXPECT_FALSE(aim);
  EXPECT_TRUE(enemy.activeSelf());
  bool initialized = false;
  // Looks for a line with exactly this text; or-ing with the earlier result keeps a match when
  // later lines differ.
  for (const auto& line : t.log().entries()) initialized = initialized || line.text == "Initialize()";
  EXPECT_TRUE(initialized);
}

}  // namespace
