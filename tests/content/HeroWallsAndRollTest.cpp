// The hero's multi-jump, landing roll and wall run in the real gameplay scenes: the fittings,
// the animator and camera content they name, and the shipped scripted runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "abilities/air/qvLandingRoll.h"
#include "abilities/air/qvMultiJump.h"
#include "abilities/walls/qvWallRun.h"
#include "content/Game.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_CharacterController.h"
#include "hero/qvThirdPersonCamera.h"
#include "hero/qvThirdPersonInput.h"
#include "support/ShippedRun.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {


class HeroWallsAndRoll : public ::testing::Test {
 protected:
  void Load(int scene, const std::string& startAt = "", std::uint32_t seed = 0) {
    t = nullptr;
    game.reset();  // one engine at a time
    testsupport::ShippedRunOptions o;
    o.scene = scene;
    o.startAt = startAt;
    o.seed = seed;
    o.shippedKeys = false;
    game = std::make_unique<testsupport::ShippedRun>(o);
    t = &game->t();
    game->Load();
    hero = RQ_CharacterController::instance;
    ASSERT_TRUE(hero);
    motor = hero->_qvThirdPersonMotor;
    jumps = hero->GetComponent<qvMultiJump>();
    roll = hero->GetComponent<qvLandingRoll>();
    run = hero->GetComponent<qvWallRun>();
    ASSERT_TRUE(jumps && roll && run);
  }
  Vector3 position() const { return hero->transform().position(); }

  std::unique_ptr<testsupport::ShippedRun> game;
  engine::testing::TestEngine* t = nullptr;
  Ref<RQ_CharacterController> hero;
  Ref<qvThirdPersonMotor> motor;
  Ref<qvMultiJump> jumps;
  Ref<qvLandingRoll> roll;
  Ref<qvWallRun> run;
};

TEST_F(HeroWallsAndRoll, BothHeroesCarryTheAbilitiesAndTheScenesTheirStatesAndCameras) {
  for (int scene : {2, 3}) {
    Load(scene);
    t->Step(2);
    EXPECT_TRUE(motor->IsMultiJumpAvailable() && motor->IsLandingRollAvailable() && motor->IsWallRunAvailable());
    EXPECT_EQ(jumps->jumpInput.keyboard, "Space");
    EXPECT_EQ(jumps->jumpInput.joystick, "");  // the pad's X also boards and reloads
    EXPECT_EQ(jumps->jumpInput.mobile, "X");
    EXPECT_EQ(run->wallLayer, 1);
    EXPECT_EQ(run->wallRunTag, "WallRun");
    EXPECT_EQ(run->sprintInput.mobile, "LeftStickClick");  // the HUD's SPRINT
    Animator& a = *hero->GetComponent<Animator>();
    for (const char* state : {"LandingRoll", "WallRun_Left", "WallRun_Right", "WallRun_Jump"})
      EXPECT_TRUE(a.HasState(0, Animator::StringToHash(state))) << state;
    bool wallRunState = false, animationSpeed = false;
    for (const auto& p : a.runtimeAnimatorController()->parameters) {
      wallRunState |= p.name == "WallRunState" && p.type == AnimatorControllerParameterType::Int;
      animationSpeed |= p.name == "AnimationSpeed" && p.type == AnimatorControllerParameterType::Float;
    }
    EXPECT_TRUE(wallRunState && animationSpeed);
    bool finishes = false, carries = false;
    for (const ClipPtr& clip : a.runtimeAnimatorController()->animationClips()) {
      if (clip->name == "LandingRoll")
        for (const auto& e : clip->events) finishes |= e.functionName == "FinishAction" && e.normalizedTime >= 0.99f;
      if (clip->name == "WallRun_Left" || clip->name == "WallRun_Right")
        carries = std::abs(clip->rootVelocity.z - run->wallRunSpeed) < 1e-4f;
    }
    EXPECT_TRUE(finishes);
    EXPECT_TRUE(carries);
    auto rig = FindObjectOfType<qvThirdPersonCamera>();
    ASSERT_TRUE(rig);
    for (const char* state : {"WallRunL", "WallRunR"})
      EXPECT_TRUE(std::any_of(rig->states.begin(), rig->states.end(), [&](const auto& s) { return s.name == state; }))
          << state;
  }
}

TEST_F(HeroWallsAndRoll, ThreeJumpsInTheStreetGoHigherThanOne) {
  Load(2);
  t->StepSeconds(0.5);
  const float ground = position().y;
  float top = ground;
  int most = 0;
  for (int press = 0; press < 3; ++press) {
    Input::PressVirtualButton("X");
    t->Step(1);
    Input::ReleaseVirtualButton("X");
    for (int i = 0; i < 15; ++i) {
      t->Step(1);
      top = std::max(top, position().y);
      most = std::max(most, jumps->maxJumpCount.current);
    }
  }
  ASSERT_TRUE(t->RunUntil([&] {
    top = std::max(top, position().y);
    return motor->isGrounded && !motor->isJumping;
  }, 500));
  EXPECT_EQ(most, 3);
  EXPECT_EQ(jumps->maxJumpCount.current, 0);  // back on the ground, the count starts again
  EXPECT_GT(top - ground, motor->jumpHeight * 1.5f);
}

