/*
 * Each enable clears the text, hides the button and starts a coroutine that appends the message
 * one character at a time; disabling stops it.
 */
#include "shell/ui/AutoType.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/ui/TextEffects.h"

void AutoType::OnEnable() {
  if (okBt) okBt->SetActive(false);
  _text = GetComponent<engine::Text>();
  if (_text) _text->text.clear();
  StartRoutine(TypeText());
}

void AutoType::OnDisable() {
  // A disabled (not deactivated) component keeps its routines; the next enable starts afresh.
  StopAllRoutines();
}

engine::Routine AutoType::TypeText() {
  co_await engine::NextFrame{};
  std::size_t at = 0;
  while (at < message.size()) {
    // The length counts bytes, so a character of several bytes is appended whole, never in halves.
    const std::size_t length = texteffects::CharacterLength(message, at);
    if (_text) _text->text.append(message, at, length);
    at += length;
    co_await engine::WaitForSeconds{letterPause};
  }
  if (okBt) okBt->SetActive(true);
}
