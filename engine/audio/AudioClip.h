#pragma once
// Sound data: interleaved float samples at a frequency, shared by every source that plays it.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip {
 public:
  // An empty clip made by code; fill it with SetData. Bad sizes give a failed, empty clip.
  static std::shared_ptr<AudioClip> Create(std::string_view name, int lengthSamples, int channels, int frequency);
  // A WAV or Ogg Vorbis file (by extension), converted to float at `frequency`. A missing
  // or unreadable file logs an error and gives an empty clip with loadState Failed.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& path, std::string_view name, int frequency);

  AudioClip(std::string name, int channels, int frequency, std::vector<float> data);

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = std::string(name); }
  // Seconds.
  float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames per channel.
  int samples() const { return samples_; }
  AudioDataLoadState loadState() const { return loadState_; }

  // Interleaved samples; size = samples × channels.
  const std::vector<float>& data() const { return data_; }
  const float* dataPtr() const { return data_.data(); }
  // Copies interleaved samples starting at frame `offsetSamples`; false when out of range.
  // Fill a clip before it plays: the mixer reads the samples from its own thread.
  bool SetData(const float* samples, std::size_t count, int offsetSamples = 0);
  bool GetData(float* samples, std::size_t count, int offsetSamples = 0) const;

  void MarkFailed();

 private:
  std::string name_;
  int channels_ = 1;
  int frequency_ = 0;
  int samples_ = 0;
  AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
  std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Decoders behind LoadFile; on failure they return false and say why.
struct DecodedAudio {
  std::vector<float> data;  // interleaved, at `frequency`
  int channels = 0;
  int frequency = 0;
};
bool DecodeWavFile(const std::string& path, int frequency, DecodedAudio& out, std::string& error);
bool DecodeVorbisFile(const std::string& path, int frequency, DecodedAudio& out, std::string& error);
// Converts interleaved 16-bit or float samples to float at `frequency` (1 or 2 channels kept, more mixed to 2).
bool ConvertAudio(int sdlFormat, int channels, int frequency, const void* bytes, std::size_t length, int targetFrequency,
                  DecodedAudio& out, std::string& error);

}  // namespace engine
