// The town inside the gameplay scenes: weather, the free camera, the hero's start.
#include <gtest/gtest.h>

#include <string>

#include "content/Game.h"
#include "content/TagsAndLayers.h"
#include "content/town/FreeCamera.h"
#include "content/town/Town.h"
#include "content/town/TownAssets.h"
#include "content/town/TownAtmosphere.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Scene.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "kits/traffic/Traffic.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include <set>
#include "shell/WeatherManager.h"
#include "support/TestEngine.h"

using namespace engine;
using content::Town;

namespace {

class GameplayTown : public ::testing::Test {
 protected:
  void Load(int scene, bool freeCamera = false) {
    content::GameOptions options;
    options.freeCamera = freeCamera;
    content::RegisterGame(t.engine(), options);
    t.engine().LoadSceneNow(scene);
    t.Step();
  }
  void Script(const std::string& lines) { InputModule::Get().Play(InputScript::Parse(lines, "test")); }
  // Game objects, less the traffic's (how many cars and which models differ with the run).
  std::size_t ObjectsBesideTraffic() {
    std::size_t n = t.engine().objects().size();
    if (auto traffic = FindObjectOfType<kit::traffic::System>())
      for (const auto& v : traffic->vehicles()) n -= v->gameObject().GetComponentsInChildren<Transform>(true).size();
    return n;
  }
  static int LampsLit() {
    int lit = 0;
    for (const Ref<Light>& l : FindObjectsOfType<Light>(true))
      if (l->type() == LightType::Point && l->isActiveAndEnabled()) ++lit;
    return lit;
  }

  engine::testing::TestEngine t;
};

}  // namespace

TEST_F(GameplayTown, BothGameplayScenesStandTheHeroAtTheStartOfTheSameTown) {
  Load(2);
  Ref<Town> town = Town::Find();
  ASSERT_TRUE(town);
  const Vector3 start = town->Place(content::places::kPlayerStart)->position();
  Ref<GameObject> hero = GameObject::FindWithTag("Player");
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->transform().position(), start);
  EXPECT_EQ(hero->layer(), content::Layers::Player);
  const std::size_t objects = ObjectsBesideTraffic();
  const std::uint32_t seed = town->seed;

  SceneManager::LoadScene(3);
  t.Step(2);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 3);
  Ref<Town> again = Town::Find();
  ASSERT_TRUE(again);
  EXPECT_FALSE(town);  // the boy's town went with his scene
  EXPECT_EQ(again->seed, seed);
  EXPECT_EQ(again->Place(content::places::kPlayerStart)->position(), start);
  EXPECT_EQ(ObjectsBesideTraffic(), objects);
  ASSERT_TRUE(Camera::main());
  // Traffic is handed the lanes of the town it stands in.
  Ref<kit::traffic::System> traffic = FindObjectOfType<kit::traffic::System>();
  ASSERT_TRUE(traffic);
  EXPECT_EQ(traffic->lanes.get(), again->lanes.get());
}

