/*
 * Runs the base start-up and a second routine that only waits for it.
 */
#include "abilities/lockon/qvLockOnBasic.h"

namespace com::tarvel::games {

void qvLockOnBasic::Start() {
  qvLockOn::Start();
  StartRoutine(BasicStartUp());
}

engine::Routine qvLockOnBasic::BasicStartUp() { co_await startUpRoutine; }

}  // namespace com::tarvel::games
