// The air abilities' cost: the flight component (its physics step and its frame step, one each
// a frame) on the hero in the town, standing idle, flying (three casts a step) and boosting;
// then all the air and wall abilities together (flight, multi-jump, landing roll, wall run)
// in each of those states and running along a wall and rolling.
// Headless, one physics step per frame.
// Usage: bench_air [--frames N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "abilities/air/qvLandingRoll.h"
#include "abilities/air/qvMultiJump.h"
#include "abilities/air/qvSoftFlying.h"
#include "abilities/walls/qvWallRun.h"
#include "engine/input/Input.h"
#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "hero/RQ_CharacterController.h"
#include "support/TestEngine.h"
#include "support/Timing.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

int g_frames = 600;

enum class Case { Idle, Flying, Boosting };

// Median milliseconds of the flight's two steps in a frame.
double FlightMs(Case which) {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  content::RegisterGame(t.engine(), content::GameOptions{});
  t.engine().LoadSceneNow(2);
  t.Step(30);
  auto fly = RQ_CharacterController::instance->GetComponent<qvSoftFlying>();
  if (which != Case::Idle) {
    // High over the park, clear of the roofs, so the flight runs its whole step.
    RQ_CharacterController::instance->transform().SetPosition(RQ_CharacterController::instance->transform().position() +
                                                              Vector3(0, 60, 0));
    t.Step(2);
    fly->EnterActionState(false);
    t.Step(10);
  }
  Transform& hero = RQ_CharacterController::instance->transform();
  const Vector3 start = hero.position();
  auto* motor = RQ_CharacterController::instance->_qvThirdPersonMotor.get();
  std::vector<double> ms;
  for (int i = 0; i < g_frames; ++i) {
    if (which == Case::Boosting && fly->boostTime.current <= 0.1f) fly->StartBoost();
    if (which != Case::Idle) {
      // Back over the park now and then, with stamina to spare: the bench measures flight, not
      // a landing or a wall.
      if ((hero.position() - start).magnitude() > 60) hero.SetPosition(start);
      motor->currentStamina = motor->maxStamina;
    }
    t.Step(1);
    if (which != Case::Idle && fly->FlyingState() != FlyingAnimatorState::Flying) {
      std::fprintf(stderr, "the hero is not flying (case %d, state %d)\n", static_cast<int>(which),
                   static_cast<int>(fly->FlyingState()));
      break;
    }
    RaycastHit flush;  // pays the world's pending transform pushes before the timing
    Physics::Raycast({0, 100, 0}, Vector3::down, flush, 1);
    ms.push_back(bench::TimeMs([&] {
      fly->FixedUpdate();
      fly->Update();
    }));
  }
  return bench::Median(ms);
}

enum class State { Idle, Flying, Boosting, WallRunning, Rolling };

// Median milliseconds a frame of the four air and wall abilities: the flight's two steps, the
// multi-jump's per-frame update, the roll's frame step and the wall run's physics step.
double AbilitiesMs(State which) {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  content::GameOptions options;
  if (which == State::WallRunning) options.startAt = "WallRun Start";
  content::RegisterGame(t.engine(), options);
  t.engine().LoadSceneNow(2);
  t.Step(30);
  GameObject& hero = RQ_CharacterController::instance->gameObject();
  auto fly = hero.GetComponent<qvSoftFlying>();
  auto jumps = hero.GetComponent<qvMultiJump>();
  auto roll = hero.GetComponent<qvLandingRoll>();
  auto wall = hero.GetComponent<qvWallRun>();
  auto* motor = RQ_CharacterController::instance->_qvThirdPersonMotor.get();
  Transform& tr = hero.transform();
  if (which == State::Flying || which == State::Boosting) {
    tr.SetPosition(tr.position() + Vector3(0, 60, 0));
    t.Step(2);
    fly->EnterActionState(false);
    t.Step(10);
  }
  if (which == State::WallRunning) {
    Input::SetVirtualAxis("Vertical", 1);
    t.RunUntil([&] { return wall->isOnAction; }, 500);
  }
  const Vector3 start = tr.position();
  std::vector<double> ms;
  for (int i = 0; i < g_frames; ++i) {
    if (which == State::Boosting && fly->boostTime.current <= 0.1f) fly->StartBoost();
    if (which == State::Flying || which == State::Boosting) {
      if ((tr.position() - start).magnitude() > 60) tr.SetPosition(start);
      motor->currentStamina = motor->maxStamina;
    }
    // Back along the wall before its end: the run goes on.
    if (which == State::WallRunning) {
      if ((tr.position() - start).magnitude() > 12) tr.SetPosition(start);
      motor->currentStamina = motor->maxStamina;
    }
    if (which == State::Rolling && !roll->isOnAction) roll->StartAction();
    t.Step(1);
    const bool in = which == State::Idle || which == State::Rolling ||
                    (which == State::WallRunning ? wall->isOnAction : fly->FlyingState() == FlyingAnimatorState::Flying);
    if (!in) {
      std::fprintf(stderr, "the hero left the state (case %d)\n", static_cast<int>(which));
      break;
    }
    RaycastHit flush;  // pays the world's pending transform pushes before the timing
    Physics::Raycast({0, 100, 0}, Vector3::down, flush, 1);
    ms.push_back(bench::TimeMs([&] {
      fly->FixedUpdate();
      fly->Update();
      jumps->OnUpdate();
      roll->Update();
      wall->FixedUpdate();
    }));
  }
  Input::SetVirtualAxis("Vertical", 0);
  return bench::Median(ms);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) g_frames = std::max(10, std::atoi(argv[i + 1]));
  const double idle = FlightMs(Case::Idle), flying = FlightMs(Case::Flying), boosting = FlightMs(Case::Boosting);
  std::printf("frames measured per case: %d (median)\n", g_frames);
  std::printf("flight component, idle in the town: %.4f ms/frame (goal < 0.03)\n", idle);
  std::printf("flight component, flying:           %.4f ms/frame (goal < 0.03)\n", flying);
  std::printf("flight component, boosting:         %.4f ms/frame (goal < 0.03)\n", boosting);
  const char* names[] = {"idle", "flying", "boosting", "wall running", "rolling"};
  for (int c = 0; c <= static_cast<int>(State::Rolling); ++c)
    std::printf("air and wall abilities, %-13s %.4f ms/frame (goal < 0.03)\n", (std::string(names[c]) + ":").c_str(),
                AbilitiesMs(static_cast<State>(c)));
  return 0;
}
