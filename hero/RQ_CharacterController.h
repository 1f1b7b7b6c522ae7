#pragma once
// One file per theme: RQ_CharacterController.<Theme>.cpp (Targeting, Laser, Sprint, VehiclePick,
// AreaForce); a new theme gets its own.
// The hero's own component: set-up of its hit colliders, the per-frame control of its built-in
// guns, laser eye and crosshair targeting, the heavy hero's camera rule and the sprint power.
// The other powers (vehicle pick-up and throw, punches, area pushes, stones and rope) build on
// the flags kept here.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "shell/SavedKeys.h"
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

  // Vehicle pick-up, hold, throw and drop.
  std::vector<engine::Ref<engine::Collider>> colliders;  // the last stand query
  std::vector<engine::Ref<engine::Renderer>> renderers;  // the held copy's, swapped to see-through
  std::shared_ptr<engine::Material> TranparentMaterial;
  float VehicleThrowForce = 10;
  float PickVehicleDistance = 5;
  bool PickNearestVehicleBool = false;
  float dragSpeed = 2;          // sideways m/s of a drop
  float StoneupwardForce = 2;   // upward m/s of a drop
  float StoneForwardForce = 2;  // forward m/s of a drop
  float CollisonAttackForce = 10;
  bool isMovementStopped = false;  // the movement watchdog is off

  // Area powers: area rage, thunder clap, atomic rush.
  float BlastForce = 10;
  float attackForceMultipier = 10;
  float upwardForce = 2;
  float radius = 5;
  engine::Ref<engine::GameObject> AreaDamageParticle;
  float forceMagnitude = 10;
  float triangleDistance = 3;
  float triangleHeight = 5;  // bound on |cos| to the hero's up; 1 or more excludes nothing
  float triangleAngle = 45;
  std::vector<engine::Ref<engine::Collider>> hitColliders;
  engine::Ref<engine::GameObject> ClapParticle;
  float UpwardRadius = 5;
  engine::Ref<engine::GameObject> UpwardParticle;
  std::vector<engine::Ref<engine::Collider>> PedistiansColliders, collidersNew;
  int UpwardAdForce = 0, backwardForce = 0;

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
  virtual void ApplyForwardForceToNearbyVehiclesButton();
  virtual void ForceAppliedUpwardDirectionButton();
  virtual void ApplyForForceToNearbyVehiclesButton();
  virtual void PickUpStone();
  virtual void PicVehicleFollow();
  virtual void DropVehicleWithDrag();
  virtual void ThrowVehcileButton();
  virtual void CancelVehiclePick();
  virtual void DropStoneWithDrag();
  virtual void ThrowStone();
  virtual void StopDelayStonePick();
  // Contacts relayed by the contact child (colliiondetection). Enter runs the hero's punch,
  // vehicle-pick and throw hits, which come with the hero's mode flows; stay and exit do nothing.
  virtual void k_OnCollisionEnter(engine::Collider& other);
  virtual void k_OnCollisionStay(engine::Collider& other) {}
  virtual void k_OnTriggerExit(engine::Collider& other) {}

  // Vehicle pick-up, hold, throw and drop.
  void MoveTowardVehicle();
  void PickNearestVehicle();
  void PickNearestVehicleOnStand();
  void PickUpNearestVehicle() { PickUpNearestVehicleAreaCheck(); }
  void PickUpNearestVehicleAreaCheck();
  void PickUpNearestVehicleOnStand();
  void ThrowHeldVehicle();
  engine::Routine DestroyHeldVehicleAfterSeconds(engine::Ref<engine::GameObject> vehicle, float seconds);
  void Vehilceinhand() {}

  // Area powers.
  void ApplyForceToNearbyVehicles();
  void ApplyForwardForceToObjectsInArea();
  void ForceAppliedUpwardDirection();
  void StartJumpEvent();
  void StopJumpEvent();
  void StartGroundHitParticle();
  void DisbaleRotateCamera();
  engine::Routine DelayParticle();
  engine::Routine DisableCameraRotate();
  engine::Routine DisableAroundParticle();

  // Punch follow (RQ_CharacterController.PunchFollow.cpp): a dash at currentTarget, then the next
  // step of the combo; RightHandCollider's FootCollider lands the blow after the step's delay.
  engine::Vector3 direction;  // of the last dash step
  int index = 0;              // next combo step, 0 to 3
  float reduceTime = 0.3f;    // taken off every step's hit delay
  float checkInterval = 2;    // movement watchdog period, seconds
  engine::Vector3 lastPosition;  // the hero at the last watchdog tick
  virtual void PunchBoolFollow();
  void ForwardToPunch();
  // The contact that ends a punch dash: the touching collider's object or its parent is the target.
  void PunchDashContact(engine::Collider& other);
  void ChooseAttak();
  void PushBackPunch();
  void PushUpPunch();
  void PushBackKick();
  void PushupKick();
  void PushRollPunch();
  void DisableHandAndFootCollider();
  virtual void CancelPunchVehicle();
  virtual void ChekMovmentDelay();
  void CheckPlayerMovement();
  void StopPlayerMovement();
  void DisableWait() {}
  void Drag() {}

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
  // Vehicle pick-up helpers.
  void SetDashOwnsHero(bool owns);
  void SetRotateWithCamera(bool on);
  void SetInputMagnitude(float value);
  void SetPick(bool on);
  void SetTargetKinematic(bool on);
  void HoldCamera();
  void RestoreMaterials();
  void ReleaseCommon(engine::Rigidbody* body, float seconds);
  void ShowVehicleButtons(bool holding);
  void ResetPitch();
  // A traffic or parked car behind `hit` swapped for its wreck copy (null when it is neither or
  // has no wreck); `shove` marks the copy as one that explodes.
  engine::GameObject* ReplaceByWreck(engine::GameObject& hit, bool shove);
  static bool IsCar(const engine::GameObject& hit);  // a traffic or parked car
  void SpendPowerUse(int RQ_HeroPlayerSkinsHandler::*counter, const IntKey& key,
                     engine::Ref<engine::Text> RQ_HeroPlayerSkinsHandler::*label);
  // Area power helpers.
  bool AreaTarget(const engine::Collider& c) const;
  static engine::Rigidbody* AreaBody(engine::Collider& c);
  void AreaDamage(engine::Collider& c, bool melee, bool shooter);
  void EndAreaPower();
  void BlockPowers();
  engine::Rigidbody* ReplacedBody(engine::Rigidbody* body);
  void SetAreaCameraDistance(float distance);
  bool HeroGrounded() const;
  bool DashRunning() const;
  float rushCapsuleHeight_ = -1;  // the hero's capsule before the ground hit crouched it
  int heroCullingLayer_ = 1;  // the camera's wall mask before a pick
  bool savedCulling_ = false;
  bool gunsWarned_ = false;
  void ComboStep(const char* state, float hitDelay);
  bool punchLanded_ = false;  // this dash's contact played its step
  static void ReflectPunchFollow(engine::TypeBuilder<RQ_CharacterController>& t);
};
