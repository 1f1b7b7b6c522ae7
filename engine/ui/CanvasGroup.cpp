/*
 * Walks from an object to the root of its tree and refuses interaction at the first enabled group
 * that is not interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parentRaw()) {
    auto* rt = AsRect(t);
    if (!rt) continue;
    for (UIBehaviour* p : rt->uiParts()) {
      if (!(p->uiKind() & kUiCanvasGroup) || !p->isActiveAndEnabled()) continue;
      auto* g = static_cast<CanvasGroup*>(p);
      if (!g->interactable) return false;
      // Tested after interactable, so a group that ignores its parents can still refuse.
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace engine
