#pragma once
// Toolkit component base. Its fields are editor inspector state only.
#include "engine/core/Behaviour.h"

namespace com::tarvel::games {

class qvBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(qvBehaviour, engine::Behaviour)
 public:
  bool openCloseEvents = false;
  bool openCloseWindow = false;
  int selectedToolbar = 0;
};

}  // namespace com::tarvel::games
