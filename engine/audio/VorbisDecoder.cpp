// Ogg Vorbis through stb_vorbis; its implementation is compiled here and nowhere else.
#include <SDL.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "stb_vorbis.h"
#pragma GCC diagnostic pop

// stb_vorbis leaves short macro names behind.
#undef L
#undef C
#undef R

namespace engine {

// Decodes the whole file into memory as 16-bit samples, then lets ConvertAudio produce the
// requested frequency; its result and error text become this function's own.
bool DecodeVorbisFile(const std::string& path, int frequency, DecodedAudio& out, std::string& error) {
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &pcm);
  if (frames < 0 || !pcm) {
    // Freeing null is harmless, so this covers both ways of failing.
    std::free(pcm);
    error = "not a valid Ogg Vorbis file";
    return false;
  }
  // A frame holds one sample per channel: 48000 stereo frames take 192000 bytes.
  std::size_t bytes = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) * sizeof(short);
  bool ok = ConvertAudio(AUDIO_S16SYS, channels, rate, pcm, bytes, frequency, out, error);
  // stb_vorbis allocates the buffer with malloc and leaves it to the caller, so it is freed
  // whether or not the conversion worked, but only after it has been read.
  std::free(pcm);
  return ok;
}

}  // namespace engine
