/*
 * Checks how scenes from the build list replace one another and what becomes of their objects.
 * Tests set the list first, then use LoadSceneNow for an immediate starting scene. LoadScene and
 * LoadSceneAsync only file a request that a later t.Step() carries out. Ref handles show which
 * objects were freed, since they turn false when their object is gone.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

class Marker : public Behaviour {
  ENGINE_COMPONENT(Marker, Behaviour)
 public:
  int frames = 0;
  void Update() override { ++frames; }
};

// A scene's place in the list is its buildIndex: 0 for Splash, 1 for MainMenu. The functions
// create objects only when their scene loads, so the object names tell which scene has been built.
std::vector<SceneEntry> TwoScenes() {
  return {{"Splash", [] { GameObject::Create("splash object").AddComponent<Marker>(); }},
          {"MainMenu", [] { GameObject::Create("menu object").AddComponent<Marker>(); }}};
}

TEST(Scenes, LoadHappensAtEndOfFrameAndKeptObjectsSurvive) {
  TestEngine t;
  SceneManager::SetBuildList(TwoScenes());
  t.engine().LoadSceneNow(0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash");
  auto& keeper = GameObject::Create("keeper");
  Ref<Marker> kept(keeper.AddComponent<Marker>());
  // Without this call keeper would belong to Splash and be cleared with it, taking the Marker
  // behind kept along.
  DontDestroyOnLoad(keeper);
  Ref<GameObject> splashObject = GameObject::Find("splash object");
  ASSERT_TRUE(splashObject);
  t.Step();
  SceneManager::LoadScene("MainMenu");
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash");  // code after the call runs on
  t.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_FALSE(splashObject);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(GameObject::Find("menu object"));
}

TEST(Scenes, AsyncLoadRisesToNinetyPercentAndWaitsForActivation) {
  TestEngine t;
  SceneManager::SetBuildList(TwoScenes());
  t.engine().LoadSceneNow(0);
  auto op = SceneManager::LoadSceneAsync(1);
  // Holds the switch back, so the load can get ready but can't finish until the flag is set again.
  op->allowActivation = false;
  bool completed = false;
  op->completed.Add(nullptr, [&](AsyncOperation&) { completed = true; });
  t.Step(20);
  // Progress stops at 0.9 while activation is held, so code waiting for 1.0 before it allows
  // activation would wait forever.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  op->allowActivation = true;
  // One frame after the release is enough for the switch, isDone and the completed callback.
  t.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST(Scenes, UnknownSceneIsAnErrorAndNothingHappens) {
  TestEngine t;
  SceneManager::SetBuildList(TwoScenes());
  t.engine().LoadSceneNow(0);
  // Index and name are refused in the same way, and the index appears as text in the same message.
  SceneManager::LoadScene(7);
  SceneManager::LoadScene("Nowhere");
  t.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Scene '7' is not in the build list"));
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Scene 'Nowhere' is not in the build list"));
}

TEST(Scenes, ObjectsLeftInTheSceneJoinTheOneLoadedDirectly) {
  TestEngine t;
  SceneManager::SetBuildList(TwoScenes());
  GameObject& early = GameObject::Create("early");
  GameObject::Create("child").transform().SetParent(&early.transform());
  t.engine().LoadSceneNow(0);
  // Direct loads carry existing objects over instead of clearing them: early, its child and the
  // first scene's splash object all end up in the second scene.
  t.engine().LoadSceneNow(1);
  EXPECT_EQ(early.scene(), &t.engine().activeScene());
  EXPECT_EQ(early.transform().GetChild(0).gameObject().scene(), &t.engine().activeScene());
  EXPECT_TRUE(GameObject::Find("splash object"));
  // The next real switch clears them with the rest.
  Ref<GameObject> ref(early);
  SceneManager::LoadScene(0);
  t.Step();
  EXPECT_FALSE(ref);
}

TEST(Scenes, TimeScaleSurvivesALoad) {
  TestEngine t;
  SceneManager::SetBuildList(TwoScenes());
  t.engine().LoadSceneNow(0);
  // Zero is the hardest value to keep: the load must still happen at the end of a frame in which
  // game time stands still.
  Time::SetTimeScale(0);
  SceneManager::LoadScene(1);
  t.Step();
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace

TEST(Scenes, AsyncLoadThatCanNeverHappenSaysSo) {
  TestEngine t;
  SceneManager::SetBuildList(TwoScenes());
  t.engine().LoadSceneNow(0);
  auto unknown = SceneManager::LoadSceneAsync(7);
  // Failure is known as soon as the call returns, with no step needed.
  EXPECT_TRUE(unknown->failed());
  auto unnamed = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(unnamed->failed());
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Scene 'Nowhere' is not in the build list"));
  auto replaced = SceneManager::LoadSceneAsync(1);
  EXPECT_FALSE(replaced->failed());
  SceneManager::LoadScene(0);  // a later load takes its place
  EXPECT_TRUE(replaced->failed());
  t.Step(20);
  // A replaced load stays not done however long the engine runs, so a loop waiting on isDone()
  // must look at failed() as well.
  EXPECT_FALSE(replaced->isDone());
}
