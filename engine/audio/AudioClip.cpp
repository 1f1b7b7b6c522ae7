/*
 * Holds interleaved float samples, made silent by Create or decoded from a .wav or .ogg file by
 * LoadFile. WAV bytes go from SDL's loader through ConvertAudio, which turns them into mono or
 * stereo floats at the asked rate, and LoadFile moves the result into a clip. When Create or
 * LoadFile fails it logs the reason and still returns a clip, empty and marked Failed, so callers
 * have to look at the load state and not for a null pointer.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Ten minutes of 48 kHz stereo: anything larger is a bad request, not a clip.
constexpr long long kMaxClipValues = 10LL * 60 * 48000 * 2;
constexpr std::size_t kResamplerPadFrames = 4096;

// Only text is folded to lower case, so suffix must be given in lower case: "Boom.WAV" ends with
// ".wav".
bool EndsWith(std::string_view text, std::string_view suffix) {
  if (suffix.size() > text.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char a = text[text.size() - suffix.size() + i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != suffix[i]) return false;
  }
  return true;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {
  samples_ = channels_ > 0 ? static_cast<int>(data_.size() / static_cast<std::size_t>(channels_)) : 0;
  // Drops an incomplete last frame: 5 values in stereo make 2 frames and keep 4 values. SetData
  // and GetData rely on the data being whole frames.
  data_.resize(static_cast<std::size_t>(samples_) * static_cast<std::size_t>(std::max(channels_, 0)));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string_view name, int lengthSamples, int channels, int frequency) {
  // The product is taken in 64 bits, since a large length times 8 channels would overflow an int
  // before the limit could refuse it.
  const bool bad = lengthSamples < 0 || channels < 1 || channels > 8 || frequency < 1 || frequency > 384000 ||
                   static_cast<long long>(lengthSamples) * channels > kMaxClipValues;
  if (bad) {
    Log::Error("AudioClip '" + std::string(name) + "': bad size (" + std::to_string(lengthSamples) + " samples, " +
               std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
    auto clip = std::make_shared<AudioClip>(std::string(name), 1, frequency > 0 ? frequency : 48000, std::vector<float>());
    clip->MarkFailed();
    return clip;
  }
  std::vector<float> data(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
  return std::make_shared<AudioClip>(std::string(name), channels, frequency, std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, std::string_view name, int frequency) {
  DecodedAudio decoded;
  std::string error;
  bool ok = false;
  const bool wav = EndsWith(path, ".wav"), ogg = EndsWith(path, ".ogg");
  // Opened only to see that it can be, so a missing file gets the same plain message whatever its
  // ending.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  if (!f) error = "cannot open the file";
  else if (wav) ok = DecodeWavFile(path, frequency, decoded, error);
  else if (ogg) ok = DecodeVorbisFile(path, frequency, decoded, error);
  else error = "not a .wav or .ogg file";
  // The limit counts values over all channels and is tested once the whole file is decoded.
  if (ok && static_cast<long long>(decoded.data.size()) > kMaxClipValues) {
    ok = false;
    error = "longer than ten minutes";
  }
  if (!ok) {
    Log::Error("Audio: cannot load '" + path + "': " + error);
    auto clip = std::make_shared<AudioClip>(std::string(name), 1, frequency, std::vector<float>());
    clip->MarkFailed();
    return clip;
  }
  return std::make_shared<AudioClip>(std::string(name), decoded.channels, decoded.frequency, std::move(decoded.data));
}

bool AudioClip::SetData(const float* samples, std::size_t count, int offsetSamples) {
  if (!samples || offsetSamples < 0) return false;
  // The offset counts frames but count is in single values: in stereo, offset 100 starts at value
  // 200.
  std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
  // Testing start first keeps the subtraction from wrapping, and subtracting avoids an overflow in
  // start + count. A range that does not fit is refused whole, with nothing copied.
  if (start > data_.size() || count > data_.size() - start) return false;
  std::copy(samples, samples + count, data_.begin() + static_cast<std::ptrdiff_t>(start));
  return true;
}

// Mirrors SetData: the same units and bounds, and samples is left untouched on failure.
bool AudioClip::GetData(float* samples, std::size_t count, int offsetSamples) const {
  if (!samples || offsetSamples < 0) return false;
  std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
  if (start > data_.size() || count > data_.size() - start) return false;
  std::copy(data_.begin() + static_cast<std::ptrdiff_t>(start), data_.begin() + static_cast<std::ptrdiff_t>(start + count),
            samples);
  return true;
}

// Channel count and frequency stay as they were; only the samples go.
void AudioClip::MarkFailed() {
  loadState_ = AudioDataLoadState::Failed;
  data_.clear();
  samples_ = 0;
}

// ---------------------------------------------------------------- decoding

bool ConvertAudio(int sdlFormat, int channels, int frequency, const void* bytes, std::size_t length, int targetFrequency,
                  DecodedAudio& out, std::string& error) {
  if (channels < 1 || channels > 8 || frequency < 1 || targetFrequency < 1) {
    error = "unsupported format (" + std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)";
    return false;
  }
  // SDL takes the length as an int, so a larger one would be cut by the cast below.
  if (length > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "file too large";
    return false;
  }
  const int outChannels = channels > 2 ? 2 : channels;
  out.channels = outChannels;
  out.frequency = targetFrequency;
  out.data.clear();
  // No input is a success with no samples, not an error.
  if (length == 0) return true;
  SDL_AudioStream* stream = SDL_NewAudioStream(static_cast<SDL_AudioFormat>(sdlFormat), static_cast<Uint8>(channels),
                                               frequency, AUDIO_F32SYS, static_cast<Uint8>(outChannels), targetFrequency);
  if (!stream) {
    error = std::string("cannot convert: ") + SDL_GetError();
    return false;
  }
  const SDL_AudioFormat format = static_cast<SDL_AudioFormat>(sdlFormat);
  const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<std::size_t>(channels);
  const long long inFrames = frameBytes ? static_cast<long long>(length / frameBytes) : 0;
  bool ok = SDL_AudioStreamPut(stream, bytes, static_cast<int>(length)) == 0;
  if (ok && frequency != targetFrequency) {
    // SDL's resampler keeps the last few hundred frames back even when flushed; feed it
    // silence and cut the result to the exact converted length.
    std::vector<Uint8> pad(kResamplerPadFrames * frameBytes, 0);
    // Silence in an unsigned format is the middle of its range, not zero; zeros would be a full
    // negative level. For 16 bits the middle is 0x8000, so 0x80 goes into the high byte: the
    // second of the pair in little-endian, the first in big-endian.
    if (!SDL_AUDIO_ISSIGNED(format)) {
      for (std::size_t i = 0; i < pad.size(); i += SDL_AUDIO_BITSIZE(format) / 8) {
        if (SDL_AUDIO_BITSIZE(format) == 8) pad[i] = 0x80;
        else pad[i + (SDL_AUDIO_ISBIGENDIAN(format) ? 0 : 1)] = 0x80;
      }
    }
    ok = SDL_AudioStreamPut(stream, pad.data(), static_cast<int>(pad.size())) == 0;
  }
  ok = ok && SDL_AudioStreamFlush(stream) == 0;
  // The resampler hands out what it has in pieces; drain until it is empty.
  while (ok) {
    int available = SDL_AudioStreamAvailable(stream);
    if (available <= 0) break;
    std::size_t have = out.data.size();
    out.data.resize(have + static_cast<std::size_t>(available) / sizeof(float));
    int got = SDL_AudioStreamGet(stream, out.data.data() + have, available);
    if (got < 0) ok = false;
    // Sizes from SDL are in bytes. The buffer grows by what was announced, then shrinks to what
    // really came.
    out.data.resize(have + static_cast<std::size_t>(std::max(got, 0)) / sizeof(float));
    if (got <= 0) break;
  }
  if (!ok) error = std::string("cannot convert: ") + SDL_GetError();
  SDL_FreeAudioStream(stream);
  // Whole frames only, and no more than the input's duration.
  std::size_t frames = out.data.size() / static_cast<std::size_t>(outChannels);
  // Adding half the source rate rounds to the nearest frame: 1000 frames from 44100 to 48000 Hz
  // give 1088. This cuts off what the padding added; a shorter result is not filled up.
  const long long expected = (inFrames * targetFrequency + frequency / 2) / frequency;
  if (static_cast<long long>(frames) > expected) frames = static_cast<std::size_t>(expected);
  out.data.resize(frames * static_cast<std::size_t>(outChannels));
  return ok;
}

bool DecodeWavFile(const std::string& path, int frequency, DecodedAudio& out, std::string& error) {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) {
    error = SDL_GetError();
    return false;
  }
  bool ok = ConvertAudio(format.format, format.channels, format.freq, buffer, length, frequency, out, error);
  // The buffer belongs to SDL and is freed whether or not the conversion worked; out holds its own
  // copy by then.
  SDL_FreeWAV(buffer);
  return ok;
}

}  // namespace engine
