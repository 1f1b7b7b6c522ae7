#pragma once
// The lanes and junctions of a scene, as the traffic system is given them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/traffic/Junction.h"
#include "kits/traffic/Lane.h"

namespace kit::traffic {

class LaneNetwork : public engine::Component {
  ENGINE_COMPONENT(LaneNetwork, engine::Component)
 public:
  std::vector<engine::Ref<Lane>> lanes;
  std::vector<engine::Ref<Junction>> junctions;
};

}  // namespace kit::traffic
