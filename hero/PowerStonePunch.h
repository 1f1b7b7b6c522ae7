#pragma once
// The stone punch: with P (debug builds only) the hero punches at what the crosshair points at,
// and a second later a stone drops on it from the sky; vehicles and pedestrians under it turn to
// stone. Pooled pedestrians are switched off for their pool to place again, never destroyed.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class PowerStonePunch : public engine::Behaviour {
  ENGINE_COMPONENT(PowerStonePunch, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> stonePrefab;           // the falling stone
  engine::Ref<engine::GameObject> stoneHitEffectPrefab;  // optional
  engine::AudioClipPtr punchSound, hitSound;             // optional
  engine::ClipPtr punchAnimation;                        // its name is the state played; optional
  float stoneFallDelay = 1;
  float stoneDestroyDelay = 5;        // life of a stone left on a crushed target
  float impactEffectDestroyDelay = 2;
  engine::Ref<engine::GameObject> stoneObjectPrefab;  // left where a vehicle or pedestrian was
  float stoneHeightAboveTarget = 10;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Animator> animator;
  engine::Vector3 targetPosition;

  void Start() override;
  void Update() override;
  void ExecutePunch(engine::GameObject& target);
  void SpawnStone();
  // The crosshair ray and the punch, as a press of P runs them.
  void PunchAtCrosshair();

  static void Reflect(engine::TypeBuilder<PowerStonePunch>& t);

 private:
  engine::Routine Impact(engine::Ref<engine::GameObject> stone);
  void Crush(engine::GameObject& crushed);
};
