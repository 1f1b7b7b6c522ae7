#pragma once

namespace app {

// The gameplay UI handler at the end of a run: which rig is out, the time scale, the advert
// warning and where the called-up car stands.
void ReportUiHandler();

}  // namespace app
