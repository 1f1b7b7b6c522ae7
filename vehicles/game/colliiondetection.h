#pragma once
// On the hero's contact child (a trigger on the "Player" layer): relays every contact to the hero
// controller and shows or hides the hero's prompts and reward panels by what he walks into
// (see PromptTags.h). Nothing is offered while he is busy, flying, seated or riding.
#include "engine/core/GameObject.h"

class RQ_CharacterController;
class RQ_HeroPlayerSkinsHandler;
class RQ_HeroUIManager;

class colliiondetection : public engine::Behaviour {
  ENGINE_COMPONENT(colliiondetection, engine::Behaviour)
 public:
  engine::Ref<RQ_CharacterController> characterController;
  engine::Ref<RQ_HeroPlayerSkinsHandler> _HeroPlayerSkinsHandler;  // taken at start
  engine::Ref<RQ_HeroUIManager> _UIManager;                         // taken at start

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Punching, lifting or holding a vehicle or a stone, attacking, or seated through a door.
  bool HeroBusy() const;

 private:
  void EnterTrafficCarDoor(engine::GameObject& car);
  void EnterDrivableCarDoor(engine::GameObject& car);
  void EnterMotorCycle();
  void EnterRobot(engine::GameObject& thing);
  void ExitRobot(engine::GameObject& thing);
  bool Seated() const;
  void Refresh();
};
