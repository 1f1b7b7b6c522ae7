// Derived transforms hear of hierarchy changes: a new parent, with how the pose was kept,
// and a new place among the siblings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;

namespace {

class HookedTransform : public Transform {
  ENGINE_COMPONENT(HookedTransform, Transform)
 public:
  std::vector<std::string> calls;

 protected:
  void OnParentChanged(bool worldPositionStays) override { calls.push_back(worldPositionStays ? "parent world" : "parent local"); }
  void OnSiblingIndexChanged() override { calls.push_back("sibling"); }
};

TEST(TransformHooks, ParentAndSiblingChangesReachDerivedTransforms) {
  engine::testing::TestEngine t;
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  GameObject& child = GameObject::CreateWith<HookedTransform>("Child");
  GameObject::Create("Other").transform().SetParent(&a.transform());
  auto& hooked = static_cast<HookedTransform&>(child.transform());
  hooked.SetParent(&a.transform(), true);
  hooked.SetParent(&b.transform(), false);
  hooked.SetParent(&b.transform(), false);  // no change, no call
  hooked.SetParent(&a.transform(), false);
  hooked.SetAsFirstSibling();
  EXPECT_EQ(hooked.calls, (std::vector<std::string>{"parent world", "parent local", "parent local", "sibling"}));
}

}  // namespace
