#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

std::vector<std::string>* g_calls = nullptr;

struct LateModule : Module {
  int order() const override { return -5; }
  void OnFrameBegin() override { g_calls->push_back("late:begin"); }
  void OnUIEvents() override { g_calls->push_back("late:ui"); }
};

// Adds another module from inside its own hook, as lazily-made systems do.
struct AddingModule : Module {
  bool added = false;
  void OnUIEvents() override {
    g_calls->push_back("adding:ui");
    if (added) return;
    added = true;
    // Enough modules to force the list to grow while it is being walked.
    for (int i = 0; i < 16; ++i) Engine::Current().AddModule(std::make_unique<Module>());
    Engine::Current().AddModule(std::make_unique<LateModule>());
  }
};

struct DeltaProbe : Module {
  std::vector<double> seen;
  std::vector<double> unscaledBefore;
  void OnFrameBegin() override {
    seen.push_back(Engine::Current().clock().frameRealDelta);
    unscaledBefore.push_back(Engine::Current().clock().unscaledTime);
  }
};

}  // namespace

TEST(Modules, AddedInsideAHookJoinFromTheNextHookInOrder) {
  TestEngine t;
  std::vector<std::string> calls;
  g_calls = &calls;
  t.engine().AddModule(std::make_unique<AddingModule>());
  t.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"adding:ui"}));
  calls.clear();
  t.Step();
  // Sorted once the loop ended: the lower order runs first.
  EXPECT_EQ(calls, (std::vector<std::string>{"late:begin", "late:ui", "adding:ui"}));
  EXPECT_NE(t.engine().GetModule<LateModule>(), nullptr);
  g_calls = nullptr;
}

TEST(Modules, FrameBeginSeesTheStepOfTheFrameBeforeTheClockMoves) {
  TestEngine t;
  auto& probe = t.engine().AddModule(std::make_unique<DeltaProbe>());
  t.Step();
  t.engine().Frame(0.05);
  t.engine().Frame(-1);  // a bad step counts as none
  EXPECT_EQ(probe.seen, (std::vector<double>{0.02, 0.05, 0.0}));
  EXPECT_DOUBLE_EQ(probe.unscaledBefore[1], 0.02);
  EXPECT_DOUBLE_EQ(t.engine().clock().unscaledTime, 0.07);
}
namespace growth {

struct Counted : Module {
  int agents = 0, uiEvents = 0;
  void OnUIEvents() override { ++uiEvents; }
  void OnAgents(float) override { ++agents; }
};

// Stands for a UI callback that spawns the first object of a system, which adds its module.
struct Spawning : Module {
  std::vector<Counted*> added;
  int uiEvents = 0;
  void OnUIEvents() override {
    ++uiEvents;
    if (!added.empty()) return;
    for (int i = 0; i < 64; ++i) added.push_back(&Engine::Current().AddModule(std::make_unique<Counted>()));
  }
};

TEST(Modules, AModuleAddedInsideAPassJoinsFromTheNextPass) {
  TestEngine t;
  auto& spawner = t.engine().AddModule(std::make_unique<Spawning>());
  auto& after = t.engine().AddModule(std::make_unique<Counted>());  // still to run when the list grows
  t.Step();
  EXPECT_EQ(spawner.uiEvents, 1);
  EXPECT_EQ(after.uiEvents, 1);
  ASSERT_EQ(spawner.added.size(), 64u);
  for (Counted* c : spawner.added) EXPECT_EQ(c->agents, 1);
  t.Step();
  EXPECT_EQ(spawner.uiEvents, 2);
  for (Counted* c : spawner.added) EXPECT_EQ(c->agents, 2);
}

}  // namespace growth
