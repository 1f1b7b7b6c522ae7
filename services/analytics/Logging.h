#pragma once
// A logging hook left for scene bindings: it takes anything and writes nothing, so a binding to
// it costs nothing in a shipped build.
#include "engine/core/Behaviour.h"

class Logging : public engine::Behaviour {
  ENGINE_COMPONENT(Logging, engine::Behaviour)
 public:
  void Log(engine::Ref<engine::Object> anything);

  static void Reflect(engine::TypeBuilder<Logging>& t);
};
