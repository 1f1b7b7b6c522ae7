#include "hero/qvGenericAction.h"

namespace com::tarvel::games {

void qvGenericAction::CheckForTriggerAction() {
  if ((actions.empty() && !triggerAction) || lockTriggerEvents) return;
  auto near = GetNearAction();
  if (!doingAction && near != triggerAction) {
    // The one left behind hears it, or whatever it showed on entry would stay up.
    if (triggerAction) triggerAction->OnPlayerExit.Invoke(&gameObject());
    triggerAction = near;
    if (triggerAction) {
      triggerAction->OnValidate.Invoke(&gameObject());
      triggerAction->OnPlayerEnter.Invoke(&gameObject());
    }
  }
  TriggerActionInput();
}

}  // namespace com::tarvel::games