struct WallRunRecord {
  int stepsOnWall = 0, gate = 0, onAction = 0, starts = 0;
  float endAlong = 0;  // along the run, where it ended
  float wallEnd = 0;   // along the run, the wall's far end
  float lead = 0;      // the hero's distance off the wall's face
  Vector3 end;
};

// The shipped wall run: from "WallRun Start" at the wall, along it to its end, handed back and
// on past the end; the same every time.
TEST_F(HeroWallsAndRoll, TheShippedWallRunRunsToTheWallsEndAndEndsTheSameEveryTime) {
  const std::string script = testsupport::ShippedScriptText("wall_run.txt");
  ASSERT_FALSE(script.empty());
  WallRunRecord runs[3];
  const int scenes[3] = {2, 2, 3};
  for (int r = 0; r < 3; ++r) {
    WallRunRecord& w = runs[r];
    Load(scenes[r], "WallRun Start");
    run->OnStartAction.AddListener([&w] { ++w.starts; });
    LogCapture log;
    game->Play("wall_run.txt");
    Vector3 along;
    bool was = false;
    for (int f = 0; f < 12 * 50; ++f) {
      t->Step(1);
      if (run->isOnAction) {
        if (!was) {
          along = run->wallRunDirection.normalized();
          const Bounds b = run->wallHit.collider->bounds();
          ASSERT_TRUE(run->wallHit.collider->gameObject().CompareTag("WallRun"));
          w.wallEnd = std::max(Vector3::Dot(b.min(), along), Vector3::Dot(b.max(), along));
          w.lead = std::abs(Vector3::Dot(position() - run->wallHit.point, run->wallHit.normal));
          EXPECT_EQ(hero->GetComponent<qvThirdPersonInput>()->customCameraState(),
                    run->WallRunState() == WallRunStateType::RunL ? "WallRunL" : "WallRunR");
        }
        ++w.stepsOnWall;
        w.endAlong = Vector3::Dot(position(), along);
      }
      was = run->isOnAction;
    }
    w.end = position();
    w.gate = log.Count("In Ray Cast");
    w.onAction = log.Count("iS aCTION oN");
    EXPECT_EQ(w.starts, 1) << "scene " << scenes[r];
    EXPECT_GE(w.stepsOnWall, 150) << "scene " << scenes[r];
    EXPECT_GE(w.onAction, w.stepsOnWall - 2) << "scene " << scenes[r];
    EXPECT_GE(w.gate, w.onAction) << "scene " << scenes[r];
    // The run lasts until the side ray passes the wall's end: the hero is then his distance off
    // the face short of it, give or take a step.
    EXPECT_NEAR(w.endAlong, w.wallEnd - w.lead, 0.25f) << "scene " << scenes[r];
    EXPECT_GT(Vector3::Dot(w.end, along), w.wallEnd) << "scene " << scenes[r];
    EXPECT_FALSE(run->isOnAction);
    EXPECT_TRUE(motor->rigidbody->useGravity());
    EXPECT_FALSE(motor->lockMovement);
    EXPECT_EQ(hero->GetComponent<qvThirdPersonInput>()->customCameraState(), "");
  }
  std::printf("wall run: %d steps on the wall, ended %.2f m before its end (%.2f m off it), hero at (%.3f, %.3f, %.3f)\n",
              runs[0].stepsOnWall, runs[0].wallEnd - runs[0].endAlong, runs[0].lead, runs[0].end.x, runs[0].end.y,
              runs[0].end.z);
  EXPECT_LT((runs[0].end - runs[1].end).magnitude(), 0.001f);
}

// The shipped drop: up the lookout tower's ladder, off its platform, a roll on landing and not
// a point of damage.
TEST_F(HeroWallsAndRoll, TheShippedDropFromTheLookoutTowerRollsWithoutDamage) {
  const std::string script = testsupport::ShippedScriptText("landing_roll.txt");
  ASSERT_FALSE(script.empty());
  for (int scene : {2, 3}) {
    Load(scene);
    int rolls = 0;
    roll->OnStartAction.AddListener([&rolls] { ++rolls; });
    game->Play("landing_roll.txt");
    const float ground = position().y;
    float top = ground;
    for (int f = 0; f < 25 * 50; ++f) {
      t->Step(1);
      top = std::max(top, position().y);
    }
    EXPECT_GT(top - ground, 8.5f) << "scene " << scene;  // up on the platform
    EXPECT_EQ(rolls, 1) << "scene " << scene;
    EXPECT_FALSE(roll->isOnAction);
    EXPECT_NEAR(position().y, ground, 0.1f);
    EXPECT_EQ(motor->currentHealth(), motor->maxHealth) << "scene " << scene;
  }
}

}  // namespace
