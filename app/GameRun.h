#pragma once
// One run of herotown with its options: the content and the service kits on a fresh engine,
// the end-of-run report, and a --start-at that names nothing turned into a bad flag.
#include "app/GameOptions.h"

namespace app {

// The process exit code: 2 for a bad flag found once the scene is there, else the run's.
int Run(const GameOptions& game);

}  // namespace app
