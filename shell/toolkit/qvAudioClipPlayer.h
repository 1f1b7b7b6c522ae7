/*
 * Plays a single assigned clip with the base player's settings.
 */
#pragma once
// Plays its one clip.
#include "shell/toolkit/qvAudioPlayer.h"

namespace com::tarvel::games {

class qvAudioClipPlayer : public qvAudioPlayer {
  ENGINE_COMPONENT(qvAudioClipPlayer, qvAudioPlayer)
 public:
  engine::AudioClipPtr clip;

  using qvAudioPlayer::Play;
  void Play() override {
    // Without a clip, the source keeps whatever it was playing.
    if (Source && clip) qvAudioPlayer::Play(clip);
  }
};

}  // namespace com::tarvel::games
