/*
 * Holds the LiveObjects registry, which the component fills in Awake and empties in OnDestroy, to
 * the result of a full scene scan. Both must give the same objects in the same order through
 * deactivation, copying and destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/LiveObjects.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

class Tracked : public Behaviour {
  ENGINE_COMPONENT(Tracked, Behaviour)
 public:
  void Awake() override { LiveObjects<Tracked>::Add(*this); }
  void OnDestroy() override { LiveObjects<Tracked>::Remove(*this); }
  static void Reflect(TypeBuilder<Tracked>&) {}
};

// Plain pointers let two lists be compared by identity and order.
std::vector<Tracked*> Raw(const std::vector<Ref<Tracked>>& refs) {
  std::vector<Tracked*> out;
  for (const auto& r : refs) out.push_back(r.get());
  return out;
}

void ExpectSameAsScan() { EXPECT_EQ(Raw(LiveObjects<Tracked>::Active()), Raw(FindObjectsOfType<Tracked>())); }

TEST(LiveObjects, GivesWhatTheSceneScanGives) {
  TestEngine t;
  auto& a = GameObject::Create("a");
  a.AddComponent<Tracked>();
  auto& parent = GameObject::Create("parent");
  auto& b = GameObject::Create("b");
  b.transform().SetParent(&parent.transform());
  b.AddComponent<Tracked>();
  auto& never = GameObject::Create("never awoken");
  never.SetActive(false);
  never.AddComponent<Tracked>();
  GameObject& copy = Instantiate(a);
  ExpectSameAsScan();
  // Counts a, b and the copy; the inactive object has had no Awake, so it was not added.
  EXPECT_EQ(LiveObjects<Tracked>::Active().size(), 3u);

  // From here b is left out of Active() without being destroyed, so the 2 below are a and the
  // copy.
  parent.SetActive(false);  // awoken, then inactive in the hierarchy
  ExpectSameAsScan();
  Destroy(a);
  EXPECT_EQ(LiveObjects<Tracked>::Active().size(), 2u);  // still there until the frame's clean-up
  t.Step(1);
  ExpectSameAsScan();
  parent.SetActive(true);
  never.SetActive(true);
  ExpectSameAsScan();
  // Now b, the late-awoken object and the copy. The copy stays last although it awoke earlier, so
  // the order follows creation, not Awake.
  ASSERT_EQ(LiveObjects<Tracked>::Active().size(), 3u);
  EXPECT_EQ(LiveObjects<Tracked>::Active()[0].get(), b.GetComponent<Tracked>().get());  // oldest first
  EXPECT_EQ(LiveObjects<Tracked>::Active()[2].get(), copy.GetComponent<Tracked>().get());
}

// The first engine ends with a tracked object still alive, and the second must not see it.
TEST(LiveObjects, AFreshEngineStartsEmpty) {
  {
    TestEngine t;
    GameObject::Create("left").AddComponent<Tracked>();
  }
  TestEngine t;
  EXPECT_TRUE(LiveObjects<Tracked>::Active().empty());
}

}  // namespace
