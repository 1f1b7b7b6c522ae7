/*
 * Checks what TypeOf records about a component type: a hook bit is set when the class or one of
 * its bases overrides that hook, and an operation registered through Reflect is found by its full
 * name only.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestEngine.h"

using namespace engine;

namespace {

class Ticks : public Behaviour {
  ENGINE_COMPONENT(Ticks, Behaviour)
 public:
  void Update() override {}
  void OnAnimatorIK(int) override {}
};

class TicksToo : public Ticks {
  ENGINE_COMPONENT(TicksToo, Ticks)
};

// Same name as the Update hook with another signature, like a manually stepped system.
class Stepped : public Behaviour {
  ENGINE_COMPONENT(Stepped, Behaviour)
 public:
  int steps = 0;
  void Update(float) { ++steps; }
  void StartSwimDashActionLongName() { ++steps; }
  static void Reflect(TypeBuilder<Stepped>& t) { t.Op("StartSwimDashActionLongName", &Stepped::StartSwimDashActionLongName); }
};

TEST(TypeInfo, HookBitsFollowOverridesNotSameNamedOverloads) {
  EXPECT_TRUE(TypeOf<Ticks>().hooks & kHookUpdate);
  EXPECT_TRUE(TypeOf<Ticks>().hooks & kHookAnimatorIK);
  EXPECT_FALSE(TypeOf<Ticks>().hooks & kHookAnimatorMove);
  EXPECT_TRUE(TypeOf<TicksToo>().hooks & kHookUpdate);  // inherited override
  EXPECT_FALSE(TypeOf<Stepped>().hooks & kHookUpdate);
}

TEST(TypeInfo, OperationLookupByViewOfALongerText) {
  std::string text = "xStartSwimDashActionLongNamex";
  // The view skips the x at each end and so has no terminator of its own: a lookup that treated it
  // as a C string would run on into the last x and miss.
  std::string_view name(text.data() + 1, text.size() - 2);
  const Operation* op = TypeOf<Stepped>().FindOperation(name);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->name, "StartSwimDashActionLongName");
  EXPECT_EQ(TypeOf<Stepped>().FindOperation("StartSwimDash"), nullptr);
}

}  // namespace
