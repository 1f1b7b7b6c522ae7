#pragma once
// Base of the toolkit's animator state behaviours.
#include "engine/anim/StateMachineBehaviour.h"

namespace com::tarvel::games {

class qvStateMachineBehaviour : public engine::StateMachineBehaviour {
 public:
  int toolbarIndex = 0;  // inspector state of the editor; nothing reads it at run time
};

}  // namespace com::tarvel::games
