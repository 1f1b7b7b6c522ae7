#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

std::vector<int>* g_updates = nullptr;
std::vector<int>* g_destroyed = nullptr;

// Notes its number on each update (negated on the late one) and on its end.
class ChurnCounted : public Behaviour {
  ENGINE_COMPONENT(ChurnCounted, Behaviour)
 public:
  int id = 0;
  void Update() override { if (g_updates) g_updates->push_back(id); }
  void LateUpdate() override { if (g_updates) g_updates->push_back(-id); }
  void OnDestroy() override { if (g_destroyed) g_destroyed->push_back(id); }  // also at the engine's end
};

// Destroys its targets at once from inside its own update, as an editor tool would.
class ChurnKiller : public Behaviour {
  ENGINE_COMPONENT(ChurnKiller, Behaviour)
 public:
  std::vector<Ref<GameObject>> targets;
  void Update() override {
    for (auto& t : targets)
      if (t) DestroyImmediate(t.get());
    targets.clear();
  }
};

struct Churn : ::testing::Test {
  TestEngine t;
  std::vector<int> updates, destroyed;
  // The live objects as made, oldest first: what every ordered walk must give.
  std::vector<std::pair<int, Ref<GameObject>>> live;
  int next = 1;

  void SetUp() override {
    g_updates = &updates;
    g_destroyed = &destroyed;
  }
  void TearDown() override {
    g_updates = nullptr;
    g_destroyed = nullptr;
  }
  void Make() {
    GameObject& go = GameObject::Create("o" + std::to_string(next));
    go.SetTag(next % 3 == 0 ? "Three" : "Other");
    go.AddComponent<ChurnCounted>().id = next;
    live.emplace_back(next++, Ref<GameObject>(go));
  }
  std::vector<int> LiveIds(bool onlyThrees = false) const {
    std::vector<int> out;
    for (auto& [id, go] : live)
      if (!onlyThrees || id % 3 == 0) out.push_back(id);
    return out;
  }
};

// Many frames of destroying scattered objects (oldest, newest, middle, runs of neighbours) and
// making new ones: every walk keeps creation order, the dead get no hook after their end and
// each end runs once.
TEST_F(Churn, WalksKeepCreationOrderThroughManyDestroysAndCreations) {
  for (int i = 0; i < 300; ++i) Make();
  t.Step();
  for (int frame = 0; frame < 60; ++frame) {
    std::vector<int> gone;
    const std::size_t picks[] = {0, live.size() - 1, live.size() / 2, live.size() / 3, live.size() / 3 + 1,
                                 static_cast<std::size_t>(frame * 7) % live.size()};
    for (std::size_t p : picks) {
      auto& [id, go] = live[std::min(p, live.size() - 1)];
      if (std::find(gone.begin(), gone.end(), id) != gone.end()) continue;
      Destroy(go.get());
      gone.push_back(id);
    }
    for (int k = 0; k < 4; ++k) Make();  // made after the destroys: started next frame
    destroyed.clear();
    t.Step();  // the destroyed still update this frame; cleanup ends them
    std::sort(gone.begin(), gone.end());
    std::vector<int> ended = destroyed;
    std::sort(ended.begin(), ended.end());
    ASSERT_EQ(ended, gone) << "frame " << frame;
    std::erase_if(live, [&](auto& e) { return std::binary_search(gone.begin(), gone.end(), e.first); });
    for (auto& [id, go] : live) ASSERT_TRUE(go) << id;

    updates.clear();
    t.Step();
    std::vector<int> expect = LiveIds();
    for (int id : LiveIds()) expect.push_back(-id);
    ASSERT_EQ(updates, expect) << "frame " << frame;

    std::vector<int> found;
    for (auto& c : FindObjectsOfType<ChurnCounted>()) found.push_back(c->id);
    ASSERT_EQ(found, LiveIds());
    std::vector<int> tagged;
    for (auto& go : GameObject::FindGameObjectsWithTag("Three")) tagged.push_back(go->GetComponent<ChurnCounted>()->id);
    ASSERT_EQ(tagged, LiveIds(true));
    const auto& objects = t.engine().objects();
    ASSERT_EQ(objects.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) ASSERT_EQ(objects[i], live[i].second.get()) << i;
    ASSERT_EQ(GameObject::Find("o" + std::to_string(live.back().first)).get(), live.back().second.get());
  }
}

// Objects removed at once in the middle of the update walk: one later in the walk gets no
// update, one earlier keeps the one it had, everyone else runs exactly once, the walk's late
// update and the next frame skip both, and nothing else is missed.
TEST_F(Churn, ImmediateDestroyDuringTheWalkSkipsOnlyTheDead) {
  for (int i = 0; i < 10; ++i) Make();
  GameObject& k = GameObject::Create("killer");
  auto& killer = k.AddComponent<ChurnKiller>();
  for (int i = 0; i < 10; ++i) Make();  // 11 to 20 update after the killer
  t.Step();
  killer.targets = {live[2].second, live[15].second};  // ids 3 (before) and 16 (after)
  updates.clear();
  t.Step();
  std::vector<int> expect;
  for (int id = 1; id <= 20; ++id)
    if (id != 16) expect.push_back(id);
  for (int id = 1; id <= 20; ++id)
    if (id != 3 && id != 16) expect.push_back(-id);
  EXPECT_EQ(updates, expect);
  std::sort(destroyed.begin(), destroyed.end());
  EXPECT_EQ(destroyed, (std::vector<int>{3, 16}));
  updates.clear();
  t.Step();
  EXPECT_EQ(std::count(updates.begin(), updates.end(), 3) + std::count(updates.begin(), updates.end(), 16), 0);
  EXPECT_EQ(updates.size(), 36u);
}

// A behaviour destroyed on its own leaves its object found and its neighbours updating; one
// made and destroyed in the same frame never starts or updates.
TEST_F(Churn, ComponentAndUnstartedDestroysLeaveTheRestInOrder) {
  for (int i = 0; i < 6; ++i) Make();
  t.Step();
  Destroy(live[1].second->GetComponent<ChurnCounted>().get());
  Make();
  Destroy(live.back().second.get());  // 7: made and gone before its first frame
  t.Step();
  updates.clear();
  t.Step();
  EXPECT_EQ(updates, (std::vector<int>{1, 3, 4, 5, 6, -1, -3, -4, -5, -6}));
  EXPECT_TRUE(live[1].second);
  EXPECT_EQ(GameObject::Find("o2").get(), live[1].second.get());
  EXPECT_FALSE(live.back().second);
  std::sort(destroyed.begin(), destroyed.end());
  EXPECT_EQ(destroyed, (std::vector<int>{2, 7}));
}

}  // namespace
