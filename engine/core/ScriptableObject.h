#pragma once
// Data assets: shared by reference (std::shared_ptr) between the components that use them.
#include "engine/core/Object.h"

namespace engine {

class ScriptableObject : public Object {
 public:
  std::string_view TypeName() const override { return "ScriptableObject"; }
};

}  // namespace engine
