// The duck and bottle shooting games on a small fixture: a level loading after its wait, hits
// counted once and only until the target, completion once, the success panel and the saved level,
// the pending steps that leaving, next and restart cancel, the level cycle, bad indexes and
// levels, the ducks' point table, movement and fall, the bottles' shards and the report line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Settings.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UI.h"
#include "kits/character/Damage.h"
#include "minigames/modes/Bottle.h"
#include "minigames/modes/BrokenBottle.h"
#include "minigames/modes/Duck.h"
#include "minigames/modes/DuckLevelManager.h"
#include "minigames/modes/RQ_BottleShootingGameManager.h"
#include "minigames/modes/RQ_DuckShootingGameManager.h"
#include "shell/LevelManager.h"
#include "shell/SavedKeys.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using GO = Ref<GameObject>;

// Counts entries whose whole text matches, where log.Contains only tells presence. The tests use
// it to show that a message came once, or not at all.
int Lines(const LogCapture& log, std::string_view text) {
  int n = 0;
  for (const auto& e : log.entries()) n += e.text == text;
  return n;
}

// Delivers 10 damage straight to the object, without a weapon or ray. Repeating it on one target
// is how the tests prove that a hit counts once.
void Shoot(GameObject& target) {
  kit::chr::DamageRecord hit(10);
  kit::chr::ApplyDamage(target, hit);
}

// The position is local: relative to the parent when one is given, otherwise in the world. Points
// of a level template go under the level, so that they belong to what gets copied.
Transform& Point(const char* name, const Vector3& at, Transform* parent = nullptr) {
  GameObject& go = GameObject::Create(name);
  if (parent) go.transform().SetParent(parent, false);
  go.transform().SetLocalPosition(at);
  return go.transform();
}

// For templates and panels. The plain object searches skip inactive objects, so templates don't
// add to the tests' counts, and a panel found active was switched on by the game.
GameObject& Inactive(const char* name) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(false);
  return go;
}

GO Panel(const char* name) { return GO(Inactive(name)); }

Ref<Text> TextOn(const char* name) { return Ref<Text>(GameObject::Create(name).AddComponent<Text>()); }

// The level manager looks templates up by duckType, so the type given here must be one the test's
// level asks for, or that kind of duck isn't made.
GameObject& DuckTemplate(DuckType type) {
  GameObject& duck = Inactive("Duck Template");
  duck.AddComponent<BoxCollider>().SetSize({0.8f, 0.7f, 0.9f});
  duck.AddComponent<Duck>().duckType = type;
  return duck;
}

int SettingsSaves() { return Settings::Current().saveCount(); }

// Three duck levels: each three floating ducks on their own paths, two to shoot.
struct DuckRange {
  engine::testing::TestEngine t;
  RQ_DuckShootingGameManager* game = nullptr;
  GameObject* duck = nullptr;

