#include "hero/qvGenericAction.h"

namespace com::tarvel::games {

void qvGenericAction::CheckForTriggerAction() {
  if ((actions.empty() && !triggerAction) || lockTriggerEvents) return;
  auto near = GetNearAction();
  if (!doingAction && near != triggerAction) {
    triggerAction = near;
    if (triggerAction) {
      triggerAction->OnValidate.Invoke(&gameObject());
      triggerAction->OnPlayerEnter.Invoke(&gameObject());
    }
  }
  TriggerActionInput();
}

}  // namespace com::tarvel::games
