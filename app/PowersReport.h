#pragma once

namespace app {

// What the stone power and the tornado did: the stone uses left, the cars the tornado caught in
// the run and those it still holds.
void ReportStonesAndTornado();

}  // namespace app
