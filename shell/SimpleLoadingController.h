#pragma once
// A loading bar on game time, 12 s by default.
#include "shell/TimedLoadingBar.h"

class SimpleLoadingController : public TimedLoadingBar {
  ENGINE_COMPONENT(SimpleLoadingController, TimedLoadingBar)
 protected:
  const char* finishedLog() const override { return "\xE2\x9C\x85 Loading Finished!"; }
};
