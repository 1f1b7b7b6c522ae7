#pragma once
// Lock-on targeting: connects the character to the scene's target manager, has it search at a
// fixed frame rate, passes the lock-on button to it and keeps the markers placed. The motor
// reads IsAvailable and HasTarget.
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"

namespace engine {
class GameObject;
}

namespace com::tarvel::games {

class qvThirdPersonInput;
class qvHealthController;

class qvLockOn : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvLockOn, kit::chr::Behaviour)
 public:
  kit::chr::InputBinding lockOnInput{"Mouse2", "", ""};  // lock, then next target
  int findTargetRate = 2;                                 // search on frames that are a multiple of it
  bool isPlayer = true;                                   // eye at the head bone; else the offset below
  engine::Vector3 nonPlayerCharacterOffset{0, 1, 0};      // world axes, above the character
  bool isAvailable = false;  // true once start-up is done
  engine::Ref<qvThirdPersonInput> tpInput;
  engine::Ref<engine::Transform> tr;
  engine::Ref<qvHealthController> healthController;

  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool available) { isAvailable = available; }
  void Start() override;
  void Update() override;
  virtual bool HasLockOnTarget() const;
  // The character died: the lock-on goes and the manager forgets the player.
  virtual void ResetPlayer(engine::GameObject* character);
  virtual bool HasWeapon() { return false; }

  bool UseIndicator() const { return useIndicator; }
  void SetUseIndicator(bool use);
  bool HasTarget() const;

 protected:
  engine::Routine StartUp();
  engine::RoutineHandle startUpRoutine;

 private:
  bool useIndicator = true;
  int deadListener_ = 0;
};

}  // namespace com::tarvel::games
