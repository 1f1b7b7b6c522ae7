// The wave spawner: weighted picks, counts, countdowns, demand and gates, waves and their
// boss, pooled reuse, removal of the dead, zones and manual watchers, loot and pickups.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "abilities/ai/qvControlAIMelee.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/ui/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/character/GenericAction.h"
#include "kits/character/ItemCollection.h"
#include "missions/spawner/vManualPosition.h"
#include "missions/spawner/vObjectPooling.h"
#include "missions/spawner/vSpawnerSettings.h"
#include "missions/spawner/vZonePosition.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using namespace Corvalix;

// The draws are matched against running sums, here 30, 90 and 180. A draw of 75 passes 30 but not
// 90, which gives index 1, and 99 passes both, which gives 2. A draw equal to a sum belongs to the
// next entry, and an empty list gives -1.
TEST(SpawnerPicks, WeightedPickAndCounts) {
  struct Case {
    int draw, index;
  } cases[] = {{75, 1}, {10, 0}, {0, 0}, {99, 2}, {60, 1}};
  for (const Case& c : cases) EXPECT_EQ(WeightedIndex({30, 60, 90}, c.draw), c.index) << c.draw;
  EXPECT_EQ(WeightedIndex({0, 0, 40}, 10), 2);  // first positive weight
  EXPECT_EQ(WeightedIndex({}, 10), -1);
  engine::testing::TestEngine t;
  std::set<int> seen;
  // The random count runs from 1 up to, but not including, the maximum. With 400 draws, missing
  // one of the four values is practically impossible.
  for (int i = 0; i < 400; ++i) seen.insert(CountToCreate(true, 5, 0));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
  // A maximum of 1 leaves nothing below it to draw, yet the result must still be 1, not 0.
  EXPECT_EQ(CountToCreate(true, 1, 0), 1);
  // Without the random choice the count is what is still missing: 5 - 2 = 3.
  EXPECT_EQ(CountToCreate(false, 5, 2), 3);
}

class Spawner : public ::testing::Test {
 protected:
  // Declared first, so the engine exists before the objects below are created and goes after them.
  engine::testing::TestEngine t;
  GameObject& hero = GameObject::Create("Hero");
  GameObject& fighter = Template("Fighter");
  GameObject& boss = Template("Boss");

  void SetUp() override {
    // Nothing here sets Instance by hand. The component registers itself when it is added to an
    // active object, and the last test relies on that.
    auto& skins = GameObject::Create("Skins").AddComponent<RQ_HeroPlayerSkinsHandler>();
    skins.SetEnabled(false);
    skins.SelectedPlayer = Ref<GameObject>(hero);
    hero.transform().SetPosition({500, 0, 0});  // far from every spawner
  }
  static GameObject& Template(const char* name) {
    GameObject& g = GameObject::Create(name);
    // No test in this fixture bakes a NavMesh, so the agent has to stay off.
    g.AddComponent<com::tarvel::games::qvControlAIMelee>().useNavMeshAgent = false;
    g.SetActive(false);
    return g;
  }
  static vGroupAIPtr Group(GameObject& kind, int rate = 100) {
    auto g = std::make_shared<vGroupAI>();
    g->AIPrefab = {vFsmAI(Ref<GameObject>(kind), rate)};
    return g;
  }
  vSpawnerSettings& Make(vPositionType where, int max, bool pooling = false) {
    GameObject& g = GameObject::Create("Spawner");
    // Switched off before the component is added, so the spawner does not start until Start()
    // switches it on. Tests can change any setting in between.
    g.SetActive(false);
    auto& s = g.AddComponent<vSpawnerSettings>();
    s.SpawnPosition = where;
    s.MaxSpawn = max;
    // A countdown of zero is raised to a minimum at the start: 5 seconds, or 10 with pooling. The
    // waits in the tests build on these values.
    s.minutes = 0;
    s.seconds = 0;
    s.AutomaticPositionSpawnRadius = 3;
    s.AIDetectPlayerRadius = 20;
    s.AIPrefab = Group(fighter);
    s.DisableAIOnRadiusDetection = false;  // the hero stands far off; the members stay on
    s.UsePoolingsystem = pooling ? vGenerationSystem::Object_Pooling : vGenerationSystem::Instantiate_All_Objects;
    return s;
  }
  // Switched on; its start runs in the next frame.
  void Start(vSpawnerSettings& s) {
    s.gameObject().SetActive(true);
    t.Step(1);
  }
  // Returns a copy, so a test can kill members in a loop while the spawner changes its own list.
  // Entries whose object is gone are skipped. The raw pointers are good only until the spawner
  // removes the member.
  static std::vector<GameObject*> Members(const vSpawnerSettings& s) {
    std::vector<GameObject*> out;
    for (const auto& r : s.PoolingSpawnedList)
      if (r.AIPrefab) out.push_back(r.AIPrefab.get());
    return out;
  }
  // ChangeHealth takes the new value, not a difference, so 0 kills at once. The object must have a
  // HealthController, since the result is not checked.
  static void Kill(GameObject& g) { g.GetComponent<kit::chr::HealthController>()->ChangeHealth(0); }
};

