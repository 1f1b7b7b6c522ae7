/*
 * Picks a random clip and hands it to the base player, which does the actual playing.
 */
#include "shell/toolkit/qvAudioClipListPlayer.h"

#include "engine/math/Random.h"

namespace com::tarvel::games {

void qvAudioClipListPlayer::Play() {
  if (!Source || !audioClipList || audioClipList->list.empty()) return;
  const auto& list = audioClipList->list;
  // The index relies on integer Range never returning its upper bound. Pitch, loop and volume come
  // from this player's own fields.
  qvAudioPlayer::Play(list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]);
}

// Ignores the shared list and the player's loop, volume and pitch range.
void qvAudioClipListPlayer::PlayRandom(const std::vector<engine::AudioClipPtr>& clips, bool playLoop, float range,
                                       float playVolume) {
  if (clips.empty()) return;
  const auto& clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  qvAudioPlayer::Play(clip, RandomPitch(range), playLoop, playVolume);
}

}  // namespace com::tarvel::games
