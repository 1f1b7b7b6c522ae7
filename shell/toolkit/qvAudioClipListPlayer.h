#pragma once
// Plays a random clip of a shared clip list.
#include <memory>
#include <vector>

#include "shell/toolkit/qvAudioClipListSO.h"
#include "shell/toolkit/qvAudioPlayer.h"

namespace com::tarvel::games {

class qvAudioClipListPlayer : public qvAudioPlayer {
  ENGINE_COMPONENT(qvAudioClipListPlayer, qvAudioPlayer)
 public:
  std::shared_ptr<qvAudioClipListSO> audioClipList;

  using qvAudioPlayer::Play;
  void Play() override;
  // Callers pass at least one clip.
  void PlayRandom(const std::vector<engine::AudioClipPtr>& clips, bool playLoop, float range, float playVolume);
};

}  // namespace com::tarvel::games