TEST_F(Spawner, CountdownTextsAndTheMinimumSeconds) {
  auto& s = Make(vPositionType::Automatic, 1);
  GameObject& label = GameObject::Create("Time");
  s.TextTime = Ref<Text>(label.AddComponent<Text>());
  const std::pair<std::pair<int, int>, const char*> texts[] = {{{1, 5}, "1:05"}, {{0, 59}, "0:59"}, {{0, 0}, "0:00"}};
  for (const auto& [ms, text] : texts) {
    s.WriteTimer(ms.first, ms.second);
    EXPECT_EQ(s.TextTime->text, text);
  }
  // The spawner was made with 0:00, so the 5 read here is the raised minimum.
  Start(s);
  EXPECT_EQ(s.seconds, 5);
  auto& pooled = Make(vPositionType::Automatic, 1, true);
  Start(pooled);
  EXPECT_EQ(pooled.seconds, 10);
  EXPECT_EQ(pooled.spawned, 1);  // the first batch at once
}

TEST_F(Spawner, ACountdownOfZeroSpawnsAfterFiveSecondsAndOnlyWhileTheHeroIsOutside) {
  auto& s = Make(vPositionType::Automatic, 1);
  Start(s);
  // The countdown is 5 seconds. 4.8 stops just short of it, and the next 0.5 carries it past.
  t.StepSeconds(4.8);
  EXPECT_EQ(s.spawned, 0);
  t.StepSeconds(0.5);
  EXPECT_EQ(s.spawned, 1);
  // The hero inside: a death is not made up for.
  hero.transform().SetPosition(s.transform().position());
  t.Step(2);
  EXPECT_TRUE(s.PlayerInArea);
  Kill(*Members(s)[0]);
  // Six countdowns long, so a refill that was merely late would still be caught.
  t.StepSeconds(30);
  EXPECT_EQ(s.spawned, 0);
  hero.transform().SetPosition({500, 0, 0});
  // With the hero away again, one countdown is enough to make up for the earlier death.
  t.StepSeconds(6);
  EXPECT_EQ(s.spawned, 1);
}

TEST_F(Spawner, KeepMaxSpawnRefillsAfterOneDeathOtherwiseOnlyWhenAllAreGone) {
  for (bool keep : {true, false}) {
    auto& s = Make(vPositionType::Automatic, 3);
    s.KeepMaxSpawn = keep;
    Start(s);
    t.StepSeconds(5.5);
    ASSERT_EQ(s.spawned, 3);
    Kill(*Members(s)[0]);
    t.Step(2);
    // One death out of three raises ObjectDestroyed, which calls for a refill, only with
    // KeepMaxSpawn. Otherwise the count stays at 2 until the other two are gone.
    EXPECT_EQ(s.ObjectDestroyed, keep) << keep;
    t.StepSeconds(6);
    EXPECT_EQ(s.spawned, keep ? 3 : 2) << keep;
    // Both passes share one engine, so the first spawner is switched off before the second is
    // made.
    s.gameObject().SetActive(false);
  }
}

TEST_F(Spawner, ACycleAtMaxSpawnLeavesTheSpawnerReady) {
  auto& s = Make(vPositionType::Automatic, 1);
  // The count equals MaxSpawn, so the cycle has nothing to create. It must still put ControlUpdate
  // back to 1, or the spawner would stay in the state set below.
  s.spawned = 1;
  s.ControlUpdate = 2;
  s.GetPooledObject();
  EXPECT_EQ(s.ControlUpdate, 1);
}

