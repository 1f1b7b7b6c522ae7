#pragma once
// A box on the road, centred on its object and turned with it, that one vehicle at a time may
// cross; it knows the lanes that run through it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace kit::traffic {

class Lane;

class Junction : public engine::Component {
  ENGINE_COMPONENT(Junction, engine::Component)
 public:
  engine::Vector3 size{12, 4, 12};
  std::vector<engine::Ref<Lane>> lanes;

  bool Contains(const engine::Vector3& p) const;
};

}  // namespace kit::traffic
