#pragma once
// A shared list of clips that players pick from at random.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "shell/toolkit/qvScriptableObject.h"

namespace com::tarvel::games {

class qvAudioClipListSO : public qvScriptableObject {
 public:
  std::vector<engine::AudioClipPtr> list;
};

}  // namespace com::tarvel::games
