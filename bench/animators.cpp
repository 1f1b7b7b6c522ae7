// Cost of the animation pass for 500 animators, each on a 2-layer controller with 11
// states, parameter-driven transitions and footstep events; also counts heap allocations
// made inside the pass (the goal is none).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "bench/support/CountingNew.h"
#include "bench/support/Timing.h"

using namespace engine;

namespace {

using bench::Median;
using Clock = std::chrono::steady_clock;

// Brackets the animation pass: runs just before and just after the animation system.
struct PassTimer : Module {
  // Two instances share the pointers below. The one with before set writes start and
  // allocsAtStart, and the other reads them later in the same frame to append one entry to each
  // vector.
  bool before;
  Clock::time_point* start;
  std::vector<double>* samples;
  long long* allocsAtStart;
  std::vector<long long>* allocs;
  PassTimer(bool b, Clock::time_point* s, std::vector<double>* v, long long* a0, std::vector<long long>* a)
      : before(b), start(s), samples(v), allocsAtStart(a0), allocs(a) {}
  // The gap between -1000 and 1000 leaves room for the modules being measured. Anything ordered
  // between the two timers is counted as part of the pass.
  int order() const override { return before ? -1000 : 1000; }
  void OnAnimate(float) override {
    if (before) {
      *allocsAtStart = bench::Allocations();
      *start = Clock::now();
    } else {
      // The clock is read first and the allocation count second, both ahead of the push_backs, so
      // storing a sample adds nothing to the figures it records.
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - *start).count();
      const long long made = bench::Allocations() - *allocsAtStart;
      samples->push_back(ms);
      allocs->push_back(made);
    }
  }
};

// Receives the clip events and counts them, which gives the events real work to do and lets main
// report how many fired.
class Feet : public Behaviour {
  ENGINE_COMPONENT(Feet, Behaviour)
 public:
  int steps = 0, lands = 0, shots = 0;
  void Footstep(int) { ++steps; }
  void Landed() { ++lands; }
  void Fire() { ++shots; }
  // These strings are the link to the clips: they must match the function names in the
  // AnimationEvent entries of MakeController.
  static void Reflect(TypeBuilder<Feet>& t) { t.Op("Footstep", &Feet::Footstep).Op("Landed", &Feet::Landed).Op("Fire", &Feet::Fire); }
};

// Sets only timing and events, with no curves, so the measured cost is that of states, transitions
// and events rather than of posing bones.
ClipPtr Clip(const char* name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = loop;
  c.events = std::move(events);
  return MakeClip(c);
}

AnimatorStateTransition When(const char* to, std::vector<AnimatorCondition> conds, float duration = 0.15f) {
  AnimatorStateTransition t;
  t.destination = to;
  t.conditions = std::move(conds);
  t.duration = duration;
  return t;
}

// Has no conditions, so the exit time alone decides when the state is left.
AnimatorStateTransition AtEnd(const char* to, float exitTime, float duration = 0.1f) {
  AnimatorStateTransition t;
  t.destination = to;
  t.hasExitTime = true;
  t.exitTime = exitTime;
  t.duration = duration;
  return t;
}

AnimatorState S(const char* name, ClipPtr clip, std::vector<AnimatorStateTransition> tr) {
  AnimatorState s;
  s.name = name;
  s.motion = std::move(clip);
  s.transitions = std::move(tr);
  return s;
}

// Builds the one controller that main hands to all 500 animators. The base layer has eight states
// and the upper layer three.
ControllerPtr MakeController() {
  using M = AnimatorConditionMode;
  std::vector<AnimationEvent> steps = {{0.25f, "Footstep", 0}, {0.75f, "Footstep", 1}};
  AnimatorControllerLayer base;
  base.name = "Base Layer";
  // Speed thresholds mirror each other: Idle and Walk swap at 0.1, Walk and Run at 0.5. Sprint is
  // reached only from Run, and Crouch only from Idle.
  base.states = {
      S("Idle", Clip("idle", 2, true), {When("Walk", {{M::Greater, "Speed", 0.1f}}), When("Crouch", {{M::If, "Crouch", 0}})}),
      S("Walk", Clip("walk", 1, true, steps),
        {When("Idle", {{M::Less, "Speed", 0.1f}}), When("Run", {{M::Greater, "Speed", 0.5f}})}),
      S("Run", Clip("run", 0.7f, true, steps),
        {When("Walk", {{M::Less, "Speed", 0.5f}}), When("Sprint", {{M::If, "Sprint", 0}})}),
      S("Sprint", Clip("sprint", 0.6f, true, steps), {When("Run", {{M::IfNot, "Sprint", 0}})}),
      S("Jump", Clip("jump", 0.5f, false), {AtEnd("Fall", 0.9f)}),
      S("Fall", Clip("fall", 1, true), {When("Land", {{M::If, "Grounded", 0}}, 0.05f)}),
      S("Land", Clip("land", 0.4f, false, {{0.1f, "Landed", {}}}), {AtEnd("Idle", 1)}),
      S("Crouch", Clip("crouch", 1, true), {When("Idle", {{M::IfNot, "Crouch", 0}})}),
  };
  // Jump can start from any base state, then goes on through Fall and Land to Idle. Fall waits for
  // Grounded, so that parameter has to turn true again for the chain to finish.
  base.anyStateTransitions = {When("Jump", {{M::If, "Jump", 0}}, 0.1f)};
  AnimatorControllerLayer upper;
  upper.name = "Upper";
  upper.defaultWeight = 1;
  // Empty has no motion, so this layer plays nothing until Aim is set. Shoot is reached only from
  // Aim and returns there.
  upper.states = {S("Empty", nullptr, {When("Aim", {{M::If, "Aim", 0}}, 0.2f)}),
                  S("Aim", Clip("aim", 1, true), {When("Empty", {{M::IfNot, "Aim", 0}}, 0.2f), When("Shoot", {{M::If, "Shoot", 0}}, 0.05f)}),
                  S("Shoot", Clip("shoot", 0.3f, false, {{0.2f, "Fire", {}}}), {AtEnd("Aim", 1)})};
  auto c = std::make_shared<AnimatorController>();
  c->name = "Bench";
  // The names must match both the conditions above and the strings Driver hashes.
  c->parameters = {AnimatorControllerParameter::Float("Speed"),     AnimatorControllerParameter::Bool("Sprint"),
                   AnimatorControllerParameter::Bool("Crouch"),     AnimatorControllerParameter::Bool("Grounded", true),
                   AnimatorControllerParameter::Trigger("Jump"),    AnimatorControllerParameter::Bool("Aim"),
                   AnimatorControllerParameter::Trigger("Shoot")};
  c->layers = {base, upper};
  return c;
}

