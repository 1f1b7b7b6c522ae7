/*
 * Sets the engine's reported memory and frame length and checks how the quality manager, the
 * three-tier object toggle and the performance monitor respond. Memory selects a starting preset
 * or tier as soon as the component is created or activated, so it has to be set before that. From
 * then on the quality manager averages real frame times and moves one preset at a time. Tests that
 * need several starting conditions open a fresh engine for each and clear the manager's static
 * Instance, or the new manager would count as a second one and remove itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "shell/MobilePerformanceMonitor.h"
#include "shell/MobileQualityManager.h"
#include "shell/Ram3LevelToggle.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class Quality : public ::testing::Test {
 protected:
  // Instance outlives the engine, and a leftover value would make the next test's manager act as a
  // duplicate.
  void TearDown() override { MobileQualityManager::Instance.reset(); }
  // The memory size goes in before the manager is created, because the manager reads it at
  // creation: the preset tests check the result without stepping first.
  MobileQualityManager& MakeManager(int ramMB) {
    t.SetMemoryMB(ramMB);
    return GameObject::Create("Quality").AddComponent<MobileQualityManager>();
  }
  engine::testing::TestEngine t;
};

TEST_F(Quality, MemoryPicksThePresetAndThePresetDrivesTheRenderer) {
  // The rows sit on both sides of each limit. A limit belongs to the lower preset: 3500 is still
  // Low and 3501 is Medium, 5500 is still Medium and 5501 is High.
  struct Case {
    int ramMB;
    const char* preset;
    int fps;
    float drawDistance;
    int particles;
    float resolution;
  } cases[] = {
      {3000, "Low", 30, 300, 1000, 0.75f},     {3500, "Low", 30, 300, 1000, 0.75f},
      {3501, "Medium", 30, 450, 2500, 0.9f},   {5000, "Medium", 30, 450, 2500, 0.9f},
      {5500, "Medium", 30, 450, 2500, 0.9f},   {5501, "High", 60, 600, 4000, 1.0f},
      {8000, "High", 60, 600, 4000, 1.0f},
  };
  for (const Case& c : cases) {
    engine::testing::TestEngine fresh;
    MobileQualityManager::Instance.reset();
    MobileQualityManager& m = MakeManager(c.ramMB);
    EXPECT_EQ(m.CurrentPresetName(), c.preset) << c.ramMB;
    EXPECT_EQ(MobileQualityManager::DetectedRamMB, c.ramMB);
    EXPECT_EQ(Application::targetFrameRate(), c.fps) << c.ramMB;
    EXPECT_EQ(QualitySettings::drawDistance(), c.drawDistance) << c.ramMB;
    EXPECT_EQ(QualitySettings::particleBudget(), c.particles) << c.ramMB;
    EXPECT_EQ(QualitySettings::resolutionScale(), c.resolution) << c.ramMB;
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    EXPECT_TRUE(fresh.log().Contains("[MQM] Device RAM = " + std::to_string(c.ramMB) + " MB"));
    EXPECT_TRUE(fresh.log().Contains("[MQM] Applied preset: " + std::string(c.preset) + " (FPS=" +
                                     std::to_string(c.fps) + ")"));
  }
  // Low also turns shadows off and drops a mip level.
  engine::testing::TestEngine fresh;
  MobileQualityManager::Instance.reset();
  MakeManager(3000);
  EXPECT_FALSE(QualitySettings::shadows());
  EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 1);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.7f);
}

TEST_F(Quality, StepsOnePresetPerIntervalOfRealTime) {
  MobileQualityManager& m = MakeManager(8000);
  ASSERT_EQ(m.CurrentPresetName(), "High");
  Time::SetTimeScale(0);  // a paused game still measures real frames
  t.SetFrameDelta(0.05);  // 20 fps
  // Measured from creation, 3.9 s is just short of the four-second interval and 4.1 s just past
  // it, which brings High to Medium. The second drop falls between 7.9 and 8.2 s, so one interval
  // moves one preset and not straight to Low.
  t.StepSeconds(3.9);
  EXPECT_EQ(m.CurrentPresetName(), "High");
  t.StepSeconds(0.2);
  EXPECT_EQ(m.CurrentPresetName(), "Medium");
  EXPECT_NEAR(m.LastAvgFps(), 20, 1e-3f);
  t.StepSeconds(3.8);
  EXPECT_EQ(m.CurrentPresetName(), "Medium");
  t.StepSeconds(0.3);
  EXPECT_EQ(m.CurrentPresetName(), "Low");
  t.StepSeconds(8);
  EXPECT_EQ(m.CurrentPresetName(), "Low");  // nothing below the lowest

  // Faster frames from a fresh interval on.
  m.timer = 0;
  m.frameCount = 0;
  m.fpsSum = 0;
  t.SetFrameDelta(1.0 / 40);
  t.StepSeconds(3.9);
  EXPECT_EQ(m.CurrentPresetName(), "Low");
  t.StepSeconds(0.2);
  EXPECT_EQ(m.CurrentPresetName(), "Medium");
  t.StepSeconds(3.8);
  EXPECT_EQ(m.CurrentPresetName(), "Medium");
  t.StepSeconds(0.3);
  EXPECT_EQ(m.CurrentPresetName(), "High");
  t.StepSeconds(8);
  EXPECT_EQ(m.CurrentPresetName(), "High");  // nothing above the highest
}

TEST_F(Quality, ThresholdsAreStrict) {
  struct Case {
    double frameDelta;
    const char* after;
  } cases[] = {{1.0 / 23.9, "Low"}, {0.04, "Medium"}, {1.0 / 33.1, "High"}};
  for (const Case& c : cases) {
    engine::testing::TestEngine fresh;
    MobileQualityManager::Instance.reset();
    // 5000 MB starts on Medium, the middle preset, so a change is possible in both directions.
    MobileQualityManager& m = MakeManager(5000);
    // 25 fps stands in for "exactly at a threshold": both thresholds at 25 leave it alone.
    if (c.frameDelta == 0.04) m.lowFpsThreshold = m.highFpsThreshold = 25;
    fresh.SetFrameDelta(c.frameDelta);
    // Long enough for one interval but not for two, so the preset can move once at most.
    fresh.StepSeconds(4.2);
    EXPECT_EQ(m.CurrentPresetName(), c.after) << c.frameDelta;
  }
}

TEST_F(Quality, ASecondManagerRemovesItselfAndEditorPresetsAreKept) {
  MobileQualityManager& first = MakeManager(5000);
  GameObject& other = GameObject::Create("Quality 2");
  other.SetActive(false);
  auto& second = other.AddComponent<MobileQualityManager>();
  // A list set before activation makes this manager differ from the first, which must stay
  // Instance all the same.
  second.presets = {QualityPreset{}};
  other.SetActive(true);
  t.Step();
  EXPECT_EQ(MobileQualityManager::Instance.get(), &first);
  EXPECT_FALSE(GameObject::Find("Quality 2"));

  engine::testing::TestEngine fresh;
  MobileQualityManager::Instance.reset();
  fresh.SetMemoryMB(8000);
  GameObject& go = GameObject::Create("Quality");
  go.SetActive(false);
  auto& m = go.AddComponent<MobileQualityManager>();
  QualityPreset only;
  only.name = "Only";
  only.targetFPS = 0;  // the manager's default
  m.presets = {only};
  go.SetActive(true);
  EXPECT_EQ(m.CurrentPresetName(), "Only");  // index 2 clamped to the one preset
  EXPECT_EQ(Application::targetFrameRate(), 30);
  // An index outside the list leaves the current preset in place instead of being clamped, unlike
  // the index chosen from memory.
  m.ApplyPreset(5);  // outside the list: ignored
  EXPECT_EQ(m.currentPresetIndex, 0);
}

// Reads the published memory size in its own first run, as the hero and traffic code do.
class RamReader : public Behaviour {
  ENGINE_COMPONENT(RamReader, Behaviour)
 public:
  // -1 is no possible memory size, so it would show that Start never ran.
  int seen = -1;
  void Start() override { seen = Ram3LevelToggle::DetectedRamMB; }
};

TEST(Ram3LevelToggleTest, TiersSwitchOffTheirObjectsAndMemoryIsKnownFromCreation) {
  struct Case {
    int ramMB;
    int tier;
    const char* log;
  } cases[] = {
      {4000, 0, "[Ram3LevelToggle] RAM=4000MB → TIER=LOW → PRESET=0"},
      {6000, 1, "[Ram3LevelToggle] RAM=6000MB → TIER=MID → PRESET=1"},
      {7999, 1, "[Ram3LevelToggle] RAM=7999MB → TIER=MID → PRESET=1"},
      {8000, 2, "[Ram3LevelToggle] RAM=8000MB → TIER=HIGH/ULTRA → PRESET=2"},
  };
  for (const Case& c : cases) {
    engine::testing::TestEngine t;
    t.SetMemoryMB(c.ramMB);
    // Cleared so that the value seen later was published by this round's toggle.
    Ram3LevelToggle::DetectedRamMB = 0;
    // The reader comes first in the scene and runs first.
    auto& reader = GameObject::Create("Hero").AddComponent<RamReader>();
    GameObject* lists[3] = {&GameObject::Create("Low only"), &GameObject::Create("Mid only"),
                            &GameObject::Create("High only")};
    GameObject& go = GameObject::Create("Ram Toggle");
    go.SetActive(false);
    auto& toggle = go.AddComponent<Ram3LevelToggle>();
    toggle.for4GB = {Ref<GameObject>(*lists[0])};
    toggle.for6GB = {Ref<GameObject>(*lists[1])};
    toggle.for8GB = {Ref<GameObject>(*lists[2]), Ref<GameObject>()};  // a missing entry is skipped
    go.SetActive(true);
    // Checked before any step: memory and tier are published on activation. The reader's Start
    // runs in the step below, so it sees the size even though it was created earlier.
    EXPECT_EQ(Ram3LevelToggle::DetectedRamMB, c.ramMB);
    EXPECT_EQ(Ram3LevelToggle::CurrentTier, c.tier);
    EXPECT_TRUE(t.log().Contains(c.log)) << t.log().Dump();
    t.Step();
    EXPECT_EQ(reader.seen, c.ramMB);
    // The matching list is the one switched off, and the other two stay on. With 4000 MB the tier
    // is 0, so the object in for4GB becomes inactive.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lists[i]->activeSelf(), i != c.tier) << c.ramMB << " list " << i;
  }
  engine::testing::TestEngine t;
  t.SetMemoryMB(16000);
  GameObject& go = GameObject::Create("Ram Toggle");
  go.SetActive(false);
  auto& toggle = go.AddComponent<Ram3LevelToggle>();
  // The override replaces the 16000 MB reported by the engine with 3500, which falls into the
  // lowest preset.
  toggle.debugOverride = true;
  go.SetActive(true);
  EXPECT_EQ(Ram3LevelToggle::DetectedRamMB, 3500);
  EXPECT_EQ(Ram3LevelToggle::CurrentPresetIndex, 0);
}

class Monitor : public ::testing::Test {
 protected:
  MobilePerformanceMonitor& Make() {
    GameObject& go = GameObject::Create("Monitor");
    // Inactive until the file path is set, so the monitor reads the test's own file from its first
    // reading on.
    go.SetActive(false);
    auto& m = go.AddComponent<MobilePerformanceMonitor>();
    m.thermalFile = (dir / "temp").string();
    go.SetActive(true);
    return m;
  }
  // Opening the stream empties the file, and the temporary closes at the end of the statement, so
  // the new text is on disk before the monitor reads it.
  void WriteTemp(const std::string& text) { std::ofstream(dir / "temp") << text; }

  // Declared before the engine and therefore destroyed after it, so the directory exists for as
  // long as the monitor can read from it.
  testsupport::TempDir dir{"herotown-monitor"};
  engine::testing::TestEngine t;
};

TEST_F(Monitor, TemperatureFileInMillidegreesOrDegreesAndNAWithout) {
  MobilePerformanceMonitor& m = Make();
  t.Step();
  EXPECT_EQ(m.deviceTemp, 0);
  EXPECT_NE(m.OverlayText().find("\nTemp: N/A\n"), std::string::npos);
  struct Case {
    const char* text;
    float expected;
  } cases[] = {{"42000\n", 42}, {"41", 41}, {"hot", 41}, {"", 41}, {"38500", 38.5f}};
  // The order of the cases matters. 42000 is taken as thousandths and gives 42, while 41 is taken
  // as degrees. "hot" and the empty text cannot be read and keep the 41 from the case before them.
  for (const Case& c : cases) {
    WriteTemp(c.text);
    m.ReadTemperature();
    EXPECT_FLOAT_EQ(m.deviceTemp, c.expected) << c.text;
  }
  EXPECT_NE(m.OverlayText().find("\nTemp: 38.5°C\n"), std::string::npos);
  // The routine reads it every 3 s of game time.
  WriteTemp("45000");
  t.StepSeconds(3.1);
  EXPECT_FLOAT_EQ(m.deviceTemp, 45);
}

TEST_F(Monitor, MeasuresFramesLagAndLowMemory) {
  MobilePerformanceMonitor& m = Make();
  t.SetFrameDelta(0.02);
  t.StepSeconds(1.01);
  EXPECT_NEAR(m.fps, 50, 0.01f);
  EXPECT_NEAR(m.avgFPS, 50, 0.01f);
  EXPECT_NEAR(m.frameTimeMS, 20, 0.01f);
  EXPECT_EQ(m.lagCount, 0);
  t.SetFrameDelta(0.05);
  // Three frames of 0.05 s count as three lag spikes, while the 0.02 s frames before them counted
  // as none.
  t.Step(3);
  EXPECT_EQ(m.lagCount, 3);
  const std::string& text = m.OverlayText();
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. It
  // ends before the memory figure, which varies from run to run. The text shows 50.0 fps beside a
  // 50.0 ms frame because the frame time follows the latest frame, while the fps figure has not
  // been renewed in those 0.15 s.
  EXPECT_EQ(text.rfind("FPS: 50.0 (avg 50.0)\nFrameTime: 50.0 ms\nLag Spikes: 3\nMemory: ", 0), 0u) << text;
  EXPECT_NE(text.find(" MB (GC 0 MB)\nBattery: 100% (Unknown)\nTemp: N/A\nDevice: "), std::string::npos) << text;
  EXPECT_NE(text.find("\nRAM: " + std::to_string(Application::systemMemoryMB()) + " MB\nGraphics: " +
                      Application::graphicsDeviceName()),
            std::string::npos)
      << text;

  // Time stands still in a pause panel: the figures stay finite.
  Time::SetTimeScale(0);
  // Frames still last 0.05 s of real time, so the monitor must show 20 fps and not divide by a
  // game time of zero.
  t.StepSeconds(1);
  EXPECT_TRUE(std::isfinite(m.fps));
  EXPECT_NEAR(m.fps, 20, 0.01f);
  Application::RaiseLowMemory();
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "[PerformanceMonitor] Low memory warning!"));
}

TEST_F(Monitor, ShownAndToggledOnlyInDebugBuilds) {
  MobilePerformanceMonitor& m = Make();
  EXPECT_EQ(m.show, MobilePerformanceMonitor::kDebugBuild);
  // The key is queued and takes effect in the following step.
  Input::QueueKey("F1", true);
  t.Step();
  EXPECT_FALSE(m.show);  // debug: toggled off; release: off and F1 ignored
}

}  // namespace
