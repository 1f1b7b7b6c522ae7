#pragma once
// The animal form's own component (the buffalo charges with its head, the gorilla punches and
// kicks). Only what the punch routine reads of it is here; the form itself comes with the
// animal rides.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class BuffaloController : public engine::Behaviour {
  ENGINE_COMPONENT(BuffaloController, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> attackParticleSystem;  // attack effect
  engine::Ref<engine::Transform> RightHand, RightFoot;   // humanoid bones
  engine::Ref<engine::GameObject> RightHandCollider, RightFootCollider;  // the gorilla's hit colliders
  bool GorillaBool = false;  // a gorilla (else a buffalo)
  int randomIndex = 0;       // the attack last drawn
  engine::Ref<engine::GameObject> SelectedPlayer;  // traffic car the gorilla last touched

  // Switches off the hit collider of the last drawn attack: the right foot for 3, else the hand.
  void DisableFootCollider();

  static void Reflect(engine::TypeBuilder<BuffaloController>& t);
};
