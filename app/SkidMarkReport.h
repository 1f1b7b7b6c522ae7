#pragma once

namespace app {

// How many skid-mark sections the run's wheels laid, per ground.
void ReportSkidMarks();

}  // namespace app
