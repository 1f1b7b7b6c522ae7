#pragma once
// A roll that takes the sting out of landing: when the hero comes down fast close above the
// ground, the motor's air control starts it. It spends stamina, resets the fall height (no fall
// damage), halves the fall speed and plays "LandingRoll"; while it runs the motor ignores
// damage and the active ragdoll as configured. The roll's clip ends it; so does leaving its
// state or outliving its clip, so a roll cut short never leaves the hero invulnerable.
#include <string>

#include "engine/core/Events.h"
#include "engine/core/Routine.h"
#include "kits/character/Behaviour.h"

namespace engine {
class Animator;
}

namespace com::tarvel::games {

class qvThirdPersonInput;
class qvThirdPersonMotor;

class qvLandingRoll : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvLandingRoll, kit::chr::Behaviour)
 public:
  float maxActionGroundDistance = 2.5f;  // the roll starts only when the ground is nearer than this
  bool noDamageWhileAction = true;
  bool noActiveRagdollWhileAction = true;
  float stamina = 50;  // spent per roll
  float staminaRecoveryDelay = 2.5f;
  engine::Event<> OnStartAction, OnFinishAction;
  bool debugMode = false;

  bool isAvailable = false;  // the input and an animator were found
  bool isOnAction = false;   // a roll is running
  engine::Ref<qvThirdPersonInput> tpInput;
  engine::Ref<engine::Animator> animator;

  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool available) { isAvailable = available; }
  bool IsOnAction() const { return isOnAction; }
  void SetIsOnAction(bool value) { isOnAction = value; }
  void Start() override;
  void Update() override;
  virtual void CheckChainedAction();
  // Starts the roll; the motor calls it from its air control. Does nothing while rolling.
  virtual void StartAction();
  // Ends it and raises OnFinishAction, also when no roll was running. The roll's clip calls it.
  virtual void FinishAction();

  static void Reflect(engine::TypeBuilder<qvLandingRoll>& t);

 private:
  engine::Routine StartUp();
  qvThirdPersonMotor* Motor() const;
  float rollClipLength_ = 1;  // "LandingRoll"'s clip, found at start-up
  float sinceStart_ = 0;
  bool rollStateSeen_ = false;
};

}  // namespace com::tarvel::games
