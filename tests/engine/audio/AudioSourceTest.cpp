/*
 * Drives AudioSource components through whole engine frames and checks what the game sees (playing
 * state, time, voice count) and what the mixer is handed. Playback time is kept by the game side,
 * 0.02 s a frame, so nearly all of this runs without a sound device and the expected frames can be
 * worked out by hand. At the end of a frame AudioModule publishes a snapshot of gains and voices,
 * which an AudioDevice then renders. The closing tests cover that path, first on the test's own
 * thread and then through SDL's disk driver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// Fills the clip with 0.5 throughout, the value HasHalf later looks for in rendered output. Adding
// 0.5 before the cast rounds to the nearest frame, so a product just under a whole number does not
// lose one.
AudioClipPtr Clip(float seconds, const char* name = "tone") {
  auto clip = AudioClip::Create(name, static_cast<int>(seconds * AudioModule::kDefaultRate + 0.5f), 1, AudioModule::kDefaultRate);
  std::vector<float> ones(static_cast<std::size_t>(clip->samples()), 0.5f);
  clip->SetData(ones.data(), ones.size());
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // Turns play-on-awake off, so sound starts only when a test asks for it and later activations do
  // not restart the source.
  AudioSource& MakeSource(AudioClipPtr clip, const char* name = "speaker") {
    auto& s = GameObject::Create(name).AddComponent<AudioSource>();
    s.SetPlayOnAwake(false);
    s.SetClip(std::move(clip));
    return s;
  }
  TestEngine t;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthDividedByPitch) {
  struct Case {
    float length, pitch;
    // The last frame on which the source still plays. 0.5 s at pitch 2 lasts 0.25 s, or 12.5
    // frames, so it plays on frame 12 and is over on 13. 0.5 s at pitch 1 ends exactly on frame
    // 25, which already counts as finished.
    int lastPlayingFrame;  // 0.02 s frames
  } cases[] = {{0.5f, 1, 24}, {0.5f, 2, 12}, {0.2f, 0.5f, 19}, {0.1f, 3, 1}};
  for (const Case& c : cases) {
    AudioSource& s = MakeSource(Clip(c.length));
    s.SetPitch(c.pitch);
    s.Play();
    t.Step(c.lastPlayingFrame);
    EXPECT_TRUE(s.isPlaying()) << c.length << " s at pitch " << c.pitch;
    // time() is a position in the clip, so it grows with pitch: 12 frames at pitch 2 read 0.48 s.
    EXPECT_NEAR(s.time(), 0.02f * c.lastPlayingFrame * c.pitch, 1e-4f);
    t.Step();
    EXPECT_FALSE(s.isPlaying()) << c.length << " s at pitch " << c.pitch;
    // A clip that has run out goes back to 0 instead of staying at its end.
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingAndWraps) {
  AudioSource& s = MakeSource(Clip(0.3f));
  s.SetLoop(true);
  s.Play();
  t.Step(100);  // 2 s
  EXPECT_TRUE(s.isPlaying());
  // 2 s is six passes of 0.3 s plus 0.2 s. The remaining 0.1 s takes five frames, so after looping
  // is switched off the sound lasts four more and ends on the fifth.
  EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
  s.SetLoop(false);  // finishes the current pass
  t.Step(4);
  EXPECT_TRUE(s.isPlaying());
  t.Step();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlayingWithoutTouchingClipOrTime) {
  AudioClipPtr music = Clip(2.0f, "music"), pop = Clip(0.1f, "pop");
  AudioSource& s = MakeSource(music);
  s.PlayOneShot(pop);
  s.PlayOneShot(pop, 0.5f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.voiceCount(), 2);
  EXPECT_EQ(s.clip(), music);
  t.Step(4);
  EXPECT_TRUE(s.isPlaying());
  // Only the source's own clip moves time(); one-shots make isPlaying() true but leave it at 0.
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  t.Step();
  EXPECT_FALSE(s.isPlaying());

  s.Play();
  t.Step(10);
  s.PlayOneShot(pop);
  EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
  EXPECT_EQ(s.clip(), music);
  t.Step(10);
  EXPECT_NEAR(s.time(), 0.4f, 1e-4f);
  // The 0.1 s pop ended after five of these ten frames, leaving the music as the only voice.
  EXPECT_EQ(s.voiceCount(), 1);

  s.PlayOneShot(nullptr);  // content without its clip: one line, nothing plays
  s.PlayOneShot(nullptr);
  EXPECT_EQ(s.voiceCount(), 1);
  // Two faulty calls give a single line, so a call repeated each frame cannot flood the log.
  EXPECT_EQ(t.log().Count("AudioSource 'speaker': PlayOneShot without a clip"), 1);
}

TEST_F(AudioSourceTest, StopEndsOneShotsTooAndPlayRestarts) {
  AudioSource& s = MakeSource(Clip(1.0f));
  s.Play();
  s.PlayOneShot(Clip(1.0f, "boom"));
  t.Step(10);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.voiceCount(), 0);
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  s.Play();
  t.Step(10);
  // Play on a source that is already playing starts over from 0.
  s.Play();
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTheSourceAndUnPauseResumes) {
  AudioSource& s = MakeSource(Clip(1.0f));
  s.Play();
  s.PlayOneShot(Clip(0.2f, "blip"));
  t.Step(5);
  s.Pause();
  t.Step(50);
  EXPECT_FALSE(s.isPlaying());
  // The 50 paused frames would have carried the clip to its end at 1 s, but the time stays at the
  // 0.1 s reached before Pause.
  EXPECT_NEAR(s.time(), 0.1f, 1e-4f);
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  t.Step(5);
  EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
  EXPECT_EQ(s.voiceCount(), 1);  // the 0.2 s one-shot has just ended
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceWhereItWas) {
  AudioSource& s = MakeSource(Clip(1.0f));
  s.Play();
  t.Step(10);
  AudioListener::SetPause(true);
  // A one-shot started during the pause is accepted and waits. It lasts only five frames, so a
  // count of 2 after 50 frames shows that its clock stood still too.
  s.PlayOneShot(Clip(0.1f, "blip"));
  t.Step(50);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_TRUE(s.isPlaying());  // held, not paused: the game does not restart its music
  EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
  EXPECT_EQ(s.voiceCount(), 2);
  ASSERT_TRUE(AudioModule::Get().snapshot());
  EXPECT_TRUE(AudioModule::Get().snapshot()->paused);
  AudioListener::SetPause(false);
  t.Step(10);
  EXPECT_NEAR(s.time(), 0.4f, 1e-4f);
  // Ten frames after release the 0.1 s blip has played out, while the main clip has moved on from
  // where it was held.
  EXPECT_EQ(s.voiceCount(), 1);
}

TEST_F(AudioSourceTest, AudioIgnoresTimeScaleAndSuspension) {
  AudioSource& s = MakeSource(Clip(1.0f));
  s.Play();
  Time::SetTimeScale(0);
  // Scaled game time stands still here, so the 0.2 s can only come from unscaled frame time.
  t.Step(10);
  EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
  Time::SetTimeScale(1);
  Application::SetSuspended(true);
  t.Step(10);
  Application::SetSuspended(false);
  EXPECT_NEAR(s.time(), 0.4f, 1e-4f);
}

TEST_F(AudioSourceTest, DeactivatingOrDisablingStopsTheSource) {
  AudioSource& s = MakeSource(Clip(1.0f));
  GameObject& go = s.gameObject();
  s.Play();
  s.PlayOneShot(Clip(1.0f, "boom"));
  t.Step(5);
  go.SetActive(false);
  // Deactivation acts at once, with no frame in between, and takes the one-shot with it.
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.voiceCount(), 0);
  t.Step(5);
  s.Play();  // refused while inactive, with one warning
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(t.log().Count("AudioSource 'speaker': Play on a disabled audio source"), 1);

  go.SetActive(true);
  // Play is needed again after reactivation because this fixture's sources do not start by
  // themselves.
  s.Play();
  t.Step(5);
  s.SetEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  t.Step(5);
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryEnable) {
  GameObject& go = GameObject::Create("radio");
  go.SetActive(false);
  auto& s = go.AddComponent<AudioSource>();
  // The clip is set while the object is inactive, so it is there when activation starts playback.
  // Play-on-awake is left at its default, which is on.
  s.SetClip(Clip(1.0f));
  EXPECT_FALSE(s.isPlaying());
  go.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  t.Step(10);
  s.SetEnabled(false);
  s.SetEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  // Re-enabling starts the clip from the beginning instead of resuming at 0.2 s.
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsOnAudioTime) {
  AudioSource& s = MakeSource(Clip(0.2f));
  s.PlayDelayed(0.1f);
  // A source counts as playing during its delay, although time() remains 0 until the clip begins.
  EXPECT_TRUE(s.isPlaying());
  t.Step(5);
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  t.Step(5);
  EXPECT_NEAR(s.time(), 0.1f, 1e-4f);
  t.Step(5);
  // Five frames of delay plus ten of clip make fifteen, so the sound is over on this one.
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, SeekingAndSettingsAreClamped) {
  AudioSource& s = MakeSource(Clip(1.0f));
  s.Play();
  s.SetTime(0.75f);
  EXPECT_FLOAT_EQ(s.time(), 0.75f);
  // 0.75 s at 48000 Hz.
  EXPECT_EQ(s.timeSamples(), 36000);
  t.Step(5);
  EXPECT_NEAR(s.time(), 0.85f, 1e-4f);
  s.SetTime(-3);
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  // A seek beyond the end is clamped to it and does not stop the source by itself; the next frame
  // does.
  s.SetTime(7);  // the end: finishes on the next frame
  t.Step();
  EXPECT_FALSE(s.isPlaying());

  s.SetVolume(2);
  EXPECT_FLOAT_EQ(s.volume(), 1.0f);
  s.SetVolume(-1);
  EXPECT_FLOAT_EQ(s.volume(), 0.0f);
  s.SetPitch(-2);
  // The lower limit is small but positive, so a clip always moves forward and eventually ends.
  EXPECT_FLOAT_EQ(s.pitch(), 0.01f);
  s.SetPitch(9);
  EXPECT_FLOAT_EQ(s.pitch(), 3.0f);
  s.SetSpatialBlend(4);
  EXPECT_FLOAT_EQ(s.spatialBlend(), 1.0f);
}

TEST_F(AudioSourceTest, PlayClipAtPointLeavesATemporaryObjectThatRemovesItself) {
  Time::SetTimeScale(0);  // audio time, not game time
  AudioSource::PlayClipAtPoint(Clip(0.3f, "boom"), Vector3(4, 0, 2), 0.7f);
  // Found by name because this lookup is how the test gets hold of the temporary object. The Ref
  // then turns false once the object is destroyed.
  Ref<GameObject> go = GameObject::Find("One shot audio");
  ASSERT_TRUE(go);
  Ref<AudioSource> s = go->GetComponent<AudioSource>();
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->spatialBlend(), 1.0f);
  EXPECT_FLOAT_EQ(s->volume(), 0.7f);
  EXPECT_EQ(go->transform().position(), Vector3(4, 0, 2));
  // 0.3 s is fifteen frames: the object is still there after fourteen and gone after the next,
  // even with the time scale at 0.
  t.Step(14);
  EXPECT_TRUE(go);
  t.Step();
  EXPECT_FALSE(go);
  EXPECT_FALSE(s);
  // The module keeps a list of sources, and destroying the object must take its source off that
  // list.
  EXPECT_TRUE(AudioModule::Get().sources().empty());

  AudioSource::PlayClipAtPoint(nullptr, Vector3::zero);
  EXPECT_FALSE(GameObject::Find("One shot audio"));
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "AudioSource: PlayClipAtPoint without a clip"));
}

TEST_F(AudioSourceTest, ACloneCopiesSettingsNotPlayback) {
  AudioSource& s = MakeSource(Clip(1.0f));
  s.SetVolume(0.3f);
  s.SetPitch(1.5f);
  s.SetLoop(true);
  s.SetSpatialBlend(0.5f);
  s.Play();
  t.Step(10);
  AudioSource& copy = Instantiate(s);
  EXPECT_EQ(copy.clip(), s.clip());
  EXPECT_FLOAT_EQ(copy.volume(), 0.3f);
  EXPECT_FLOAT_EQ(copy.pitch(), 1.5f);
  EXPECT_TRUE(copy.loop());
  EXPECT_FLOAT_EQ(copy.spatialBlend(), 0.5f);
  EXPECT_FALSE(copy.isPlaying());  // playOnAwake was off
  // The clone registers itself as a source in its own right, even though it is silent.
  EXPECT_EQ(AudioModule::Get().sources().size(), 2u);
}

TEST_F(AudioSourceTest, TheSnapshotCarriesGainsFilterAndMaster) {
  GameObject& ears = GameObject::Create("camera");
  ears.AddComponent<AudioListener>();
  AudioSource& flat = MakeSource(Clip(1.0f), "flat");
  flat.SetVolume(0.5f);
  flat.Play();
  AudioSource& placed = MakeSource(Clip(1.0f), "placed");
  placed.transform().SetPosition(Vector3(4, 0, 0));
  placed.SetSpatialBlend(1);
  placed.Play();
  auto& filter = placed.gameObject().AddComponent<AudioLowPassFilter>();
  filter.SetCutoffFrequency(800);
  AudioSource& muted = MakeSource(Clip(1.0f), "muted");
  muted.SetMute(true);
  muted.Play();
  AudioListener::SetVolume(0.25f);
  t.Step();

  auto snap = AudioModule::Get().snapshot();
  ASSERT_TRUE(snap);
  // Sources appear in the order they were created, which the indices below rely on.
  ASSERT_EQ(snap->sources.size(), 3u);
  EXPECT_FLOAT_EQ(snap->masterVolume, 0.25f);
  // The gain is the source's own volume. The master of 0.25 travels separately and is not
  // multiplied in here.
  EXPECT_FLOAT_EQ(snap->sources[0].gainLeft, 0.5f);
  EXPECT_FLOAT_EQ(snap->sources[0].gainRight, 0.5f);
  EXPECT_FLOAT_EQ(snap->sources[0].lowPassCutoff, 0.0f);
  EXPECT_FLOAT_EQ(snap->sources[1].gainLeft, 0.0f);   // hard right
  EXPECT_FLOAT_EQ(snap->sources[1].gainRight, 0.25f); // min 1 m ÷ 4 m
  EXPECT_FLOAT_EQ(snap->sources[1].lowPassCutoff, 800.0f);
  EXPECT_FLOAT_EQ(snap->sources[2].gainLeft, 0.0f);
  EXPECT_EQ(snap->sources[2].voices.size(), 1u);  // muted sounds keep their place

  filter.SetEnabled(false);
  t.Step();
  // A disabled filter publishes a cutoff of 0, the value the mixer takes as no filter.
  EXPECT_FLOAT_EQ(AudioModule::Get().snapshot()->sources[1].lowPassCutoff, 0.0f);
}

TEST_F(AudioSourceTest, TooManySoundsDropTheLeastImportantFromTheMix) {
  // Six sources more than the mixer takes. The first three are quiet but have priority 0, and a
  // lower number means more important, so they must outlast louder sources at 200.
  for (int i = 0; i < AudioModule::kMaxMixedVoices + 6; ++i) {
    AudioSource& s = MakeSource(Clip(1.0f));
    s.SetPriority(i < 3 ? 0 : 200);
    s.SetVolume(i < 3 ? 0.1f : 1.0f);
    s.Play();
  }
  t.Step();
  auto snap = AudioModule::Get().snapshot();
  std::size_t voices = 0;
  for (auto& src : snap->sources) voices += src.voices.size();
  EXPECT_EQ(voices, static_cast<std::size_t>(AudioModule::kMaxMixedVoices));
  EXPECT_FLOAT_EQ(snap->sources[0].gainLeft, 0.1f);  // important though quiet
  // Every source still keeps its own time.
  for (AudioSource* s : AudioModule::Get().sources()) EXPECT_NEAR(s->time(), 0.02f, 1e-5f);
}

TEST(AudioDevice, HeadlessOrDummyDriverUsesTheSilentDeviceOnce) {
  TestEngine t;
  AudioModule& m = AudioModule::Get();
  // False means no real device was opened. The second call asks for a real one and is refused as
  // well, adding no log line.
  EXPECT_FALSE(m.OpenDevice(true));
  EXPECT_FALSE(m.OpenDevice(false));  // once only
  EXPECT_EQ(t.log().Count("Audio: headless run, no sound output"), 1);
  EXPECT_EQ(t.log().entries().size(), 1u);
  EXPECT_FALSE(m.hasDevice());
  EXPECT_EQ(m.outputRate(), AudioModule::kDefaultRate);

  // A new engine brings a module that has not yet tried to open a device, so Get() is called again
  // below instead of reusing m.
  TestEngine t2;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(AudioModule::Get().OpenDevice(false));
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_TRUE(t2.log().Contains(LogLevel::Info, "Audio: SDL_AUDIODRIVER=dummy, no sound output"));
}

}  // namespace

namespace {

// Compares with a small tolerance because the value may have passed through resampling and gain.
bool HasHalf(const std::vector<float>& samples) {
  return std::any_of(samples.begin(), samples.end(), [](float x) { return std::abs(x - 0.5f) < 1e-4f; });
}

// What the device thread does with each block, driven here on the test's own thread.
TEST(AudioDevice, RendersWhatTheGamePublished) {
  TestEngine t;
  auto& s = GameObject::Create("speaker").AddComponent<AudioSource>();
  s.SetClip(Clip(2.0f));  // 0.5 everywhere
  s.SetLoop(true);
  s.Play();
  AudioDevice device;
  // Starts at -1, so the check for zeros passes only if Render really writes silence over the
  // whole block.
  std::vector<float> block(2 * 1024, -1.0f);
  device.Render(block.data(), 1024);
  EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](float x) { return x == 0; })) << "silence before a mix";
  t.Step();  // the frame's end publishes the mix
  // The device renders only what it was last given, so the snapshot has to be published before the
  // second Render.
  device.Publish(AudioModule::Get().snapshot());
  device.Render(block.data(), 1024);
  EXPECT_TRUE(HasHalf(block));
}

// SDL's disk driver stands in for a sound card: the device thread really mixes, into a file.
TEST(AudioDevice, TheDeviceThreadMixesWhatTheGamePlays) {
  // Declared before the engine, so it is destroyed after it and the folder outlives whatever still
  // writes there.
  const testsupport::TempDir dir("herotown-disk-audio");
  const std::string file = (dir / "out.raw").string();
  // SDL reads these variables while the device is being opened, so they are set just before and
  // removed right after, keeping them away from other tests.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  TestEngine t;
  AudioModule& m = AudioModule::Get();
  const bool open = m.OpenDevice(false);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  // Not every SDL build has the disk driver, and lacking it ends the test as skipped instead of
  // failed.
  if (!open) GTEST_SKIP() << "no SDL disk audio driver: " << t.log().Dump();
  EXPECT_TRUE(m.hasDevice());
  EXPECT_TRUE(t.log().Contains(LogLevel::Info, "Audio: disk output at " + std::to_string(m.outputRate()) + " Hz"));
  auto& s = GameObject::Create("speaker").AddComponent<AudioSource>();
  s.SetClip(Clip(2.0f));
  s.SetLoop(true);
  s.Play();
  // The device keeps its own clock: wait for its first block of the mix, however loaded the
  // machine, rather than for a fixed time.
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  std::vector<float> samples;
  // Only a device that never delivers the clip runs into this limit; otherwise the loop ends with
  // the first block that contains it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!HasHalf(samples) && std::chrono::steady_clock::now() < deadline) {
    t.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Reaching the end of the file leaves the stream in a failed state. Clearing it lets the next
    // read continue with what the device has appended since.
    in.clear();
    bytes.append(std::istreambuf_iterator<char>(in), {});
    // A read may stop in the middle of a float, so only whole ones are converted. The leftover
    // bytes stay in `bytes` and are completed on a later pass.
    const std::size_t whole = bytes.size() / sizeof(float);
    samples.resize(whole);
    std::memcpy(samples.data(), bytes.data(), whole * sizeof(float));
  }
  EXPECT_TRUE(HasHalf(samples)) << samples.size() << " samples written, none of the clip";
}

}  // namespace