TEST_F(GameplayTown, TheWeatherManagerSwitchesSkySunFogLampsAndRain) {
  Load(2);
  Ref<WeatherManager> weather = FindObjectOfType<WeatherManager>();
  ASSERT_TRUE(weather && weather->directionalLight && weather->rainEffect);
  Ref<content::TownAtmosphere> air = FindObjectOfType<content::TownAtmosphere>();
  ASSERT_TRUE(air);
  // Day to start with.
  EXPECT_EQ(RenderSettings::skybox(), weather->daySkybox);
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogColor(), content::TownAssets::kDayFog);
  EXPECT_EQ(LampsLit(), 0);
  EXPECT_FALSE(weather->rainEffect->isPlaying());
  const float dayFogEnd = RenderSettings::fogEndDistance();

  weather->ChangeWeather(1);
  t.Step();
  EXPECT_EQ(RenderSettings::skybox(), weather->nightSkybox);
  EXPECT_FLOAT_EQ(weather->directionalLight->intensity(), weather->nightIntensity);
  EXPECT_EQ(RenderSettings::fogColor(), content::TownAssets::kNightFog);
  EXPECT_GT(LampsLit(), 100);
  EXPECT_GT(air->lampGlass->GetColor("_EmissionColor").r, 0.5f);

  weather->ChangeWeather(2);
  t.Step(30);
  EXPECT_TRUE(weather->rainEffect->isPlaying());
  EXPECT_GT(weather->rainEffect->particleCount(), 100);
  EXPECT_EQ(RenderSettings::fogColor(), content::TownAssets::kRainFog);
  EXPECT_LT(RenderSettings::fogEndDistance(), dayFogEnd);
  // The rain falls round the camera, wherever it is.
  const Vector3 camera = Camera::main()->transform().position();
  EXPECT_NEAR(weather->rainEffect->transform().position().x, camera.x, 0.01f);
  EXPECT_GT(weather->rainEffect->transform().position().y, camera.y);

  weather->ChangeWeather(0);
  t.Step();
  EXPECT_EQ(RenderSettings::skybox(), weather->daySkybox);
  EXPECT_FALSE(weather->rainEffect->isPlaying());
  EXPECT_EQ(LampsLit(), 0);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), dayFogEnd);
  EXPECT_EQ(air->lampGlass->GetColor("_EmissionColor").r, 0);
}

// Under water the fog is the water's; at the surface the air of the sky comes back, also of a
// sky put up while the camera was under; over the quay, where the sea runs on under solid
// ground, it stays the sky's.
TEST_F(GameplayTown, UnderWaterTheFogIsTheWatersAndTheSkysAirComesBackAtTheSurface) {
  Load(2, true);
  Ref<WeatherManager> weather = FindObjectOfType<WeatherManager>();
  Ref<content::TownAtmosphere> air = FindObjectOfType<content::TownAtmosphere>();
  ASSERT_TRUE(weather && air);
  Transform& camera = Camera::main()->transform();
  const float dayFogEnd = RenderSettings::fogEndDistance();

  camera.SetPosition({80, -3, -177});  // in the harbour, between the piers
  t.Step();
  EXPECT_TRUE(air->underWater());
  EXPECT_EQ(RenderSettings::fogColor(), air->underWaterFog);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), air->underWaterFogEnd);
  EXPECT_EQ(Camera::main()->clearFlags(), CameraClearFlags::SolidColor);

  weather->ChangeWeather(1);
  t.Step(2);
  EXPECT_EQ(RenderSettings::fogColor(), air->underWaterFog);
  camera.SetPosition({80, 3, -177});
  t.Step();
  EXPECT_FALSE(air->underWater());
  EXPECT_EQ(RenderSettings::fogColor(), content::TownAssets::kNightFog);
  EXPECT_EQ(Camera::main()->clearFlags(), CameraClearFlags::Skybox);

  weather->ChangeWeather(0);
  t.Step();
  camera.SetPosition({40, -1, -130});  // inside the quay, over the sea's volume
  t.Step();
  EXPECT_FALSE(air->underWater());
  EXPECT_EQ(RenderSettings::fogColor(), content::TownAssets::kDayFog);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), dayFogEnd);
}

// The frame skips the water probe above the town's highest water: that height must top every
// water volume, and a camera just under the highest surface still dives.
TEST_F(GameplayTown, TheWaterTopIsTheHighestWatersAndJustUnderItTheCameraDives) {
  Load(2, true);
  Ref<content::TownAtmosphere> air = FindObjectOfType<content::TownAtmosphere>();
  ASSERT_TRUE(air);
  Ref<GameObject> highest;
  float top = -1e9f;
  for (const Ref<Collider>& c : FindObjectsOfType<Collider>(true)) {
    if (c->gameObject().layer() != content::Layers::Water || !c->CompareTag("Water")) continue;
    if (c->bounds().max().y > top) {
      top = c->bounds().max().y;
      highest = Ref<GameObject>(c->gameObject());
    }
  }
  ASSERT_TRUE(highest);
  EXPECT_NEAR(air->waterTop, top, 1e-3f);
  const Vector3 centre = highest->transform().position();
  float surface = 0;
  ASSERT_TRUE(Town::WaterSurface(centre, surface)) << highest->name();
  Transform& camera = Camera::main()->transform();
  camera.SetPosition({centre.x, surface - 0.05f, centre.z});
  t.Step();
  EXPECT_TRUE(air->underWater()) << highest->name();
  camera.SetPosition({centre.x, surface + 0.05f, centre.z});
  t.Step();
  EXPECT_FALSE(air->underWater());
}

