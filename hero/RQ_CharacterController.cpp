#include "hero/RQ_CharacterController.h"

#include "abilities/ai/qvControlAIMelee.h"
#include "abilities/ai/qvControlAIShooter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/VirtualInput.h"
#include "minigames/rides/FootCollider.h"
#include "shell/Ram3LevelToggle.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;
using com::tarvel::games::qvThirdPersonController;

Ref<RQ_CharacterController> RQ_CharacterController::instance;

namespace {
constexpr int kHitColliderLayer = 8;
constexpr int kCostlyEffectsMemoryMB = 4000;

void SetOutline(const Ref<GameObject>& object, bool on) {
  if (!object) return;
  if (auto outline = object->GetComponent<kit::outline::Outline>()) outline->SetEnabled(on);
}
}  // namespace

void RQ_CharacterController::Reflect(TypeBuilder<RQ_CharacterController>& t) {
  t.Op("CameraSetDelay", &RQ_CharacterController::CameraSetDelay)
      .Op("CreateLaser", &RQ_CharacterController::CreateLaser)
      .Op("UpdateLaser", &RQ_CharacterController::UpdateLaser)
      .Op("DestroyLaser", &RQ_CharacterController::DestroyLaser)
      .Op("DestroyVehicleWithLaser", &RQ_CharacterController::DestroyVehicleWithLaser)
      .Op("InstantiateDummyCar", &RQ_CharacterController::InstantiateDummyCar)
      .Op("StartSprint", &RQ_CharacterController::StartSprint)
      .Op("StopSprint", &RQ_CharacterController::StopSprint)
      .Op("FixSprintConditionsAfterUnequip", &RQ_CharacterController::FixSprintConditionsAfterUnequip)
      .Lambda("CharaceterSelectState", ArgKind::Int, [](RQ_CharacterController& c, const OpArg& a) {
        if (auto* v = std::get_if<int>(&a)) c.CharaceterSelectState(static_cast<CharacterState>(*v));
      });
}

bool RQ_CharacterController::IsInLayerMask(const GameObject& object, int mask) {
  return (mask & (1 << object.layer())) != 0;
}

// ---- set-up ---------------------------------------------------------------------------------

void RQ_CharacterController::Awake() { instance = Ref<RQ_CharacterController>(*this); }

void RQ_CharacterController::Start() {
  _qvThirdPersonMotor = GetComponent<com::tarvel::games::qvThirdPersonMotor>();
  _MotorController = GetComponent<qvThirdPersonController>();
  cc = GetComponent<com::tarvel::games::qvThirdPersonInput>();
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
  if (!bone) return nullptr;
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(bone.get(), false);
  go.transform().SetLocalPosition(Vector3::zero);
  auto& box = go.AddComponent<BoxCollider>();
  go.AddComponent<FootCollider>();
  go.SetLayer(kHitColliderLayer);
  box.SetSize(size);
  box.SetIsTrigger(true);
  box.SetEnabled(false);
  return &go;
}

void RQ_CharacterController::CharaceterSelectState(CharacterState state) {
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
  if (!PickVehicleBool && !PunchAttackBool && !attackbool) CrosshairTargeting();
  if (_CharacterState == CharacterState::Giant) HeavyHeroCamera();
  if (handTransform) throwDirection = handTransform->forward();
}

void RQ_CharacterController::FireGuns() {
  if (_HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->EquipGunBool) return;
  if (guns.empty()) return;
  const bool down = kit::vin::GetButtonDown("Shoot"), held = kit::vin::GetButton("Shoot");
  if (!down && !held) return;
  if (guns.size() < 2) {
    if (!gunsWarned_) Log::Error("RQ_CharacterController: guns needs two entries", this);
    gunsWarned_ = true;
    return;
  }
  const Ref<Transform> sender(transform());
  // The frame of the press fires twice: once for the press and once for the hold.
  const int shots = (down ? 1 : 0) + (held ? 1 : 0);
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
    if (!laserInstance) CreateLaser();
    UpdateLaser();
  } else {
    DestroyLaser();
  }
}

// ---- crosshair targeting --------------------------------------------------------------------

void RQ_CharacterController::Target(GameObject& object) {
  if (currentTarget && currentTarget.get() != &object) SetOutline(currentTarget, false);
  currentTarget = Ref<GameObject>(object);
  SetOutline(currentTarget, true);
  TargetedCrosshair();
}

void RQ_CharacterController::TargetedCrosshair() {
  RQ_HeroPlayerSkinsHandler* skins = _HeroPlayerSkinsHandler.get();
  if (!skins) return;
  skins->RopeBool = false;
  if (skins->crosshairImage) {
    skins->crosshairImage->color = Color(1, 0, 0, 1);
    skins->crosshairImage->SetEnabled(true);
  }
  if (skins->ThrowRopeButton) skins->ThrowRopeButton->SetActive(false);
  if (skins->RopeImage) skins->RopeImage->SetActive(false);
}