TEST_F(Spawner, DeadMembersGoFiveSecondsAfterDeathSoALongRunStaysFlat) {
  auto& s = Make(vPositionType::Automatic, 2);
  s.seconds = 5;
  Start(s);
  std::size_t most = 0;
  for (int round = 0; round < 6; ++round) {
    t.StepSeconds(6);
    for (GameObject* m : Members(s)) Kill(*m);
    // Measured right after the kills, when the fresh bodies and perhaps the previous pair are
    // still there: 2 + 2 = 4. If bodies were never removed, six rounds would leave 12.
    most = std::max(most, static_cast<std::size_t>(s.transform().childCount()));
  }
  t.StepSeconds(6);
  EXPECT_LE(most, 4u);
  EXPECT_LE(s.transform().childCount(), 2);
}

TEST_F(Spawner, PoolReuseRevivesAnInactiveMemberOfEqualWeight) {
  auto& s = Make(vPositionType::Automatic, 2, true);
  s.AIPrefab->AIPrefab[0].dropRate = 50;
  Start(s);
  auto members = Members(s);
  ASSERT_EQ(members.size(), 2u);
  Kill(*members[1]);
  // Long enough for the body to go after 5 seconds, but short of the pooled countdown of 10, so no
  // refill can get in first. With pooling the body is switched off and kept, not destroyed.
  t.StepSeconds(5.5);
  EXPECT_FALSE(members[1]->activeSelf());
  EXPECT_EQ(s.spawned, 1);
  s.GetPooledObject();  // the pick (the first, alive) gives way to the dead one of its weight
  EXPECT_TRUE(members[1]->activeSelf());
  EXPECT_EQ(s.spawned, 2);
  // Revival has to clear the death mark and restore health as well as switch the object on, or the
  // member would come back dead.
  EXPECT_FALSE(members[1]->GetComponent<vObjectPooling>()->onDeadAI);
  EXPECT_GT(members[1]->GetComponent<kit::chr::HealthController>()->currentHealth(), 0);
}

TEST_F(Spawner, TwoWavesWithTheirLabelsBossAndLoot) {
  auto& s = Make(vPositionType::Manual, 4);
  s.TypeSpawn = vSpawnerType::WavesSpawner;
  // Lets the waves run while the hero is inside the area, where he is moved after the start.
  s.GenerateAIOnRadiusAreaSpawner = true;
  s.WavesSpawnerAmount = 2;
  auto second = Group(fighter);
  second->Boss = true;
  second->AIBoss = vBoss(Ref<GameObject>(boss), 1);
  // The fourth argument is the size of the wave: two members, then one plus a boss.
  s.Waves = {vWave(0, "Wave 1", true, 2, Group(fighter)), vWave(1, "Wave 2", true, 1, second)};
  s.Waves[1].KillAllAiByKillingTheBoss = true;
  s.TransfornManualPositionSpawn = {Ref<Transform>(GameObject::Create("P").transform())};
  GameObject& crate = GameObject::Create("Crate");
  crate.AddComponent<kit::chr::ItemCollection>();
  crate.SetActive(false);
  s.EnableLootsystem = true;
  s.collectionObject = Ref<GameObject>(crate);
  auto item = std::make_shared<kit::chr::ItemDefinition>();
  item->id = 7;
  vLootType always(item), never(item);
  // Both entries share one item, so a weight of 0 is all that keeps this one out of the crates.
  never.dropRate = 0;
  s.table = {always, never};
  GameObject& labels = GameObject::Create("Labels");
  s.TextWave = Ref<Text>(labels.AddComponent<Text>());
  int starts = 0, ends = 0, loot = 0;
  std::vector<std::string> shown;
  s.onWaveStart.AddListener([&] { ++starts; });
  // The label is read at the moment of the spawn, so the spawner must write it before it raises
  // onSpawn. The event comes once per wave, not once per member: wave 1 has two members but adds
  // one entry.
  s.onSpawn.AddListener([&] { shown.push_back(s.TextWave->text); });
  s.onWaveEnd.AddListener([&] { ++ends; });
  s.onCreate.AddListener([&] { ++loot; });
  Start(s);
  hero.transform().SetPosition({1, 0, 1});
  t.StepSeconds(5.5);
  ASSERT_EQ(s.spawned, 2);
  for (GameObject* m : Members(s)) Kill(*m);
  t.StepSeconds(6);
  ASSERT_EQ(starts, 2);
  // The second wave has put out two objects, but the boss is not part of the count.
  EXPECT_EQ(s.spawned, 1);
  // The boss's death takes the wave's last member with it.
  GameObject* theBoss = nullptr;
  for (int i = 0; i < s.transform().childCount(); ++i) {
    GameObject& c = s.transform().GetChild(i).gameObject();
    // Bodies from the first wave may still be children here, so the search asks for the boss mark
    // and for a member that is alive.
    if (auto m = c.GetComponent<vObjectPooling>(); m && m->Boss && !m->onDeadAI) theBoss = &c;
  }
  ASSERT_NE(theBoss, nullptr);
  Kill(*theBoss);
  t.Step(3);
  EXPECT_EQ(s.spawned, 0);
  // Time enough for a third wave, which must not come. onWaveEnd is expected once, after the last
  // wave, not after each.
  t.StepSeconds(30);
  EXPECT_EQ(shown, (std::vector<std::string>{"Wave 1", "Wave 2"}));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(loot, 4);  // one crate per death: two, one and the boss
  int items = 0;
  // Inactive objects are included, so the crate template turns up as well and is left out by its
  // address.
  for (const auto& c : FindObjectsOfType<kit::chr::ItemCollection>(true))
    if (&c->gameObject() != &crate) items += static_cast<int>(c->items.size());
  EXPECT_EQ(items, 4);  // min 1, max 1: one item each, the never-dropping entry none
}

