#include <gtest/gtest.h>

#include <memory>

#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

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

}  // namespace
