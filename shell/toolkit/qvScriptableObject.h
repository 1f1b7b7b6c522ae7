#pragma once
// Toolkit data asset base. Its field is editor inspector state only.
#include "engine/core/ScriptableObject.h"

namespace com::tarvel::games {

class qvScriptableObject : public engine::ScriptableObject {
 public:
  int toolbarIndex = 0;
};

}  // namespace com::tarvel::games
