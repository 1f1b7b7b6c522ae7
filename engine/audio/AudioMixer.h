#pragma once
// The mix: what the main thread publishes each frame and the pure function the device
// thread runs over it. Nothing here touches game objects.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"

namespace engine {

// One playing sound: a source's clip or one of its one-shots.
struct MixVoice {
  std::uint64_t id = 0;
  std::uint32_t generation = 0;  // changes when the game seeks or restarts the voice
  std::shared_ptr<const AudioClip> clip;
  double position = 0;           // clip sample frames, as the main thread has it
  float volume = 1;              // one-shot scale
  bool loop = false;
  bool held = false;             // paused, or still waiting for a delayed start
};

struct MixSource {
  std::uint64_t id = 0;
  float gainLeft = 1, gainRight = 1;  // volume, distance and pan
  float pitch = 1;
  float lowPassCutoff = 0;            // Hz; 0 = no filter
  std::vector<MixVoice> voices;
};

struct MixSnapshot {
  std::vector<MixSource> sources;
  float masterVolume = 1;
  bool paused = false;  // the listener's pause: silence, every cursor held
};

// Placement of a source relative to the listener.
struct SpatialInput {
  float volume = 1;
  float spatialBlend = 0;  // 0 flat, 1 fully placed
  float minDistance = 1, maxDistance = 500;
  bool hasListener = false;
  Vector3 source, listener, listenerRight = Vector3::right;
};
// Left and right gains: logarithmic distance rolloff (min ÷ distance, held beyond the
// maximum) and a balance pan, both scaled by the spatial blend.
void SpatialGains(const SpatialInput& in, float& left, float& right);

// Device-side memory kept between callbacks: playback cursors and filter state.
class MixerState {
 public:
  struct Cursor {
    std::uint64_t id = 0;
    std::uint32_t generation = 0;
    double position = 0;
    bool ended = false;
  };
  struct Filter {
    std::uint64_t sourceId = 0;
    float cutoff = 0;
    int rate = 0;
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1[2]{}, x2[2]{}, y1[2]{}, y2[2]{};
  };

  // The device's cursor for a voice, or null when it has never been mixed.
  const Cursor* FindCursor(std::uint64_t voiceId) const;

 private:
  friend void Mix(const MixSnapshot&, MixerState&, float*, int, int);
  std::vector<Cursor> cursors_, nextCursors_;  // sorted by id
  std::vector<Filter> filters_, nextFilters_;  // sorted by source id
  std::vector<float> scratch_;
};

// Writes `frames` interleaved stereo frames at `rate` into `out`. Each voice resumes from
// its cursor, or starts from the published position when it is new or the game moved it.
void Mix(const MixSnapshot& snapshot, MixerState& state, float* out, int frames, int rate);

}  // namespace engine