  // The key is written before the game component exists, so the game finds it when it starts. With
  // 0 the key isn't touched, which lets a test check that loading a level is what creates it.
  // Without the manager the levels are bare objects.
  explicit DuckRange(int savedLevel = 0, bool withManager = true) {
    if (savedLevel) SavedKeys::CurrentLevelIndexDuck.Set(savedLevel);
    duck = &DuckTemplate(DuckType::Floating);
    game = &GameObject::Create("Duck Game").AddComponent<RQ_DuckShootingGameManager>();
    game->levelSpawnPoint = Ref<Transform>(Point("Spawn", {0, 0, 20}));
    for (int i = 0; i < 3; ++i) {
      GameObject& level = Inactive("Duck Level");
      if (withManager) {
        auto& m = level.AddComponent<DuckLevelManager>();
        m.duckPrefabs.emplace_back(*duck);
        // Three ducks against a target of 2 leave one to shoot after the target is met. Duck k
        // floats along z from 0 to 8 at x = 3k, so at 0, 3 and 6.
        for (int k = 0; k < 3; ++k) {
          m.floatingDuckStartPoints.emplace_back(Point("Start", {k * 3.0f, 0, 0}, &level.transform()));
          m.floatingDuckEndPoints.emplace_back(Point("End", {k * 3.0f, 0, 8}, &level.transform()));
        }
        m.floatingDuckCount = 3;
      }
      game->levelPrefabs.emplace_back(level);
    }
    game->totalDucksToKillPerLevel = {2, 2, 2};
    game->loadingPanel = Panel("Loading");
    game->duckCounterUI = Panel("Counter");
    game->instructionPanel = Panel("Instruction");
    game->successPanel = Panel("Success");
    game->confettiParticles = Panel("Confetti");
    game->specificPosition = Ref<Transform>(Point("Sound", {}));
    game->instructionText = TextOn("Instruction Text");
    game->destroyedDucksText = TextOn("Counter Text");
    game->skipStuntButton = Ref<Button>(GameObject::Create("Skip").AddComponent<Button>());
    // The second entry is empty, so hiding and restoring these parts must get past a missing one.
    // The first is switched on below because Panel makes it inactive and the game should be seen
    // hiding it.
    game->extraUIComponents = {Panel("World Button"), {}};
    game->extraUIComponents[0]->SetActive(true);
    t.Step();
  }
  std::vector<Ref<Duck>> Ducks() const { return FindObjectsOfType<Duck>(); }
  int Levels() const { return static_cast<int>(FindObjectsOfType<DuckLevelManager>().size()); }
  void Loaded() {
    game->AcceptLevel();
    t.StepSeconds(2.1);
  }
  // Shoots just enough ducks to meet the target of 2 and returns in that same frame, with the 5 s
  // wait for the success panel still ahead.
  void Complete() {
    Loaded();
    auto ducks = Ducks();
    for (int i = 0; i < 2; ++i) Shoot(ducks[static_cast<std::size_t>(i)]->gameObject());
  }
};

TEST(DuckShooting, ALevelLoadsAfterItsWaitCountsEachDuckOnceAndCompletesOnce) {
  DuckRange r;
  LogCapture log;
  r.game->AcceptLevel();
  EXPECT_TRUE(r.game->loadingPanel->activeSelf());
  EXPECT_FALSE(r.game->extraUIComponents[0]->activeSelf());
  EXPECT_EQ(ModeControllerBase::ReportLine(), "MiniGame: mode duck, level 0, last panel none");
  r.t.StepSeconds(1.9);
  EXPECT_EQ(r.Levels(), 0);
  // Taken before the level loads, so one baseline serves twice: loading adds no save, completing
  // adds one.
  const int saves = SettingsSaves();
  r.t.StepSeconds(0.2);
  ASSERT_EQ(r.Ducks().size(), 3u);
  EXPECT_FALSE(r.game->loadingPanel->activeSelf());
  EXPECT_TRUE(r.game->instructionPanel->activeSelf());
  EXPECT_EQ(r.game->instructionText->text, "Kill 2 ducks to complete the level!");
  EXPECT_EQ(r.game->destroyedDucksText->text, "Kill Ducks: 0 / 2");
  EXPECT_TRUE(SavedKeys::CurrentLevelIndexDuck.Exists());
  EXPECT_EQ(SettingsSaves(), saves);  // written, not flushed

  auto ducks = r.Ducks();
  Shoot(ducks[0]->gameObject());
  Shoot(ducks[0]->gameObject());
  EXPECT_EQ(r.game->destroyedDucksText->text, "Kill Ducks: 1 / 2");
  Shoot(ducks[1]->gameObject());
  Shoot(ducks[2]->gameObject());  // after the target: nothing
  EXPECT_EQ(r.game->destroyedDucksText->text, "Kill Ducks: 2 / 2");
  EXPECT_EQ(Lines(log, "Level Complete! All ducks destroyed."), 1);
  EXPECT_FALSE(r.game->skipStuntButton->gameObject().activeSelf());
  EXPECT_TRUE(r.game->confettiParticles->activeSelf());
  r.game->SkipLevel();  // a completed level does not complete again
  EXPECT_EQ(Lines(log, "Level Complete! All ducks destroyed."), 1);

  // The panel is due 5 s after completion: absent at 4.8 s, present at 5.1 s. The saved level
  // moves on together with it, unlike in the bottle game, which stores it at completion.
  r.t.StepSeconds(4.8);
  EXPECT_FALSE(r.game->successPanel->activeSelf());
  r.t.StepSeconds(0.3);
  EXPECT_TRUE(r.game->successPanel->activeSelf());
  EXPECT_FALSE(r.game->confettiParticles->activeSelf());
  EXPECT_EQ(SavedKeys::CurrentLevelIndexDuck.Get(), 1);
  EXPECT_EQ(SettingsSaves(), saves + 1);
  // Long enough for a second 5 s wait to run out, had the extra shot or the skip started one.
  r.t.StepSeconds(6);
  EXPECT_EQ(SavedKeys::CurrentLevelIndexDuck.Get(), 1);  // one success panel, one advance

  r.game->ExitDuckShooting();
  r.t.Step();
  EXPECT_TRUE(r.game->extraUIComponents[0]->activeSelf());
  EXPECT_TRUE(r.Ducks().empty());
  EXPECT_EQ(r.Levels(), 0);
  EXPECT_EQ(Lines(log, "Exiting Duck Shooting..."), 1);
  EXPECT_EQ(ModeControllerBase::ReportLine(), "MiniGame: mode none, level 1, last panel success");
}

