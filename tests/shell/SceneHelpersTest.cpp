/*
 * Exercises the small scene components one at a time, each in its own engine with objects built by
 * hand. Fields are wired first, then frames are stepped or methods called, and the result is read
 * from the engine component being driven, such as a volume, light, transform or slider. The
 * loading bars differ in their clock: one stops while the time scale is 0 and another fills
 * regardless, so the tests set the scale explicitly.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "shell/AudioManager.h"
#include "shell/Constant.h"
#include "shell/FanRotate.h"
#include "shell/LoadingBarWithScene.h"
#include "shell/QueuandDequeue.h"
#include "shell/RQ_LoadingBarController.h"
#include "shell/RQ_LoadingBarControllernew.h"
#include "shell/SavedKeys.h"
#include "shell/WeatherManager.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

TEST(AudioManager, SavedVolumesReachTheSourcesNextFrame) {
  TestEngine t;
  GameObject& go = GameObject::Create("Audio");
  AudioManager& audio = go.AddComponent<AudioManager>();
  AudioSource& music = go.AddComponent<AudioSource>();
  AudioSource& click = go.AddComponent<AudioSource>();
  audio.musicAudioSource = Ref<AudioSource>(music);
  audio.clickAudioSource = Ref<AudioSource>(click);
  SavedKeys::MusicVolume.Set(0.35f);
  SavedKeys::SoundVolume.Set(0.8f);
  // One frame is enough for the saved values to arrive, because the manager reads them while
  // running and needs no call from the code that changed them.
  t.Step();
  EXPECT_FLOAT_EQ(music.volume(), 0.35f);
  EXPECT_FLOAT_EQ(click.volume(), 0.8f);
  // A saved zero has to silence the music rather than count as a missing value.
  SavedKeys::MusicVolume.Set(0);
  t.Step();
  EXPECT_FLOAT_EQ(music.volume(), 0);
}

TEST(WeatherManager, RainTogglesAndNightStopsIt) {
  TestEngine t;
  GameObject& go = GameObject::Create("Weather");
  WeatherManager& w = go.AddComponent<WeatherManager>();
  Light& sun = GameObject::Create("Sun").AddComponent<Light>();
  ParticleSystem& rain = GameObject::Create("Rain").AddComponent<ParticleSystem>();
  // Rain begins stopped, so the first isPlaying check can be met only through the toggle.
  rain.Stop();
  w.directionalLight = Ref<Light>(sun);
  w.rainEffect = Ref<ParticleSystem>(rain);
  w.ToggleRain();
  EXPECT_TRUE(rain.isPlaying());
  EXPECT_FLOAT_EQ(sun.intensity(), 0.7f);
  w.ToggleRain();  // the second toggle gives day
  EXPECT_FALSE(rain.isPlaying());
  EXPECT_FLOAT_EQ(sun.intensity(), 1.5f);
  // Rain is switched on again here so that the change to night has something to stop.
  w.ToggleRain();
  w.ChangeWeather(1);
  EXPECT_FALSE(rain.isPlaying());
  EXPECT_FLOAT_EQ(sun.intensity(), 0.2f);
  EXPECT_EQ(sun.color(), Color(0.1f, 0.1f, 0.3f, 1));
  // Index 7 selects no weather, so the night intensity of 0.2 stays.
  w.ChangeWeather(7);
  EXPECT_FLOAT_EQ(sun.intensity(), 0.2f);
}

TEST(SceneHelpers, FansTurnPerFrameQueuesAndEventNames) {
  TestEngine t;
  FanRotate& fan = GameObject::Create("Fan").AddComponent<FanRotate>();
  fan.speed = 2;
  fan.RotateAxis = Axis::Y;
  // Speed is in degrees per frame and is not scaled by frame time: 2 degrees over 30 frames gives
  // 60.
  t.Step(30);
  EXPECT_NEAR(fan.transform().localEulerAngles().y, 60, 0.01f);

  QueuandDequeue& q = GameObject::Create("Queue").AddComponent<QueuandDequeue>();
  t.Step();
  Ref<GameObject> a(GameObject::Create("a")), b(GameObject::Create("b"));
  // Removing from an empty queue with an empty reference must do nothing.
  q.RemoveingObjects({});
  q.AddingObjects(a);
  q.AddingObjects(b);
  // The argument does not choose what leaves. The front, a, is taken out although b is passed, so
  // b remains.
  q.RemoveingObjects(b);
  ASSERT_EQ(q.Queue.size(), 1u);
  EXPECT_EQ(q.Queue.front(), b);

  Constant::logDesignEvents = true;
  EXPECT_EQ(Constant::LogDesignEvent("level.1:done.ok"), "level_1_done_ok");
  EXPECT_TRUE(t.log().Contains("event Is:: level_1_done_ok"));
  // The flag belongs to no object and would outlive this test, so it is put back.
  Constant::logDesignEvents = false;
}

TEST(LoadingBars, ImageBarLoadsItsSceneAfterItsTime) {
  TestEngine t;
  SceneManager::SetBuildList({{"Here", [] {}}, {"There", [] {}}});
  t.engine().LoadSceneNow(0);
  GameObject& go = GameObject::CreateWith<RectTransform>("Bar");
  Image& fill = go.AddComponent<Image>();
  GameObject& host = GameObject::Create("Loader");
  // The host stays inactive until its image and target scene are set, so the bar never runs half
  // wired.
  host.SetActive(false);
  LoadingBarWithScene& bar = host.AddComponent<LoadingBarWithScene>();
  bar.loadingImage = Ref<Image>(fill);
  bar.sceneToLoad = "There";
  host.SetActive(true);
  // Half full after 1.5 s means a three-second bar. The 1.6 s below brings the total to 3.1 s,
  // just past its end.
  t.StepSeconds(1.5);
  EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.02f);
  t.StepSeconds(1.6);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "There");
}

TEST(LoadingBars, GameTimeBarFinishesWithItsTextAndStopsWhenPaused) {
  TestEngine t;
  GameObject& go = GameObject::CreateWith<RectTransform>("Loading");
  go.SetActive(false);
  Slider& slider = GameObject::CreateWith<RectTransform>("Slider").AddComponent<Slider>();
  Text& text = GameObject::CreateWith<RectTransform>("Text").AddComponent<Text>();
  RQ_LoadingBarControllernew& bar = go.AddComponent<RQ_LoadingBarControllernew>();
  bar.loadingBar = Ref<Slider>(slider);
  bar.loadingText = Ref<Text>(text);
  bar.messages = {"one", "two"};
  go.SetActive(true);
  t.StepSeconds(6);
  EXPECT_NEAR(slider.value(), 0.5f, 0.01f);
  Time::SetTimeScale(0);
  // These five seconds pass at time scale 0 and add nothing. The bar gets 6 + 6.1 = 12.1 s of game
  // time in all, just over its twelve.
  t.StepSeconds(5);
  EXPECT_NEAR(slider.value(), 0.5f, 0.01f);
  Time::SetTimeScale(1);
  t.StepSeconds(6.1);
  EXPECT_EQ(text.text, "Loading Complete!");
  EXPECT_TRUE(t.log().Contains("? Loading Finished!"));
}

TEST(LoadingBars, RealTimeBarFillsWhilePaused) {
  TestEngine t;
  GameObject& go = GameObject::CreateWith<RectTransform>("Loading");
  go.SetActive(false);
  Slider& slider = GameObject::CreateWith<RectTransform>("Slider").AddComponent<Slider>();
  RQ_LoadingBarController& bar = go.AddComponent<RQ_LoadingBarController>();
  bar.loadingBar = Ref<Slider>(slider);
  // Time is stopped before the bar is switched on, so all of its filling has to come from real
  // time.
  Time::SetTimeScale(0);
  go.SetActive(true);
  t.StepSeconds(17.1);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_TRUE(t.log().Contains("Game Loaded!"));
}

}  // namespace
