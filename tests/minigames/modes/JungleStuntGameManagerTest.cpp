/*
 * Tests the container-jump mode by building a small course in code and calling the trigger
 * handlers directly, so no car has to be driven. The fixture holds the engine, the manager and
 * inactive templates. A test accepts or starts a level, after which the manager's own car and
 * course exist, then enters containers, touches the finish ground and steps time past the delays.
 * Results are read from the manager's counters and panels, the saved level index and the log.
 * Helpers that reach into the current car or course need a running level first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "services/ads/Ads_Manager.h"
#include "support/KitReset.h"
#include "kits/carphysics/Camera.h"
#include "kits/character/Damage.h"
#include "minigames/modes/JungleStuntContainerJump.h"
#include "minigames/modes/JungleStuntGroundTrigger.h"
#include "minigames/modes/JungleStuntObstacleTrigger.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"
#include "missions/levels/CoinCollector.h"
#include "shell/SavedKeys.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"
#include "vehicles/game/CarHandler.h"

using namespace engine;
using GO = Ref<GameObject>;

namespace {

// A course per entry of `containers`: that many container triggers and the finish ground; one
// stunt car template; a hero UI manager with the car camera and driving canvas when asked.
struct StuntCourse {
  engine::testing::TestEngine t;
  // Both pointers refer to components on engine objects, so the fixture must not delete them. ui
  // stays null unless withUi is passed.
  RQ_JungleStuntGameManager* m = nullptr;
  RQ_HeroUIManager* ui = nullptr;

  explicit StuntCourse(const std::vector<int>& containers, bool withUi = false) {
    // Templates hang under an inactive parent, so the plain object searches don't find them. That
    // is why one car in such a search means the spawned one.
    GameObject& holder = GameObject::Create("Templates");
    holder.SetActive(false);
    GameObject& start = GameObject::Create("Start");
    // The start is away from the origin and far from the template car's (0, 100, 0), so a car that
    // was never moved there can't pass the position check by chance.
    start.transform().SetPositionAndRotation({5, 1, -20}, Quaternion::Euler(0, 30, 0));
    GameObject& spawn = GameObject::Create("Course Point");
    spawn.transform().SetPosition({0, 0, 40});

    kit::car::Controller& car = cartest::MakeCar("Stunt Car", {0, 100, 0});
    car.transform().SetParent(&holder.transform(), false);
    car.gameObject().AddComponent<CarHandler>().carController = Ref<kit::car::Controller>(car);
    car.gameObject().AddComponent<kit::chr::DamageReceiver>();
    // Without this the car would fall while time is stepped. After 0.1 s at normal gravity that is
    // about 0.05 units, already more than the 0.01 the start check allows.
    car.gameObject().GetComponent<Rigidbody>()->SetIsKinematic(true);

    GameObject& managers = GameObject::Create("Manager");
    m = &managers.AddComponent<RQ_JungleStuntGameManager>();
    m->specificPosition = Ref<Transform>(start.transform());
    m->levelSpawnPoint = Ref<Transform>(spawn.transform());
    m->vehicles = {GO(car.gameObject())};
    m->levelCamera = GO(GameObject::Create("Course Camera"));
    m->levelCamera->SetActive(false);
    // The three lists share the level as index and must grow together. For {3, 1}, level 0 gets
    // containers at z 0, 10 and 20, a total of 3 and a top speed of 40; level 1 gets one
    // container, a total of 1 and a top speed of 50.
    for (std::size_t level = 0; level < containers.size(); ++level) {
      GameObject& course = GameObject::Create("Course " + std::to_string(level));
      course.transform().SetParent(&holder.transform(), false);
      for (int i = 0; i < containers[level]; ++i) Trigger(course, "Container", 10.0f * i).AddComponent<JungleStuntContainerJump>();
      Trigger(course, "Finish", 100).AddComponent<JungleStuntGroundTrigger>();
      m->levelPrefabs.emplace_back(course);
      m->totalContainersPerLevel.push_back(containers[level]);
      m->levelMaxSpeeds.push_back(40.0f + 10.0f * static_cast<float>(level));
    }
    for (const char* name : {"Instruction", "Counter", "Success", "Fail", "Loading", "Level Count", "Skip", "Reset"}) {
      GameObject& panel = GameObject::Create(name);
      panel.SetActive(false);
      GO ref(panel);
      // A std::string makes == compare the text; on the bare const char* it would compare
      // addresses. The last name, Reset, is what falls through to the end of the chain.
      const std::string n(name);
      (n == "Instruction" ? m->instructionPanel : n == "Counter" ? m->containerJumpUI : n == "Success" ? m->successPanel
       : n == "Fail"      ? m->failPanel        : n == "Loading" ? m->loadingPanel    : n == "Level Count" ? m->levelCountUI
       : n == "Skip"      ? m->skipStuntButton  : m->resetStuntButton) = ref;
    }
    if (withUi) {
      ui = &GameObject::Create("HeroUIManager").AddComponent<RQ_HeroUIManager>();
      GameObject& cam = GameObject::Create("Car Camera");
      ui->CPC_Camera = Ref<kit::car::Camera>(cam.AddComponent<kit::car::Camera>());
      cam.SetActive(false);
      ui->CPC_Canvas = GO(GameObject::Create("Car Canvas"));
      ui->CPC_Canvas->SetActive(false);
    }
    t.Step();
  }

  // Static, so that a test can also add a trigger to a template before a course is made from it,
  // as the coin test does. The position is local to the course.
  static GameObject& Trigger(GameObject& course, const char* name, float z) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(&course.transform(), false);
    go.transform().SetLocalPosition({0, 0, z});
    go.AddComponent<BoxCollider>().SetIsTrigger(true);
    return go;
  }

  // Accepts the saved level and lets the course be laid out.
  void Accept() {
    m->AcceptLevel();
    t.StepSeconds(0.1);
  }
  // Dereferences the spawned car, so call it only while a level's car exists. The car also carries
  // the damage receiver that makes its box count.
  Collider& CarBody() { return *m->playerVehicle->GetComponent<BoxCollider>(); }
  std::vector<JungleStuntContainerJump*> Containers() {
    std::vector<JungleStuntContainerJump*> out;
    for (const auto& c : m->currentLevel->GetComponentsInChildren<JungleStuntContainerJump>()) out.push_back(c.get());
    return out;
  }
  JungleStuntGroundTrigger& Ground() { return *m->currentLevel->GetComponentInChildren<JungleStuntGroundTrigger>(); }
  // The landing and the panel that comes 8 s after it.
  void Land() {
    Ground().OnTriggerEnter(CarBody());
    // The 0.2 s on top of the 8 s keeps the checks clear of the step on which the panel appears.
    t.StepSeconds(8.2);
  }
  bool Shown(const GO& o) const { return o && o->activeSelf(); }
};

struct Drive {
  const char* name;
  std::vector<int> containersEntered;  // indices, in order
  int obstacleBefore;                  // the obstacle is hit before this entry; -1 never
  int counted;
  bool success;
};

TEST(JungleStuntCourse, TheLandingJudgesTheContainersCountedOnceEachUntilAnObstacle) {
  // Success needs all 3 counted. In the third row the entries 0, 0, 1 count as 2, since the repeat
  // adds nothing. In the last one the obstacle comes before entry 2, so containers 0 and 1 count,
  // container 2 doesn't, and 2 of 3 fails.
  const Drive drives[] = {
      {"all three", {0, 1, 2}, -1, 3, true},
      {"two of three", {0, 1}, -1, 2, false},
      {"one entered twice", {0, 0, 1}, -1, 2, false},
      {"obstacle before the last", {0, 1, 2}, 2, 2, false},
  };
  for (const Drive& d : drives) {
    SCOPED_TRACE(d.name);
    // The second level lets the saved index tell the outcomes apart: with a single level a success
    // would wrap to 0, the value a failure leaves.
    StuntCourse s({3, 1});
    s.Accept();
    auto containers = s.Containers();
    ASSERT_EQ(containers.size(), 3u);
    for (std::size_t i = 0; i < d.containersEntered.size(); ++i) {
      // The obstacle's effect is triggered through the manager directly; containers entered after
      // this call no longer count.
      if (static_cast<int>(i) == d.obstacleBefore) s.m->PlayObstacleSound();
      containers[static_cast<std::size_t>(d.containersEntered[i])]->OnTriggerEnter(s.CarBody());
    }
    EXPECT_EQ(s.m->jumpedContainers, d.counted);
    s.Land();
    EXPECT_EQ(s.Shown(s.m->successPanel), d.success);
    EXPECT_EQ(s.Shown(s.m->failPanel), !d.success);
    EXPECT_EQ(SavedKeys::CurrentLevelIndexStunt.Get(), d.success ? 1 : 0);
    EXPECT_EQ(s.t.log().Count("Level Complete! All stunts completed."), d.success ? 1 : 0);
  }
}

TEST(JungleStuntCourse, AContainerCountsOnlyForTheCarsReceiverCollider) {
  StuntCourse s({1});
  s.Accept();
  GameObject& stranger = GameObject::Create("Stranger");
  BoxCollider& box = stranger.AddComponent<BoxCollider>();
  s.Containers()[0]->OnTriggerEnter(box);
  EXPECT_EQ(s.m->jumpedContainers, 0);
  s.Containers()[0]->OnTriggerEnter(s.CarBody());
  EXPECT_EQ(s.m->jumpedContainers, 1);
}

TEST(JungleStuntCourse, ADoubleLandingAdvancesOnce) {
  // Three levels let a double advance show up as index 2.
  StuntCourse s({1, 1, 1});
  s.Accept();
  s.Containers()[0]->OnTriggerEnter(s.CarBody());
  // A second collider of the car that carries a receiver too, entering a moment later.
  GameObject& bumper = GameObject::Create("Bumper");
  bumper.transform().SetParent(&s.m->playerVehicle->transform(), false);
  BoxCollider& second = bumper.AddComponent<BoxCollider>();
  bumper.AddComponent<kit::chr::DamageReceiver>();
  s.Ground().OnTriggerEnter(s.CarBody());
  // Half a second falls inside the 8 s wait of the first landing. Had the second contact begun its
  // own wait, that would end 8.5 s after the first; the 9 s below reach 9.5 s, so a second advance
  // would be seen.
  s.t.StepSeconds(0.5);
  s.Ground().OnTriggerEnter(second);
  s.t.StepSeconds(9);
  EXPECT_EQ(s.m->currentLevelIndex, 1);
  EXPECT_EQ(SavedKeys::CurrentLevelIndexStunt.Get(), 1);
  EXPECT_EQ(s.t.log().Count("Level Complete! All stunts completed."), 1);
}

TEST(JungleStuntCourse, TheLastLevelWrapsToZeroAndStoresIt) {
  StuntCourse s({1, 1});
  // Written after the fixture has been built and stepped, so the manager must take up the saved
  // index when the level is accepted, not just at its own start.
  SavedKeys::CurrentLevelIndexStunt.Set(1);
  s.Accept();
  EXPECT_EQ(s.m->currentLevelIndex, 1);
  s.Containers()[0]->OnTriggerEnter(s.CarBody());
  s.Land();
  EXPECT_EQ(s.m->currentLevelIndex, 0);
  EXPECT_EQ(SavedKeys::CurrentLevelIndexStunt.Get(), 0);
  EXPECT_TRUE(SavedKeys::CurrentLevelIndexStunt.Exists());
}

TEST(JungleStuntCourse, TheCarComesAtTheStartHeldWithTheLevelsTopSpeed) {
  StuntCourse s({1, 1});
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    s.m->StartLevel(level);
    s.t.StepSeconds(0.1);
    ASSERT_TRUE(s.m->playerVehicle);
    auto car = s.m->playerVehicle->GetComponent<kit::car::Controller>();
    EXPECT_FLOAT_EQ(car->maxSpeed, s.m->levelMaxSpeeds[static_cast<std::size_t>(level)]);
    EXPECT_FALSE(car->enabled()) << "until the fly-over ends";
    EXPECT_LT((s.m->playerVehicle->transform().position() - s.m->specificPosition->position()).magnitude(), 0.01f);
    EXPECT_EQ(FindObjectsOfType<kit::car::Controller>().size(), 1u) << "the previous car goes";
  }
}

TEST(JungleStuntCourse, AnIndexOutOfRangeOnlyLogs) {
  // The nearest values outside the valid 0 and 1. Each gets its own fixture, so the error logged
  // for -1 can't satisfy the check for 2.
  for (int index : {-1, 2}) {
    StuntCourse s({1, 1});
    s.m->StartLevel(index);
    s.t.StepSeconds(1);
    EXPECT_TRUE(s.t.log().Contains(LogLevel::Error, "Invalid level index."));
    EXPECT_FALSE(s.m->playerVehicle);
    EXPECT_FALSE(s.m->currentLevel);
    EXPECT_FALSE(s.Shown(s.m->loadingPanel));
  }
}

TEST(JungleStuntCourse, NoCarsMeansNoCarAndAClearError) {
  StuntCourse s({1});
  s.m->vehicles.clear();
  s.Accept();
  EXPECT_TRUE(s.t.log().Contains(LogLevel::Error, "No vehicles available."));
  EXPECT_FALSE(s.m->playerVehicle);
}

TEST(JungleStuntCourse, TheFlyOverHandsTheCarOverAfterBothCameras) {
  StuntCourse s({1}, true);
  // The schedule as checked here: at 1 s the car camera is on, at 4 s the level camera has
  // replaced it, at 6.2 s the car is handed over, and the skip button, still hidden then, is there
  // by 9.2 s.
  s.m->AcceptLevel();
  s.t.StepSeconds(1);
  EXPECT_TRUE(s.ui->CPC_Camera->gameObject().activeSelf());
  s.t.StepSeconds(3);
  EXPECT_TRUE(s.Shown(s.m->levelCamera));
  EXPECT_FALSE(s.ui->CPC_Camera->gameObject().activeSelf());
  s.t.StepSeconds(2.2);
  EXPECT_FALSE(s.Shown(s.m->levelCamera));
  EXPECT_TRUE(s.Shown(s.ui->CPC_Canvas));
  auto car = s.m->playerVehicle->GetComponent<kit::car::Controller>();
  EXPECT_TRUE(car->enabled());
  EXPECT_TRUE(car->canControl());
  EXPECT_EQ(s.ui->CPC_Camera->target.get(), &s.m->playerVehicle->transform());
  EXPECT_FALSE(s.Shown(s.m->skipStuntButton));
  s.t.StepSeconds(3);
  EXPECT_TRUE(s.Shown(s.m->skipStuntButton));
}

// Leaving, restarting or going on during the fly-over stops it: no driving controls over the open
// world afterwards, and after a restart one fly-over on the new schedule.
TEST(JungleStuntCourse, TheFlyOverStopsWithItsLevel) {
  {
    StuntCourse s({1}, true);
    s.m->AcceptLevel();
    // Four seconds in, the level camera is showing and the handover is still to come. The 10 s
    // after leaving reach past both the handover and the skip button.
    s.t.StepSeconds(4);
    s.m->LeaveJungleStunt();
    EXPECT_TRUE(s.t.log().Contains("Leaving Game..."));
    s.t.StepSeconds(10);
    EXPECT_FALSE(s.Shown(s.ui->CPC_Canvas));
    EXPECT_FALSE(s.Shown(s.m->levelCamera));
    EXPECT_FALSE(s.Shown(s.m->levelCountUI));
    EXPECT_FALSE(s.Shown(s.m->skipStuntButton));
    EXPECT_FALSE(s.m->playerVehicle);
    EXPECT_FALSE(s.m->currentLevel);
    EXPECT_TRUE(FindObjectsOfType<kit::car::Controller>().empty());
  }
  for (bool next : {false, true}) {
    SCOPED_TRACE(next ? "next" : "restart");
    StuntCourse s({1}, true);
    s.m->AcceptLevel();
    s.t.StepSeconds(4);
    next ? s.m->NextLevelJungleStunt() : s.m->RestartJungleStunt();
    s.t.StepSeconds(5);  // the first fly-over would have ended by now
    EXPECT_FALSE(s.Shown(s.ui->CPC_Canvas));
    EXPECT_TRUE(s.Shown(s.m->levelCamera));
    s.t.StepSeconds(1.2);
    EXPECT_TRUE(s.Shown(s.ui->CPC_Canvas));
    EXPECT_TRUE(s.m->playerVehicle->GetComponent<kit::car::Controller>()->enabled());
    EXPECT_EQ(FindObjectsOfType<JungleStuntGroundTrigger>().size(), 1u) << "one course";
  }
}

TEST(JungleStuntCourse, LeavingBeforeTheCourseIsLaidOutLeavesNothingInTheWorld) {
  StuntCourse s({1});
  s.m->AcceptLevel();
  // No step runs between accepting and leaving, so the laying out is still pending and has to be
  // cancelled rather than undone.
  s.m->LeaveJungleStunt();
  s.t.StepSeconds(5);
  EXPECT_TRUE(FindObjectsOfType<JungleStuntGroundTrigger>().empty());
  EXPECT_FALSE(s.Shown(s.m->loadingPanel));
  EXPECT_FALSE(s.Shown(s.m->containerJumpUI));
}

TEST(JungleStuntCourse, SkipCountsAStuntAndResetPutsTheCarBackAtRest) {
  StuntCourse s({1});
  s.Accept();
  s.m->SkipCurrentStunt();
  EXPECT_EQ(s.m->completedStunts, 1);
  EXPECT_TRUE(s.t.log().Contains("Skipping current stunt..."));
  GameObject& car = *s.m->playerVehicle;
  auto body = car.GetComponent<Rigidbody>();
  // The fixture's body is kinematic; made dynamic, it can carry the velocity that the reset has to
  // take away. The checks follow the reset with no step between, so the reset must act at once.
  body->SetIsKinematic(false);
  car.transform().SetPosition({30, 5, 30});
  body->SetVelocity({10, 0, 0});
  s.m->ResetCurrentStunt();
  EXPECT_TRUE(s.t.log().Contains("Resetting current stunt..."));
  EXPECT_LT((car.transform().position() - s.m->specificPosition->position()).magnitude(), 0.01f);
  EXPECT_LT(body->velocity().magnitude(), 0.01f);
}

TEST(JungleStuntCourse, AnObstacleCountsOnlyTheCarHandlersCollision) {
  StuntCourse s({1});
  s.Accept();
  GameObject& log = GameObject::Create("Log");
  log.AddComponent<BoxCollider>();
  auto& obstacle = log.AddComponent<JungleStuntObstacleTrigger>();
  s.t.Step();
  Collision byStranger;
  // The handler gets hand-made collisions with just the object set. Both are logged, hence the
  // count of 2 below, but only the car's freezes the container count.
  byStranger.gameObject = GO(GameObject::Create("Stranger"));
  obstacle.OnCollisionEnter(byStranger);
  EXPECT_FALSE(s.m->isObstacleFinalized);
  Collision byCar;
  byCar.gameObject = s.m->playerVehicle;
  obstacle.OnCollisionEnter(byCar);
  EXPECT_TRUE(s.m->isObstacleFinalized);
  EXPECT_EQ(s.t.log().Count("Player collided with obstacle!"), 2);
  EXPECT_TRUE(s.t.log().Contains(LogLevel::Warning, "Obstacle sound or background music AudioSource is missing."));
  s.Containers()[0]->OnTriggerEnter(s.CarBody());
  EXPECT_EQ(s.m->jumpedContainers, 0) << "the count is frozen";
}

// Leave is one action: the hero's end of the course shows its interstitial, and the course
// shows no second one after it.
TEST(JungleStuntCourse, LeaveShowsOneInterstitial) {
  testsupport::ResetKits();
  StuntCourse s({1}, true);
  s.t.SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  GameObject& managers = GameObject::Create("Managers");
  // Inactive while being assembled, so the timer is set before the components wake.
  managers.SetActive(false);
  managers.AddComponent<RQ_HeroPlayerSkinsHandler>().InterstitalTimer = 1000;  // no idle adverts
  managers.AddComponent<Ads_Manager>();
  managers.SetActive(true);
  s.t.Step();
  s.Accept();
  // Captured from here on, so adverts logged while the course was set up don't count.
  LogCapture log;
  s.m->LeaveJungleStunt();
  s.t.Step();
  EXPECT_TRUE(log.Contains("Leaving Game..."));
  int shown = 0;
  for (const LogEntry& e : log.entries()) shown += e.text == "Quillmarks >> Showing Applovin Interstitial";
  EXPECT_EQ(shown, 1);
}

// The course is put away and reused from one round to the next: a second round, after a finished
// one or one left in the middle of its landing, plays like the first, on the same objects.
TEST(JungleStuntCourse, AReusedCoursePlaysItsNextRoundLikeTheFirst) {
  for (const bool leaveMidLanding : {false, true}) {
    SCOPED_TRACE(leaveMidLanding ? "left during the landing" : "finished");
    StuntCourse s({2}, true);
    // The coin goes on the template before the first round, so the course made from it has one.
    // The reused course must give it back in round two.
    StuntCourse::Trigger(*s.m->levelPrefabs[0], "Coin", 5).AddComponent<CoinCollector>();
    s.t.Step();
    s.Accept();
    const GO course = s.m->currentLevel;
    ASSERT_TRUE(course);
    GO coin(s.m->currentLevel->GetComponentInChildren<CoinCollector>()->gameObject());
    coin->GetComponent<CoinCollector>()->OnTriggerEnter(s.CarBody());
    EXPECT_FALSE(coin->activeSelf()) << "taken";
    for (auto* c : s.Containers()) c->OnTriggerEnter(s.CarBody());
    if (leaveMidLanding) {
      s.Ground().OnTriggerEnter(s.CarBody());
      s.t.StepSeconds(1);
      s.m->LeaveJungleStunt();
    } else {
      s.Land();
      ASSERT_TRUE(s.Shown(s.m->successPanel));
    }
    s.t.StepSeconds(1);
    if (leaveMidLanding) {
      EXPECT_FALSE(course->activeSelf()) << "parked once left";
      EXPECT_TRUE(FindObjectsOfType<JungleStuntGroundTrigger>().empty());
    }

    s.Accept();
    ASSERT_EQ(s.m->currentLevel, course) << "the same course, not a copy";
    EXPECT_TRUE(course->activeSelf());
    EXPECT_TRUE(coin->activeSelf()) << "the coin is back";
    EXPECT_EQ(s.Ground().carController.get(), s.m->playerVehicle->GetComponent<kit::car::Controller>().get())
        << "the finish holds the new car";
    EXPECT_FALSE(s.Ground().isCinematicActive);
    EXPECT_FALSE(s.Shown(s.m->successPanel));
    // Longer than the 8 s of a landing, so a panel step left over from the first round would have
    // fired by now.
    s.t.StepSeconds(10);
    EXPECT_FALSE(s.Shown(s.m->successPanel) || s.Shown(s.m->failPanel)) << "no step of the last round comes back";
    EXPECT_EQ(s.m->jumpedContainers, 0);
    for (auto* c : s.Containers()) c->OnTriggerEnter(s.CarBody());
    EXPECT_EQ(s.m->jumpedContainers, 2) << "each container counts again";
    s.Land();
    EXPECT_TRUE(s.Shown(s.m->successPanel));
    // The round left 1 s into its landing logs no completion, so only the second round counts
    // there.
    EXPECT_EQ(s.t.log().Count("Level Complete! All stunts completed."), leaveMidLanding ? 1 : 2);
    // Passing true includes inactive objects, which brings in the template under its holder.
    EXPECT_EQ(FindObjectsOfType<JungleStuntGroundTrigger>(true).size(), 2u) << "the template and the one course";
  }
}

}  // namespace