// Leaving, next and restart end what the last start or completion left pending.
TEST(DuckShooting, PendingStepsEndWithTheLevel) {
  // One row: play brings the game to some pending point and then leaves, goes on or restarts; the
  // rest is what must be true once all waits have run out.
  struct Case {
    const char* name;
    std::function<void(DuckRange&)> play;
    int levels, savedLevel;
    bool successShown;
  };
  const Case cases[] = {
      {"exit while loading",
       [](DuckRange& r) {
         r.game->AcceptLevel();
         r.t.StepSeconds(1);
         r.game->ExitDuckShooting();
       },
       0, 0, false},
      {"exit before the success panel",
       [](DuckRange& r) {
         r.Complete();
         r.t.StepSeconds(1);
         r.game->ExitDuckShooting();
       },
       0, 0, false},
      {"leave before the success panel",
       [](DuckRange& r) {
         r.Complete();
         r.game->LeaveDuckShooting();
       },
       0, 0, false},
      {"next twice",
       [](DuckRange& r) {
         // Completion has stored level 1, so the first call starts that one. The second comes
         // while it is loading and must replace that load, neither advancing again nor making a
         // second level.
         r.Complete();
         r.t.StepSeconds(5.1);
         r.game->NextLevelDuckShooting();
         r.game->NextLevelDuckShooting();
       },
       1, 1, false},
      {"restart while loading",
       [](DuckRange& r) {
         r.game->AcceptLevel();
         r.t.StepSeconds(1);
         r.game->RestartDuckShooting();
       },
       1, 0, false},
      {"restart before the success panel",
       [](DuckRange& r) {
         // The restart comes before the panel, so the advance tied to the panel is dropped and
         // level 0 plays again.
         r.Complete();
         r.game->RestartDuckShooting();
       },
       1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DuckRange r;
    c.play(r);
    // Outlasts both waits together, 2 s of loading and 5 s to the success panel, so a step that
    // was not cancelled would show.
    r.t.StepSeconds(8);
    EXPECT_EQ(r.Levels(), c.levels);
    EXPECT_EQ(static_cast<int>(r.Ducks().size()), 3 * c.levels);
    EXPECT_EQ(SavedKeys::CurrentLevelIndexDuck.Get(), c.savedLevel);
    EXPECT_EQ(r.game->successPanel->activeSelf(), c.successShown);
    EXPECT_FALSE(r.game->loadingPanel->activeSelf());
  }
}

TEST(DuckShooting, TheLastLevelWrapsToZeroAndARestartOnTheSuccessPanelPlaysTheNextOne) {
  // Index 2 is the last of three, so completing it wraps to 0. The index has already moved when
  // the panel shows, which is why the restart after it plays level 0 and not level 2 again.
  DuckRange r(2);
  EXPECT_EQ(r.game->currentLevelIndex, 2);
  r.Complete();
  r.t.StepSeconds(5.1);
  EXPECT_EQ(r.game->currentLevelIndex, 0);
  EXPECT_EQ(SavedKeys::CurrentLevelIndexDuck.Get(), 0);
  r.game->RestartDuckShooting();
  r.t.StepSeconds(2.1);
  EXPECT_EQ(r.Levels(), 1);
  EXPECT_EQ(SavedKeys::CurrentLevelIndexDuck.Get(), 0);
}

TEST(DuckShooting, AnOutOfRangeIndexLogsAndDoesNothingElse) {
  DuckRange r;
  LogCapture log;
  // -1 and 3 enclose the valid 0 to 2. The index 7 set by hand reaches the same check through the
  // next-level call, which makes three messages; the total of three entries shows that nothing
  // else was logged.
  for (int bad : {-1, 3}) r.game->StartLevel(bad);
  r.game->currentLevelIndex = 7;
  r.game->NextLevelDuckShooting();
  r.t.StepSeconds(3);
  EXPECT_EQ(Lines(log, "Invalid level index."), 3);
  EXPECT_EQ(log.entries().size(), 3u) << log.Dump();
  EXPECT_FALSE(r.game->loadingPanel->activeSelf());
  EXPECT_EQ(r.Levels(), 0);
  EXPECT_TRUE(r.game->extraUIComponents[0]->activeSelf());
}

TEST(DuckShooting, ALevelWithoutItsManagerCanOnlyBeLeft) {
  DuckRange r(0, false);
  LogCapture log;
  r.game->AcceptLevel();
  r.t.StepSeconds(2.1);
  EXPECT_TRUE(log.Contains("The created level has no DuckLevelManager."));
  EXPECT_FALSE(r.game->loadingPanel->activeSelf());
  ASSERT_TRUE(r.game->currentLevel);
  // The level object stays current though it can't be played, since leaving still has to remove
  // it. Skipping must not count as completing: 6 s pass without a panel.
  r.game->SkipLevel();
  r.t.StepSeconds(6);
  EXPECT_FALSE(r.game->successPanel->activeSelf());
  EXPECT_EQ(Lines(log, "Level Complete! All ducks destroyed."), 0);
  const Ref<GameObject> level(*r.game->currentLevel);
  r.game->LeaveDuckShooting();
  r.t.Step();
  EXPECT_FALSE(level);
}

TEST(DuckShooting, ASavedLevelOutOfRangeStartsTheCycleAgain) {
  // A saved 9 lies outside the three levels; the game takes it as 0, so the player isn't stuck on
  // a level that can't load.
  DuckRange r(9);
  EXPECT_EQ(r.game->currentLevelIndex, 0);
  r.Loaded();
  EXPECT_EQ(r.Levels(), 1);
}

// --- The duck level's point table.

TEST(DuckLevel, PointsAndCountsGiveTheDucksThePartsTable) {
  struct Case {
    const char* name;
    int points, wanted, made;
    bool inOrder;
  };
  // The points cap the ducks: 5 wanted at 2 points make 2. With as many ducks as points, duck i
  // gets point i; with fewer the choice is random, so the order is not compared.
  const Case cases[] = {
      {"three points and three ducks: one each, in order", 3, 3, 3, true},
      {"three points and two ducks: random points", 3, 2, 2, false},
      {"more ducks than points: cut to the points", 2, 5, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TestEngine t;
    GameObject& duck = DuckTemplate(DuckType::Walking);
    auto& m = GameObject::Create("Level").AddComponent<DuckLevelManager>();
    m.duckPrefabs.emplace_back(duck);
    for (int k = 0; k < c.points; ++k) {
      m.walkingDuckStartPoints.emplace_back(Point("Start", {k * 10.0f, 0, 0}));
      m.walkingDuckEndPoints.emplace_back(Point("End", {k * 10.0f, 0, 5}));
    }
    m.walkingDuckCount = c.wanted;
    // No step follows, so the ducks have not walked yet and the exact position comparison holds.
    m.InstantiateDucks();
    ASSERT_EQ(m.GetDuckCount(), c.made);
    for (int i = 0; i < c.made; ++i) {
      auto d = m.ducks[static_cast<std::size_t>(i)]->GetComponent<Duck>();
      ASSERT_TRUE(d && d->walkStartPoint && d->walkEndPoint);
      EXPECT_EQ(d->duckType, DuckType::Walking);
      EXPECT_EQ(d->transform().position(), d->walkStartPoint->position());
      if (c.inOrder) {
        EXPECT_EQ(d->walkStartPoint.get(), m.walkingDuckStartPoints[static_cast<std::size_t>(i)].get());
        EXPECT_EQ(d->walkEndPoint.get(), m.walkingDuckEndPoints[static_cast<std::size_t>(i)].get());
      }
    }
  }
}

TEST(DuckLevel, MissingTemplatesAndPointsAreLoggedAndMakeNoDucks) {
  engine::testing::TestEngine t;
  LogCapture log;
  auto& m = GameObject::Create("Level").AddComponent<DuckLevelManager>();
  m.InstantiateDucks();
  EXPECT_TRUE(log.Contains("No duck templates are assigned."));
  // The one template is idle. Floating has points but no matching template, flying and walking
  // have no points, and idle wants 2 with a single point. Each kind is handled on its own, so the
  // failures don't keep the idle duck from being made.
  m.duckPrefabs.emplace_back(DuckTemplate(DuckType::Idle));
  m.floatingDuckStartPoints.emplace_back(Point("Start", {}));
  m.floatingDuckEndPoints.emplace_back(Point("End", {1, 0, 0}));
  m.floatingDuckCount = 1;
  m.idleDuckPoints.emplace_back(Point("Idle", {}));
  m.idleDuckCount = 2;
  m.InstantiateDucks();
  EXPECT_TRUE(log.Contains("No duck template found for type: Floating"));
  EXPECT_TRUE(log.Contains("No flying duck start or end points assigned."));
  EXPECT_TRUE(log.Contains("No walking duck start or end points assigned."));
  EXPECT_EQ(m.GetDuckCount(), 1);  // the idle one, cut to its one point
}

// --- Ducks.

TEST(Duck, AFloatingDuckTurnsBackAtEachEndMirroredAndStaysPutWhenShot) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::Create("Duck");
  auto& duck = go.AddComponent<Duck>();
  duck.startPoint = Ref<Transform>(Point("A", {0, 0, 0}));
  duck.endPoint = Ref<Transform>(Point("B", {2, 0, 0}));
  // A negative x scale mirrors the duck for the way back, which the sign checks rely on. After 2.1
  // s it has turned once, after 4.2 s twice.
  t.StepSeconds(2.1);  // 1 unit/s over 2 units
  EXPECT_FALSE(duck.movingForward);
  EXPECT_LT(go.transform().localScale().x, 0);
  t.StepSeconds(2.1);
  EXPECT_TRUE(duck.movingForward);
  EXPECT_GT(go.transform().localScale().x, 0);
  EXPECT_LE(go.transform().position().x, 2.0f);
  duck.DestroyDuck();
  const Vector3 at = go.transform().position();
  t.StepSeconds(1);
  EXPECT_EQ(go.transform().position(), at);
}

TEST(Duck, AShotFlyingDuckFallsAndGoesFourSecondsAfterItsFallClip) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::Create("Duck");
  go.transform().SetPosition({0, 10, 0});
  auto controller = std::make_shared<AnimatorController>();
  AnimatorControllerLayer layer;
  layer.name = "Base Layer";
  // The duck takes the length of its fall clip from the animator, so the two clips differ: using
  // 0.4 s in place of 1.5 s would remove it 4.4 s after the shot, before the check at 5.3 s.
  for (auto [name, length] : {std::pair{"Flying", 0.4f}, std::pair{"FlyDeath", 1.5f}}) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    AnimatorState s;
    s.name = name;
    s.motion = MakeClip(clip);
    layer.states.push_back(s);
  }
  controller->layers.push_back(layer);
  auto& animator = go.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(controller);
  auto& box = go.AddComponent<BoxCollider>();
  auto& duck = go.AddComponent<Duck>();
  duck.duckType = DuckType::Flying;
  duck.animator = Ref<Animator>(animator);
  duck.startPoint = Ref<Transform>(Point("A", {0, 10, 0}));
  duck.endPoint = Ref<Transform>(Point("B", {5, 10, 0}));
  t.Step(2);
  Shoot(go);
  t.StepSeconds(1);
  EXPECT_LT(go.transform().position().y, 8);
  EXPECT_TRUE(box.isTrigger());
  EXPECT_FALSE(duck.rb->isKinematic());
  EXPECT_FLOAT_EQ(duck.GetAnimationDuration("FlyDeath"), 1.5f);
  t.StepSeconds(4.3);  // the clip's 1.5 s and 4 s make 5.5 s after the shot
  EXPECT_TRUE(Ref<GameObject>(go));
  t.StepSeconds(0.3);
  EXPECT_FALSE(FindObjectOfType<Duck>());
}

