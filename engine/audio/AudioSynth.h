#pragma once
// Sounds made from a clip's name when content ships no file for it. The same name always
// gives the same samples, so runs and tests replay exactly.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class SynthKind { Click, Coin, Jingle, Laser, Punch, Explosion, Impact, Whoosh, Wind, Water, EngineHum, Music, Blip };

struct AudioSynth {
  // What a name sounds like: keywords in the name, case-insensitive ("menu_click" is a click).
  static SynthKind Classify(std::string_view name);
  // Loops (engine hums, wind, water, music) are built to repeat without a seam.
  static bool Loops(SynthKind kind);
  static std::shared_ptr<AudioClip> Make(std::string_view name, int frequency);
};

}  // namespace engine
