#pragma once
// Suspension spring and damper shared by the wheels of a vehicle.
#include "shell/toolkit/qvScriptableObject.h"

namespace com::tarvel::games {

class qvSuspensionData : public qvScriptableObject {
 public:
  float suspensionSpring = 0;
  float suspensionDamper = 0;
};

}  // namespace com::tarvel::games
