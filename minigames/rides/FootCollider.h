#pragma once
// The hit component on a hand, foot or head collider: some time after an attack started it throws
// the chosen car away, blows it up, takes it out of traffic and gives the controls back. It finds
// no contacts itself; the target is what the attacker chose: the hero controller's currentTarget
// (the hero's punches and kicks), the hero UI manager's TraficCarPos (the gorilla attack, while
// the skins handler's GorillaAttackBool is set) or the animal form's SelectedPlayer (while
// BuffaloSpawnBool is set).
//
// Attackers arm it with EnableThis(delay): the hero controller's combo steps and the gorilla
// attack call it on RightHandCollider's (or RightFootCollider's) FootCollider; the gorilla
// branch then calls the skins handler's AttackComplete and DisableFootCollider.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class BuffaloController;

class FootCollider : public engine::Behaviour {
  ENGINE_COMPONENT(FootCollider, engine::Behaviour)
 public:
  float kickForce = 100000;  // not read: the push has its own strength
  engine::Ref<engine::Rigidbody> otherRigidbody;  // the body of the blow under way; forgotten after it
  engine::Ref<BuffaloController> _BuffaloController;  // the animal form of the last buffalo blow
  bool isActive = false;                              // cleared when a blow starts
  engine::Ref<engine::GameObject> attackParticleSystem;  // not read
  engine::Ref<engine::GameObject> heldVehicle;            // the last explosion made

  // Arms the blow: the routine waits `seconds`, then lands it.
  void EnableThis(float seconds);
  void ActivePunchState(float seconds);
  engine::Routine Punch(float seconds);
  // The particle at the right foot for attack 3, else at the right hand; gone 1 s later.
  void TrySpawnAttackParticle(const engine::Ref<engine::GameObject>& particlePrefab,
                              const engine::Ref<engine::Transform>& rightHand,
                              const engine::Ref<engine::Transform>& rightFoot, int attackIndex);
  // Explodes otherRigidbody's car where it is and takes it out of traffic.
  void InstantiateDummyCar();
  // Gives the hero's controls back (for outside callers).
  void EnableControlsInvoke();

  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<FootCollider>& t);

 private:
  void Push(engine::Rigidbody& body);
  void StopDriving(engine::Rigidbody& body, const char* failure);
  void HoldHero(bool hold);
  engine::Ref<engine::Rigidbody> heroBody_;  // held in place by the blow under way
};