TEST_F(Spawner, ADeathAtNoCountKeepsZero) {
  auto& s = Make(vPositionType::Automatic, 1);
  Start(s);
  t.StepSeconds(5.5);
  // Forces the count to zero while a member is still alive. Its death must not take the count down
  // to -1.
  s.spawned = 0;
  Kill(*Members(s)[0]);
  t.Step(2);
  EXPECT_EQ(s.spawned, 0);
}

TEST_F(Spawner, ManualWatchersFireInTheirOwnSenseAndAnyOfThemKeepsTheHeroInside) {
  auto& s = Make(vPositionType::Manual, 1);
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  b.transform().SetPosition({100, 0, 0});
  // The two points are 100 m apart and the detection radius is 20, so the hero is never near both.
  s.TransfornManualPositionSpawn = {Ref<Transform>(a.transform()), Ref<Transform>(b.transform())};
  std::vector<std::string> events;
  s.onPlayerEnterRadiusAreaSpawner.AddListener([&] { events.push_back("enter"); });
  s.onPlayerExitRadiusAreaSpawner.AddListener([&] { events.push_back("exit"); });
  Start(s);
  hero.transform().SetPosition({1, 0, 0});
  t.Step(3);
  EXPECT_TRUE(s.PlayerInArea);
  // This one move takes the hero out of A and into B. A reports an exit, but PlayerInArea must
  // stay true because B now has him.
  hero.transform().SetPosition({99, 0, 0});
  t.Step(3);
  EXPECT_TRUE(s.PlayerInArea);
  hero.transform().SetPosition({50, 0, 300});
  t.Step(3);
  EXPECT_FALSE(s.PlayerInArea);
  // A left, B reached, B left.
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit", "enter", "exit"}));
}

TEST_F(Spawner, ZonesKeepTheirOwnCapsRefillOnlyWhenEmptyAndTellTheHeroComing) {
  auto& s = Make(vPositionType::MultipleZones, 9);
  GameObject& west = GameObject::Create("West");
  GameObject& east = GameObject::Create("East");
  east.transform().SetPosition({200, 0, 0});
  // The caps are 2 and 4. The 9 given to Make limits neither zone.
  s.ZoneToSpawn = {vSpanerZone("W", Ref<Transform>(west.transform()), 3, true, 2, Group(fighter), false),
                   vSpanerZone("E", Ref<Transform>(east.transform()), 3, true, 4, Group(fighter), false)};
  int enters = 0;
  s.onPlayerEnterRadiusAreaSpawner.AddListener([&] { ++enters; });
  Start(s);
  t.StepSeconds(5.5);
  // The test never adds these components, so the spawner has to put one on each zone's object when
  // it starts.
  auto zw = west.GetComponent<vZonePosition>(), ze = east.GetComponent<vZonePosition>();
  ASSERT_TRUE(zw && ze);
  EXPECT_EQ(zw->spawned, 2);
  EXPECT_EQ(ze->spawned, 4);
  Kill(*zw->PoolingSpawnedListZone[0].AIPrefab);
  // Longer than the 5-second countdown, so a zone that refilled after a single death would be back
  // at 2.
  t.StepSeconds(8);
  EXPECT_EQ(zw->spawned, 1);  // not empty: no refill
  hero.transform().SetPosition({200, 0, 0});
  t.Step(2);
  EXPECT_EQ(enters, 1);
  EXPECT_TRUE(ze->PlayerInArea);
}

