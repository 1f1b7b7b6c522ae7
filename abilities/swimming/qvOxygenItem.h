#pragma once
// An air pick-up under water: a swimmer short of air who touches it gets some back, and the
// item is gone. A full tank leaves it where it is.
#include <string>

#include "kits/character/Behaviour.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace engine {
class Collider;
}

namespace com::tarvel::games {

class qvOxygenItem : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvOxygenItem, kit::chr::Behaviour)
 public:
  bool useRandom = true;           // a random amount in value, else value.max
  qvFloatMinMax value{10, 50, 0};
  std::string tagFilter = "Player";

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool taken_ = false;
};

}  // namespace com::tarvel::games
