/*
 * Turns a clip's name into samples. Make lower-cases the name, seeds one random generator from its
 * checksum and lets Classify pick a kind by keyword; that kind's generator then fills a buffer of
 * doubles. One Synth carries the sample rate and the random state through the whole build, so
 * adding, removing or reordering a random draw changes the sounds that follow it. Generators scale
 * their own output to a peak. Make then fades the edges of sounds that do not loop and converts
 * the result to floats.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Hash.h"
#include "engine/math/Random.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Changes ASCII letters only, so the result does not depend on the locale and the bytes of other
// characters pass through untouched.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Matches substrings, not whole words: "explo" is found in "big_explosion_02". The name has to be
// lower-cased already, because the comparison is exact.
bool HasAny(const std::string& name, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (name.find(w) != std::string::npos) return true;
  return false;
}

// A sine by rotation: one complex multiply per sample instead of a sin() call.
struct Phasor {
  // (re, im) is a point on the unit circle and (stepRe, stepIm) the rotation per sample. 12000 Hz
  // at a rate of 48000 turns it a quarter circle each time, giving 0, 1, 0, -1 from phase 0.
  double re, im, stepRe, stepIm;
  Phasor(double hz, int rate, double phase = 0)
      : re(std::cos(phase)), im(std::sin(phase)), stepRe(std::cos(kTwoPi * hz / rate)), stepIm(std::sin(kTwoPi * hz / rate)) {}
  double Next() {
    const double v = im;
    // Both new parts need the old re and im, so the new real part waits in r until im has been
    // updated.
    const double r = re * stepRe - im * stepIm;
    im = re * stepIm + im * stepRe;
    re = r;
    return v;
  }
};

// Mono buffer helpers. Everything works in doubles and is written out once as floats.
using Buffer = std::vector<double>;

struct Synth {
  int rate;
  Rng rng;
  Synth(int r, std::uint32_t seed) : rate(r), rng(seed) {}

  // At least one sample, so no buffer sized with it is empty. 0.003 s at 48000 gives 144.
  int Samples(double seconds) const { return std::max(1, static_cast<int>(std::lround(seconds * rate))); }
  double Noise() { return rng.NextDouble() * 2.0 - 1.0; }
  // Step size of a one-pole low-pass, used as y += a * (x - y). A cutoff of 1200 Hz at 48000 gives
  // about 0.145; it stays below 1 for any positive cutoff, so the filter cannot overshoot.
  double Coef(double cutoff) const { return 1.0 - std::exp(-kTwoPi * cutoff / rate); }
  double Uniform(double a, double b) { return a + (b - a) * rng.NextDouble(); }
};

void Normalize(Buffer& b, double peak) {
  double m = 0;
  for (double v : b) m = std::max(m, std::abs(v));
  if (m <= 0) return;
  const double k = peak / m;
  for (double& v : b) v *= k;
}

// Short fades so one-shots start and end without a click.
void FadeEdges(Buffer& b, int rate) {
  // 2 ms per edge (96 samples at 48000), but no more than a quarter of the buffer, so the two
  // ramps cannot overlap. With fewer than four samples n is 0 and the loop, with its division, is
  // skipped.
  const int n = std::min<int>(static_cast<int>(b.size()) / 4, rate / 500);
  for (int i = 0; i < n; ++i) {
    double g = static_cast<double>(i) / n;
    b[static_cast<std::size_t>(i)] *= g;
    b[b.size() - 1 - static_cast<std::size_t>(i)] *= g;
  }
}

// Low-passed noise that repeats seamlessly: the tail is cross-faded into the head.
Buffer LoopNoise(Synth& s, int length, double cutoff) {
  // The noise runs on for `fade` samples past the loop's end, and that extra part is blended into
  // the start. At 48000 a two-second loop uses 4800 of them.
  const int fade = std::min(length / 4, s.rate / 10);
  Buffer raw(static_cast<std::size_t>(length + fade));
  const double a = s.Coef(cutoff);
  // Two one-pole filters in series cut the highs more steeply than one would.
  double y1 = 0, y2 = 0;
  // Warm the filters up so the head is not quieter than the rest.
  for (int i = 0; i < s.rate / 20; ++i) {
    y1 += a * (s.Noise() - y1);
    y2 += a * (y1 - y2);
  }
  for (double& v : raw) {
    y1 += a * (s.Noise() - y1);
    y2 += a * (y1 - y2);
    v = y2;
  }
  Buffer out(raw.begin(), raw.begin() + length);
  for (int i = 0; i < fade; ++i) {
    double g = static_cast<double>(i) / fade;
    // At i = 0 the output is entirely raw[length], the sample that follows the loop's last one, so
    // the wrap continues the same noise. By the end of the fade it is back to the plain head.
    out[static_cast<std::size_t>(i)] = raw[static_cast<std::size_t>(i)] * g + raw[static_cast<std::size_t>(length + i)] * (1 - g);
  }
  return out;
}

// A decaying sine with 3 ms of noise on its front as the tick. The 8 ms decay leaves under a
// thousandth of the level after 60 ms, so the buffer ends practically silent.
Buffer Click(Synth& s, const std::string& name) {
  const bool soft = HasAny(name, {"tap", "pop"});
  const double f0 = soft ? s.Uniform(900, 1400) : s.Uniform(1800, 2600);
  Buffer b(static_cast<std::size_t>(s.Samples(0.06)));
  const int noiseLen = s.Samples(0.003);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / s.rate;
    double v = std::sin(kTwoPi * f0 * t) * std::exp(-t / 0.008);
    if (static_cast<int>(i) < noiseLen) v += 0.5 * s.Noise();
    b[i] = v;
  }
  Normalize(b, 0.6);
  return b;
}

// Adds a note into the buffer instead of overwriting it, so notes may overlap; the part past the
// buffer's end is dropped. `decay` is the time to fall to about 37 %, while `duration` is where
// the note is cut.
void Tone(Buffer& b, int rate, double start, double duration, double freq, double decay, double gain) {
  const int from = static_cast<int>(start * rate);
  const int to = std::min(static_cast<int>(b.size()), from + static_cast<int>(duration * rate));
  for (int i = from; i < to; ++i) {
    double t = static_cast<double>(i - from) / rate;
    double attack = std::min(1.0, t / 0.004);
    double v = std::sin(kTwoPi * freq * t) + 0.3 * std::sin(kTwoPi * 3 * freq * t);
    b[static_cast<std::size_t>(i)] += gain * attack * std::exp(-t / decay) * v;
  }
}

Buffer Coin(Synth& s) {
  Buffer b(static_cast<std::size_t>(s.Samples(0.45)));
  // One factor for both notes: the pitch varies from name to name, but the interval between them
  // stays the same. The second note starts 10 ms before the first ends.
  const double lift = s.Uniform(0.95, 1.05);
  Tone(b, s.rate, 0.0, 0.08, 987.77 * lift, 0.05, 1.0);
  Tone(b, s.rate, 0.07, 0.38, 1318.51 * lift, 0.12, 1.0);
  Normalize(b, 0.6);
  return b;
}

Buffer Jingle(Synth& s) {
  Buffer b(static_cast<std::size_t>(s.Samples(0.95)));
  // Moves the root by whole semitones, each a factor of 2^(1/12). The steps below are root, major
  // third, fifth and octave.
  const double root = 523.25 * std::pow(2.0, s.rng.Next(0, 5) / 12.0);
  const double steps[] = {0, 4, 7, 12};
  for (int i = 0; i < 4; ++i) {
    double f = root * std::pow(2.0, steps[i] / 12.0);
    // The last note starts at 0.33 s and rings for 0.6 s, so it ends at 0.93 s, just inside the
    // 0.95 s buffer.
    Tone(b, s.rate, 0.11 * i, i == 3 ? 0.6 : 0.2, f, i == 3 ? 0.22 : 0.08, 1.0);
  }
  Normalize(b, 0.6);
  return b;
}

Buffer Laser(Synth& s) {
  Buffer b(static_cast<std::size_t>(s.Samples(0.35)));
  const double f1 = s.Uniform(1500, 2200), f2 = s.Uniform(180, 300);
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / s.rate;
    // Falls by equal ratios, which the ear hears as an even glide: from 2000 to 200 Hz it passes
    // about 632 Hz halfway through.
    double f = f1 * std::pow(f2 / f1, t / 0.35);
    // The phase is summed sample by sample because the frequency changes; computing sin(2 pi f t)
    // from the current f would bend the pitch wrongly.
    phase += kTwoPi * f / s.rate;
    // tanh flattens the sine's peaks towards a square wave, which adds the harsh overtones.
    b[i] = std::tanh(3 * std::sin(phase)) * std::exp(-t / 0.12);
  }
  Normalize(b, 0.5);
  return b;
}

Buffer Punch(Synth& s) {
  Buffer b(static_cast<std::size_t>(s.Samples(0.2)));
  const double a = s.Coef(1200);
  double y = 0, phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / s.rate;
    // The body drops from 150 Hz towards 50 Hz and is at about 87 Hz after 30 ms. The filtered
    // noise dies away faster than the body, so it is heard only as the contact.
    double f = 50 + 100 * std::exp(-t / 0.03);
    phase += kTwoPi * f / s.rate;
    y += a * (s.Noise() - y);
    b[i] = std::sin(phase) * std::exp(-t / 0.05) + 1.5 * y * std::exp(-t / 0.015);
  }
  Normalize(b, 0.8);
  return b;
}

// Shared by explosions and impacts, which differ only in the arguments Make passes: filtered noise
// over a low sine thump, each with its own decay.
Buffer Burst(Synth& s, double seconds, double cutoffStart, double cutoffEnd, double decay, double thumpHz, double thumpDecay) {
  Buffer b(static_cast<std::size_t>(s.Samples(seconds)));
  double y1 = 0, y2 = 0, phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / s.rate;
    // The cutoff closes with a time constant of a quarter of the length. For 1.6 s from 3500 to
    // 250 Hz it is about 1446 Hz at 0.4 s, so the sound gets duller as it fades.
    double cutoff = cutoffEnd + (cutoffStart - cutoffEnd) * std::exp(-t / (seconds * 0.25));
    double a = s.Coef(cutoff);
    y1 += a * (s.Noise() - y1);
    y2 += a * (y1 - y2);
    double attack = std::min(1.0, t / 0.003);
    // The thump glides down to half its pitch by the end: 45 Hz finishes near 22.5 Hz.
    phase += kTwoPi * thumpHz * (1 - 0.5 * t / seconds) / s.rate;
    b[i] = attack * (y2 * std::exp(-t / decay) + 0.6 * std::sin(phase) * std::exp(-t / thumpDecay));
  }
  Normalize(b, 0.9);
  return b;
}

Buffer Whoosh(Synth& s, const std::string& name) {
  const bool splash = HasAny(name, {"splash", "splosh", "dive"});
  const double seconds = splash ? 0.7 : 0.5;
  Buffer b(static_cast<std::size_t>(s.Samples(seconds)));
  double y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / s.rate;
    double x = t / seconds;
    // A splash jumps to full level in 10 ms and decays. Other names swell and die symmetrically,
    // loudest at the midpoint, where their cutoff also peaks at 2800 Hz.
    double env = splash ? std::min(1.0, t / 0.01) * std::exp(-t / 0.18) : std::pow(std::sin(3.141592653589793 * x), 2);
    double cutoff = splash ? 5000 * std::exp(-t / 0.3) + 600 : 300 + 2500 * std::sin(3.141592653589793 * x);
    double a = s.Coef(cutoff);
    y1 += a * (s.Noise() - y1);
    y2 += a * (y1 - y2);
    b[i] = env * y2;
  }
  Normalize(b, 0.6);
  return b;
}

// Wind and water: looping noise beds with slow swells (whole cycles per loop).
Buffer Ambience(Synth& s, bool water) {
  const int n = s.Samples(2.0);
  Buffer low = LoopNoise(s, n, water ? 900 : 400);
  Buffer high = LoopNoise(s, n, water ? 3500 : 1600);
  Buffer b(static_cast<std::size_t>(n));
  const double swell = water ? 3.0 : 1.0;  // cycles per loop
  const double phase = s.Uniform(0, kTwoPi);
  for (int i = 0; i < n; ++i) {
    double x = static_cast<double>(i) / n;
    double m = 0.5 + 0.5 * std::sin(kTwoPi * swell * x + phase);
    // 12 cycles per loop is a whole number, so this flutter meets itself at the wrap as the swell
    // does. The added phase only shifts it.
    double bubbles = water ? 0.5 + 0.5 * std::sin(kTwoPi * 12 * x + 2 * phase) : 1.0;
    // m runs from 0 to 1, so the low layer's gain stays between 0.6 and 1 while the high layer can
    // vanish at the bottom of a swell. The bed never drops out entirely.
    b[static_cast<std::size_t>(i)] = low[static_cast<std::size_t>(i)] * (0.6 + 0.4 * m) +
                                     0.35 * high[static_cast<std::size_t>(i)] * m * bubbles;
  }
  Normalize(b, 0.5);
  return b;
}

// A harmonic buzz the game pitches up and down with speed. Every partial and modulation
// completes whole cycles in the loop so it repeats without a seam.
Buffer EngineHum(Synth& s, const std::string& name) {
  const bool heli = HasAny(name, {"heli", "rotor", "chopper"});
  const bool bike = HasAny(name, {"bike", "moto", "scooter"});
  const double loop = 1.0;
  const int n = s.Samples(loop);
  // Layers of one engine (idle, low, mid, high, reverse) sit at different pitches so their
  // cross-fade can be heard.
  double layer = 1;
  // The first match wins, and a name with none of these words keeps the factor 1. An idle layer of
  // a plain engine has its fundamental at 60 * 0.6 = 36 Hz.
  if (HasAny(name, {"idle"})) layer = 0.6;
  else if (HasAny(name, {"reverse"})) layer = 0.75;
  else if (HasAny(name, {"low"})) layer = 0.85;
  else if (HasAny(name, {"mid"})) layer = 1.2;
  else if (HasAny(name, {"high"})) layer = 1.6;
  const double f0 = (heli ? 40 : bike ? 90 : 60) * layer;
  const int partials = bike ? 12 : 8;
  std::vector<Phasor> osc;
  // osc[k - 1] holds partial k. Random starting phases keep the partials from all peaking
  // together. These draws come before the ones for the grit, and that order is part of the sound.
  for (int k = 1; k <= partials; ++k) osc.emplace_back(f0 * k, s.rate, s.Uniform(0, kTwoPi));
  Buffer grit = LoopNoise(s, n, 700);
  Buffer b(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n * loop;
    double v = 0;
    for (int k = 1; k <= partials; ++k) {
      // Bikes get weaker even partials, for example 0.2 instead of 0.5 for the second, which gives
      // them a hollower tone.
      double amp = (bike && k % 2 == 0) ? 0.4 / k : 1.0 / k;
      // Next moves the oscillator on, so each partial has to be stepped exactly once per sample.
      v += amp * osc[static_cast<std::size_t>(k - 1)].Next();
    }
    // Firing pulses at half the fundamental; blade slaps for rotors.
    double pulse = heli ? 0.55 + 0.45 * std::pow(0.5 + 0.5 * std::sin(kTwoPi * 6 * t), 4)
                        : 0.8 + 0.2 * std::sin(kTwoPi * f0 * 0.5 * t);
    b[static_cast<std::size_t>(i)] = pulse * v + 0.6 * grit[static_cast<std::size_t>(i)];
  }
  Normalize(b, 0.6);
  return b;
}

// A few bars of chords, bass and hats. Key, tempo and progression come from the name.
void Music(Synth& s, Buffer& left, Buffer& right) {
  // One row per song and one entry per bar: the chord root in semitones above the key.
  static const int kProgressions[4][4] = {{0, 7, 9, 5}, {9, 5, 0, 7}, {0, 9, 5, 7}, {0, 5, 7, 5}};
  static const double kTempos[] = {96, 100, 110, 120};
  const int* prog = kProgressions[s.rng.Next(0, 4)];
  const double bpm = kTempos[s.rng.Next(0, 4)];
  const int key = 48 + s.rng.Next(0, 10);  // MIDI root, C3..A3
  const double beat = 60.0 / bpm;
  const int bars = 4, beatsPerBar = 4;
  // Sixteen beats in all: 10 s at 96 bpm, 8 s at 120.
  const int n = s.Samples(beat * beatsPerBar * bars);
  left.assign(static_cast<std::size_t>(n), 0.0);
  right.assign(static_cast<std::size_t>(n), 0.0);
  // MIDI note 69 is 440 Hz and 12 notes make an octave, so 57 gives 220 Hz.
  auto hz = [](double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); };
  // Mixes one note into both channels. A pan of -0.3 gives gains of 1.3 left and 0.7 right. A
  // decay of 0 holds the level, and `harmonics` may be at most 3, the size of osc.
  auto add = [&](double start, double dur, double freq, double gain, double pan, double decay, int harmonics) {
    const int from = static_cast<int>(start * s.rate);
    const int to = std::min(n, from + static_cast<int>(dur * s.rate));
    const int release = std::max(1, s.rate / 50);
    Phasor osc[3] = {Phasor(freq, s.rate), Phasor(freq * 2, s.rate), Phasor(freq * 3, s.rate)};
    // Multiplying by this once per sample gives exp(-t / decay) without an exp call for each
    // sample.
    const double fall = decay > 0 ? std::exp(-1.0 / (decay * s.rate)) : 1.0;
    double tail = 1;
    for (int i = from; i < to; ++i, tail *= fall) {
      double t = static_cast<double>(i - from) / s.rate;
      // The release counts back from `to`, which is already limited to the buffer, so even a note
      // cut off by the end of the loop fades out over its last 20 ms.
      double env = std::min(1.0, t / 0.01) * std::min(1.0, static_cast<double>(to - i) / release) * tail;
      double v = 0;
      for (int h = 1; h <= harmonics; ++h) v += osc[h - 1].Next() / (h * h);
      left[static_cast<std::size_t>(i)] += gain * env * v * (1 - pan);
      right[static_cast<std::size_t>(i)] += gain * env * v * (1 + pan);
    }
  };
  for (int bar = 0; bar < bars; ++bar) {
    const int root = key + prog[bar];
    // Offset 9 is the sixth step of the major scale, whose chord is minor; the other offsets in
    // the table take major chords.
    const bool minor = prog[bar] == 9;
    const double barStart = bar * beatsPerBar * beat;
    const int third = minor ? 3 : 4;
    // Pad: the triad held for the bar, spread across the stereo field.
    add(barStart, beat * beatsPerBar, hz(root + 12), 0.16, -0.3, 0, 3);
    // The third is 3 semitones up in a minor chord and 4 in a major one. The fifth, 19, is 12 + 7.
    add(barStart, beat * beatsPerBar, hz(root + 12 + third), 0.14, 0.0, 0, 3);
    add(barStart, beat * beatsPerBar, hz(root + 19), 0.14, 0.3, 0, 3);
    for (int b8 = 0; b8 < beatsPerBar * 2; ++b8) {
      const double t0 = barStart + b8 * beat / 2;
      // Bass: root on the beat, fifth on the off-beat.
      add(t0, beat / 2, hz(root - 12 + (b8 % 2 ? 7 : 0)), 0.35, 0.0, 0.18, 2);
      // Arpeggio an octave up.
      static const int kArp[] = {0, 7, 12, 16, 12, 7, 0, 7};
      // 16 marks the third an octave up and is replaced by the chord's own: 15 in a minor bar, 16
      // in a major one. kArp needs one entry for each of the bar's eight half-beats.
      int step = kArp[b8] == 16 ? 12 + third : kArp[b8];
      add(t0, beat / 2, hz(root + 12 + step), 0.08, b8 % 2 ? 0.4 : -0.4, 0.12, 1);
    }
    // Hats on the off-beats.
    for (int b = 0; b < beatsPerBar; ++b) {
      const int from = static_cast<int>((barStart + (b + 0.5) * beat) * s.rate);
      const int len = s.Samples(0.04);
      double prev = 0;
      for (int i = 0; i < len && from + i < n; ++i) {
        double x = s.Noise();
        // The difference between neighbouring noise samples removes the lows and leaves a thin
        // hiss. Both channels get the same values, so the hat sits in the centre.
        double hp = x - prev;
        prev = x;
        double env = std::exp(-static_cast<double>(i) / s.rate / 0.012);
        left[static_cast<std::size_t>(from + i)] += 0.05 * hp * env;
        right[static_cast<std::size_t>(from + i)] += 0.05 * hp * env;
      }
    }
  }
  // One peak is taken over both channels, because scaling them separately would shift the stereo
  // balance. A peak of 1.4 halves everything.
  double m = 0;
  for (int i = 0; i < n; ++i) m = std::max({m, std::abs(left[static_cast<std::size_t>(i)]), std::abs(right[static_cast<std::size_t>(i)])});
  if (m > 0)
    for (int i = 0; i < n; ++i) {
      left[static_cast<std::size_t>(i)] *= 0.7 / m;
      right[static_cast<std::size_t>(i)] *= 0.7 / m;
    }
}

// The fallback for names without a known keyword: a short sine whose pitch still depends on the
// name through the seed.
Buffer Blip(Synth& s) {
  Buffer b(static_cast<std::size_t>(s.Samples(0.12)));
  const double f = s.Uniform(520, 880);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / s.rate;
    b[i] = std::sin(kTwoPi * f * t) * std::min(1.0, t / 0.005) * std::exp(-t / 0.04);
  }
  Normalize(b, 0.5);
  return b;
}

}  // namespace

// The first matching group wins, so the order of the tests is part of the result. "blaster" is a
// laser because that test precedes the one for "blast", and "jet_explosion" is an explosion, not
// an engine.
SynthKind AudioSynth::Classify(std::string_view rawName) {
  const std::string name = Lower(rawName);
  if (HasAny(name, {"click", "tap", "button", "pop", "select", "toggle", "tick"})) return SynthKind::Click;
  if (HasAny(name, {"coin", "cash", "money", "gem", "collect", "pickup"})) return SynthKind::Coin;
  if (HasAny(name, {"reward", "jingle", "victory", "winner", "unlock", "bonus", "success", "levelup"})) return SynthKind::Jingle;
  if (HasAny(name, {"laser", "zap", "beam", "blaster", "pew"})) return SynthKind::Laser;
  if (HasAny(name, {"punch", "kick", "slap", "smack"})) return SynthKind::Punch;
  if (HasAny(name, {"explo", "blast", "boom", "bomb", "grenade"})) return SynthKind::Explosion;
  if (HasAny(name, {"impact", "hit", "crash", "bang", "thud", "smash", "landing", "gunshot"})) return SynthKind::Impact;
  if (HasAny(name, {"whoosh", "swoosh", "swish", "swipe", "splash", "dive"})) return SynthKind::Whoosh;
  if (HasAny(name, {"water", "swim", "wave", "river", "bubble"})) return SynthKind::Water;
  if (HasAny(name, {"wind", "fly", "storm", "breeze"})) return SynthKind::Wind;
  if (HasAny(name, {"engine", "motor", "bike", "heli", "rotor", "chopper", "boat", "jet", "truck", "vehicle", "scooter"}))
    return SynthKind::EngineHum;
  if (HasAny(name, {"music", "menu", "theme", "bgm", "song", "track"})) return SynthKind::Music;
  return SynthKind::Blip;
}

bool AudioSynth::Loops(SynthKind kind) {
  return kind == SynthKind::Wind || kind == SynthKind::Water || kind == SynthKind::EngineHum || kind == SynthKind::Music;
}

std::shared_ptr<AudioClip> AudioSynth::Make(std::string_view rawName, int frequency) {
  const int rate = frequency > 0 ? frequency : 48000;
  const std::string name = Lower(rawName);
  // Seeded from the lower-cased name, so "Coin" and "coin" sound identical, though each clip keeps
  // the spelling it was given.
  Synth s(rate, Crc32(name));
  const SynthKind kind = Classify(name);
  // Music is the one stereo kind. Its samples are interleaved left, right, and it returns here,
  // before the mono switch.
  if (kind == SynthKind::Music) {
    Buffer l, r;
    Music(s, l, r);
    std::vector<float> data(l.size() * 2);
    for (std::size_t i = 0; i < l.size(); ++i) {
      data[2 * i] = static_cast<float>(l[i]);
      data[2 * i + 1] = static_cast<float>(r[i]);
    }
    return std::make_shared<AudioClip>(std::string(rawName), 2, rate, std::move(data));
  }
  Buffer b;
  switch (kind) {
    case SynthKind::Click: b = Click(s, name); break;
    case SynthKind::Coin: b = Coin(s); break;
    case SynthKind::Jingle: b = Jingle(s); break;
    case SynthKind::Laser: b = Laser(s); break;
    case SynthKind::Punch: b = Punch(s); break;
    case SynthKind::Explosion: b = Burst(s, 1.6, 3500, 250, 0.4, 45, 0.5); break;
    case SynthKind::Impact: b = Burst(s, 0.3, 2000, 500, 0.06, 80, 0.08); break;
    case SynthKind::Whoosh: b = Whoosh(s, name); break;
    case SynthKind::Wind: b = Ambience(s, false); break;
    case SynthKind::Water: b = Ambience(s, true); break;
    case SynthKind::EngineHum: b = EngineHum(s, name); break;
    default: b = Blip(s); break;
  }
  // Looping kinds are left out because faded edges would be heard as a dip at every repeat.
  if (!Loops(kind)) FadeEdges(b, rate);
  std::vector<float> data(b.begin(), b.end());
  return std::make_shared<AudioClip>(std::string(rawName), 1, rate, std::move(data));
}

}  // namespace engine
