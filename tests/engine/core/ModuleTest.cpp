#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

std::vector<std::string>* g_calls = nullptr;

struct Late : Module {
  int order() const override { return 5; }
  void OnAfterUpdate() override { g_calls->push_back("late"); }
};

// Adds a system lazily from inside its own hook, as a contact or update reaching a new
// system does the first time.
struct Spawner : Module {
  int order() const override { return 10; }
  void OnAfterUpdate() override {
    g_calls->push_back("spawner");
    Engine& e = Engine::Current();
    if (!e.GetModule<Late>()) e.AddModule(std::make_unique<Late>());  // reallocates the module list
  }
};

TEST(Modules, AModuleAddedDuringAPassJoinsInOrderFromTheNextPass) {
  std::vector<std::string> calls;
  g_calls = &calls;
  TestEngine t;
  t.engine().AddModule(std::make_unique<Spawner>());
  t.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"spawner"}));
  ASSERT_NE(t.engine().GetModule<Late>(), nullptr);
  calls.clear();
  t.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"late", "spawner"}));
  g_calls = nullptr;
}

}  // namespace
