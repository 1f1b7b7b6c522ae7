#pragma once
// Clip events shared by the animator and the clip player.
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

namespace detail {

// Clips and names already reported as having no receiver on one object.
class ClipEventWarnings {
 public:
  bool FirstTime(const AnimationClip* clip, int nameHash);
  void Clear() { seen_.clear(); }

 private:
  std::vector<std::pair<const AnimationClip*, int>> seen_;
};

// Fires the events a playback passes between two normalised times `from` and `to` (which
// may lie past 1): from < t ≤ to, or from ≤ t ≤ to with `includeFrom` (a start at 0).
// Looping clips fire each cycle again; a reverse playback fires in reverse.
void FireClipEvents(GameObject& object, const AnimationClip& clip, double from, double to, bool includeFrom,
                    bool loop, ClipEventWarnings& warnings);

// Runs one event on every component of the object that has the operation, enabled or not.
void DispatchClipEvent(GameObject& object, const AnimationClip& clip, const AnimationEvent& event,
                       ClipEventWarnings& warnings);

}  // namespace detail
}  // namespace engine