// --- Bottles.

struct BottleBooth {
  engine::testing::TestEngine t;
  RQ_BottleShootingGameManager* game = nullptr;

  // Templates are built from the inside out: shards, the broken bottle that lists them, the bottle
  // that refers to it, then two levels of two bottles. No target is set here; the 2 in the counter
  // matches the spots per level.
  BottleBooth() {
    GameObject& broken = Inactive("Broken");
    auto& shards = broken.AddComponent<BrokenBottle>();
    for (int i = 0; i < 4; ++i) {
      GameObject& piece = GameObject::Create("Shard");
      piece.transform().SetParent(&broken.transform(), false);
      piece.AddComponent<BoxCollider>();
      piece.AddComponent<Rigidbody>();
      shards.pieces.emplace_back(piece);
    }
    GameObject& bottle = Inactive("Bottle");
    bottle.AddComponent<BoxCollider>();
    bottle.AddComponent<Bottle>().brokenBottlePrefab = GO(broken);
    game = &GameObject::Create("Bottle Game").AddComponent<RQ_BottleShootingGameManager>();
    for (int i = 0; i < 2; ++i) {
      GameObject& level = Inactive("Bottle Level");
      auto& m = level.AddComponent<LevelManager>();
      m.bottleTemplates.emplace_back(bottle);
      for (int k = 0; k < 2; ++k) m.bottleSpawnPoints.emplace_back(Point("Spot", {k * 1.0f, 2, 0}, &level.transform()));
      game->levelPrefabs.emplace_back(level);
    }
    game->successPanel = Panel("Success");
    game->destroyedBottlesText = TextOn("Counter Text");
    t.Step();
  }
  std::vector<Ref<Bottle>> Bottles() const { return FindObjectsOfType<Bottle>(); }
};

