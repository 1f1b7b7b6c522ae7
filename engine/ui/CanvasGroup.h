#pragma once
// Fades and gates a whole subtree: alpha multiplies down the tree, interactable and
// blocksRaycasts AND down it; ignoreParentGroups starts afresh from this group.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
  ENGINE_COMPONENT(CanvasGroup, UIBehaviour)
 public:
  CanvasGroup() : UIBehaviour(kUiCanvasGroup) {}
  CanvasGroup(const CanvasGroup& other) = default;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the groups on and above an object let its controls be used.
  static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
