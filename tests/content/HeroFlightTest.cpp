// Flight in the real gameplay scenes: the shipped flight run, and the hero's flight set-up in
// content (animator states, camera state, wings, wind, trails and controls).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "HeroInTownFixture.h"
#include "abilities/air/qvAngelWing.h"
#include "abilities/air/qvSoftFlyingMelee.h"
#include "abilities/air/qvSoftFlyingWindFxManager.h"
#include "content/animators/HeroAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Rigidbody.h"
#include "hero/qvThirdPersonCamera.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/vin/OnScreenControls.h"
#include "shell/toolkit/qvParticleEmitter.h"

namespace herotown_test {
namespace {

using F = FlyingAnimatorState;
using HeroFlight = HeroInTown;

// The flight control group, hidden or not: the parent of the fast-turn button.
Ref<GameObject> FlightControls() {
  // The search takes in inactive objects because the group is hidden until he flies. The match is
  // on the button's input name, not on its object's name, which is FastTurnButton. Without such a
  // button the result is an empty Ref, so both tests assert on it before use.
  for (const auto& b : FindObjectsOfType<kit::vin::Button>(true))
    if (b->name == "FastTurn" && b->transform().parent()) return Ref<GameObject>(b->transform().parent()->gameObject());
  return {};
}

struct FlightRun {
  // One entry per change of state, with the state before the script at index 0; neighbours always
  // differ.
  std::vector<F> states;
  Vector3 end;
  bool controlsShownInFlight = false;
  bool controlsHiddenAfter = false;
  bool fastFlapInBoost = false;  // the wings beat fast while the boost runs
};

// The shipped run of the scripted headless play, as herotown --headless plays it.
TEST_F(HeroFlight, TheShippedFlightTakesOffBoostsBrakesAndLandsTheSameEveryTime) {
  // A script file that cannot be opened reads as an empty string, and the hero would then just
  // stand there for the whole run.
  const std::string script = ShippedScript("air_flight.txt");
  ASSERT_FALSE(script.empty());
  // Scene 2 is played twice with the same seed so that the two ends can be compared. Scene 3 is
  // played once, for the order of states and the clean-up only.
  const int scenes[3] = {2, 2, 3};
  FlightRun runs[3];
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    FlightRun& run = runs[r];
    // Load builds a new engine, so every reference below has to be fetched again for each run.
    Load(scenes[r]);
    auto fly = hero->GetComponent<qvSoftFlyingMelee>();
    ASSERT_TRUE(fly);
    auto input = hero->GetComponent<qvThirdPersonInput>();
    Rigidbody& body = *motor->rigidbody;
    auto& cam = *input->tpCamera;
    // Drag and the camera's follow settings are noted before take-off and compared after landing,
    // so content may retune them without touching this test.
    const float drag = body.drag();
    const bool autoBehind = cam.autoBehindTarget;
    const float delay = cam.behindTargetDelay, smoothing = cam.behindTargetSmoothRotation;
    Ref<GameObject> controls = FlightControls();
    ASSERT_TRUE(controls);
    auto wing = hero->GetComponentInChildren<qvAngelWing>();
    ASSERT_TRUE(wing && wing->animator);
    InputModule::Get().Play(InputScript::Parse(script, "air_flight.txt"));
    // The list must not be empty when the loop calls back().
    run.states.push_back(fly->FlyingState());
    // Always 2000 steps, with no early exit, so the two runs of scene 2 are equally long and
    // whatever happens after the landing is recorded too.
    for (int f = 0; f < 40 * 50; ++f) {
      t->Step(1);
      if (fly->FlyingState() != run.states.back()) run.states.push_back(fly->FlyingState());
      // The flags latch: one matching step is enough, and later steps cannot clear them.
      if (fly->FlyingState() == F::Flying) run.controlsShownInFlight |= controls->activeSelf();
      if (fly->boostTime.current > 1)
        run.fastFlapInBoost |= wing->animator->GetCurrentAnimatorStateInfo(0).IsName("FastFlap");
    }
    // Read after the loop, when the hero should be down again.
    run.controlsHiddenAfter = !controls->activeSelf();
    run.end = position();
    // Up, boosted, braked and down, in that order.
    ASSERT_GE(run.states.size(), 6u);
    // The first real change is at index 1, since index 0 is the state before take-off.
    EXPECT_EQ(run.states[1], F::JumpToFlyng);
    EXPECT_EQ(run.states[2], F::Flying);
    // Gives an index counted from the start of the list, or the list's size when the state is
    // absent, which the EXPECT_LT checks catch. For None, JumpToFlyng, Flying, ReadyToBoost,
    // Flying, AirBrake, Landing, None, the three indexes are 3, 5 and 6.
    auto at = [&](F s, std::size_t from) { return std::find(run.states.begin() + from, run.states.end(), s) - run.states.begin(); };
    // Each search begins at the previous hit, so a brake before the boost does not count.
    const auto boost = at(F::ReadyToBoost, 0), brake = at(F::AirBrake, boost), landing = at(F::Landing, brake);
    EXPECT_LT(boost, run.states.size());
    EXPECT_EQ(run.states[boost + 1], F::Flying);  // the wind-up's clip started the boost
    EXPECT_LT(brake, run.states.size());
    EXPECT_LT(landing, run.states.size());
    EXPECT_EQ(run.states.back(), F::None);
    EXPECT_TRUE(run.controlsShownInFlight);
    EXPECT_TRUE(run.controlsHiddenAfter);
    EXPECT_TRUE(run.fastFlapInBoost);
    EXPECT_TRUE(wing->animator->GetCurrentAnimatorStateInfo(0).IsName("Null"));  // folded on landing
    // On the ground, whole, and given back what the flight took.
    EXPECT_TRUE(motor->isGrounded);
    EXPECT_LT(motor->groundDistance, 0.3f);
    // Coming down from flight must not cost health as a plain fall does.
    EXPECT_FLOAT_EQ(motor->currentHealth(), motor->maxHealth);
    EXPECT_FLOAT_EQ(body.drag(), drag);
    EXPECT_TRUE(body.useGravity());
    // A lock left set here would keep the hero from moving or turning after he has landed.
    EXPECT_FALSE(motor->lockMovement || motor->lockRotation || motor->lockSetMoveSpeed);
    EXPECT_FALSE(input->lockInput || input->lockCameraInput);
    EXPECT_FALSE(cam.lockCamera);
    EXPECT_EQ(cam.autoBehindTarget, autoBehind);
    EXPECT_FLOAT_EQ(cam.behindTargetDelay, delay);
    EXPECT_FLOAT_EQ(cam.behindTargetSmoothRotation, smoothing);
    EXPECT_EQ(input->customCameraState(), "");
    // Measured from a fixed point in the town, not from this run's start, and height counts
    // towards it.
    EXPECT_GT((run.end - Vector3(-40, 0, 12)).magnitude(), 30);  // it went somewhere
  }
  // One less than the list's size, because the first entry is no change.
  std::printf("flight run ended at (%.3f, %.3f, %.3f), %zu state changes\n", runs[0].end.x, runs[0].end.y, runs[0].end.z,
              runs[0].states.size() - 1);
  // The third run is left out, as it is played in another scene.
  EXPECT_LT((runs[0].end - runs[1].end).magnitude(), 0.001f);
}

// What the Parts name exists in content: the animator's states and parameter, the camera state
// in both scenes, and the hero's flight with its casts, effects, wings and controls.
TEST_F(HeroFlight, TheHeroOfBothScenesIsFittedForFlight) {
  // The controller is checked as plain data, before any scene is loaded.
  const auto& controller = *content::HeroAnimatorController();
  const auto& states = controller.layers.at(0).states;
  for (const char* name :
       {"JumpToFlying", "SoftFlying", "ReadyToBoost", "AirBrake", "FlyingLanding", "FlyingFalling", "LandHard"})
    EXPECT_TRUE(std::any_of(states.begin(), states.end(), [&](const auto& s) { return s.name == name; })) << name;
  for (const char* name : {"FlyingState", "VerticalVelocity", "HorizontalVelocity", "HorizontalInput", "VerticalInput",
                           "IgnoreFalling", "IsGrounded", "GroundDistance", "MoveSet_ID"})
    EXPECT_TRUE(std::any_of(controller.parameters.begin(), controller.parameters.end(),
                            [&](const auto& p) { return p.name == name; }))
        << name;
  const auto windUp = std::find_if(states.begin(), states.end(), [](const auto& s) { return s.name == "ReadyToBoost"; });
  ASSERT_NE(windUp, states.end());
  const auto& events = windUp->motion->events;
  // The flight run expects Flying right after ReadyToBoost, and this event in the wind-up's clip
  // is what calls for the boost.
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) { return e.functionName == "StartBoost"; }));

  for (const int scene : {2, 3}) {
    SCOPED_TRACE(scene);
    Load(scene);
    t->Step(2);
    auto fly = hero->GetComponent<qvSoftFlyingMelee>();
    ASSERT_TRUE(fly);
    EXPECT_TRUE(fly->IsAvailable());
    EXPECT_TRUE(motor->IsSoftFlyingAvailable());
    EXPECT_EQ(fly->collisionBehaviour, CollisionBehaviour::AirBrake);
    // The surface cast has no range limit, while the faster-flying cast below needs a reach of at
    // least 20.
    EXPECT_EQ(fly->surfaceCaster.maxDistance, Mathf::Infinity);
    EXPECT_TRUE(fly->fasterFlyingCaster.useCast);
    EXPECT_GE(fly->fasterFlyingCaster.maxDistance, 20);
    // Both toggle inputs name the same on-screen button.
    EXPECT_EQ(fly->flyingToggleInput.mobile, "Fly");
    EXPECT_EQ(fly->flyingToggleSubInput.mobile, "Fly");
    ASSERT_TRUE(fly->airTrailsObj);
    EXPECT_FALSE(fly->airTrailsObj->activeSelf());
    EXPECT_TRUE(fly->shockWaveFxPrefab && fly->shockWaveReadyFxPrefab);
    auto rig = hero->GetComponent<qvThirdPersonInput>()->tpCamera;
    ASSERT_TRUE(rig);
    EXPECT_TRUE(rig->FindState("SoftFlying"));
    auto wind = hero->GetComponentInChildren<qvSoftFlyingWindFxManager>();
    ASSERT_TRUE(wind);
    EXPECT_TRUE(wind->windFxEmitter);
    EXPECT_TRUE(wind->softFlying);
    auto wing = hero->GetComponentInChildren<qvAngelWing>();
    ASSERT_TRUE(wing);
    ASSERT_TRUE(wing->animator);
    // The same rest state the wings must return to after a landing.
    EXPECT_TRUE(wing->animator->GetCurrentAnimatorStateInfo(0).IsName("Null"));
    EXPECT_TRUE(wing->gameObject().activeSelf());  // it holds the animator
    EXPECT_FALSE(wing->transform().Find("LeftWing")->gameObject().activeSelf());  // folded away
    Ref<GameObject> controls = FlightControls();
    ASSERT_TRUE(controls);
    EXPECT_FALSE(controls->activeSelf());
    // These are the names of the group's child objects, which can be found although the group is
    // hidden.
    for (const char* button : {"FastTurnButton", "BoostButton", "AirBrakeButton"})
      EXPECT_TRUE(controls->transform().Find(button)) << button;
  }
}

}  // namespace
}  // namespace herotown_test
