#pragma once
// The animal form's own component: walk and idle with a yell, the attacks and the hit colliders
// that land them, and what a charge does to enemies and traffic cars. One class, two animals: the
// buffalo charges with its head (a trigger collider on the head bone), the gorilla punches and
// kicks (colliders on its right hand and right foot). Movement comes from the character
// controller that carries the animal. The blows land through each hit collider's FootCollider.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Random.h"

namespace engine {
class Animator;
class AudioSource;
class AudioClip;
enum class HumanBodyBones;
}  // namespace engine
namespace kit::vin {
class Joystick;
}

class BuffaloController : public engine::Behaviour {
  ENGINE_COMPONENT(BuffaloController, engine::Behaviour)
 public:
  static engine::Ref<BuffaloController> Instance;  // the last one made

  engine::Ref<engine::GameObject> Buffalo;  // the animal's body; set-up stops without it
  engine::Ref<engine::Animator> BuffaloAnimator;
  engine::Ref<engine::GameObject> attackParticleSystem;  // on while attacking
  bool isAttacking = false, isRunning = false, isMoving = false, isIdle = false;
  float idleTimeThreshold = 2.5f;  // seconds standing before a yell
  float idleTimer = 0;
  std::shared_ptr<engine::AudioClip> yellClip, HitClip;
  engine::Ref<engine::AudioSource> audioSource;  // found or added at start
  engine::Ref<engine::Transform> cameraTransform;  // shaken by CameraShake
  float shakeDuration = 0.5f;
  float shakeMagnitude = 0.1f;
  engine::Ref<kit::vin::Joystick> joystick;
  engine::Ref<engine::Transform> headTransform;
  engine::Ref<engine::GameObject> HeadCollider;
  engine::Ref<engine::Transform> RightHand, LeftHand, RightFoot, LeftFoot;  // humanoid bones
  engine::Ref<engine::GameObject> RightHandCollider, LeftHandCollider, RightFootCollider, LeftFootCollider;
  bool BuffaloBool = false, GorillaBool = false;  // which animal this is
  std::vector<std::string> attackAnimations;       // the gorilla's attack states
  engine::Rng random;
  int randomIndex = 0;  // the attack last drawn
  engine::Ref<engine::GameObject> heldVehicle;               // the last dummy car thrown
  std::vector<engine::Ref<engine::GameObject>> heldVehicles;  // dummy cars still flying
  engine::Ref<engine::GameObject> SelectedPlayer;  // traffic car the gorilla last touched

  static constexpr float kEnemyDamage = 200;
  static constexpr float kThrowForce = 15000, kThrowLift = 1000;
  static constexpr float kWreckFuse = 1;  // seconds from the throw to the explosion

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void InitializeComponents();
  void StartAttack();
  void PlayYellAnimation();
  void PlayAttackAnimation();
  void PlayAttackAnimation_Gorilla();
  void ActivateAttack();
  void DeactivateAttack();
  void CheckAnimationState();
  // Switches off the hit collider of the last drawn attack: the right foot for 3, else the hand.
  void DisableFootCollider();
  // The bone's transform, or nothing with a log line.
  engine::Ref<engine::Transform> SafeGetBone(const engine::Ref<engine::Animator>& animator, engine::HumanBodyBones bone);
  engine::Routine CameraShake();
  engine::Routine DestroyHeldVehicleAfterSeconds(engine::Ref<engine::GameObject> dummy, float seconds);

  static void Reflect(engine::TypeBuilder<BuffaloController>& t);

 private:
  void Attack();
  void ChargeCar(engine::GameObject& car, engine::Collider& struck);
  engine::GameObject& HitCollider(engine::Transform& bone, const char* name, const engine::Vector3& size);
};
