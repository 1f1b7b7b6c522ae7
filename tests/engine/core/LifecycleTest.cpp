/*
 * Records hook calls as text and compares them with the order the engine must keep through
 * creation, activation, frames and destruction. The fixture points a global list at its own
 * vector, and the probes write to it through Note. Each test makes its engine as a local, so the
 * engine ends before TearDown clears the pointer, and hooks run at its end still find a live list.
 * Most tests queue some change, step the engine and then read the list or the handles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// Null outside a Lifecycle test, in which case Note drops the text.
std::vector<std::string>* g_events = nullptr;
void Note(const std::string& s) {
  if (g_events) g_events->push_back(s);
}

class Probe : public Behaviour {
  ENGINE_COMPONENT(Probe, Behaviour)
 public:
  std::string id = "p";
  void Awake() override { Note(id + ".Awake"); }
  void OnEnable() override { Note(id + ".OnEnable"); }
  // The frame number in the text lets a test tell a start in the right frame from one that comes a
  // frame late.
  void Start() override { Note(id + ".Start@" + std::to_string(Time::frameCount())); }
  void Update() override { Note(id + ".Update@" + std::to_string(Time::frameCount())); }
  void OnDisable() override { Note(id + ".OnDisable"); }
  void OnDestroy() override { Note(id + ".OnDestroy"); }
};

// Spawns a probe from inside Update once.
class Spawner : public Behaviour {
  ENGINE_COMPONENT(Spawner, Behaviour)
 public:
  // Without this flag every frame would spawn another probe.
  bool done = false;
  void Update() override {
    if (done) return;
    done = true;
    auto& go = GameObject::Create("late");
    go.AddComponent<Probe>().id = "late";
    Note("spawned@" + std::to_string(Time::frameCount()));
  }
};

// Destroys itself during Awake, like a duplicate manager.
class SelfDestroyer : public Behaviour {
  ENGINE_COMPONENT(SelfDestroyer, Behaviour)
 public:
  void Awake() override {
    Note("dup.Awake");
    // This destroy is deferred, so Awake returns normally on a live object. The enable and start
    // hooks must then be skipped, and with no enable there is no disable to pair with it.
    Destroy(&gameObject());
  }
  void OnEnable() override { Note("dup.OnEnable"); }
  void Start() override { Note("dup.Start"); }
  void OnDisable() override { Note("dup.OnDisable"); }
  void OnDestroy() override { Note("dup.OnDestroy"); }
};

struct Lifecycle : ::testing::Test {
  std::vector<std::string> events;
  void SetUp() override { g_events = &events; }
  void TearDown() override { g_events = nullptr; }
};

TEST_F(Lifecycle, CreationEnableStartThenFrames) {
  TestEngine t;
  auto& go = GameObject::Create("a");
  go.AddComponent<Probe>();
  EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  t.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start@1", "p.Update@1", "p.Update@2"}));
}

// AddComponent runs Awake and OnEnable at once, so both come before the "spawned@1" note, while
// Start and Update wait for frame 2.
TEST_F(Lifecycle, SomethingMadeDuringAFrameStartsAndUpdatesNextFrame) {
  TestEngine t;
  GameObject::Create("s").AddComponent<Spawner>();
  t.Step(2);
  // Awake runs inside AddComponent, before the id is set.
  std::vector<std::string> want{"p.Awake", "p.OnEnable", "spawned@1", "late.Start@2", "late.Update@2"};
  EXPECT_EQ(events, want);
}

TEST_F(Lifecycle, ActivationAndDeactivationRunEnableHooksParentsFirst) {
  TestEngine t;
  auto& parent = GameObject::Create("parent");
  parent.SetActive(false);
  auto& child = GameObject::Create("child");
  // The child's own flag stays on; only its parent's state holds its Awake back.
  child.transform().SetParent(&parent.transform());
  parent.AddComponent<Probe>().id = "P";
  child.AddComponent<Probe>().id = "C";
  EXPECT_TRUE(events.empty());  // inactive: no Awake yet
  parent.SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
  events.clear();
  parent.SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
  // Deactivating the parent leaves the child's own flag alone, so the two queries differ here.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
}

TEST_F(Lifecycle, DisabledComponentGetsNoStartUntilEnabled) {
  TestEngine t;
  auto& go = GameObject::Create("a");
  auto& p = go.AddComponent<Probe>();
  // Awake and OnEnable have already run inside AddComponent, so disabling gives OnDisable at once,
  // before any Start.
  p.SetEnabled(false);
  t.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
  events.clear();
  p.SetEnabled(true);
  // Two frames passed while disabled, so the pending Start comes in frame 3, just before that
  // frame's update. Awake is not run again.
  t.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"p.OnEnable", "p.Start@3", "p.Update@3"}));
}

TEST_F(Lifecycle, DestroyedDuringAwakeNeverStarts) {
  TestEngine t;
  GameObject::Create("dup").AddComponent<SelfDestroyer>();
  t.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"dup.Awake", "dup.OnDestroy"}));
}

TEST_F(Lifecycle, DestructionIsDeferredAndHandlesGoMissingAfterCleanup) {
  TestEngine t;
  auto& go = GameObject::Create("victim");
  Ref<Probe> probe(go.AddComponent<Probe>());
  Ref<GameObject> handle(go);
  // Copies taken before the destroy must go missing too, not only the handle that was passed to
  // Destroy.
  std::vector<Ref<Probe>> copies{probe, probe};
  t.Step();
  Destroy(handle);
  // Still there until the frame's cleanup.
  EXPECT_TRUE(handle);
  EXPECT_TRUE(probe);
  t.Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  for (auto& c : copies) EXPECT_FALSE(c);
  EXPECT_TRUE(probe == nullptr);  // missing equals empty
  // Even a write through a missing handle throws before it reaches the member.
  EXPECT_THROW(probe->id = "x", MissingReference);
  try {
    (void)probe->id;
  } catch (const MissingReference& e) {
    // The message still gives the object's name after the object itself has gone.
    EXPECT_EQ(std::string(e.what()), "MissingReference: Probe 'victim' has been destroyed");
  }
  EXPECT_EQ(events.back(), "p.OnDestroy");
}

TEST_F(Lifecycle, DelayedDestroyRunsOnGameTime) {
  TestEngine t;
  Ref<GameObject> go(GameObject::Create("later"));
  Destroy(go, 1.0f);
  // The delay is 1.0 s: at 0.9 s the object must remain, and at 1.1 s it must be gone, so neither
  // check sits on the boundary.
  t.StepSeconds(0.9);
  EXPECT_TRUE(go);
  t.StepSeconds(0.2);
  EXPECT_FALSE(go);
}

TEST_F(Lifecycle, TransformCannotBeDestroyed) {
  TestEngine t;
  auto& go = GameObject::Create("x");
  // The request is refused with a logged error, and the owning object stays alive.
  Destroy(&go.transform());
  t.Step();
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Cannot destroy a Transform"));
  EXPECT_TRUE(Ref<GameObject>(go));
}

class Thrower : public Behaviour {
  ENGINE_COMPONENT(Thrower, Behaviour)
 public:
  int updates = 0;
  void Update() override {
    // Counted before the throw, so a total of 2 shows that a behaviour which threw in one frame is
    // still called in the next.
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  TestEngine t;
  auto& a = GameObject::Create("a").AddComponent<Thrower>();
  GameObject::Create("b").AddComponent<Probe>();
  t.Step(2);
  EXPECT_EQ(a.updates, 2);
  EXPECT_EQ(t.log().Count(LogLevel::Exception), 2);
  // The thrower was created first, so this update shows that its exception did not cut the rest of
  // the frame short.
  EXPECT_NE(std::find(events.begin(), events.end(), "p.Update@2"), events.end());
}

}  // namespace

namespace {

// The three requests overlap, since destroying the parent takes the child and its component along.
// Each OnDestroy must still run just once.
TEST_F(Lifecycle, AParentAndItsChildDestroyedInOneFrameGoOnceEach) {
  TestEngine t;
  auto& parent = GameObject::Create("parent");
  auto& child = GameObject::Create("child");
  child.transform().SetParent(&parent.transform());
  parent.AddComponent<Probe>().id = "P";
  auto& c = child.AddComponent<Probe>();
  c.id = "C";
  Ref<GameObject> pr(parent), cr(child);
  t.Step();
  events.clear();
  Destroy(&child);
  Destroy(&c);  // a component of a child that goes anyway
  Destroy(&parent);
  t.Step();
  EXPECT_FALSE(pr);
  EXPECT_FALSE(cr);
  EXPECT_EQ(std::count(events.begin(), events.end(), "C.OnDestroy"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "P.OnDestroy"), 1);
  // The engine's object list must hold no null gaps after the cleanup.
  EXPECT_TRUE(t.engine().objects().empty() || std::none_of(t.engine().objects().begin(), t.engine().objects().end(),
                                                          [](GameObject* g) { return g == nullptr; }));
}

}  // namespace

namespace {

// Removes another object at once from inside its own hooks, like an editor tool would.
class ImmediateRemover : public Behaviour {
  ENGINE_COMPONENT(ImmediateRemover, Behaviour)
 public:
  // The handle goes missing once the victim is destroyed, so later updates do not ask for it
  // again.
  Ref<GameObject> victim;
  bool inStart = false;
  void Start() override {
    if (inStart && victim) DestroyImmediate(victim.get());
  }
  void Update() override {
    if (!inStart && victim) DestroyImmediate(victim.get());
  }
};

// The remover is created first and so acts before the victim's turn. Removing in Update comes
// after the frame's starts, so the victim has V.Start@1 but no update; removing in Start costs it
// both. The bystander behind it must miss nothing in either case.
TEST_F(Lifecycle, AnImmediateDestroyInsideAPassSkipsNobodyElse) {
  for (bool inStart : {false, true}) {
    // The engine of the round before has already ended, so this also drops what its hooks noted on
    // the way out.
    events.clear();
    TestEngine t;
    auto& remover = GameObject::Create("remover").AddComponent<ImmediateRemover>();
    auto& victim = GameObject::Create("victim");
    victim.AddComponent<Probe>().id = "V";
    GameObject::Create("bystander").AddComponent<Probe>().id = "B";
    remover.victim = Ref<GameObject>(victim);
    remover.inStart = inStart;
    t.Step(2);
    EXPECT_FALSE(remover.victim) << inStart;
    auto has = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    EXPECT_EQ(has("B.Start@1"), 1) << inStart;
    EXPECT_EQ(has("B.Update@1"), 1) << inStart;
    EXPECT_EQ(has("B.Update@2"), 1) << inStart;
    EXPECT_EQ(has("V.OnDestroy"), 1) << inStart;
    EXPECT_EQ(has("V.Start@1"), inStart ? 0 : 1) << inStart;
    EXPECT_EQ(has("V.Update@1"), 0) << inStart;
  }
}

}  // namespace