// Drives each animator's parameters like input would, by hash.
class Driver : public Behaviour {
  ENGINE_COMPONENT(Driver, Behaviour)
 public:
  std::vector<Animator*> animators;
  Rng rng{7};
  int frame = 0;
  // Hashed once when the driver is built, so Update passes integers and no string work enters the
  // frame.
  int speed = Animator::StringToHash("Speed"), sprint = Animator::StringToHash("Sprint"),
      crouch = Animator::StringToHash("Crouch"), grounded = Animator::StringToHash("Grounded"),
      jump = Animator::StringToHash("Jump"), aim = Animator::StringToHash("Aim"), shoot = Animator::StringToHash("Shoot");
  void Update() override {
    ++frame;
    for (std::size_t i = 0; i < animators.size(); ++i) {
      Animator& a = *animators[i];
      // Each animator runs the same 240-frame script, 7 frames ahead of the one before. As 7 and
      // 240 share no factor, the first 240 animators all sit at different phases, which spreads
      // transitions evenly over the frames.
      int phase = (frame + static_cast<int>(i) * 7) % 240;
      // The targets fall on either side of the controller's thresholds: 0 leads to Idle, 0.3 to
      // Walk and 0.9 to Run.
      a.SetFloat(speed, phase < 60 ? 0.0f : phase < 120 ? 0.3f : 0.9f, 0.1f, 0.02f);
      // Phases 161 to 199 lie inside the 0.9 speed stretch, so Run can lead on to Sprint.
      a.SetBool(sprint, phase > 160 && phase < 200);
      a.SetBool(crouch, phase < 20);
      a.SetBool(grounded, phase % 60 > 30);
      // Grounded is false at this phase (210 % 60 is 30) and true from 211 to 239, which covers
      // the landing.
      if (phase == 210) a.SetTrigger(jump);
      a.SetBool(aim, phase > 100 && phase < 180);
      // Fires at phases 5, 45, 85, 125, 165 and 205. Only 125 and 165 fall while Aim is set.
      if (phase % 40 == 5) a.SetTrigger(shoot);
    }
  }
};


}  // namespace

int main() {
  Log::SetConsole(false);
  Engine e;
  Clock::time_point start;
  std::vector<double> samples;
  std::vector<long long> allocs;
  long long allocsAtStart = 0;
  samples.reserve(1000);  // the timer's own storage must not count
  allocs.reserve(1000);
  e.AddModule(std::make_unique<PassTimer>(true, &start, &samples, &allocsAtStart, &allocs));
  e.AddModule(std::make_unique<PassTimer>(false, &start, &samples, &allocsAtStart, &allocs));
  AnimationSystem::Get();

  auto controller = MakeController();
  auto& driver = GameObject::Create("driver").AddComponent<Driver>();
  std::vector<Feet*> feet;
  for (int i = 0; i < 500; ++i) {
    auto& go = GameObject::Create("pedestrian");
    auto& a = go.AddComponent<Animator>();
    a.SetRuntimeAnimatorController(controller);
    feet.push_back(&go.AddComponent<Feet>());
    driver.animators.push_back(&a);
  }
  // 300 frames is more than one 240-frame script, so each animator has been through all of its
  // phases before measuring starts.
  for (int i = 0; i < 300; ++i) e.Frame(0.02);  // warm up: every state, event and transition seen
  // Clearing keeps the reserved capacity of 1000, so the 600 measured entries cause no
  // reallocation.
  samples.clear();
  allocs.clear();
  std::vector<double> frames;
  for (int i = 0; i < 600; ++i) {
    auto t0 = Clock::now();
    e.Frame(0.02);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  // The Feet counters are not reset after the warm-up, so this total covers all 900 frames, not
  // just the 600 measured.
  long long events = 0;
  for (Feet* f : feet) events += f->steps + f->lands + f->shots;
  long long maxAllocs = *std::max_element(allocs.begin(), allocs.end());
  long long framesWithAllocs = std::count_if(allocs.begin(), allocs.end(), [](long long n) { return n > 0; });
  std::printf("animation pass, 500 animators (2 layers, 11 states): median %.3f ms, max %.3f ms (goal < 0.5 ms)\n",
              Median(samples), *std::max_element(samples.begin(), samples.end()));
  // This figure also holds Driver::Update and the rest of the engine's frame, so compare it with
  // the pass median to see their share.
  std::printf("whole frame incl. parameter driver: median %.3f ms\n", Median(frames));
  std::printf("heap allocations inside the pass: at most %lld per frame, in %lld of 600 frames; clip events fired: %lld\n",
              maxAllocs, framesWithAllocs, events);
  return 0;
}
