/*
 * Runs the mixer on hand-built snapshots, with no engine or sound device. A MixSnapshot says what
 * should sound, while a MixerState carries what must survive between blocks, such as each voice's
 * cursor, so tests that mix several blocks pass the same state each time. Output is interleaved
 * stereo: frame n sits at index 2n on the left and 2n + 1 on the right. The last test checks the
 * gain calculation that places a source around the listener.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;

std::shared_ptr<AudioClip> Constant(float value, int frames, int channels = 1, int rate = kRate) {
  return std::make_shared<AudioClip>("dc", channels, rate, std::vector<float>(static_cast<std::size_t>(frames * channels), value));
}

std::shared_ptr<AudioClip> Sine(float hz, int frames) {
  std::vector<float> d(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) d[static_cast<std::size_t>(i)] = std::sin(6.2831853f * hz * i / kRate);
  return std::make_shared<AudioClip>("sine", 1, kRate, std::move(d));
}

// Builds a source with a single voice whose id is the source id times 100, so FindCursor(100) in
// the tests below asks for the voice of source 1.
MixSource Source(std::uint64_t id, std::shared_ptr<const AudioClip> clip, float left, float right) {
  MixSource s;
  s.id = id;
  s.gainLeft = left;
  s.gainRight = right;
  MixVoice v;
  v.id = id * 100;
  v.clip = std::move(clip);
  s.voices.push_back(v);
  return s;
}

// Measures the left channel only and skips the first `from` frames. At least one frame must
// remain, because the sum is divided by the count.
float Rms(const std::vector<float>& stereo, int from) {
  double sum = 0;
  int n = 0;
  for (std::size_t i = static_cast<std::size_t>(from) * 2; i < stereo.size(); i += 2, ++n) sum += stereo[i] * stereo[i];
  return static_cast<float>(std::sqrt(sum / n));
}

TEST(AudioMixer, SumsSourcesWithTheirGainsAndTheMaster) {
  MixSnapshot snap;
  snap.sources.push_back(Source(1, Constant(0.5f, 1000), 1.0f, 0.5f));
  snap.sources.push_back(Source(2, Constant(0.25f, 1000), 0.0f, 1.0f));
  snap.sources[1].voices[0].volume = 0.5f;  // a one-shot's scale
  MixerState state;
  std::vector<float> out(2 * 64);

  Mix(snap, state, out.data(), 64, kRate);
  // Left is 0.5 × 1 plus nothing from the second source. Right is 0.5 × 0.5 plus 0.25 × 0.5 × 1,
  // which is 0.375.
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], 0.25f + 0.125f);
  // Index 126 is the left value of frame 63, the last one in the block.
  EXPECT_FLOAT_EQ(out[126], 0.5f);

  snap.masterVolume = 0.5f;
  Mix(snap, state, out.data(), 64, kRate);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], 0.1875f);
}

TEST(AudioMixer, StereoClipsKeepTheirChannelsAndTheSumIsClipped) {
  std::vector<float> lr{0.2f, -0.4f, 0.2f, -0.4f};
  MixSnapshot snap;
  snap.sources.push_back(Source(1, std::make_shared<AudioClip>("lr", 2, kRate, lr), 1, 1));
  snap.sources.push_back(Source(2, Constant(0.9f, 2), 1, 1));
  MixerState state;
  std::vector<float> out(4);
  Mix(snap, state, out.data(), 2, kRate);
  EXPECT_FLOAT_EQ(out[0], 1.0f);  // 0.2 + 0.9, clipped
  EXPECT_FLOAT_EQ(out[1], 0.5f);
}

TEST(AudioMixer, CursorsCarryOverAndFollowPitchLoopAndSeeks) {
  // A ramp clip: sample i holds i, so the output shows where the cursor is.
  std::vector<float> ramp(100);
  for (int i = 0; i < 100; ++i) ramp[static_cast<std::size_t>(i)] = static_cast<float>(i) / 100.0f;
  auto clip = std::make_shared<AudioClip>("ramp", 1, kRate, ramp);
  MixSnapshot snap;
  snap.sources.push_back(Source(1, clip, 1, 1));
  snap.sources[0].voices[0].loop = true;
  snap.sources[0].pitch = 2;
  MixerState state;
  std::vector<float> out(2 * 30);

  Mix(snap, state, out.data(), 30, kRate);
  // At pitch 2, output frame 10 reads clip sample 20.
  EXPECT_FLOAT_EQ(out[2 * 10], 0.20f);
  Mix(snap, state, out.data(), 30, kRate);  // resumes at 60, wraps after 20 frames
  EXPECT_FLOAT_EQ(out[0], 0.60f);
  EXPECT_FLOAT_EQ(out[2 * 20], 0.0f);
  // 30 frames at pitch 2 move the cursor by 60, so it goes from 60 to 120 and wraps to 20.
  EXPECT_NEAR(state.FindCursor(100)->position, 20.0, 1e-9);

  // The game seeks: a new generation starts from the published position.
  snap.sources[0].voices[0].generation = 1;
  // The position takes effect because the generation changed with it. The previous block kept its
  // cursor at 60 because the generation had stayed the same.
  snap.sources[0].voices[0].position = 50;
  Mix(snap, state, out.data(), 30, kRate);
  EXPECT_FLOAT_EQ(out[0], 0.50f);
}

TEST(AudioMixer, AClipAtAnotherRateIsResampled) {
  auto clip = Constant(0.5f, 100, 1, kRate / 2);
  MixSnapshot snap;
  snap.sources.push_back(Source(1, clip, 1, 1));
  MixerState state;
  std::vector<float> out(2 * 300);
  Mix(snap, state, out.data(), 300, kRate);
  // Output frame 199 reads clip position 99.5, beyond the last sample at 99. It must hold that
  // sample instead of fading towards silence.
  EXPECT_FLOAT_EQ(out[2 * 199], 0.5f);  // 100 frames at half the rate last 200 output frames
  EXPECT_FLOAT_EQ(out[2 * 200], 0.0f);
  EXPECT_TRUE(state.FindCursor(100)->ended);
}

TEST(AudioMixer, PausedOrHeldVoicesAreSilentAndKeepTheirPlace) {
  MixSnapshot snap;
  snap.sources.push_back(Source(1, Constant(0.5f, 1000), 1, 1));
  MixerState state;
  std::vector<float> out(2 * 10);
  Mix(snap, state, out.data(), 10, kRate);
  snap.paused = true;
  Mix(snap, state, out.data(), 10, kRate);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  snap.paused = false;
  snap.sources[0].voices[0].held = true;
  Mix(snap, state, out.data(), 10, kRate);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  // Only the first block advanced the cursor; neither the paused nor the held one moved it past
  // 10.
  EXPECT_DOUBLE_EQ(state.FindCursor(100)->position, 10.0);
  // A voice gone from the snapshot is forgotten.
  snap.sources.clear();
  Mix(snap, state, out.data(), 10, kRate);
  EXPECT_EQ(state.FindCursor(100), nullptr);
}

TEST(AudioMixer, LowPassMuffleHighsAndKeepsLows) {
  auto run = [](float hz, float cutoff) {
    MixSnapshot snap;
    // The clip lasts a full second and the block a tenth of one, so the sound cannot end inside
    // the measurement.
    snap.sources.push_back(Source(1, Sine(hz, kRate), 1, 1));
    snap.sources[0].lowPassCutoff = cutoff;
    MixerState state;
    std::vector<float> out(2 * 4800);
    Mix(snap, state, out.data(), 4800, kRate);
    // Leaving out the first 1000 frames keeps the filter's settling out of the result.
    return Rms(out, 1000);
  };
  // A cutoff of 0 turns the filter off, so the dry run gives the 1/√2 of a full-scale sine.
  const float dry = run(8000, 0);
  EXPECT_NEAR(dry, 0.7071f, 0.01f);
  // 8000 Hz is 16 times the cutoff. A first-order filter would still pass about 6 %, so the 2 %
  // limit demands a steeper one.
  EXPECT_LT(run(8000, 500), dry * 0.02f);
  EXPECT_NEAR(run(100, 500), dry, 0.06f);
}

TEST(AudioMixer, SpatialGains) {
  struct Case {
    const char* what;
    float blend;
    Vector3 source;
    float left, right;
  } cases[] = {
      {"flat", 0, {30, 0, 0}, 0.8f, 0.8f},
      {"inside min distance, ahead", 1, {0, 0, 0.5f}, 0.8f, 0.8f},
      {"twice min distance, ahead", 1, {0, 0, 2}, 0.4f, 0.4f},
      {"beyond max distance holds", 1, {0, 0, 1000}, 0.8f / 500, 0.8f / 500},
      {"hard right", 1, {1, 0, 0}, 0.0f, 0.8f},
      {"left, half blended", 0.5f, {-2, 0, 0}, 0.6f, 0.3f},
  };
  for (const Case& c : cases) {
    SpatialInput in;
    in.volume = 0.8f;
    in.spatialBlend = c.blend;
    in.hasListener = true;
    in.source = c.source;
    // Starting at -1, which no expected gain equals, exposes an output that was never written.
    float l = -1, r = -1;
    // Distance and panning are blended separately and then multiplied. For the half-blended case,
    // distance 2 gives 0.5, blended to 0.75, so left is 0.8 × 0.75 = 0.6. The right pan of 0 is
    // blended to 0.5, which makes 0.3.
    SpatialGains(in, l, r);
    EXPECT_NEAR(l, c.left, 1e-5f) << c.what;
    EXPECT_NEAR(r, c.right, 1e-5f) << c.what;
  }
  // Without a listener nothing is placed.
  SpatialInput alone;
  alone.spatialBlend = 1;
  alone.source = {100, 0, 0};
  float l, r;
  // Full blend at 100 units would be almost silent with a listener. Without one, both sides keep
  // the plain volume.
  SpatialGains(alone, l, r);
  EXPECT_FLOAT_EQ(l, 1.0f);
  EXPECT_FLOAT_EQ(r, 1.0f);
}

}  // namespace
