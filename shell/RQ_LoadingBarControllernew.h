#pragma once
// The menus' loading bar on game time, 12 s by default.
#include "shell/TimedLoadingBar.h"

class RQ_LoadingBarControllernew : public TimedLoadingBar {
  ENGINE_COMPONENT(RQ_LoadingBarControllernew, TimedLoadingBar)
 protected:
  const char* finishedLog() const override { return "? Loading Finished!"; }
};
