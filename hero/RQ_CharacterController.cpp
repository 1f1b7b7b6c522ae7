/*
 * Sets up the hero and drives him each frame. Awake publishes the shared instance; Start collects
 * the neighbouring components, hangs trigger boxes on the right foot and hand, and schedules the
 * default camera values. Update then handles guns and laser before it moves on to the vehicle
 * dash, the punch dash or crosshair targeting. These share the flags PickVehicleBool,
 * PunchAttackBool and attackbool, so their order within the frame matters. Reflect ties method
 * names to strings for calls by name.
 */
#include "hero/RQ_CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/vin/VirtualInput.h"
#include "minigames/rides/FootCollider.h"

using namespace engine;
using com::tarvel::games::qvThirdPersonController;

Ref<RQ_CharacterController> RQ_CharacterController::instance;

namespace {
constexpr int kHitColliderLayer = 8;
}  // namespace

void RQ_CharacterController::Reflect(TypeBuilder<RQ_CharacterController>& t) {
  // The strings have to match those used in calls by name, such as Invoke("CameraSetDelay", 1) in
  // Start; change both together.
  t.Op("CameraSetDelay", &RQ_CharacterController::CameraSetDelay)
      .Op("CreateLaser", &RQ_CharacterController::CreateLaser)
      .Op("UpdateLaser", &RQ_CharacterController::UpdateLaser)
      .Op("DestroyLaser", &RQ_CharacterController::DestroyLaser)
      .Op("DestroyVehicleWithLaser", &RQ_CharacterController::DestroyVehicleWithLaser)
      .Op("InstantiateDummyCar", &RQ_CharacterController::InstantiateDummyCar)
      .Op("StartSprint", &RQ_CharacterController::StartSprint)
      .Op("StopSprint", &RQ_CharacterController::StopSprint)
      .Op("FixSprintConditionsAfterUnequip", &RQ_CharacterController::FixSprintConditionsAfterUnequip)
      .Op("PickUpNearestVehicle", &RQ_CharacterController::PickUpNearestVehicle)
      .Op("PickUpNearestVehicleOnStand", &RQ_CharacterController::PickUpNearestVehicleOnStand)
      .Op("ApplyForwardForceToObjectsInArea", &RQ_CharacterController::ApplyForwardForceToObjectsInArea)
      .Op("ForceAppliedUpwardDirection", &RQ_CharacterController::ForceAppliedUpwardDirection)
      .Op("StartJumpEvent", &RQ_CharacterController::StartJumpEvent)
      .Op("StopJumpEvent", &RQ_CharacterController::StopJumpEvent)
      .Op("StartGroundHitParticle", &RQ_CharacterController::StartGroundHitParticle)
      .Op("DisbaleRotateCamera", &RQ_CharacterController::DisbaleRotateCamera)
      .Lambda("CharaceterSelectState", ArgKind::Int, [](RQ_CharacterController& c, const OpArg& a) {
        // If the argument holds no int, get_if gives null and the call is ignored.
        if (auto* v = std::get_if<int>(&a)) c.CharaceterSelectState(static_cast<CharacterState>(*v));
      });
  ReflectPunchFollow(t);
  ReflectStones(t);
}

bool RQ_CharacterController::IsInLayerMask(const GameObject& object, int mask) {
  // Each layer is one bit: layer 8 gives 256, so a mask of 256 or 257 matches and 255 does not.
  return (mask & (1 << object.layer())) != 0;
}

// ---- set-up ---------------------------------------------------------------------------------

void RQ_CharacterController::Awake() { instance = Ref<RQ_CharacterController>(*this); }

void RQ_CharacterController::Start() {
  _qvThirdPersonMotor = GetComponent<com::tarvel::games::qvThirdPersonMotor>();
  _MotorController = GetComponent<qvThirdPersonController>();
  cc = GetComponent<com::tarvel::games::qvThirdPersonInput>();
  // Has to follow the motor lookup above, because it writes to _qvThirdPersonMotor and returns
  // early while that is empty.
  CharaceterSelectState(_CharacterState);
  _GenericAction = GetComponent<kit::chr::GenericAnimationAction>();
  _rigidbody = GetComponent<Rigidbody>();
  _HeroPlayerSkinsHandler = RQ_HeroPlayerSkinsHandler::Instance;
  _UIManager = RQ_HeroUIManager::instance;
  if (auto animator = GetComponent<Animator>()) {
    head = animator->GetBoneTransform(HumanBodyBones::Head);
    RightHand = animator->GetBoneTransform(HumanBodyBones::RightHand);
    RightFoot = animator->GetBoneTransform(HumanBodyBones::RightFoot);
  }
  if (GameObject* foot = MakeHitCollider(RightFoot, "RightFootCollider", {0.3f, 0.3f, 0.4f}))
    RightFootCollider = Ref<GameObject>(*foot);
  else
    Log::Warning("Right foot bone not found!", this);
  if (GameObject* hand = MakeHitCollider(RightHand, "RightHandCollider", {0.7f, 0.5f, 0.7f}))
    RightHandCollider = Ref<GameObject>(*hand);
  else
    Log::Warning("Right hand bone not found!", this);
  player = Ref<Transform>(transform());
  if (lineRenderer) {
    lineRenderer->SetStartWidth(0.1f);
    lineRenderer->SetEndWidth(0.1f);
  }
  Invoke("CameraSetDelay", 1);
}

