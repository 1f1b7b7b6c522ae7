// The parked-offer culling: a pass every ten seconds from six seconds after the start, only on
// devices with at least 4000 MB.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "missions/levels/CheckDistance.h"
#include "missions/levels/DummyRobots.h"
#include "shell/Ram3LevelToggle.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

struct Culling {
  TestEngine t;
  GameObject& hero = GameObject::Create("Hero");
  CheckDistance* check = nullptr;

  // The memory size is set first and the host is kept inactive while the component is added and
  // given its player, so that it wakes with both in place.
  explicit Culling(int ramMB) {
    Ram3LevelToggle::DetectedRamMB = ramMB;
    GameObject& host = GameObject::Create("CheckDistance");
    host.SetActive(false);
    check = &host.AddComponent<CheckDistance>();
    check->player = Ref<Transform>(hero.transform());
    host.SetActive(true);
  }
  // The memory size is static and outlives the engine, so it is put back to 0 for the tests that
  // follow.
  ~Culling() { Ram3LevelToggle::DetectedRamMB = 0; }
  // An unmarked offer lacks the DummyRobots component, which decides whether a culled object may
  // come back.
  GameObject& Offer(const char* name, float x, bool marked = true) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition({x, 0, 0});
    if (marked) go.AddComponent<DummyRobots>();
    check->vehicles.emplace_back(go);
    return go;
  }
};

TEST(CheckDistance, WithLessThan4000MbNothingIsEverCulledAndItIsSaidOnce) {
  Culling c(3500);
  GameObject& far = c.Offer("Far", 500);
  // Forty seconds would have held several passes, so the single message also shows that it is not
  // repeated.
  c.t.StepSeconds(40);
  EXPECT_TRUE(far.activeSelf());
  EXPECT_EQ(c.t.log().Count("ram less than 4 "), 1);
}

TEST(CheckDistance, FiftyMetresKeepsFiftyPointOneCullsAtTheFirstPassSixSecondsIn) {
  Culling c(4000);
  GameObject& kept = c.Offer("At 50", 50);
  GameObject& culled = c.Offer("At 50.1", 50.1f);
  c.t.StepSeconds(5.9);
  EXPECT_TRUE(culled.activeSelf()) << "no pass yet";
  c.t.StepSeconds(0.2);
  EXPECT_TRUE(kept.activeSelf());
  EXPECT_FALSE(culled.activeSelf());
  EXPECT_FALSE(c.t.log().Contains("ram less than 4 "));
  // Back near him, it is on again at the next pass, ten seconds on.
  c.hero.transform().SetPosition({10, 0, 0});
  // He is now 40.1 m away, but passes fall at 6 s and 16 s: at 15.9 s the object is still off, at
  // 16.1 s on.
  c.t.StepSeconds(9.8);
  EXPECT_FALSE(culled.activeSelf());
  c.t.StepSeconds(0.2);
  EXPECT_TRUE(culled.activeSelf());
}

TEST(CheckDistance, AnUnmarkedOrTakenObjectStaysOffNearThePlayerUntilEverythingIsEnabled) {
  Culling c(8000);
  GameObject& unmarked = c.Offer("Unmarked", 80, false);
  GameObject& taken = c.Offer("Taken", 80);
  taken.GetComponent<DummyRobots>()->PickedUp = true;
  GameObject& free = c.Offer("Free", 80);
  c.t.StepSeconds(6.1);
  for (GameObject* o : {&unmarked, &taken, &free}) EXPECT_FALSE(o->activeSelf()) << o->name();
  // All three are now 5 m away, so distance no longer keeps any of them off.
  c.hero.transform().SetPosition({75, 0, 0});
  c.t.StepSeconds(10);
  EXPECT_FALSE(unmarked.activeSelf());
  EXPECT_FALSE(taken.activeSelf());
  EXPECT_TRUE(free.activeSelf());
  c.check->EnableAllVehicle();
  for (GameObject* o : {&unmarked, &taken, &free}) EXPECT_TRUE(o->activeSelf()) << o->name();
}

TEST(CheckDistance, NoPlayerOrADestroyedEntrySkipsWithoutHarm) {
  Culling c(8000);
  GameObject& far = c.Offer("Far", 500);
  // The list keeps its entry for the destroyed object, so each pass meets a dead reference.
  Destroy(c.Offer("Gone", 600));
  c.check->player = {};
  // The pass at 6 s finds no player and must leave the far object alone; the one at 16 s has him
  // again and culls it, which shows that the passes went on.
  c.t.StepSeconds(6.1);
  EXPECT_TRUE(far.activeSelf());
  c.check->player = Ref<Transform>(c.hero.transform());
  c.t.StepSeconds(10);
  EXPECT_FALSE(far.activeSelf());
}

}  // namespace
