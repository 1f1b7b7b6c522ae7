#include "content/ui/FirstStartText.h"

#include "shell/SavedKeys.h"

namespace content::ui {

// The wallet's key is the one trace a start leaves before the menu's components run: the
// splash's own first-start key is already written when the menu comes up.
void FirstStartText::Awake() { first_ = !SavedKeys::HasStartedBefore.Exists(); }

void FirstStartText::Start() {
  if (text) text->text = first_ ? firstStart : later;
}

}  // namespace content::ui
