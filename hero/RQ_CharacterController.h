#pragma once
// One file per theme: RQ_CharacterController.<Theme>.cpp (Targeting, Laser, Sprint); a new theme gets its own.
// The hero's own component: set-up of its hit colliders, the per-frame control of its built-in
// guns, laser eye and crosshair targeting, the heavy hero's camera rule and the sprint power.
// The other powers (vehicle pick-up and throw, punches, area pushes, stones and rope) build on
// the flags kept here.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonCamera.h"
#include "hero/qvThirdPersonController.h"
#include "kits/character/GenericAction.h"

enum class CharacterState : int { None = 0, Giant = 1 };

class RQ_CharacterController : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_CharacterController, engine::Behaviour)
 public:
  static engine::Ref<RQ_CharacterController> instance;

  // References and set-up.
  CharacterState _CharacterState = CharacterState::None;
  engine::Ref<com::tarvel::games::qvThirdPersonController> _MotorController;
  engine::Ref<com::tarvel::games::qvThirdPersonAnimator> _MotorAnimator;
  engine::Ref<com::tarvel::games::qvThirdPersonMotor> _qvThirdPersonMotor;
  engine::Ref<com::tarvel::games::qvThirdPersonCamera> _HeroCamera;
  engine::Ref<kit::chr::GenericAnimationAction> _GenericAction;
  engine::Ref<com::tarvel::games::qvThirdPersonInput> cc;
  engine::Ref<RQ_HeroUIManager> _UIManager;
  engine::Ref<engine::GameObject> CollsionDetection;
  float JumpForce = 0;
  std::string TrafficCarTag = "TrafficCar";
  std::string Pedistian = "Enemy";
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::GameObject> VehiclePickPosition, VehicleSpwanPosition;
  engine::Ref<RQ_HeroPlayerSkinsHandler> _HeroPlayerSkinsHandler;
  engine::Ref<engine::Transform> head, RightHand, RightFoot;
  engine::Ref<engine::GameObject> RightHandCollider, RightFootCollider;
  engine::Ref<engine::Camera> targetCamera;

  // Targeting and shared state.
  bool TargetingPlayer = false;
  bool attackbool = false;  // a dash or sprint attack is under way
  engine::Vector3 throwDirection;
  int targetLayer = 0;     // vehicles
  int PedistianLayer = 0;  // people
  float maxLockDistance = 100;
  float lockAngle = 5;
  engine::Ref<engine::GameObject> currentTarget;
  float punchDistance = 2;
  float rotationSpeed = 5;
  bool PickVehicleBool = false;
  bool GunPickBool = false, FocusTarget = false, PedistianTarget = false;
  bool VehicleFocus = false;  // a power owns the hero
  engine::Vector3 hitPosition;

  // Flags and objects of the other powers.
  bool PunchAttackBool = false;
  bool isVehiclePickedUp = false;  // a vehicle is held overhead
  bool isStonePickedUp = false;
  engine::Ref<engine::GameObject> currentStone;  // the stone held; the stone power gives it its behaviour
  bool isRopeAttached = false;
  engine::Ref<engine::GameObject> heldVehicle;  // the copy held, or the last copy made
  std::vector<engine::Ref<engine::GameObject>> heldVehicles;
  std::vector<std::vector<std::shared_ptr<engine::Material>>> materialsList;
  engine::Ref<engine::Transform> handTransform;
  engine::Ref<engine::Transform> player;

  // Laser eye.
  engine::Ref<engine::GameObject> laserPrefab;
  engine::Ref<engine::GameObject> fireEffectPrefab;
  engine::Ref<engine::GameObject> fireEffectPedistian;
  engine::Ref<engine::Transform> eyePosition;
  float laserDuration = 0.1f;
  float fireEffectDuration = 2;
  engine::Ref<engine::GameObject> laserInstance, fireEffectInstance;
  // The explosion the laser left where it blew a vehicle up; kept apart from heldVehicle.
  engine::Ref<engine::GameObject> laserExplosion;
  engine::Ref<engine::LineRenderer> lineRenderer;  // the beam's; the rope uses it too
  engine::Vector3 endPosition;
  bool LaserBool = false;
  int fireEffectLayerMask = 0;

  // Sprint and effects.
  engine::Ref<engine::GameObject> RobotPosition, PlayerFbx, ParticleInstantiatedRobot;
  engine::Ref<engine::GameObject> StartJumpParticle, GroundHitJumpParticle;
  engine::Ref<engine::GameObject> SprintParticle;
  std::vector<engine::Ref<engine::GameObject>> guns;  // 0 and 1 carry a shooter weapon

  // Stones and rope pull (RQ_CharacterController.Stones.cpp).
  engine::Ref<engine::GameObject> stonePrefab;  // rigid body, collider and StonePhysics
  std::shared_ptr<engine::PhysicMaterial> stonePhysicsMaterial;
  float dragSpeed = 2, StoneupwardForce = 2, StoneForwardForce = 2;  // a drop's speeds: side, up, forward
  float throwDelay = 1.5f;
  float pullSpeed = 5;   // rope pull, m/s
  float throwForce = 10;  // speed of a flung vehicle
  float RoperotationSpeed = 50, maxRopeLength = 10, minRopeLength = 1;  // unused
  float rotationStartDistance = 2;  // the pull stops this near
  bool isRotating = false;
  // The rope's own line: the laser replaces and destroys lineRenderer.
  engine::Ref<engine::LineRenderer> ropeLineRenderer;
  engine::Routine DelayedThrowStone();
  void ApplyPhysicsMaterialToStone(engine::GameObject& stone);
  void PickStoneButtonEnable();
  void ThrowRopeToPullVehicle();
  void PullObject();
  void RotateObject(float distance);
  void ThrowObject();
  void UpdateRopePosition();
  void StoneReleased();  // after a throw or a drop

  void Awake() override;
  void Start() override;
  void Update() override;

  void CharaceterSelectState(CharacterState state);
  void CameraSetDelay();
  void CreateLaser();
  void UpdateLaser();
  void DestroyLaser();
  void ApplyFireEffect(const engine::Vector3& position);
  void DestroyVehicleWithLaser();
  void InstantiateDummyCar();
  void FireUpPedestrian(engine::GameObject& enemy);
  void StartSprint();
  void StopSprint();
  void FixSprintConditionsAfterUnequip();
  static bool IsInLayerMask(const engine::GameObject& object, int mask);
  // The powers the skins handler's buttons forward to; they come with the hero's powers and do
  // nothing until then.
  virtual void ApplyForwardForceToNearbyVehiclesButton() {}
  virtual void ForceAppliedUpwardDirectionButton() {}
  virtual void ApplyForForceToNearbyVehiclesButton() {}
  virtual void PickUpStone();
  virtual void PicVehicleFollow() {}
  virtual void PunchBoolFollow() {}
  virtual void DropVehicleWithDrag() {}
  virtual void ThrowVehcileButton() {}
  virtual void CancelVehiclePick() {}
  virtual void DropStoneWithDrag();
  virtual void ThrowStone();
  virtual void CancelPunchVehicle() {}
  virtual void ChekMovmentDelay() {}
  virtual void StopDelayStonePick();
  // Contacts relayed by the contact child (colliiondetection). Enter runs the hero's punch,
  // vehicle-pick and throw hits, which come with the hero's mode flows; stay and exit do nothing.
  virtual void k_OnCollisionEnter(engine::Collider& other) {}
  virtual void k_OnCollisionStay(engine::Collider& other) {}
  virtual void k_OnTriggerExit(engine::Collider& other) {}

  static void Reflect(engine::TypeBuilder<RQ_CharacterController>& t);
  static void ReflectStones(engine::TypeBuilder<RQ_CharacterController>& t);

 private:
  engine::GameObject* MakeHitCollider(const engine::Ref<engine::Transform>& bone, const char* name,
                                      const engine::Vector3& size);
  void FireGuns();
  void LaserInput();
  void CrosshairTargeting();
  // The fire spot goes its own way and is gone fireEffectDuration later.
  void LeaveFireBurning();
  void Target(engine::GameObject& object);
  void ClearTarget(bool outlineOff);
  void TargetedCrosshair();
  void HeavyHeroCamera();
  void SetCameraDistance(float distance, bool behind);
  static void SetOutline(const engine::Ref<engine::GameObject>& object, bool on);
  bool gunsWarned_ = false;
};
