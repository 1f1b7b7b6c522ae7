#pragma once
// The grappling rope with nothing added: for a hero without weapons.
#include "abilities/grapple/qvGrapplingRope.h"

namespace com::tarvel::games {

class qvGrapplingRopeBasic : public qvGrapplingRope {
  ENGINE_COMPONENT(qvGrapplingRopeBasic, qvGrapplingRope)
};

}  // namespace com::tarvel::games