TEST_F(Spawner, ACollectedPooledPickupIsReusedInTheNextCycle) {
  GameObject& pack = GameObject::Create("Pack");
  pack.AddComponent<kit::chr::ActionTrigger>();
  pack.AddComponent<kit::chr::ItemCollection>();
  pack.SetActive(false);
  auto item = std::make_shared<kit::chr::ItemDefinition>();
  item->dropObject = Ref<GameObject>(pack);
  auto& s = Make(vPositionType::Automatic, 1, true);
  s.SpawnType = vTypeSpawner::Pickup_Item;
  s.table = {vLootType(item)};
  Start(s);
  // A pooled spawner puts out its first batch at once, so two frames are enough and no countdown
  // is waited for.
  t.Step(2);
  auto members = Members(s);
  ASSERT_EQ(members.size(), 1u);
  // A pickup that destroyed itself on use would leave the pool nothing to reuse, so the flag must
  // be off on the spawned copy.
  EXPECT_FALSE(members[0]->GetComponent<kit::chr::ItemCollection>()->destroyAfterUse);
  // Raising the event by hand stands for the hero collecting the pickup. The object goes off and
  // the count drops within the call, with no frame in between.
  members[0]->GetComponent<kit::chr::ActionTrigger>()->onPressActionInput.Invoke();
  EXPECT_FALSE(members[0]->activeSelf());
  EXPECT_EQ(s.spawned, 0);
  s.GetPooledObject();
  EXPECT_TRUE(members[0]->activeSelf());
  EXPECT_EQ(s.spawned, 1);
}

TEST_F(Spawner, ATerrainSiteBelowTheStartHeightKeepsThePreviousPosition) {
  auto data = std::make_shared<TerrainData>();
  // A resolution of 2 means 2 x 2 samples, which is why four heights follow.
  data->resolution = 2;
  data->size = {100, 10, 100};
  data->heights = {0, 0, 0, 0};
  GameObject& ground = GameObject::Create("Terrain");
  auto& terrain = ground.AddComponent<TerrainCollider>();
  terrain.SetTerrainData(data);
  auto& s = Make(vPositionType::TerrainBiome, 1);
  s.TerrainData = Ref<TerrainCollider>(terrain);
  // With a single site the choice is certain, so the result can be compared exactly.
  s.possibleTreeSites = {{10, 0, 10}};
  // A marker value: if the site is refused, these numbers must still be there afterwards.
  s.objectPosition = {1, 2, 3};
  s.AttitudeToStartPlacing = 5;  // the flat terrain lies below
  s.NewPosition();
  EXPECT_EQ(s.objectPosition, Vector3(1, 2, 3));
  // This setting ignores the start height, so the same site at height 0 is now accepted.
  s.placing = vPlacingSetting::UseAllMapHeight;
  s.NewPosition();
  EXPECT_EQ(s.objectPosition, Vector3(10, 0, 10));
}

TEST_F(Spawner, WithoutAHeroTheFailureTextIsLogged) {
  // SetUp has already chosen a hero, so he is removed before the spawner starts and looks for him.
  RQ_HeroPlayerSkinsHandler::Instance->SelectedPlayer = {};
  auto& s = Make(vPositionType::Automatic, 1);
  Start(s);
  t.Step(2);
  EXPECT_TRUE(t.log().Contains(
      "Ostrevan: Player Tag not found in the scene, the system will not work, select another in general configuration tab"));
}

}  // namespace
