/*
 * Checks how audio clips come into being: decoded from WAV and Ogg files, filled from code, looked
 * up by name, or synthesised from the name alone. Small helpers write WAV files into a temporary
 * folder and measure the pitch of what comes back, so a decoded or resampled clip is judged by its
 * duration and frequency. Failures are checked through the clip's load state and through the
 * number and wording of the logged errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSynth.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;
namespace fs = std::filesystem;

namespace {

using testsupport::TempDir;

// Writes the low byte first, as WAV requires, whatever the byte order of the machine. Put32 builds
// on it and sends the low half first.
void Put16(std::ofstream& f, std::uint16_t v) { f.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& f, std::uint32_t v) {
  Put16(f, static_cast<std::uint16_t>(v & 0xffff));
  Put16(f, static_cast<std::uint16_t>(v >> 16));
}

// A 16-bit PCM WAV file.
void WriteWav(const std::string& path, int channels, int rate, const std::vector<std::int16_t>& samples) {
  // The stream closes when the function returns, so the file is complete before a caller loads it.
  std::ofstream f(path, std::ios::binary);
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size counts everything after itself: 4 bytes for "WAVE", 24 for the format chunk and
  // 8 for the data chunk's header make 36, plus the samples.
  Put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);
  Put16(f, static_cast<std::uint16_t>(channels));
  Put32(f, static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame below: 48000 Hz stereo gives 192000 and 4.
  Put32(f, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(f, static_cast<std::uint16_t>(channels * 2));
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, bytes);
  for (std::int16_t s : samples) Put16(f, static_cast<std::uint16_t>(s));
}

// Returns interleaved samples, with every channel after the first inverted. The peak of 12000
// stays well inside the 16-bit range.
std::vector<std::int16_t> SineSamples(int frames, int channels, int rate, double hz) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) s.push_back(static_cast<std::int16_t>(std::lround(12000 * std::sin(6.283185307 * hz * i / rate) * (c ? -1 : 1))));
  return s;
}

// Rising zero crossings per second of channel 0.
double Pitch(const AudioClip& clip) {
  // Only a step from below zero to zero or above counts, so each cycle adds one. A half-second
  // tone gives about 220 crossings, and missing one moves the result by 2 Hz, which the callers'
  // tolerance of 5 absorbs. The clip must not be empty, since the count is divided by its length.
  int crossings = 0;
  const auto& d = clip.data();
  for (int i = 1; i < clip.samples(); ++i)
    if (d[static_cast<std::size_t>((i - 1) * clip.channels())] < 0 && d[static_cast<std::size_t>(i * clip.channels())] >= 0) ++crossings;
  return crossings / clip.length();
}

TEST(AudioClip, WavRoundTrip) {
  TempDir dir("herotown-audio");
  // At the mixer rate the samples come back exactly (16-bit ÷ 32768).
  std::vector<std::int16_t> exact{0, 16384, -16384, 32767, -32768, 8192};
  WriteWav((dir / "exact.wav").string(), 2, 48000, exact);
  auto clip = AudioClip::LoadFile((dir / "exact.wav").string(), "exact", 48000);
  ASSERT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
  EXPECT_EQ(clip->name(), "exact");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 48000);
  // samples() counts frames, not values: six values in two channels are three frames.
  ASSERT_EQ(clip->samples(), 3);
  // Dividing by 32768 maps -32768 to exactly -1 and leaves 32767 just below 1.
  for (std::size_t i = 0; i < exact.size(); ++i) EXPECT_FLOAT_EQ(clip->data()[i], exact[i] / 32768.0f) << i;

  // Another rate is converted: same duration and pitch.
  WriteWav((dir / "tone.wav").string(), 1, 22050, SineSamples(11025, 1, 22050, 441));
  auto tone = AudioClip::LoadFile((dir / "tone.wav").string(), "tone", 48000);
  ASSERT_EQ(tone->loadState(), AudioDataLoadState::Loaded);
  EXPECT_EQ(tone->channels(), 1);
  EXPECT_EQ(tone->frequency(), 48000);
  // 11025 frames at 22050 Hz are half a second. If the samples were only relabelled as 48000 Hz,
  // the clip would shrink to about 0.23 s and its pitch would more than double.
  EXPECT_NEAR(tone->length(), 0.5f, 0.01f);
  EXPECT_NEAR(Pitch(*tone), 441, 5);
}

TEST(AudioClip, VorbisFileDecodes) {
  auto clip = AudioClip::LoadFile(std::string(HEROTOWN_SOURCE_DIR) + "/tests/engine/audio/data/tone440.ogg", "tone", 48000);
  ASSERT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 48000);
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
  EXPECT_NEAR(Pitch(*clip), 440, 5);
}

TEST(AudioClip, BadFilesFailWithAClearLine) {
  TempDir dir("herotown-audio");
  {
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before LoadFile reads them.
    std::ofstream((dir / "junk.wav").string(), std::ios::binary) << "RIFF but not really a wave file";
    std::ofstream((dir / "junk.ogg").string(), std::ios::binary) << "OggS and then nothing useful";
  }
  LogCapture log;
  for (const char* name : {"junk.wav", "junk.ogg", "missing.wav", "missing.ogg", "notes.txt"}) {
    auto clip = AudioClip::LoadFile((dir / name).string(), name, 48000);
    // A failed load still returns a usable clip object, with no samples and zero length, so
    // callers can query it without a null check.
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Failed) << name;
    EXPECT_EQ(clip->samples(), 0) << name;
    EXPECT_FLOAT_EQ(clip->length(), 0.0f) << name;
  }
  // One error for each of the five names, in loading order, which is why entry 0 below belongs to
  // junk.wav.
  ASSERT_EQ(log.Count(LogLevel::Error), 5);
  // rfind with position 0 tests for a prefix, leaving the decoder's own reason after the colon
  // open.
  EXPECT_EQ(log.entries()[0].text.rfind("Audio: cannot load '" + (dir / "junk.wav").string() + "': ", 0), 0u);
  EXPECT_TRUE(log.Contains("Audio: cannot load '" + (dir / "missing.ogg").string() + "': cannot open the file"));
  EXPECT_TRUE(log.Contains("Audio: cannot load '" + (dir / "missing.wav").string() + "': cannot open the file"));
}

TEST(AudioClip, CodeMadeClips) {
  auto clip = AudioClip::Create("beep", 100, 2, 44100);
  EXPECT_EQ(clip->samples(), 100);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_NEAR(clip->length(), 100 / 44100.0f, 1e-7f);
  std::vector<float> half(20, 0.5f);
  // The offset is in frames while the size is in floats. 20 floats are 10 stereo frames, so offset
  // 90 ends exactly at 100 and offset 91 would end at 101.
  EXPECT_TRUE(clip->SetData(half.data(), half.size(), 90));
  EXPECT_FALSE(clip->SetData(half.data(), half.size(), 91));  // would run past the end
  std::vector<float> back(4);
  // Four floats are frames 98 and 99, the last two of the clip.
  EXPECT_TRUE(clip->GetData(back.data(), back.size(), 98));
  EXPECT_FLOAT_EQ(back[3], 0.5f);

  LogCapture log;
  EXPECT_EQ(AudioClip::Create("bad", -1, 1, 48000)->loadState(), AudioDataLoadState::Failed);
  EXPECT_EQ(AudioClip::Create("bad", 10, 0, 48000)->loadState(), AudioDataLoadState::Failed);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(AudioClips, ShippedFilesWinOverSynthesisAndClipsAreCached) {
  TempDir dir("herotown-audio");
  fs::create_directories(dir.path() / "audio");
  // 480 frames of a constant 1000 make this file recognisable by length and by value in the checks
  // below.
  WriteWav((dir / "audio/click.wav").string(), 1, 48000, std::vector<std::int16_t>(480, 1000));
  {
    std::ofstream((dir / "audio/broken.wav").string(), std::ios::binary) << "nope";
  }
  // Set before the engine starts and cleared only after the three lookups, so they all run with
  // this folder in force.
  setenv("HEROTOWN_CONTENT", dir.path().c_str(), 1);
  TestEngine t;
  AudioClipPtr click = AudioClips::Get("click");
  AudioClipPtr broken = AudioClips::Get("broken");
  // Taken as a plain path this would lead back to the same click.wav, so a result of 480 samples
  // would mean the name had been followed out of the folder.
  AudioClipPtr escaped = AudioClips::Get("../audio/click");
  unsetenv("HEROTOWN_CONTENT");

  EXPECT_EQ(click->samples(), 480);
  EXPECT_FLOAT_EQ(click->data()[0], 1000 / 32768.0f);
  // Pointer equality: the second lookup returns the same object, not an equal copy.
  EXPECT_EQ(AudioClips::Get("click"), click);
  // A broken file is reported and a made-up sound plays instead.
  ASSERT_EQ(t.log().Count(LogLevel::Error), 1);
  EXPECT_EQ(t.log().entries()[0].text.rfind("Audio: cannot load '" + (dir / "audio/broken.wav").string() + "': ", 0), 0u) << t.log().Dump();
  EXPECT_EQ(broken->loadState(), AudioDataLoadState::Loaded);
  EXPECT_GT(broken->samples(), 0);
  // Names never leave the audio folder.
  EXPECT_NE(escaped->samples(), 480);
}

TEST(AudioSynth, SameNameSameSamples) {
  for (const char* name : {"click", "bike_engine", "wind", "MenuMusic", "explosion", "coin", "punch", "laser", "mystery"}) {
    auto a = AudioSynth::Make(name, 48000);
    auto b = AudioSynth::Make(name, 48000);
    // Compares every float, so synthesis may depend on nothing but the name and the rate. Any
    // noise in it has to repeat from run to run.
    EXPECT_EQ(a->data(), b->data()) << name;
    EXPECT_EQ(a->name(), name);
  }
  EXPECT_NE(AudioSynth::Make("click", 48000)->data(), AudioSynth::Make("click2", 48000)->data());
}

TEST(AudioSynth, KindsAndLengthsFitTheirUse) {
  // Names are matched on parts and in mixed case, as "HeliRotor" and "car_crash" show. "mystery"
  // fits no kind and falls back to Blip.
  struct Case {
    const char* name;
    SynthKind kind;
    float minSeconds, maxSeconds;
  } cases[] = {
      {"UI_Click", SynthKind::Click, 0.02f, 0.2f},
      {"tap", SynthKind::Click, 0.02f, 0.2f},
      {"ButtonPress", SynthKind::Click, 0.02f, 0.2f},
      {"bike_engine", SynthKind::EngineHum, 0.5f, 3},
      {"HeliRotor", SynthKind::EngineHum, 0.5f, 3},
      {"wind", SynthKind::Wind, 1, 5},
      {"swim", SynthKind::Water, 1, 5},
      {"whoosh", SynthKind::Whoosh, 0.2f, 1},
      {"MenuMusic", SynthKind::Music, 6, 12},
      {"theme", SynthKind::Music, 6, 12},
      {"explosion", SynthKind::Explosion, 0.8f, 3},
      {"car_crash", SynthKind::Impact, 0.1f, 0.6f},
      {"coin", SynthKind::Coin, 0.2f, 1},
      {"daily_reward", SynthKind::Jingle, 0.4f, 1.5f},
      {"punch", SynthKind::Punch, 0.1f, 0.4f},
      {"laser", SynthKind::Laser, 0.1f, 0.6f},
      {"mystery", SynthKind::Blip, 0.05f, 0.3f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AudioSynth::Classify(c.name), c.kind) << c.name;
    auto clip = AudioSynth::Make(c.name, 48000);
    EXPECT_GE(clip->length(), c.minSeconds) << c.name;
    EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
    // The peak must be loud enough to hear and must not exceed full scale, where mixing would clip
    // it.
    float peak = 0;
    for (float v : clip->data()) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f) << c.name;
    EXPECT_LE(peak, 1.0f) << c.name;
  }
}

TEST(AudioSynth, LoopsJoinWithoutAJump) {
  for (const char* name : {"engine", "heli", "wind", "water", "music"}) {
    auto clip = AudioSynth::Make(name, 48000);
    const auto& d = clip->data();
    const int ch = clip->channels();
    // The step across the seam is no larger than the steps inside the clip.
    float largest = 0;
    // Compares each value with the one a whole frame earlier, so a stereo clip is measured within
    // each channel and not between left and right.
    for (std::size_t i = static_cast<std::size_t>(ch); i < d.size(); ++i) largest = std::max(largest, std::abs(d[i] - d[i - static_cast<std::size_t>(ch)]));
    // Sets the first frame against the last, channel by channel: in stereo, index 0 meets size - 2
    // and index 1 meets size - 1. The 1 % margin allows for rounding.
    for (int c = 0; c < ch; ++c) EXPECT_LE(std::abs(d[static_cast<std::size_t>(c)] - d[d.size() - static_cast<std::size_t>(ch - c)]), largest * 1.01f) << name;
  }
}

}  // namespace
