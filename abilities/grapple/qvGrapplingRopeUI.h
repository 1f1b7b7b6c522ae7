#pragma once
// The small on-screen rope counter: the amount left, a slash and the maximum ("3/10").
#include "kits/character/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace com::tarvel::games {

class qvGrapplingRopeUI : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvGrapplingRopeUI, kit::chr::Behaviour)
 public:
  engine::Ref<engine::GameObject> background;  // shown or hidden as a whole
  engine::Ref<engine::Text> amountText;
  bool isActivated = false;  // the last shown state

  void Awake() override;
  void UpdateAmount(int currentAmount, int maxAmount);
  void SetActive(bool active);
};

}  // namespace com::tarvel::games
