#include "shell/ui/TypewriterText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/ui/TextEffects.h"

void TypewriterText::Reflect(engine::TypeBuilder<TypewriterText>& t) {
  t.Op("GetText", &TypewriterText::GetText).Op("MakeBlank", &TypewriterText::MakeBlank).Op("StartNow", &TypewriterText::StartNow);
}

void TypewriterText::OnEnable() {
  uiText = GetComponent<engine::Text>();
  if (!uiText) return;
  if (!captured_) {
    originalText = uiText->text;
    captured_ = true;
  }
  // Hidden until GetText, so the full editor text never flashes up.
  uiText->SetEnabled(false);
  Invoke("GetText", 0.2f);
}

void TypewriterText::OnDisable() {
  // Timed calls outlive a disable; a stale one would start typing on a hidden object.
  CancelInvoke();
  StopAllRoutines();
}

void TypewriterText::GetText() {
  if (!uiText) return;
  uiText->SetEnabled(true);
  MakeBlank();
  Invoke("StartNow", 0.2f);
}

void TypewriterText::MakeBlank() {
  if (uiText) uiText->text.clear();
}

void TypewriterText::StartNow() {
  StopAllRoutines();
  StartRoutine(Type());
}

engine::Routine TypewriterText::Type() {
  std::size_t at = 0;
  while (at < originalText.size()) {
    const std::size_t length = texteffects::CharacterLength(originalText, at);
    if (uiText) uiText->text.append(originalText, at, length);
    at += length;
    co_await engine::WaitForSeconds{charDelay};
  }
}
