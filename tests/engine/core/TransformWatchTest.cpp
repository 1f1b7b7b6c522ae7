/*
 * Checks the reports the engine sends to a transform watcher, then which contact hooks a type is
 * known to override, and when modules hear of physics. A transform must be marked with SetWatched
 * before its writes reach the Recorder. After one report it stays quiet until ClearReported, so a
 * watcher gets one entry however many writes follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// Stores addresses only. Those in gone may belong to freed transforms, so compare them but don't
// follow them.
struct Recorder : TransformWatcher {
  std::vector<Transform*> written, gone;
  void OnTransformWritten(Transform& t) override { written.push_back(&t); }
  void OnTransformGone(Transform& t) override { gone.push_back(&t); }
};

struct TransformWatch : ::testing::Test {
  TestEngine t;
  Recorder rec;
  void SetUp() override { t.engine().SetTransformWatcher(kWatchPhysics, &rec); }
  // Members are destroyed in reverse order, rec before t. Without this reset the engine could
  // report transforms to a dead recorder while it shuts down.
  void TearDown() override { t.engine().SetTransformWatcher(kWatchPhysics, nullptr); }
};

TEST_F(TransformWatch, WriteIsReportedOnceUntilCleared) {
  Transform& a = GameObject::Create("a").transform();
  a.SetPosition({1, 0, 0});
  EXPECT_TRUE(rec.written.empty()) << "unwatched transforms are not reported";
  a.SetWatched(kWatchPhysics);
  a.SetPosition({2, 0, 0});
  a.SetLocalScale({2, 2, 2});
  // The position and scale writes share one entry, as the first report hasn't been cleared.
  ASSERT_EQ(rec.written.size(), 1u);
  a.ClearReported(kWatchPhysics);
  a.SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(rec.written.size(), 2u);
}

TEST_F(TransformWatch, AncestorWriteReportsWatchedChild) {
  Transform& parent = GameObject::Create("p").transform();
  Transform& child = GameObject::Create("c").transform();
  child.SetParent(&parent);
  child.SetWatched(kWatchPhysics);
  // The child's local pose is unchanged, but its world pose moves with the parent, and that counts
  // as a write. The parent isn't watched, so there is only one entry.
  parent.SetPosition({0, 5, 0});
  ASSERT_EQ(rec.written.size(), 1u);
  EXPECT_EQ(rec.written[0], &child);
}

TEST_F(TransformWatch, SilentWriteSkipsOnlyTheQuietWatcherOfThatTransform) {
  Transform& body = GameObject::Create("body").transform();
  Transform& child = GameObject::Create("child").transform();
  child.SetParent(&body);
  body.SetWatched(kWatchPhysics);
  child.SetWatched(kWatchPhysics);
  const auto before = body.poseVersion();
  // Lets the watcher write a pose without hearing its own write back. The version still changes,
  // so others can notice the move, and the child is reported as usual.
  body.SetWorldPoseSilently({0, 1, 0}, Quaternion::identity);
  EXPECT_NE(body.poseVersion(), before);
  ASSERT_EQ(rec.written.size(), 1u);
  EXPECT_EQ(rec.written[0], &child);
  body.SetPosition({0, 2, 0});  // a game write still gets through afterwards
  // Only body adds an entry here: the child's earlier report was never cleared, so it stays quiet.
  EXPECT_EQ(rec.written.size(), 2u);
}

TEST_F(TransformWatch, FreedTransformIsReportedGone) {
  GameObject& go = GameObject::Create("doomed");
  Transform* tr = &go.transform();
  tr->SetWatched(kWatchPhysics);
  Destroy(go);
  t.Step();
  ASSERT_EQ(rec.gone.size(), 1u);
  EXPECT_EQ(rec.gone[0], tr);
}

class TriggerListener : public Behaviour {
  ENGINE_COMPONENT(TriggerListener, Behaviour)
 public:
  void OnTriggerStay(Collider&) override {}
};
class CollisionListener : public Behaviour {
  ENGINE_COMPONENT(CollisionListener, Behaviour)
 public:
  void OnCollisionExit(const Collision&) override {}
};

TEST(HookBits, ContactOverridesAreKnown) {
  // An empty override is enough to set the bit, and either contact callback of a kind will do. The
  // mask leaves other hooks out of the comparison.
  EXPECT_EQ(TriggerListener::StaticType().hooks & (kHookTrigger | kHookCollision), kHookTrigger);
  EXPECT_EQ(CollisionListener::StaticType().hooks & (kHookTrigger | kHookCollision), kHookCollision);
  EXPECT_EQ(Behaviour::StaticType().hooks & (kHookTrigger | kHookCollision), 0u);
}

struct CountingModule : Module {
  int afterPhysics = 0;
  void OnAfterPhysics() override { ++afterPhysics; }
};

TEST(ModuleHooks, AfterPhysicsRunsEveryFrameEvenWithoutSteps) {
  TestEngine t({.frameDelta = 0.005});
  // The engine takes ownership of the module; m only refers to it and is good for as long as the
  // engine keeps it.
  auto& m = t.engine().AddModule(std::make_unique<CountingModule>());
  t.Step(3);  // 5 ms frames: no physics step yet
  // Three frames add up to 15 ms, less than one 20 ms step, so the hook must be tied to the frame
  // and not to a step.
  EXPECT_EQ(m.afterPhysics, 3);
}

}  // namespace
