#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

const char* const kTags[] = {"A", "B", "C", "Untagged", "Never"};

// What the tag lookups gave before they had an index: every listed object, in creation order,
// active in the hierarchy and carrying the tag.
std::vector<GameObject*> Walk(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::Current().objects())
    if (go && go->activeInHierarchy() && go->tag() == tag) out.push_back(go);
  return out;
}

// Empty when both lookups agree with the walk for every tag; else what differed.
std::string Mismatch() {
  std::string why;
  for (const char* tag : kTags) {
    const std::vector<GameObject*> want = Walk(tag);
    std::vector<GameObject*> got;
    for (const auto& go : GameObject::FindGameObjectsWithTag(tag)) got.push_back(go.get());
    if (got != want)
      why += std::string(" FindGameObjectsWithTag(") + tag + ") " + std::to_string(got.size()) + " vs " +
             std::to_string(want.size());
    GameObject* first = GameObject::FindWithTag(tag).get();
    if (first != (want.empty() ? nullptr : want.front())) why += std::string(" FindWithTag(") + tag + ")";
  }
  return why;
}

std::vector<std::string>* g_hookMismatches = nullptr;

// Looks the tags up from inside the cleanup, while freed objects leave holes, and retags
// someone else there.
class TagProbe : public Behaviour {
  ENGINE_COMPONENT(TagProbe, Behaviour)
 public:
  Ref<GameObject> retag;
  void OnDestroy() override {
    if (!g_hookMismatches) return;
    if (std::string m = Mismatch(); !m.empty()) g_hookMismatches->push_back(name() + ":" + m);
    if (retag) retag->SetTag(retag->CompareTag("A") ? "B" : "A");
  }
};

struct TagLookups : ::testing::Test {
  TestEngine t;
  std::vector<std::string> hookMismatches;
  std::mt19937 rng{7};
  std::vector<Ref<GameObject>> objects;

  void SetUp() override { g_hookMismatches = &hookMismatches; }
  void TearDown() override { g_hookMismatches = nullptr; }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  Ref<GameObject> Any() {
    std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
    return objects.empty() ? Ref<GameObject>() : objects[Pick(static_cast<int>(objects.size()))];
  }
  GameObject& Make(Transform* parent = nullptr) {
    GameObject& go = GameObject::Create("o" + std::to_string(objects.size()));
    go.SetTag(kTags[Pick(4)]);
    if (parent) go.transform().SetParent(parent);
    objects.emplace_back(go);
    return go;
  }
  // One random change of the kinds that move a tag lookup's answer.
  void Churn() {
    Ref<GameObject> o = Any();
    switch (o ? Pick(8) : 0) {
      case 0: Make(); break;
      case 1: {  // a tagged child under a tagged parent
        GameObject& p = Make();
        Make(&p.transform());
        break;
      }
      case 2: {  // the copy of a subtree: its tags come with it
        GameObject& copy = Instantiate(*o);
        objects.emplace_back(copy);
        for (auto& c : copy.GetComponentsInChildren<Transform>(true)) objects.emplace_back(c->gameObject());
        break;
      }
      case 3: o->SetTag(kTags[Pick(4)]); break;  // an old object retagged goes back to its place
      case 4: o->SetActive(!o->activeSelf()); break;  // children follow in the hierarchy
      case 5: Destroy(o.get()); break;  // still found until the cleanup
      case 6: {  // gone mid-frame, between lookups
        DestroyImmediate(o.get());
        break;
      }
      case 7: {
        auto& probe = o->AddComponent<TagProbe>();
        probe.retag = Any();
        Destroy(o.get());
        break;
      }
    }
  }
};

// Random churn within frames and across them: after every change and every frame both lookups
// give exactly what the plain walk does, also when asked from destroy hooks mid-cleanup.
TEST_F(TagLookups, MatchAPlainWalkThroughChurn) {
  for (int i = 0; i < 40; ++i) Make();
  for (int frame = 0; frame < 150; ++frame) {
    for (int k = 0; k < 12; ++k) {
      Churn();
      ASSERT_EQ(Mismatch(), "") << "frame " << frame << " change " << k;
    }
    t.Step();
    ASSERT_EQ(Mismatch(), "") << "after frame " << frame;
  }
  EXPECT_EQ(hookMismatches, std::vector<std::string>{});
  EXPECT_GT(Walk("A").size() + Walk("B").size(), 0u);
}

// The cases that decide the order and the filter, checked one by one.
TEST_F(TagLookups, OrderAndActivity) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b");
  GameObject& c = GameObject::Create("c");
  c.SetTag("Enemy");
  a.SetTag("Enemy");  // retagged after c was: still first, by creation
  auto names = [] {
    std::string s;
    for (auto& go : GameObject::FindGameObjectsWithTag("Enemy")) s += go->name();
    return s;
  };
  EXPECT_EQ(names(), "ac");
  EXPECT_EQ(GameObject::FindWithTag("Enemy").get(), &a);
  b.transform().SetParent(&a.transform());
  b.SetTag("Enemy");
  a.SetActive(false);  // takes b with it
  EXPECT_EQ(names(), "c");
  a.SetActive(true);
  a.SetTag("enemy");  // case counts
  EXPECT_EQ(names(), "bc");
  Destroy(&c);
  EXPECT_EQ(names(), "bc");  // pending until the cleanup
  t.Step();
  EXPECT_EQ(names(), "b");
  GameObject& copy = Instantiate(a);  // "a(Clone)" untagged-by-case, its child "b" tagged
  EXPECT_EQ(names(), "bb");
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").back()->transform().parentRaw(), &copy.transform());
  a.SetTag("Untagged");
  EXPECT_EQ(Mismatch(), "");
}

}  // namespace