TEST_F(GameplayTown, TheFreeCameraJumpsToViewpointsMovesAndSwitchesTheWeather) {
  Load(2, true);
  Ref<content::FreeCamera> free = FindObjectOfType<content::FreeCamera>();
  ASSERT_TRUE(free);
  Ref<Town> town = Town::Find();
  Transform& camera = free->transform();
  EXPECT_EQ(camera.position(), town->viewpoints[0]->position());

  Script("at 1f key Alpha2 down\nat 2f key Alpha2 up\n");
  t.Step(3);
  EXPECT_EQ(camera.position(), town->Place("Viewpoint Harbour")->position());
  EXPECT_TRUE(t.log().Contains("Free camera: Viewpoint Harbour"));

  const Vector3 before = camera.position(), ahead = camera.forward();
  Script("at 1f hold W 0.5\n");
  t.Step(30);
  const Vector3 moved = camera.position() - before;
  EXPECT_NEAR(moved.magnitude(), free->speed * 0.5f, free->speed * 0.1f);
  EXPECT_GT(Vector3::Dot(moved.normalized(), ahead), 0.99f);

  Script("at 1f key F6 down\nat 2f key F6 up\n");
  t.Step(3);
  EXPECT_EQ(RenderSettings::skybox(), FindObjectOfType<WeatherManager>()->nightSkybox);
}

TEST_F(GameplayTown, WithoutTheFlagTheCameraLooksAtTheHeroAndDoesNotFly) {
  Load(2);
  EXPECT_FALSE(FindObjectOfType<content::FreeCamera>());
  Ref<GameObject> hero = GameObject::FindWithTag("Player");
  Ref<Camera> camera = Camera::main();
  ASSERT_TRUE(hero && camera);
  // The third-person rig looks past the hero's shoulder at head height: his chest is ahead.
  const Vector3 toHero = hero->transform().position() + Vector3(0, 1, 0) - camera->transform().position();
  EXPECT_LT(toHero.magnitude(), 10);
  EXPECT_GT(Vector3::Dot(toHero.normalized(), camera->transform().forward()), 0.9f);
}

TEST_F(GameplayTown, TrafficFillsTheStreetsRoundTheHeroWithTheTownsModels) {
  Load(2);
  Ref<kit::traffic::System> traffic = FindObjectOfType<kit::traffic::System>();
  ASSERT_TRUE(traffic);
  Ref<GameObject> hero = GameObject::FindWithTag("Player");
  EXPECT_EQ(traffic->player.get(), &hero->transform());
  EXPECT_EQ(traffic->numberOfVehicles, 20);
  std::set<std::string> models;
  for (const auto& tpl : traffic->templates) {
    ASSERT_TRUE(tpl);
    EXPECT_FALSE(tpl->activeSelf());
    EXPECT_EQ(tpl->tag(), content::Tags::TrafficCar);
    EXPECT_EQ(tpl->layer(), content::Layers::Traffic);
    models.insert(tpl->name());
  }
  EXPECT_EQ(models, (std::set<std::string>{"Saloon", "Hatchback", "Van", "Taxi", "Police Car"}));
  t.StepSeconds(20);
  // Cars leave beyond the ring and walkers near a spawn point keep it shut for a while, so the
  // count is full again within a few seconds rather than at every instant.
  EXPECT_TRUE(t.RunUntil([&] { return traffic->drivingCount() == 20; }, 5 * 50)) << traffic->drivingCount();
  int moving = 0;
  for (const auto& v : traffic->vehicles()) {
    EXPECT_EQ(v->gameObject().layer(), content::Layers::Traffic);
    moving += v->GetComponent<Rigidbody>()->velocity().magnitude() > 1 ? 1 : 0;
  }
  EXPECT_GT(moving, 10) << "most of them drive";
}
