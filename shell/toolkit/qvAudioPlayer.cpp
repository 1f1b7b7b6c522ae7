/*
 * Funnels the public play calls into one routine that sets up the source and starts it.
 */
#include "shell/toolkit/qvAudioPlayer.h"

#include "engine/math/Random.h"

namespace com::tarvel::games {

// A range of 0.2 gives a pitch from 0.8 to 1.2.
float qvAudioPlayer::RandomPitch(float range) {
  if (range == 0) return 1;
  return engine::Random::Range(1 - range, 1 + range);
}

void qvAudioPlayer::Play(const engine::AudioClipPtr& clip) { Play(clip, RandomPitch(pitchRange), loop, volume); }

void qvAudioPlayer::Play(const engine::AudioClipPtr& clip, float range, float playVolume) {
  Play(clip, RandomPitch(range), loop, playVolume);
}

// Takes the final pitch, unlike the three-argument form, whose second value is a range.
void qvAudioPlayer::Play(const engine::AudioClipPtr& clip, float pitch, bool playLoop, float playVolume) {
  if (!Source) return;
  Source->SetClip(clip);
  Source->SetPitch(pitch);
  Source->SetLoop(playLoop);
  Source->SetVolume(playVolume);
  Source->Play();
}

void qvAudioPlayer::StopAudio() {
  if (Source) Source->Stop();
}

}  // namespace com::tarvel::games