TEST(BottleShooting, CompletionStoresTheNextLevelAtOnceAndTheSuccessPanelFollows) {
  BottleBooth b;
  LogCapture log;
  b.game->AcceptLevel();
  b.t.StepSeconds(2.1);
  auto bottles = b.Bottles();
  ASSERT_EQ(bottles.size(), 2u);
  EXPECT_EQ(b.game->destroyedBottlesText->text, "Destroyed: 0 / 2");
  GameObject& first = bottles[0]->gameObject();
  // Both shots come with no step between, so the bottle must remember being hit rather than rely
  // on having been removed.
  Shoot(first);
  Shoot(first);
  EXPECT_EQ(b.game->destroyedBottlesText->text, "Destroyed: 1 / 2");
  const int saves = SettingsSaves();
  Shoot(bottles[1]->gameObject());
  EXPECT_EQ(Lines(log, "Level Complete! All bottles destroyed."), 1);
  // Checked with no step since the last shot: the next level is stored and saved at completion,
  // before the panel.
  EXPECT_EQ(SavedKeys::CurrentLevelIndex.Get(), 1);
  EXPECT_EQ(SettingsSaves(), saves + 1);
  b.t.StepSeconds(4.9);
  EXPECT_FALSE(b.game->successPanel->activeSelf());
  b.t.StepSeconds(0.2);
  EXPECT_TRUE(b.game->successPanel->activeSelf());
  // One broken bottle for each bottle, though the first was shot twice. They are still there
  // because they last 60 s.
  EXPECT_EQ(FindObjectsOfType<BrokenBottle>().size(), 2u);

  b.game->NextLevelBottleShooting();
  b.t.StepSeconds(2.1);
  for (const auto& bottle : b.Bottles()) Shoot(bottle->gameObject());
  EXPECT_EQ(SavedKeys::CurrentLevelIndex.Get(), 0);  // wrapped after the last level
  b.game->ExitBottleShooting();  // within the 5 s: no success panel comes
  b.t.StepSeconds(6);
  EXPECT_FALSE(b.game->successPanel->activeSelf());
  EXPECT_TRUE(b.Bottles().empty());
  EXPECT_EQ(Lines(log, "Exiting Bottle Shooting..."), 1);
}

