#pragma once
// Marks an object that floats on a moving water surface; it has no behaviour of its own.
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvCrestObjectBuoyancy : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvCrestObjectBuoyancy, kit::chr::Behaviour)
};

}  // namespace com::tarvel::games
