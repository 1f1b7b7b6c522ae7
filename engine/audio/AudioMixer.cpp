/*
 * Turns a published snapshot into stereo float output, one source at a time: its voices are
 * resampled into a scratch buffer, low-pass filtered if asked, then added to the output with the
 * source's gains. Playback cursors and filter history live in MixerState between calls. Each call
 * builds the next lists from the snapshot and swaps them in, so state for voices and sources that
 * left the snapshot is forgotten.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kPi = 3.141592653589793;
// The filter's resonance, as the game's muffling was tuned with.
constexpr double kLowPassQ = 1.0;

// Binary search, so the vector must be sorted by `key`. The pointer is good only until the vector
// changes.
template <class T>
T* FindById(std::vector<T>& v, std::uint64_t id, std::uint64_t T::*key) {
  auto it = std::lower_bound(v.begin(), v.end(), id, [key](const T& a, std::uint64_t b) { return a.*key < b; });
  return it != v.end() && (*it).*key == id ? &*it : nullptr;
}

// Keeps the list ordered by id, which the binary search in FindCursor depends on.
void InsertSorted(std::vector<MixerState::Cursor>& v, const MixerState::Cursor& c) {
  auto it = std::lower_bound(v.begin(), v.end(), c.id, [](const MixerState::Cursor& a, std::uint64_t b) { return a.id < b; });
  v.insert(it, c);
}

// Second-order low-pass coefficients, all divided by a0 so that RunFilter needs no division. They
// are recomputed only when cutoff or rate changes, and the sample history is left alone so the
// sound carries on through a cutoff change.
void SetupFilter(MixerState::Filter& f, float cutoff, int rate) {
  if (f.cutoff == cutoff && f.rate == rate) return;
  f.cutoff = cutoff;
  f.rate = rate;
  const double w0 = 2 * kPi * cutoff / rate;
  const double cs = std::cos(w0), alpha = std::sin(w0) / (2 * kLowPassQ);
  const double a0 = 1 + alpha;
  f.b0 = (1 - cs) / 2 / a0;
  f.b1 = (1 - cs) / a0;
  f.b2 = (1 - cs) / 2 / a0;
  f.a1 = -2 * cs / a0;
  f.a2 = (1 - alpha) / a0;
}

// Each channel has its own two-sample history of input and output, which persists in the filter so
// consecutive blocks join without a break.
void RunFilter(MixerState::Filter& f, float* buf, int frames) {
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < 2; ++c) {
      const double x = buf[2 * i + c];
      const double y = f.b0 * x + f.b1 * f.x1[c] + f.b2 * f.x2[c] - f.a1 * f.y1[c] - f.a2 * f.y2[c];
      f.x2[c] = f.x1[c];
      f.x1[c] = x;
      f.y2[c] = f.y1[c];
      f.y1[c] = y;
      buf[2 * i + c] = static_cast<float>(y);
    }
  }
}

// Adds one voice into the stereo scratch buffer, moving its cursor.
void MixVoiceInto(const MixVoice& v, MixerState::Cursor& cur, float pitch, float* buf, int frames, int rate) {
  const AudioClip& clip = *v.clip;
  const int n = clip.samples();
  const int ch = clip.channels();
  if (n <= 0 || ch <= 0 || cur.ended) {
    cur.ended = true;
    return;
  }
  const float* d = clip.dataPtr();
  // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz device moves 0.91875
  // each time.
  const double step = static_cast<double>(pitch) * clip.frequency() / rate;
  const double len = n;
  double pos = cur.position;
  for (int i = 0; i < frames; ++i) {
    if (pos >= len) {
      if (!v.loop) {
        cur.ended = true;
        break;
      }
      // Keeps the fraction past the end, so a loop of 100 frames reached at 100.5 goes on from
      // 0.5.
      pos = std::fmod(pos, len);
    }
    const int i0 = static_cast<int>(pos);
    int i1 = i0 + 1;
    const bool last = i1 >= n;
    // The last frame has no successor to interpolate towards: a loop blends into its first frame,
    // other voices hold the last one.
    if (last) i1 = v.loop ? 0 : i0;
    const float frac = static_cast<float>(pos - i0);
    const float* a = d + static_cast<std::ptrdiff_t>(i0) * ch;
    const float* b = d + static_cast<std::ptrdiff_t>(i1) * ch;
    const float l = a[0] + (b[0] - a[0]) * frac;
    const float r = ch > 1 ? a[1] + (b[1] - a[1]) * frac : l;
    buf[2 * i] += l * v.volume;
    buf[2 * i + 1] += r * v.volume;
    pos += step;
  }
  // This may lie at or past the end; the next call then wraps or ends the voice before reading a
  // sample.
  cur.position = pos;
}
}  // namespace

void SpatialGains(const SpatialInput& in, float& left, float& right) {
  const float blend = std::clamp(in.spatialBlend, 0.0f, 1.0f);
  float attenuation = 1, pan = 0;
  if (in.hasListener && blend > 0) {
    const Vector3 offset = in.source - in.listener;
    const float d = offset.magnitude();
    const float minD = std::max(in.minDistance, 1e-4f);
    const float maxD = std::max(in.maxDistance, minD);
    // With minimum 1 and maximum 500, a source 4 away gets 0.25, and from 500 outwards it stays at
    // 0.002.
    attenuation = d <= minD ? 1.0f : minD / std::min(d, maxD);
    if (d > 1e-4f) pan = std::clamp(Vector3::Dot(offset / d, in.listenerRight), -1.0f, 1.0f);
  }
  // Blend moves the gain from flat towards attenuated: attenuation 0.25 at blend 0.5 gives 0.625.
  const float gain = in.volume * (1 + (attenuation - 1) * blend);
  pan *= blend;
  // Only the far side is lowered: pan 0.4 gives left 0.6 of the gain and right all of it.
  left = gain * (pan > 0 ? 1 - pan : 1);
  right = gain * (pan < 0 ? 1 + pan : 1);
}

const MixerState::Cursor* MixerState::FindCursor(std::uint64_t voiceId) const {
  auto it = std::lower_bound(cursors_.begin(), cursors_.end(), voiceId, [](const Cursor& a, std::uint64_t b) { return a.id < b; });
  return it != cursors_.end() && it->id == voiceId ? &*it : nullptr;
}

void Mix(const MixSnapshot& snap, MixerState& state, float* out, int frames, int rate) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  if (frames <= 0 || rate <= 0) return;
  if (state.scratch_.size() < static_cast<std::size_t>(frames) * 2) state.scratch_.resize(static_cast<std::size_t>(frames) * 2);
  float* scratch = state.scratch_.data();
  state.nextCursors_.clear();
  state.nextFilters_.clear();
  const float master = std::clamp(snap.masterVolume, 0.0f, 1.0f);

  for (const MixSource& src : snap.sources) {
    bool any = false;
    std::fill(scratch, scratch + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (const MixVoice& v : src.voices) {
      if (!v.clip) continue;
      MixerState::Cursor cur;
      // A matching generation means the device's own position goes on; a seek changes the
      // generation, and the published position replaces the cursor.
      if (const MixerState::Cursor* old = state.FindCursor(v.id); old && old->generation == v.generation) cur = *old;
      else cur = {v.id, v.generation, v.position, false};
      if (!snap.paused && !v.held) {
        MixVoiceInto(v, cur, src.pitch, scratch, frames, rate);
        any = true;
      }
      // Held voices are carried over too, otherwise their device cursor would be lost during a
      // pause.
      InsertSorted(state.nextCursors_, cur);
    }
    // At 48000 Hz the limit is about 21600 Hz; a cutoff at or above it leaves the source
    // unfiltered.
    const bool filtered = src.lowPassCutoff > 0 && src.lowPassCutoff < 0.45f * static_cast<float>(rate);
    if (filtered) {
      MixerState::Filter f;
      if (MixerState::Filter* old = FindById(state.filters_, src.id, &MixerState::Filter::sourceId)) f = *old;
      f.sourceId = src.id;
      SetupFilter(f, src.lowPassCutoff, rate);
      // With nothing rendered the filter is not run, but it is still stored below so its history
      // survives a pause.
      if (any) RunFilter(f, scratch, frames);
      auto it = std::lower_bound(state.nextFilters_.begin(), state.nextFilters_.end(), f.sourceId,
                                 [](const MixerState::Filter& a, std::uint64_t b) { return a.sourceId < b; });
      state.nextFilters_.insert(it, f);
    }
    if (!any) continue;
    const float gl = src.gainLeft * master, gr = src.gainRight * master;
    for (int i = 0; i < frames; ++i) {
      out[2 * i] += scratch[2 * i] * gl;
      out[2 * i + 1] += scratch[2 * i + 1] * gr;
    }
  }
  // Summed sources can exceed full scale, so clipping happens once, after all of them are added.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  state.cursors_.swap(state.nextCursors_);
  state.filters_.swap(state.nextFilters_);
}

}  // namespace engine