void RQ_CharacterController::ClearTarget(bool outlineOff) {
  if (outlineOff) SetOutline(currentTarget, false);
  currentTarget.reset();
  if (_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler->RopeBool = true;
}

void RQ_CharacterController::CrosshairTargeting() {
  RQ_HeroPlayerSkinsHandler* skins = _HeroPlayerSkinsHandler.get();
  if (!skins || skins->crosshairBool) return;
  if (!skins->targetCamera || !skins->crosshair) return;
  const Ray ray = skins->targetCamera->ScreenPointToRay(skins->crosshair->position());
  const Vector3 rayEnd = ray.origin + ray.direction * maxLockDistance;
  // The object a hit names: the collider's own when it carries the tag, else its body's.
  auto tagged = [](const RaycastHit& hit, const std::string& tag) -> GameObject* {
    GameObject& own = hit.collider->gameObject();
    if (own.CompareTag(tag)) return &own;
    if (hit.transform && hit.transform->gameObject().CompareTag(tag)) return &hit.transform->gameObject();
    return nullptr;
  };
  RaycastHit hit;
  if (Physics::Raycast(ray, hit, maxLockDistance, targetLayer)) {
    endPosition = hit.point;
    if (GameObject* car = tagged(hit, TrafficCarTag)) {
      Target(*car);
      DestroyVehicleWithLaser();
      return;
    }
    ClearTarget(true);
    endPosition = rayEnd;
    return;
  }
  if (Physics::Raycast(ray, hit, maxLockDistance, PedistianLayer)) {
    if (GameObject* enemy = tagged(hit, "Enemy")) {
      Target(*enemy);
      FireUpPedestrian(*enemy);
      return;
    }
    ClearTarget(true);
    endPosition = rayEnd;
    return;
  }
  if (Physics::Raycast(ray, hit, maxLockDistance, fireEffectLayerMask) && LaserBool) {
    ApplyFireEffect(hit.point);
    endPosition = hit.point;
    GameObject& burnt = hit.collider->gameObject();
    if (currentTarget && currentTarget.get() != &burnt) SetOutline(currentTarget, false);
    currentTarget = Ref<GameObject>(burnt);
    return;
  }
  ClearTarget(true);
  endPosition = rayEnd;
}

// ---- laser eye ------------------------------------------------------------------------------

void RQ_CharacterController::CreateLaser() {
  // A second press while a beam is up replaces it: no beam is ever left behind. Its fire
  // burns out as any fire the beam leaves does.
  if (laserInstance) {
    Destroy(laserInstance);
    laserInstance.reset();
  }
  LeaveFireBurning();
  const Transform& eye = eyePosition ? *eyePosition : transform();
  if (laserPrefab) {
    GameObject& beam = Instantiate(*laserPrefab, eye.position(), eye.rotation());
    beam.SetActive(true);
    laserInstance = Ref<GameObject>(beam);
    lineRenderer = beam.GetComponentInChildren<LineRenderer>();
  }
  if (fireEffectPrefab) {
    GameObject& fire = Instantiate(*fireEffectPrefab);
    fire.SetActive(false);
    fireEffectInstance = Ref<GameObject>(fire);
  }
}

void RQ_CharacterController::UpdateLaser() {
  if (!lineRenderer || lineRenderer->positionCount() < 1) return;
  if (lineRenderer->positionCount() < 2) lineRenderer->SetPositionCount(2);
  const Transform& eye = eyePosition ? *eyePosition : transform();
  lineRenderer->SetPosition(0, eye.position());
  lineRenderer->SetPosition(1, endPosition);
  if (laserInstance)
    if (auto audio = laserInstance->GetComponent<AudioSource>()) audio->SetEnabled(true);
}

void RQ_CharacterController::DestroyLaser() {
  if (laserInstance) {
    if (auto audio = laserInstance->GetComponent<AudioSource>()) audio->SetEnabled(false);
    Destroy(laserInstance);
    laserInstance.reset();
  }
  LeaveFireBurning();
}

void RQ_CharacterController::LeaveFireBurning() {
  if (!fireEffectInstance) return;
  fireEffectInstance->transform().SetParent(nullptr);
  Destroy(fireEffectInstance, fireEffectDuration);
  fireEffectInstance.reset();
}

void RQ_CharacterController::ApplyFireEffect(const Vector3& position) {
  if (!fireEffectInstance) return;
  fireEffectInstance->transform().SetPosition(position);
  if (!fireEffectInstance->activeSelf()) fireEffectInstance->SetActive(true);
}

void RQ_CharacterController::DestroyVehicleWithLaser() {
  if (LaserBool && currentTarget) InstantiateDummyCar();
}

void RQ_CharacterController::InstantiateDummyCar() {
  if (!currentTarget) return;
  auto vehicle = currentTarget->GetComponentInParent<kit::traffic::Vehicle>(true);
  if (!vehicle) return;
  GameObject& car = vehicle->gameObject();
  if (car.IsPendingDestroy()) return;
  Log::Info(car.name(), this);
  auto spawner = car.GetComponentInChildren<TrafficCarSpawner>(true);
  if (spawner && spawner->DummyCar) {
    auto dead = spawner->DummyCar->GetComponent<com::tarvel::games::qvVWDeadExplosion>();
    if (dead && dead->explosionFx) {
      GameObject& fx = Instantiate(*dead->explosionFx, car.transform().position(), car.transform().rotation());
      fx.SetActive(true);
      laserExplosion = Ref<GameObject>(fx);
    }
  }
  SetOutline(Ref<GameObject>(car), false);
  if (auto traffic = FindObjectOfType<kit::traffic::System>()) traffic->RemoveVehicle(car);
}

void RQ_CharacterController::FireUpPedestrian(GameObject& enemy) {
  if (!LaserBool || !currentTarget) return;
  if (fireEffectPedistian) {
    GameObject& fire = Instantiate(*fireEffectPedistian, enemy.transform().position(), Quaternion::Euler(-90, 0, 0));
    fire.SetActive(true);
    Destroy(fire, fireEffectDuration);
  }
  kit::chr::DamageRecord damage(200);
  damage.sender = Ref<Transform>(transform());
  damage.hitPosition = enemy.transform().position();
  if (auto melee = enemy.GetComponentInParent<com::tarvel::games::qvControlAIMelee>()) melee->TakeDamage(damage);
  if (auto shooter = enemy.GetComponentInParent<com::tarvel::games::qvControlAIShooter>()) shooter->TakeDamage(damage);
  SetOutline(Ref<GameObject>(enemy), false);
}

// ---- heavy hero, sprint power ---------------------------------------------------------------

void RQ_CharacterController::HeavyHeroCamera() {
  auto* motor = _qvThirdPersonMotor.get();
  if (!motor) return;
  if (motor->isSprinting && motor->isGrounded) {
    if (_MotorController) _MotorController->freeSpeed.rotateWithCamera = false;
    if (_HeroCamera) _HeroCamera->smoothDamp = 0;
  } else if (motor->isJumping && !motor->isGrounded) {
    if (_MotorController) _MotorController->freeSpeed.rotateWithCamera = true;
    if (_HeroCamera) _HeroCamera->smoothDamp = 0;
  } else if (motor->isGrounded) {
    if (_HeroCamera) _HeroCamera->smoothDamp = 6;
  }
}

void RQ_CharacterController::SetCameraDistance(float distance, bool behind) {
  auto* cam = _HeroCamera.get();
  if (!cam) return;
  cam->lerpState.defaultDistance = distance;
  cam->currentState.defaultDistance = distance;
  cam->distance = distance;
  cam->autoBehindTarget = behind;
}

void RQ_CharacterController::StartSprint() {
  attackbool = true;
  Log::Info("✅ StartSprint called", this);
  const bool gorilla = _HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->GorillaSpawnBool;
  if (auto* m = _qvThirdPersonMotor.get()) {
    m->freeSpeed.sprintSpeed = 50;
    m->freeSpeed.movementSmooth = 20;
    m->freeSpeed.animationSmooth = 0;
  }
  SetCameraDistance(gorilla ? 8.0f : 5.0f, true);
  kit::vin::SetButtonDown("LeftStickClick");
  if (auto* m = _qvThirdPersonMotor.get()) {
    m->isSprinting = true;
    m->useContinuousSprint = true;
  }
  if (_MotorController) _MotorController->Sprint(true);
  if (SprintParticle && Ram3LevelToggle::DetectedRamMB >= kCostlyEffectsMemoryMB) SprintParticle->SetActive(true);
}

void RQ_CharacterController::StopSprint() {
  attackbool = false;
  Log::Info("StopSprint called", this);
  kit::vin::SetButtonUp("LeftStickClick");
  if (_MotorController) _MotorController->Sprint(false);
  if (auto* m = _qvThirdPersonMotor.get()) {
    m->isSprinting = false;
    m->useContinuousSprint = false;
    m->freeSpeed.sprintSpeed = 8;
    m->freeSpeed.animationSmooth = 0.1f;
  }
  const bool gorilla = _HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->GorillaSpawnBool;
  SetCameraDistance(gorilla ? 4.0f : 2.5f, false);
  if (SprintParticle) SprintParticle->SetActive(false);
}

void RQ_CharacterController::FixSprintConditionsAfterUnequip() {
  if (auto* m = _qvThirdPersonMotor.get()) {
    m->input = {0, 1};
    m->inputMagnitude = 1;
    m->SetStrafing(false);
    m->useContinuousSprint = true;
  }
  if (_MotorController) _MotorController->Sprint(false);
  if (auto animator = GetComponent<Animator>(); animator && animator->hasController()) {
    animator->SetFloat("InputMagnitude", 1);
    animator->SetBool("Strafe", false);
  }
  Log::Info("[FixSprintConditionsAfterUnequip] Reset completed after gun unequip.", this);
}
