#pragma once
// Reveals the text set in the editor one character at a time whenever the object is enabled.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class TypewriterText : public engine::Behaviour {
  ENGINE_COMPONENT(TypewriterText, engine::Behaviour)
 public:
  engine::Ref<engine::Text> uiText;
  float charDelay = 0.03f;
  // The editor text, taken on the first enable only: a later enable finds the text blanked or
  // half typed and must not take that as the text to type.
  std::string originalText;

  void GetText();
  void MakeBlank();
  void StartNow();

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<TypewriterText>& t);

 private:
  engine::Routine Type();
  bool captured_ = false;
};
