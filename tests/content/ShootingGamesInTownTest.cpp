// The duck and bottle games in the real gameplay scene, played through the player's controls: the
// marker's offer and its watch key, the look axes and the fire button, the success panel's EXIT;
// every target of every level within the crosshair's reach from the game's place; and the
// shipped duck run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/vin/VirtualInput.h"
#include "minigames/modes/Bottle.h"
#include "minigames/modes/Duck.h"
#include "minigames/modes/DuckLevelManager.h"
#include "minigames/modes/ModeControllerBase.h"
#include "minigames/modes/RQ_BottleShootingGameManager.h"
#include "minigames/modes/RQ_DuckShootingGameManager.h"
#include "shell/LevelManager.h"
#include "shell/SavedKeys.h"
#include "support/AimHelper.h"
#include "support/ShippedRun.h"

using namespace engine;

namespace {

using Skins = RQ_HeroPlayerSkinsHandler;

Vector3 CentreOf(const GameObject& target) {
  auto box = target.GetComponent<BoxCollider>();
  return box ? target.transform().TransformPoint(box->center()) : target.transform().position();
}

float DistanceToPlace(const char* name) {
  Ref<GameObject> place = GameObject::Find(name);
  auto hero = RQ_CharacterController::instance;
  if (!place || !hero) return 1e9f;
  return (hero->transform().position() - place->transform().position()).magnitude();
}

// Writes the helper's lines as content/input/<file> under the file's own opening comments; a
// run from the splash first has play_boy.txt's menu steps, which took it to the town.
void Record(const testsupport::AimHelper& aim, const std::string& file, bool splash) {
  const std::string header = testsupport::ShippedScriptHeader(file);
  std::ofstream out(Application::contentPath() + "/input/" + file);
  out << header;
  if (splash) {
    std::istringstream menus(testsupport::ShippedScriptText("play_boy.txt"));
    for (std::string line; std::getline(menus, line);)
      if (!line.empty() && line[0] != '#') out << line << "\n";
  }
  for (const auto& line : aim.script()) out << line << "\n";
  EXPECT_TRUE(out.good()) << file;
}

// HEROTOWN_RECORD=1: the shipped runs are played live and written down again.
bool Recording() {
  const char* record = std::getenv("HEROTOWN_RECORD");
  return record && std::string(record) == "1";
}

struct ShootingRun {
  testsupport::ShippedRun run;
  Ref<Skins> skins;
  std::optional<testsupport::AimHelper> aim;

