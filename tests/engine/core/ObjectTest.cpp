/*
 * Checks how game objects are found, posed, cloned, destroyed and called by name. The tests set up
 * a TestEngine before creating an object, since Create and the static lookups take no engine
 * argument and work on the running one. Target stands at the receiving end: events, delegates and
 * messages change its fields, and the tests read those fields back. Destroy only marks an object,
 * so a test that wants to see it gone runs t.Step() first and must not use plain references to it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// Records what reaches it: hits counts calls, while lastInt and lastText hold the latest argument.
// Two subclasses below reuse its type, so a change to its operations reaches them too.
class Target : public Behaviour {
  ENGINE_COMPONENT(Target, Behaviour)
 public:
  int hits = 0;
  int lastInt = 0;
  std::string lastText;
  Ref<Transform> pointer;  // a handle the clone must remap
  void Hit() { ++hits; }
  void SetNumber(int v) { lastInt = v; }
  void SetText(std::string s) { lastText = std::move(s); }
  static void Reflect(TypeBuilder<Target>& t) {
    // These strings are the names that Bind, BindDynamic and SendMessage look up. A name missing
    // here, such as "Nope", gives a logged warning instead of a compile error.
    t.Op("Hit", &Target::Hit).Op("SetNumber", &Target::SetNumber).Op("SetText", &Target::SetText);
  }
};

class Early : public Behaviour {
  ENGINE_COMPONENT(Early, Behaviour)
 public:
  // Lower orders come first, so -100 places this type ahead of behaviours that set no order.
  static void Reflect(TypeBuilder<Early>& t) { t.ExecutionOrder(-100); }
};

TEST(Objects, HierarchyFindAndChildOf) {
  TestEngine t;
  auto& root = GameObject::Create("root");
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  a.transform().SetParent(&root.transform());
  b.transform().SetParent(&a.transform());
  // Transform::Find takes a path below the transform it is called on, so "root" is left out.
  // GameObject::Find starts from the top and takes "root/a/b" or a bare name.
  EXPECT_EQ(root.transform().Find("a/b").get(), &b.transform());
  EXPECT_FALSE(root.transform().Find("a/c"));
  EXPECT_TRUE(b.transform().IsChildOf(root.transform()));
  // A transform counts as its own child, so code that needs a true descendant must rule out
  // equality itself.
  EXPECT_TRUE(b.transform().IsChildOf(b.transform()));
  EXPECT_FALSE(root.transform().IsChildOf(b.transform()));
  EXPECT_EQ(GameObject::Find("b").get(), &b);
  EXPECT_EQ(GameObject::Find("root/a/b").get(), &b);
  // Only a is switched off, yet b is lost to Find as well, because activity is judged through the
  // parents.
  a.SetActive(false);
  EXPECT_FALSE(GameObject::Find("b"));  // active objects only
  EXPECT_THROW(root.transform().GetChild(3), IndexOutOfRange);
}

TEST(Objects, WorldPoseFollowsParent) {
  TestEngine t;
  auto& parent = GameObject::Create("p");
  auto& child = GameObject::Create("c");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  // Passing false keeps the local pose. The turn of 90 degrees about Y takes the local offset
  // (0,0,1) to (1,0,0), and the parent's (10,0,0) makes it (11,0,0).
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(child.transform().position() == Vector3(11, 0, 0));
  EXPECT_TRUE(child.transform().forward() == Vector3(1, 0, 0));
  // Keeping the world pose on re-parent.
  child.transform().SetParent(nullptr, true);
  // With no parent left, the local position itself must now be (11,0,0); had the old (0,0,1) been
  // kept, the child would have jumped.
  EXPECT_TRUE(child.transform().position() == Vector3(11, 0, 0));
}

TEST(Objects, FindByTypeIncludesInactiveOnlyWhenAskedAndFollowsExecutionOrder) {
  TestEngine t;
  auto& sleeper = GameObject::Create("s");
  sleeper.AddComponent<Target>();
  sleeper.SetActive(false);
  auto& awake = GameObject::Create("a");
  awake.AddComponent<Target>().SetEnabled(false);  // enabled flag is ignored
  GameObject::Create("e").AddComponent<Early>();
  // The inactive object hides its Target, but the disabled one on an active object still counts,
  // which leaves one of two.
  EXPECT_EQ(FindObjectsOfType<Target>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Target>(true).size(), 2u);
  auto all = FindObjectsOfType<Behaviour>();
  ASSERT_FALSE(all.empty());
  // Early was created last, so creation order alone would have put a Target in front.
  EXPECT_TRUE(all.front().As<Early>());
}

// Found by type through the engine's index of live components: copies, a subclass with no type
// of its own (found as itself, never as its sibling), a component destroyed alone, a plain
// transform swapped for a derived one, and a lookup by an interface, which walks every object.
struct Shouter {
  virtual ~Shouter() = default;
};
class LoudTarget : public Target, public Shouter {};  // declares no type: shares Target's
class QuietTarget : public Target {};

TEST(Objects, FindByTypeSeesCopiesSubclassesAndRemovalsAndSwappedTransforms) {
  TestEngine t;
  auto& a = GameObject::Create("a");
  a.AddComponent<Target>();
  auto& loud = GameObject::Create("loud");
  loud.AddComponent<LoudTarget>();
  GameObject::Create("quiet").AddComponent<QuietTarget>();
  GameObject& copy = Instantiate(a);
  auto targets = FindObjectsOfType<Target>();
  // The four are a, loud, quiet and the copy: a search for the base type also returns both
  // subclasses.
  ASSERT_EQ(targets.size(), 4u);
  EXPECT_EQ(&targets[0]->gameObject(), &a);  // creation order
  EXPECT_EQ(&targets[3]->gameObject(), &copy);
  auto louds = FindObjectsOfType<LoudTarget>();
  ASSERT_EQ(louds.size(), 1u);
  EXPECT_EQ(&louds[0]->gameObject(), &loud);
  EXPECT_EQ(FindObjectsOfType<QuietTarget>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Shouter>().size(), 1u);

  // The component goes alone here, so a and its Transform stay, while the next line takes the
  // whole copy with its Target. Of four Targets, loud's and quiet's remain after the step.
  Destroy(a.GetComponent<Target>().get());
  Destroy(&copy);
  EXPECT_EQ(FindObjectsOfType<Target>().size(), 4u);  // until the end of the frame
  t.Step();
  EXPECT_EQ(FindObjectsOfType<Target>().size(), 2u);
  EXPECT_EQ(FindObjectOfType<LoudTarget>()->gameObject().name(), "loud");
  EXPECT_TRUE(a.GetComponent<Transform>());

  // Counted before the panel exists, so the checks below measure only its effect and don't depend
  // on how many objects are already alive.
  const std::size_t transforms = FindObjectsOfType<Transform>(true).size();
  auto& panel = GameObject::Create("panel");
  panel.AddComponent<RectTransform>();
  auto all = FindObjectsOfType<Transform>(true);
  // One more, not two: the RectTransform takes the place of the panel's plain transform, and the
  // replaced one must leave the index.
  EXPECT_EQ(all.size(), transforms + 1);
  EXPECT_EQ(FindObjectsOfType<RectTransform>(true).size(), 1u);
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Ref<Transform>& tr) { return tr.get() == &panel.transform(); }));
  Destroy(&panel);
  t.Step();
  EXPECT_EQ(FindObjectsOfType<Transform>(true).size(), transforms);
  EXPECT_TRUE(FindObjectsOfType<RectTransform>(true).empty());
}

TEST(Objects, CloneCopiesFieldsAndRemapsInnerHandles) {
  TestEngine t;
  auto& src = GameObject::Create("car");
  auto& wheel = GameObject::Create("wheel");
  wheel.transform().SetParent(&src.transform(), false);
  wheel.transform().SetLocalPosition({1, 0, 0});
  auto& outside = GameObject::Create("outside");
  auto& target = src.AddComponent<Target>();
  target.hits = 7;
  // Both Targets point at the same wheel, but only src has it in its own subtree. That separates
  // handles to remap from handles to leave alone.
  target.pointer = Ref<Transform>(wheel.transform());
  src.SetTag("TrafficCar");
  src.SetLayer(8);
  auto& other = outside.AddComponent<Target>();
  other.pointer = Ref<Transform>(wheel.transform());

  // The position applies to the root of the copy. The cloned wheel keeps its local (1,0,0), so it
  // ends up at (1,0,50).
  auto& copy = Instantiate(src, Vector3(0, 0, 50), Quaternion::identity);
  EXPECT_EQ(copy.name(), "car(Clone)");
  EXPECT_EQ(copy.tag(), "TrafficCar");
  EXPECT_EQ(copy.layer(), 8);
  auto ct = copy.GetComponent<Target>();
  ASSERT_TRUE(ct);
  EXPECT_EQ(ct->hits, 7);
  ASSERT_TRUE(ct->pointer);
  // A plain field copy would still point at the source's wheel; the clone has to point at its own.
  EXPECT_NE(ct->pointer.get(), &wheel.transform());
  EXPECT_TRUE(ct->pointer->IsChildOf(copy.transform()));
  EXPECT_TRUE(ct->pointer->position() == Vector3(1, 0, 50));
  EXPECT_EQ(other.pointer.get(), &wheel.transform());  // outside handles untouched
}

TEST(Objects, EventsRunBindingsThenListenersAndRemoveAllKeepsBindings) {
  TestEngine t;
  auto& target = GameObject::Create("t").AddComponent<Target>();
  auto& panel = GameObject::Create("panel");
  Event<> click;
  click.Bind(Ref<Object>(&target), "Hit");
  // The 4 is stored with the binding and handed over at each Invoke, as the event itself carries
  // no argument.
  click.Bind(Ref<Object>(&target), "SetNumber", 4);
  click.Bind(Ref<Object>(&panel), "SetActive", false);
  int listened = 0;
  click.AddListener([&] { ++listened; });
  click.Invoke();
  EXPECT_EQ(target.hits, 1);
  EXPECT_EQ(target.lastInt, 4);
  EXPECT_FALSE(panel.activeSelf());
  click.RemoveAllListeners();
  // The kept bindings raise hits to 2, while the removed listener leaves listened at 1.
  click.Invoke();
  EXPECT_EQ(target.hits, 2);
  EXPECT_EQ(listened, 1);

  Event<std::string> typed;
  // BindDynamic passes on the value given to Invoke, where Bind above passes a stored one.
  typed.BindDynamic(Ref<Object>(&target), "SetText");
  typed.Invoke("hello");
  EXPECT_EQ(target.lastText, "hello");

  Event<> bad;
  bad.Bind(Ref<Object>(&target), "Nope");
  bad.Invoke();
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "No operation 'Nope' on Target"));
}

TEST(Objects, DelegatesSkipDestroyedOwnersAndRemoveThenAddLeavesOne) {
  TestEngine t;
  auto& go = GameObject::Create("owner");
  auto& target = go.AddComponent<Target>();
  Delegate<> d;
  d.Add(&target, &Target::Hit);
  // Remove must match the owner and method pair that Add stored; otherwise two entries would be
  // left and hits would be 2.
  d.Remove(&target, &Target::Hit);
  d.Add(&target, &Target::Hit);
  d.Invoke();
  EXPECT_EQ(target.hits, 1);
  // Add does not merge duplicates: with two entries the next Invoke adds two to the one hit so
  // far, giving 3.
  d.Add(&target, &Target::Hit);  // twice is called twice
  d.Invoke();
  EXPECT_EQ(target.hits, 3);
  Destroy(&go);
  // The step frees target, so from here on the test can't read hits; getting through the Invoke is
  // the check.
  t.Step();
  d.Invoke();  // must not call into the destroyed owner
}

TEST(Objects, SendMessageReachesEveryComponentWithTheOperation) {
  TestEngine t;
  auto& go = GameObject::Create("m");
  auto& a = go.AddComponent<Target>();
  auto& b = go.AddComponent<Target>();
  // Being disabled doesn't shut a component out of messages, so b must receive the 9 too.
  b.SetEnabled(false);
  go.SendMessage("SetNumber", 9);
  EXPECT_EQ(a.lastInt, 9);
  EXPECT_EQ(b.lastInt, 9);
}

}  // namespace
