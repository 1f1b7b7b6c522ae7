/*
 * Checks that a reward callback tied to an owner stops running once that object is destroyed,
 * while one without an owner keeps running.
 */
#include <gtest/gtest.h>

#include "services/ads/RewardUserDelegate.h"
#include "support/TestEngine.h"

namespace {

TEST(RewardUserDelegate, OwnedCallbackNeverRunsOnceItsOwnerIsGone) {
  engine::testing::TestEngine t;
  int unowned = 0, owned = 0;
  auto& owner = engine::GameObject::Create("Owner");
  RewardUserDelegate a([&] { ++unowned; });
  RewardUserDelegate b(owner, [&] { ++owned; });
  EXPECT_TRUE(a.Invoke());
  EXPECT_TRUE(b.Invoke());
  engine::Destroy(owner);
  t.Step();
  // The delegate still holds its callback, so testing it as a bool does not tell whether Invoke
  // will run it; alive() does.
  EXPECT_TRUE(static_cast<bool>(b));
  EXPECT_FALSE(b.alive());
  EXPECT_FALSE(b.Invoke());
  EXPECT_TRUE(a.Invoke());
  EXPECT_EQ(unowned, 2);
  EXPECT_EQ(owned, 1);
  RewardUserDelegate none;
  EXPECT_FALSE(none.Invoke());
}

}  // namespace