  explicit ShootingRun(const testsupport::ShippedRunOptions& options = {}) : run(options) {
    run.Load();
    Ready();
  }
  // From the splash: the menus of play_boy.txt up to the boy's scene.
  void ThroughTheMenus() {
    EXPECT_EQ(run.Play("play_boy.txt"), 0);
    EXPECT_TRUE(run.t().RunUntil([] { return SceneManager::GetActiveScene().buildIndex == 2 && RQ_CharacterController::instance; },
                                 60 * 50));
    run.t().StepSeconds(2);
    Ready();
  }
  void Ready() {
    skins = Skins::Instance;
    if (!skins) return;
    EXPECT_TRUE(skins->_SuperHeroController);
    aim.emplace(run.t(), RQ_CharacterController::instance->_HeroCamera);
  }
  // Walks north into the marker until `panel` opens, and takes the offer with its key.
  void TakeOffer(const char* marker, const Skins::GO& panel) {
    Ref<GameObject> m = GameObject::Find(marker);
    ASSERT_TRUE(m && panel) << marker;
    auto hero = RQ_CharacterController::instance;
    hero->transform().SetPositionAndRotation(m->transform().position() + Vector3(0, 0.1f, -5), Quaternion::identity);
    run.t().Step(5);
    kit::vin::SetAxis("Vertical", 1);
    EXPECT_TRUE(run.t().RunUntil([&] { return panel->activeSelf(); }, 300)) << "the offer never opened";
    kit::vin::SetAxis("Vertical", 0);
    aim->Tap("AcceptOffer");
  }
  // Shoots live targets, nearest the view first, until `done`; false when the shots ran out.
  bool ShootUntil(const std::function<bool()>& done, const std::function<std::vector<Ref<GameObject>>()>& targets) {
    aim->SetAiming(true);
    run.t().StepSeconds(0.5);  // the camera eases into its aiming view
    for (int shot = 0; shot < 40 && !done(); ++shot) {
      auto live = targets();
      if (live.empty()) return false;
      Ref<GameObject> target = live.front();
      float best = 1e9f;
      for (const auto& t : live)
        if (const float e = aim->ErrorTo(CentreOf(*t)); e < best) best = e, target = t;
      if (!aim->AimAt([&] { return target ? CentreOf(*target) : Vector3{}; })) continue;
      aim->Fire();
      run.t().StepSeconds(0.5);  // the shot's flight
    }
    aim->SetAiming(false);
    return done();
  }
};

std::vector<Ref<GameObject>> LiveDucks() {
  std::vector<Ref<GameObject>> out;
  for (const auto& d : FindObjectsOfType<Duck>())
    if (!d->isDead()) out.emplace_back(d->gameObject());
  return out;
}

std::vector<Ref<GameObject>> LiveBottles() {
  std::vector<Ref<GameObject>> out;
  for (const auto& b : FindObjectsOfType<Bottle>())
    if (!b->exploded()) out.emplace_back(b->gameObject());
  return out;
}

TEST(ShootingGamesInTown, TheDuckMarkersOfferLevelZeroShotDownAndExitBringTheHeroHome) {
  ShootingRun r;
  auto game = RQ_DuckShootingGameManager::Instance;
  ASSERT_TRUE(game);
  r.TakeOffer("Duck Shooting Entrance", r.skins->DuckMissionPannel);
  EXPECT_TRUE(r.skins->DuckShootingBool);
  ASSERT_TRUE(r.run.t().RunUntil([&] { return static_cast<bool>(game->currentLevelManager); }, 200));
  EXPECT_LT(DistanceToPlace("Teleport OffRoad"), 1);
  r.run.t().StepSeconds(3);  // the camera takes the duck game's limits
  EXPECT_TRUE(r.ShootUntil([&] { return game->levelCompleted(); }, LiveDucks)) << game->destroyedDucks;
  EXPECT_EQ(game->destroyedDucks, game->totalDucks);
  r.run.t().StepSeconds(5.1);
  ASSERT_TRUE(game->successPanel->activeSelf());
  EXPECT_EQ(SavedKeys::CurrentLevelIndexDuck.Get(), 1);
  Ref<Transform> exit = game->successPanel->transform().Find("ExitButton");
  ASSERT_TRUE(exit && r.aim->Click(exit->gameObject()));
  r.run.t().Step(2);

  EXPECT_FALSE(r.skins->DuckShootingBool);
  EXPECT_LT(DistanceToPlace("Teleport Home"), 1);
  for (const auto& ui : game->extraUIComponents) EXPECT_TRUE(ui->activeSelf()) << ui->name();
  EXPECT_TRUE(FindObjectsOfType<Duck>().empty());
  EXPECT_TRUE(FindObjectsOfType<DuckLevelManager>().empty());
  EXPECT_EQ(r.run.Lines({"Level Complete! All ducks destroyed.", "Exiting Duck Shooting..."}),
            (std::vector<std::string>{"Level Complete! All ducks destroyed.", "Exiting Duck Shooting..."}));
}

TEST(ShootingGamesInTown, TheBottleMarkersOfferEveryBottleShatteredAndExitBringTheHeroHome) {
  ShootingRun r;
  auto game = RQ_BottleShootingGameManager::Instance;
  ASSERT_TRUE(game);
  r.TakeOffer("Bottle Shooting Entrance", r.skins->BottleMissionPannel);
  ASSERT_TRUE(r.run.t().RunUntil([&] { return static_cast<bool>(game->currentLevelManager); }, 200));
  EXPECT_LT(DistanceToPlace("Teleport BottleShooting"), 1);
  r.run.t().StepSeconds(3);
  EXPECT_TRUE(r.ShootUntil([&] { return game->levelCompleted(); }, LiveBottles)) << game->destroyedBottles;
  EXPECT_EQ(SavedKeys::CurrentLevelIndex.Get(), 1);  // at once
  EXPECT_FALSE(game->successPanel->activeSelf());
  r.run.t().StepSeconds(5.1);
  ASSERT_TRUE(game->successPanel->activeSelf());
  Ref<Transform> exit = game->successPanel->transform().Find("ExitButton");
  ASSERT_TRUE(exit && r.aim->Click(exit->gameObject()));
  r.run.t().Step(2);
  EXPECT_FALSE(r.skins->BottleShootingBool);
  EXPECT_LT(DistanceToPlace("Teleport Home"), 1);
  EXPECT_TRUE(FindObjectsOfType<Bottle>().empty());
  EXPECT_TRUE(FindObjectsOfType<LevelManager>().empty());
}

// From each game's place, within its camera's turn, the crosshair reaches every point a level
// puts a target on.
TEST(ShootingGamesInTown, TheCrosshairReachesEveryTargetOfEveryLevel) {
  ShootingRun r;
  struct Game {
    const char* name;
    std::function<void()> enter, leave;
    std::function<std::vector<Vector3>()> points;
  };
  auto duck = RQ_DuckShootingGameManager::Instance;
  auto bottle = RQ_BottleShootingGameManager::Instance;
  ASSERT_TRUE(duck && bottle);
  auto inLevel = [](const Ref<Transform>& spawn, const std::vector<Ref<Transform>>& points, std::vector<Vector3>& out) {
    for (const auto& p : points) out.push_back(spawn->TransformPoint(p->localPosition()) + Vector3(0, 0.3f, 0));
  };
  const Game games[] = {
      {"ducks", [&] { r.skins->EnterDuckShootingMode(); }, [&] { duck->ExitDuckShooting(); },
       [&] {
         std::vector<Vector3> out;
         for (const auto& level : duck->levelPrefabs) {
           auto m = level->GetComponent<DuckLevelManager>();
           for (const auto* list : {&m->floatingDuckStartPoints, &m->floatingDuckEndPoints, &m->flyingDuckStartPoints,
                                    &m->flyingDuckEndPoints, &m->walkingDuckStartPoints, &m->walkingDuckEndPoints,
                                    &m->idleDuckPoints})
             inLevel(duck->levelSpawnPoint, *list, out);
         }
         return out;
       }},
      {"bottles", [&] { r.skins->EnterBottleShootingMode(); }, [&] { bottle->ExitBottleShooting(); },
       [&] {
         std::vector<Vector3> out;
         for (const auto& level : bottle->levelPrefabs)
           inLevel(bottle->levelSpawnPoint, level->GetComponent<LevelManager>()->bottleSpawnPoints, out);
         return out;
       }},
  };
  for (const Game& g : games) {
    SCOPED_TRACE(g.name);
    g.enter();
    r.run.t().StepSeconds(5.5);  // loaded, and the camera's limits on
    const auto points = g.points();
    EXPECT_GE(points.size(), 15u);
    for (const Vector3& p : points)
      EXPECT_TRUE(r.aim->AimAt(p, 0.5f, 300)) << "(" << p.x << ", " << p.y << ", " << p.z << ") off by " << r.aim->ErrorTo(p);
    g.leave();
    r.run.t().StepSeconds(5);
  }
}

// The shipped runs: from the phone (M, RIDES AND PLACES with O, DUCKS with N or BOTTLES with X,
// the page closing on the choice), level 0 shot down through the look axes and the fire
// button, EXIT on the success panel. With HEROTOWN_RECORD=1 the aim helper plays the run instead
// and writes its lines as the shipped file (how the shipped files were made).
struct ShippedShooting {
  const char* file;
  const char* choice;
  std::function<ModeControllerBase*()> game;
  std::function<bool()> won;
  std::function<std::vector<Ref<GameObject>>()> targets;
  std::function<GameObject*()> success;
  std::vector<std::string> lines;
  bool splash = false;  // from the splash with the services' test adverts
};

void PlayShipped(const ShippedShooting& s) {
  testsupport::ShippedRunOptions options;
  if (s.splash) options.scene = 0, options.attachKits = true;
  if (Recording()) {
    ShootingRun r(options);
    if (s.splash) r.ThroughTheMenus();
    ASSERT_TRUE(s.game() && r.aim);
    r.run.t().StepSeconds(2);
    for (const char* key : {"M", "O", s.choice}) {
      r.aim->Key(key);
      r.run.t().StepSeconds(0.5);
    }
    r.run.t().Step(62);  // the page closes itself on the choice; the frames of two key presses
    // Loaded (an advert at the start holds the game still until it closes), then the camera's
    // limits on.
    ASSERT_TRUE(r.run.t().RunUntil([&] { return !s.targets().empty(); }, 20 * 50));
    r.run.t().StepSeconds(3.5);
    ASSERT_TRUE(r.ShootUntil(s.won, s.targets));
    // The success panel, then its advert and the app-open card after it, each closing itself
    // after 8 s.
    r.run.t().StepSeconds(s.splash ? 30 : 5.5);
    Ref<Transform> exit = s.success()->transform().Find("ExitButton");
    ASSERT_TRUE(exit && r.aim->Click(exit->gameObject()));
    r.run.t().Step(2);
    ASSERT_FALSE(s.game()->ReportActive()) << "EXIT did not leave the game" << r.run.log().Dump();
    Record(*r.aim, s.file, s.splash);
    return;
  }
  testsupport::ShippedRun run(options);
  run.Load();
  EXPECT_EQ(run.Play(s.file), 0);
  run.Step((s.splash ? 120 : 60) * 50);
  EXPECT_EQ(run.Lines(s.lines), s.lines);
  EXPECT_EQ(ModeControllerBase::ReportLine(), "MiniGame: mode none, level 1, last panel success");
  EXPECT_LT(DistanceToPlace("Teleport Home"), 1);
}

TEST(ShootingGamesInTown, TheShippedDuckRunWinsLevelZeroAndExits) {
  PlayShipped({"minigame_duck.txt", "N", [] { return RQ_DuckShootingGameManager::Instance.get(); },
               [] { return RQ_DuckShootingGameManager::Instance->levelCompleted(); }, LiveDucks,
               [] { return RQ_DuckShootingGameManager::Instance->successPanel.get(); },
               {"Level Complete! All ducks destroyed.", "Exiting Duck Shooting..."}});
}

TEST(ShootingGamesInTown, TheShippedBottleRunWinsLevelZeroAndExits) {
  PlayShipped({"minigame_bottle.txt", "X", [] { return RQ_BottleShootingGameManager::Instance.get(); },
               [] { return RQ_BottleShootingGameManager::Instance->levelCompleted(); }, LiveBottles,
               [] { return RQ_BottleShootingGameManager::Instance->successPanel.get(); },
               {"Level Complete! All bottles destroyed.", "Exiting Bottle Shooting..."}});
}

// The duck run from a first start: the menus, then as minigame_duck.txt; the duck game's start
// event reaches the analytics (the entry shows no advert; the success panel and EXIT do).
TEST(ShootingGamesInTown, TheShippedDuckRunFromTheSplashSendsTheStartEvent) {
  PlayShipped({"minigame_duck_splash.txt", "N", [] { return RQ_DuckShootingGameManager::Instance.get(); },
               [] { return RQ_DuckShootingGameManager::Instance->levelCompleted(); }, LiveDucks,
               [] { return RQ_DuckShootingGameManager::Instance->successPanel.get(); },
               {"FB_StartDuckShooting", "Level Complete! All ducks destroyed.", "Exiting Duck Shooting..."}, true});
}

}  // namespace
