#pragma once

namespace app {

// The story missions at the end of a run: whether one runs, the saved mission number, whether a
// task mission was started and which mission panel was shown last.
void ReportMissions();

}  // namespace app
