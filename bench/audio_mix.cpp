// Audio costs: one device block of a full mix, the main thread's per-frame audio work with
// many sources, and making the synthesised clips at start.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "bench/support/Timing.h"

using namespace engine;

namespace {

using bench::Median;
using bench::TimeMs;



// The synthesis part times each of these, and the mix part hands them out to its voices in turn.
const char* kNames[] = {"click", "coin", "daily_reward", "laser", "punch", "explosion", "car_crash",
                        "whoosh", "wind", "water", "bike_engine", "heli", "menu_music", "mystery"};

}  // namespace

int main() {
  Log::SetConsole(false);
  constexpr int kRate = 48000, kBlock = 1024;

  // Synthesis at start.
  {
    std::printf("synthesis (ms per clip, median of 5):\n");
    for (const char* name : kNames) {
      std::vector<double> runs;
      float length = 0;
      // Only the making of the clip matters for time; length is overwritten on each run and kept
      // for the printed line.
      for (int i = 0; i < 5; ++i) runs.push_back(TimeMs([&] { length = AudioSynth::Make(name, kRate)->length(); }));
      std::printf("  %-13s %6.2f ms for %5.2f s\n", name, Median(runs), length);
    }
  }

  // One device block with the most voices the mix takes.
  {
    std::vector<AudioClipPtr> clips;
    for (const char* name : kNames) clips.push_back(AudioSynth::Make(name, kRate));
    MixSnapshot snap;
    // Fills the mix to its limit, one looping voice per source, with the 14 clips reused by index
    // modulo.
    for (int i = 0; i < AudioModule::kMaxMixedVoices; ++i) {
      MixSource s;
      s.id = static_cast<std::uint64_t>(i + 1);
      s.gainLeft = 0.3f;
      s.gainRight = 0.2f;
      // A different pitch for each source makes the voices step through their clips at different
      // rates.
      s.pitch = 0.8f + 0.01f * static_cast<float>(i);
      s.lowPassCutoff = i % 4 == 0 ? 1200.0f : 0.0f;
      MixVoice v;
      v.id = s.id * 10;
      v.clip = clips[static_cast<std::size_t>(i) % clips.size()];
      // The 400 blocks cover about 8.5 s of sound, so without looping the shorter clips would end
      // and the later blocks would mix fewer voices.
      v.loop = true;
      s.voices.push_back(v);
      snap.sources.push_back(std::move(s));
    }
    // Kept outside the loop because the mixer carries its state from one block to the next.
    MixerState state;
    std::vector<float> out(2 * kBlock);
    std::vector<double> runs;
    for (int i = 0; i < 400; ++i) runs.push_back(TimeMs([&] { Mix(snap, state, out.data(), kBlock, kRate); }));
    const double ms = Median(runs);
    // The time one block lasts when played: 1000 * 1024 / 48000 is about 21.3 ms.
    const double budget = 1000.0 * kBlock / kRate;
    // The 16 in the text is a literal, and every fourth source is filtered, so it holds for a
    // limit of 61 to 64 voices.
    std::printf("mix of %d voices (16 filtered), %d frames: %.3f ms = %.2f%% of the %.1f ms real-time budget\n",
                AudioModule::kMaxMixedVoices, kBlock, ms, 100.0 * ms / budget, budget);
  }

  // Main thread: a frame with 200 placed sources (two sounds each) against an empty frame.
  {
    Engine e;
    // Untimed frames to settle the engine before the empty baseline is taken. The listener and
    // sources are created only after that baseline.
    for (int i = 0; i < 200; ++i) e.Frame(0.02);
    std::vector<double> empty;
    for (int i = 0; i < 200; ++i) empty.push_back(TimeMs([&] { e.Frame(0.02); }));
    GameObject::Create("camera").AddComponent<AudioListener>();
    AudioClipPtr loop = AudioClips::Get("engine"), shot = AudioClips::Get("click");
    for (int i = 0; i < 200; ++i) {
      GameObject& go = GameObject::Create("car");
      // A grid of 20 by 10 at 5 unit spacing, so distances to the listener vary; the last source
      // is at (95, 0, 45).
      go.transform().SetPosition(Vector3(static_cast<float>(i % 20) * 5, 0, static_cast<float>(i / 20) * 5));
      auto& s = go.AddComponent<AudioSource>();
      s.SetClip(loop);
      s.SetLoop(true);
      s.SetSpatialBlend(1);
      s.Play();
      if (i % 2) go.AddComponent<AudioLowPassFilter>();
    }
    std::vector<double> busy;
    for (int i = 0; i < 200; ++i) {
      // Tops each source up to its loop plus one click, replacing clicks that have ended. This
      // happens outside the timed call, so starting sounds is not in the figure.
      for (AudioSource* s : AudioModule::Get().sources())
        if (s->voiceCount() < 2) s->PlayOneShot(shot);
      busy.push_back(TimeMs([&] { e.Frame(0.02); }));
    }
    // The audio share is the difference of the two medians, so it also includes whatever else the
    // 200 added objects cost a frame.
    std::printf("main-thread frame: empty %.3f ms, with 200 sources / 400 sounds %.3f ms (audio %.3f ms per frame)\n",
                Median(empty), Median(busy), Median(busy) - Median(empty));
  }
  return 0;
}