TEST(BottleShooting, ExitWhileLoadingCreatesNoBottles) {
  BottleBooth b;
  b.game->AcceptLevel();
  b.t.StepSeconds(1);
  b.game->LeaveBottleShooting();
  b.t.StepSeconds(3);
  EXPECT_TRUE(b.Bottles().empty());
  EXPECT_FALSE(b.game->currentLevel);
}

TEST(BrokenBottle, PiecesFlyUpAndAwayWithinTheMultiplierOnEachAxis) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::Create("Broken");
  auto& broken = go.AddComponent<BrokenBottle>();
  // Each axis lies between 0 and 3 and is never negative. Forty pieces give 120 values; with an
  // even spread the odds that none exceeds 2 are (2/3)^120, so the check on top does not fail by
  // chance.
  broken.velMultiplier = 3;
  for (int i = 0; i < 40; ++i) {
    GameObject& piece = GameObject::Create("Shard");
    piece.AddComponent<Rigidbody>().SetUseGravity(false);
    broken.pieces.emplace_back(piece);
  }
  broken.pieces.emplace_back();  // a lost piece is skipped
  broken.RandomVelocities();
  float top = 0;
  for (const auto& piece : broken.pieces) {
    if (!piece) continue;
    const Vector3 v = piece->GetComponent<Rigidbody>()->velocity();
    for (float c : {v.x, v.y, v.z}) {
      EXPECT_GE(c, 0);
      EXPECT_LE(c, 3);
      top = std::max(top, c);
    }
  }
  EXPECT_GT(top, 2);  // spread over the range, not stuck at 0
  // The remains last 60 s: still there at 59.9 s, gone at 60.1 s. No time was stepped earlier, so
  // the count runs from their creation.
  t.StepSeconds(59.9);
  EXPECT_TRUE(FindObjectOfType<BrokenBottle>());
  t.StepSeconds(0.2);
  EXPECT_FALSE(FindObjectOfType<BrokenBottle>());
}

TEST(Bottle, TheTesterKeyShattersOnlyInDebugBuilds) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::Create("Bottle");
  // A Ref and not a plain reference, since the bottle may be destroyed below and the checks read
  // whether it still exists. It has no broken prefab, so shattering must work without one.
  Ref<Bottle> bottle(go.AddComponent<Bottle>());
  t.Step();
  Input::QueueKey("F4", true);
  t.Step(2);
#ifdef NDEBUG
  ASSERT_TRUE(bottle);
  EXPECT_FALSE(bottle->exploded());
#else
  EXPECT_FALSE(bottle);
#endif
}

}  // namespace