GameObject* RQ_CharacterController::MakeHitCollider(const Ref<Transform>& bone, const char* name, const Vector3& size) {
  // Without a bone nothing is created, and the null result lets Start log a warning and go on.
  if (!bone) return nullptr;
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(bone.get(), false);
  go.transform().SetLocalPosition(Vector3::zero);
  auto& box = go.AddComponent<BoxCollider>();
  go.AddComponent<FootCollider>();
  go.SetLayer(kHitColliderLayer);
  box.SetSize(size);
  // As a trigger the box reports overlaps without pushing anything. It also starts disabled, so it
  // detects nothing until it is switched on.
  box.SetIsTrigger(true);
  box.SetEnabled(false);
  return &go;
}

void RQ_CharacterController::CharaceterSelectState(CharacterState state) {
  // Giant is the one state that changes the motor; for the others its settings stay as they are.
  if (state != CharacterState::Giant || !_qvThirdPersonMotor) return;
  _qvThirdPersonMotor->freeSpeed.sprintSpeed = 25;
  _qvThirdPersonMotor->jumpWithRigidbodyForce = true;
}

void RQ_CharacterController::CameraSetDelay() {
  if (_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler->SetDefaultCamera_Values();
}

// ---- per frame ------------------------------------------------------------------------------

void RQ_CharacterController::Update() {
  FireGuns();
  LaserInput();
  if (PickVehicleBool) MoveTowardVehicle();
  // The flag is read again because MoveTowardVehicle may just have cancelled the dash. That also
  // clears PunchAttackBool and attackbool, so crosshair targeting can resume in the same frame.
  if (!PickVehicleBool && PunchAttackBool) ForwardToPunch();
  if (!PickVehicleBool && !PunchAttackBool && !attackbool) CrosshairTargeting();
  if (_CharacterState == CharacterState::Giant) HeavyHeroCamera();
  if (handTransform) throwDirection = handTransform->forward();
}

void RQ_CharacterController::FireGuns() {
  if (_HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->EquipGunBool) return;
  if (guns.empty()) return;
  // Both are read because a press and a hold count separately below.
  const bool down = kit::vin::GetButtonDown("Shoot"), held = kit::vin::GetButton("Shoot");
  if (!down && !held) return;
  if (guns.size() < 2) {
    // Logged once, since a held button would otherwise repeat the message every frame.
    if (!gunsWarned_) Log::Error("RQ_CharacterController: guns needs two entries", this);
    gunsWarned_ = true;
    return;
  }
  const Ref<Transform> sender(transform());
  // The frame of the press fires twice: once for the press and once for the hold.
  const int shots = (down ? 1 : 0) + (held ? 1 : 0);
  // Each shot goes through both guns, and an empty slot or one without a ShooterWeapon is passed
  // over. A frame with press and hold thus gives up to four shots.
  for (int s = 0; s < shots; ++s)
    for (int i = 0; i < 2; ++i)
      if (guns[static_cast<std::size_t>(i)])
        if (auto weapon = guns[static_cast<std::size_t>(i)]->GetComponent<kit::chr::ShooterWeapon>()) {
          // At what the crosshair points at, once targeting has found a point.
          if (endPosition == Vector3::zero) weapon->Shoot(sender);
          else weapon->Shoot(endPosition, sender);
        }
}

void RQ_CharacterController::LaserInput() {
  // The L key and the Lazer button lead to the same actions. LaserBool stays set from the press to
  // the release and keeps the beam updated in between.
  const bool keyDown = Input::GetKeyDown("L"), keyHeld = Input::GetKey("L"), keyUp = Input::GetKeyUp("L");
  const bool lazerDown = kit::vin::GetButtonDown("Lazer"), lazerHeld = kit::vin::GetButton("Lazer");
  const bool lazerUp = kit::vin::GetButtonUp("Lazer");
  if (keyDown || lazerDown) {
    CreateLaser();
    if (_MotorController) _MotorController->freeSpeed.rotateWithCamera = true;
    LaserBool = true;
  }
  if (keyHeld || lazerHeld) UpdateLaser();
  if (keyUp) {
    DestroyLaser();
    LaserBool = false;
  }
  if (lazerUp) {
    DestroyLaser();
    LaserBool = false;
  } else if (LaserBool) {
    // Brings the beam back if its instance disappeared while LaserBool was still set.
    if (!laserInstance) CreateLaser();
    UpdateLaser();
  } else {
    // Reached on every frame without an active laser, so DestroyLaser must cope with having
    // nothing to destroy.
    DestroyLaser();
  }
}
