// The grappling hook: which anchor it takes, the hook supply, the throw, the pull and its
// endings, the throw's fail-safe and the melee variant's weapon locks.
#include "GrappleFixture.h"
#include "abilities/grapple/qvGrapplingHookUI.h"
#include "engine/ui/Text.h"

namespace grappletest {
namespace {

using Hook = GrappleFixture;

// MakeHero leaves springRope unset here, and the hero's controller has to give the same answer as
// the hook itself.
TEST_F(Hook, WithoutItsDrawnLineTheHookNeverBecomesAvailable) {
  Start({0, 0, 0}, false);
  EXPECT_FALSE(hook().IsAvailable());
  EXPECT_FALSE(motor().IsGrapplingHookAvailable());
}

// Both anchors are 15 m from the hero's origin, since 5, 10 and 10 squared add up to 225, so
// distance cannot decide between them and the one created first wins.
TEST_F(Hook, ATieGoesToTheEarlierAnchorAndAnOccludedNearestGivesNone) {
  Anchor first = MakeAnchor({-5, 10, 10}, {-5, 8, 12}, "First");
  Anchor second = MakeAnchor({5, 10, 10}, {5, 8, 12}, "Second");
  Start();
  t.Step(1);
  EXPECT_EQ(hook().currentTarget.get(), first.target);
  EXPECT_TRUE(first.target->IsHookTargetEnabled());

  // A wall between the hero and the first: nothing is taken, the second is not tried.
  Box("Wall", {-2.5f, 3, 5}, {4, 10, 0.4f});
  // The wall spans x from -4.5 to -0.5 and y from -2 to 8 at z = 5. The straight line from the
  // hero's origin to the first anchor crosses there at (-2.5, 5), inside it; the line to the
  // second crosses at x = 2.5 and is clear.
  t.Step(1);
  EXPECT_FALSE(hook().currentTarget);
  EXPECT_FALSE(first.target->IsHookTargetEnabled());
  EXPECT_FALSE(second.target->IsPlayerEnter());
}

TEST_F(Hook, AnAnchorRaisesItsEnterEventsOnceAndItsEnabledEventsOnEachChange) {
  Anchor a = MakeAnchor({0, 10, 10}, {0, 8, 12});
  int enters = 0, enabled = 0, disabled = 0;
  // The listeners go on before Start, because its own two steps may already raise the first
  // events.
  a.target->OnPlayerEnter.AddListener([&] { ++enters; });
  a.target->OnTargetEnabled.AddListener([&] { ++enabled; });
  a.target->OnTargetDisabled.AddListener([&] { ++disabled; });
  Start();
  t.Step(5);
  GameObject& wall = Box("Wall", {0, 3, 5}, {4, 10, 0.4f});
  t.Step(3);
  Destroy(wall);
  t.Step(3);
  // The anchor is enabled when first seen, disabled by the wall and enabled again once the wall is
  // gone. Losing sight of it does not count as leaving, so the enter event is not raised a second
  // time.
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(enabled, 2);
  EXPECT_EQ(disabled, 1);
}

TEST_F(Hook, LimitedHooksCountDownToEmptyAndUnlimitedOnesAreNeverCounted) {
  GameObject& panel = GameObject::Create("Counter");
  GameObject& back = GameObject::Create("Back");
  back.transform().SetParent(&panel.transform(), false);
  back.SetActive(false);
  auto& text = panel.AddComponent<Text>();
  auto& counter = panel.AddComponent<qvGrapplingHookUI>();
  counter.background = Ref<GameObject>(back);
  counter.amountText = Ref<Text>(text);
  MakeAnchor({0, 10, 10}, {0, 8, 12});
  Start();
  hook().useUnlimitedHook = false;
  // One hook left: the throw takes it to 0, and the counter reads "0/10" with its background
  // switched on.
  hook().hookAmount = 1;
  int empty = 0;
  hook().OnHookEmpty.AddListener([&] { ++empty; });
  ThrowAndPull();
  EXPECT_EQ(hook().hookAmount, 0);
  EXPECT_EQ(text.text, "0/10");
  EXPECT_TRUE(back.activeSelf());
  // Y during a pull cancels it, so the pull is ended first; the next press is then a fresh request
  // that meets the empty supply and raises OnHookEmpty.
  hook().FinishGrapplingMove(true);
  t.Step(1);
  Press("Y");
  t.Step(1);
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(hook().GrapplingHookState(), HookState::None);

  hook().useUnlimitedHook = true;
  t.Step(1);
  EXPECT_FALSE(back.activeSelf());
  // The amount is still 0 here, yet the throw reaches the pull and the count does not go below
  // zero.
  ThrowAndPull();
  EXPECT_EQ(hook().hookAmount, 0);
  EXPECT_EQ(hook().GrapplingHookState(), HookState::GrapplingMove);
}

TEST_F(Hook, TheThrowHoldsTheHeroRisingAndTheCancelWaitsForThePull) {
  MakeAnchor({0, 10, 10}, {0, 8, 12});
  Start();
  Press("Y");
  t.Step(3);
  EXPECT_EQ(hook().GrapplingHookState(), HookState::Throw);
  // Three steps into the throw he still rises at a steady 0.5 m/s.
  EXPECT_NEAR(motor().rigidbody->velocity().y, 0.5f, 1e-4f);
  hook().ThrowHook();
  Press("Y");  // the cancel does nothing during the throw
  t.Step(2);
  EXPECT_EQ(hook().GrapplingHookState(), HookState::Throw);
  hook().ReadyToGrapple();
  // Once ReadyToGrapple has started the pull, the same key that was ignored during the throw ends
  // it and gives back gravity and input.
  t.Step(5);
  Press("Y");
  t.Step(1);
  EXPECT_EQ(hook().GrapplingHookState(), HookState::None);
  EXPECT_TRUE(motor().rigidbody->useGravity());
  EXPECT_FALSE(hero.input->lockInput);
}

TEST_F(Hook, A24MetrePullAt12MetresASecondTakesTwoSecondsInAStraightLine) {
  // Landing point straight ahead so the pull is 24 m long from the hero's origin.
  Anchor a = MakeAnchor({0, 3, 26}, {0, 0.1f, 24});
  Start();
  // With no stamina cost the pull cannot be cut short, so its length in time depends on distance
  // and speed alone.
  hook().grapplingStamina = 0;
  const Vector3 start = position();
  ThrowAndPull();
  const Vector3 end = hook().targetPosition;
  ASSERT_NEAR(hook().targetDistance, Vector3::Distance(start, end), 1e-3f);
  const float length = hook().targetDistance;
  int steps = 0;
  float worst = 0;
  // The limit of 500 steps, 10 s of game time, turns a pull that never ends into a failed check
  // and not a hang.
  while (hook().isOnMoveAction && steps < 500) {
    t.Step(1);
    ++steps;
    // On the line from the start to the end: nothing else moved the body.
    const Vector3 p = position();
    // Projects the hero onto the line from start to end: the dot product over the squared length
    // gives the fraction covered, 0.5 at halfway. The distance from p to that point is his
    // sideways drift, and the largest one is kept.
    const Vector3 along = start + (end - start) * (Vector3::Dot(p - start, end - start) / (length * length));
    worst = std::max(worst, Vector3::Distance(p, along));
  }
  // The target is the landing raised by 0.9 m, (0, 1, 24), about 24.02 m away. At 12 m/s that is
  // 2.0 s or 100 steps, and the tolerance allows three steps either way.
  EXPECT_NEAR(steps * 0.02f, length / 12, 0.06f);
  EXPECT_LT(worst, 0.02f);
  EXPECT_LE(Vector3::Distance(hook().newPosition, end), 0.3f + 1e-3f);
  EXPECT_TRUE(motor().rigidbody->useGravity());
  (void)a;
}

TEST_F(Hook, ThePullsEndAtTheLandingTheHookAndTheLandingAgain) {
  Anchor a = MakeAnchor({0, 10, 20}, {0, 8, 22});
  Start();
  // Half the 1.8 m capsule. Each end point is raised by it, so the landing at (0, 8, 22) gives (0,
  // 8.9, 22) and the ball gives (0, 10.9, 20).
  const float half = 0.9f;
  const Vector3 expected[] = {a.landing->position() + Vector3(0, half, 0), a.ball->transform().position() + Vector3(0, half, 0),
                              a.landing->position() + Vector3(0, half, 0)};
  // Successive pulls on one anchor alternate between its two ends, so the order of this list
  // matters. The hero goes back to the origin after each pull, and two steps let the anchor be
  // picked up again.
  for (const Vector3& e : expected) {
    ThrowAndPull();
    EXPECT_LT(Vector3::Distance(hook().targetPosition, e), 1e-3f);
    hook().FinishGrapplingMove(true);
    hero.go->transform().SetPosition({0, 0, 0});
    t.Step(2);
  }
}

TEST_F(Hook, StaminaRunningOutStopsThePullWhereverTheHeroIs) {
  MakeAnchor({0, 30, 60}, {0, 28, 62});
  Start();
  ThrowAndPull();
  motor().currentStamina = 10;
  int steps = 0;
  while (hook().isOnMoveAction && steps < 500) {
    t.Step(1);
    ++steps;
  }
  // 10 points of stamina last half a second, a drain of 20 a second at the default cost. At 12 m/s
  // he covers about 6 m of some 68 m by then, so he is still far from the end.
  EXPECT_NEAR(steps * 0.02f, 0.5f, 0.05f);
  EXPECT_TRUE(motor().rigidbody->useGravity());
  EXPECT_GT(Vector3::Distance(position(), hook().targetPosition), 10);
}

TEST_F(Hook, DamageDuringThePullIsIgnored) {
  MakeAnchor({0, 30, 60}, {0, 28, 62});
  Start();
  ThrowAndPull();
  t.Step(2);
  const int health = motor().currentHealth();
  kit::chr::DamageRecord hit;
  hit.damageValue = 30;
  motor().TakeDamage(hit);
  EXPECT_EQ(motor().currentHealth(), health);
}

// A throw clip without its events, or one left early, must not leave the hero locked.
TEST_F(Hook, AThrowWhosePullNeverStartsGivesTheHeroBackAfterTwoSeconds) {
  MakeAnchor({0, 10, 10}, {0, 8, 12});
  Start();
  Press("Y");
  t.Step(2);
  ASSERT_TRUE(hero.input->lockInput);
  // The two steps above are 0.04 s, so this reaches 1.84 s, still inside the throw; the next 0.3 s
  // carries it past the two-second limit.
  t.StepSeconds(1.8);
  EXPECT_EQ(hook().GrapplingHookState(), HookState::Throw);
  t.StepSeconds(0.3);
  EXPECT_EQ(hook().GrapplingHookState(), HookState::None);
  EXPECT_FALSE(hero.input->lockInput);
  EXPECT_TRUE(motor().rigidbody->useGravity());
  // A clip event arriving late throws nothing.
  hook().ThrowHook();
  hook().ReadyToGrapple();
  EXPECT_FALSE(hook().isOnAction);
  EXPECT_FALSE(hook().isOnMoveAction);
}

TEST_F(Hook, InterruptRestoresLikeTheFinishButRaisesNoEventAndLeavesTheHeroGrounded) {
  MakeAnchor({0, 30, 60}, {0, 28, 62});
  Start();
  int finished = 0;
  hook().OnFinishAction.AddListener([&] { ++finished; });
  for (bool interrupt : {false, true}) {
    ThrowAndPull();
    t.Step(2);
    ASSERT_TRUE(motor().disableAnimations);
    if (interrupt) hook().Interrupt();
    else hook().FinishGrapplingMove(true);
    // The finish runs first and raises the event once. The count must still be 1 on the second
    // pass, which shows that Interrupt added nothing.
    EXPECT_EQ(finished, 1);
    // Read before another step is run, so this is the value the ending itself left: false after a
    // finish, true after an interrupt.
    EXPECT_EQ(motor().isGrounded, interrupt);
    EXPECT_FALSE(motor().disableAnimations);
    EXPECT_FALSE(motor().isCrouching);
    EXPECT_FALSE(hero.input->lockInput);
    EXPECT_TRUE(motor().rigidbody->useGravity());
    EXPECT_FALSE(hook().isOnAction);
    EXPECT_EQ(hero.hookLine->isOnAction, false);
    EXPECT_TRUE(hero.input->customCameraState().empty());
    hero.go->transform().SetPosition({0, 0, 0});
    t.Step(2);
  }
}

TEST_F(Hook, TheMeleeHookLocksTheAttacksOnTheThrowAndUnlocksThemAtTheEnd) {
  MakeAnchor({0, 30, 60}, {0, 28, 62});
  Start();
  // The attack lock has to be released by both endings, or the hero could not strike after an
  // interrupted pull.
  for (bool interrupt : {false, true}) {
    Press("Y");
    t.Step(1);
    EXPECT_TRUE(hero.input->lockMeleeInput);
    hook().ThrowHook();
    hook().ReadyToGrapple();
    if (interrupt) hook().Interrupt();
    else hook().FinishGrapplingMove(true);
    EXPECT_FALSE(hero.input->lockMeleeInput);
    t.Step(2);
  }
  EXPECT_FALSE(hook().HasWeapon());  // no melee manager: no weapon, and no fault
}

}  // namespace
}  // namespace grappletest
