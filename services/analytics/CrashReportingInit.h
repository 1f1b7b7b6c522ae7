#pragma once
// Starts crash reporting two seconds after the first scene starts: uncaught exceptions are then
// reported as fatal.
#include "engine/core/Behaviour.h"

class CrashReportingInit : public engine::Behaviour {
  ENGINE_COMPONENT(CrashReportingInit, engine::Behaviour)
 public:
  void Start() override;
  void Init();
  static void Reflect(engine::TypeBuilder<CrashReportingInit>& t);
};
