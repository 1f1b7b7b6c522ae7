#pragma once
// A wheel's base friction curves, edited as a shared asset.
#include "shell/toolkit/qvScriptableObject.h"

namespace com::tarvel::games {

class qvWheelFrictionData : public qvScriptableObject {
 public:
  float forwardExtremumSlip = 0.4f;
  float forwardExtremumValue = 1;
  float forwardAsymptoteSlip = 0.8f;
  float forwardAsymptoteValue = 0.5f;
  float sidewaysExtremumSlip = 0.2f;
  float sidewaysExtremumValue = 1;
  float sidewaysAsymptoteSlip = 0.5f;
  float sidewaysAsymptoteValue = 0.75f;
};

}  // namespace com::tarvel::games
