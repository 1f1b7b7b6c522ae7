// Creation and first run, the hero choice and who follows him, the saved prices and counters,
// the per-frame rules, the camera and locomotion presets, and the restart.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonController.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/character/GenericAction.h"
#include "kits/character/ItemManager.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/VirtualInput.h"
#include "missions/levels/CheckDistance.h"
#include "missions/world/PedestrianManager.h"
#include "services/ads/Ads_Manager.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "shell/Ram3LevelToggle.h"
#include "shell/SavedKeys.h"
#include "vehicles/game/VehicleSpawner.h"
#include "vehicles/seated/qvVehicleRider.h"

using Self = RQ_HeroPlayerSkinsHandler;

namespace {
// Phones with this much memory or less get thinner traffic.
constexpr int kLowMemoryMB = 4000;

void Show(const Self::GO& object, bool on) {
  if (object) object->SetActive(on);
}

void SetLimits(com::tarvel::games::qvThirdPersonCamera& rig, float xMin, float xMax, float sensitivity) {
  rig.lerpState.xMinLimit = xMin;
  rig.lerpState.xMaxLimit = xMax;
  rig.lerpState.xMouseSensitivity = rig.lerpState.yMouseSensitivity = sensitivity;
}
}  // namespace

void Self::ReflectSetup(Builder& t) {
  t.Op("SelectedPLayer", &Self::SelectedPLayer);
  t.Op("SetPlayerPref", &Self::SetPlayerPref);
  t.Op("GetDefaultCameraValues", &Self::GetDefaultCameraValues);
  t.Op("SetDefaultCamera_Values", &Self::SetDefaultCamera_Values);
  t.Op("SetDefault_Controller", &Self::SetDefault_Controller);
  t.Op("ResetCameraRotation", &Self::ResetCameraRotation);
  t.Op("ResetControl", &Self::ResetControl);
  t.Op("BannersShow", &Self::BannersShow);
  t.Op("GetAllButton", &Self::GetAllButton);
  t.Op("StartShootingCar", &Self::StartShootingCar);
  t.Op("SelectedSkin", &Self::SelectedSkin);
  t.Op("SelectedHair", &Self::SelectedHair);
  t.Op("SelectedHelmet", &Self::SelectedHelmet);
  t.Op("Restart", &Self::Restart);
  t.Op("WaitRestart", &Self::WaitRestart);
  t.Op("AbilititesButtonState", &Self::AbilititesButtonState);
  t.Op("AbilititesButtonGameobject", &Self::AbilititesButtonGameobject);
}

void Self::Awake() {
  Instance = engine::Ref<RQ_HeroPlayerSkinsHandler>(*this);
  CharacterCounter = SavedKeys::CharacterCounter.Get();
  SkinCounter = SavedKeys::SkinCounter(CharacterCounter).Get();
  HairCounter = SavedKeys::HairCounter(CharacterCounter).Get();
  AttackCounter = SavedKeys::AttackCount.Get();
  AbilityCounter = SavedKeys::AbilityCount.Get();
  // The parked motorcycle content gave, to come back to after a spawned bike.
  ParkedMotorbike = MotorbikePrefab;
  SelectedPLayer();
  if (_SuperHeroController) _CharacterState = _SuperHeroController->_CharacterState;
  PlayerLocomotionSpeed(movementSmooth, animationSmooth, rotationSpeed, walkSpeed, runningSpeed, crouchSpeed);
  GetDefaultCameraValues();
  SetPlayerPref();
  if (!_HeroCamera) return;
  if (BottleShootingBool) {
    SetLimits(*_HeroCamera, -140.0837f, -58.74477f, 0.6f);
  } else if (DuckShootingBool) {
    SetLimits(*_HeroCamera, -67.80571f, 35.77260f, 0.6f);
  } else {
    _HeroCamera->ChangeState("default", true);
    SetLimits(*_HeroCamera, -360, 360, 1.5f);
  }
}

void Self::SelectedPLayer() {
  if (!_PlayerHandler.empty()) {
    if (CharacterCounter < 0 || CharacterCounter >= static_cast<int>(_PlayerHandler.size())) {
      // A save from another build or a hand-edited store: play the first hero, keep the key.
      engine::Log::Warning("SelectedPLayer: saved hero " + std::to_string(CharacterCounter) + " is not one of the " +
                               std::to_string(_PlayerHandler.size()) + " heroes; playing hero 0",
                           this);
      CharacterCounter = 0;
    }
    const PlayerHandler& record = _PlayerHandler[static_cast<std::size_t>(CharacterCounter)];
    Show(record.Players, true);
    SelectedPlayer = GorillaSpawnBool && InstantiatedGorilla ? InstantiatedGorilla : record.Players;
  } else if (GorillaSpawnBool && InstantiatedGorilla) {
    SelectedPlayer = InstantiatedGorilla;
  }
  if (!SelectedPlayer) {
    engine::Log::Warning("SelectedPLayer: no hero to play", this);
    return;
  }
  engine::GameObject& body = *SelectedPlayer;
  _SuperHeroController = body.GetComponent<RQ_CharacterController>();
  _qvThirdPersonMotor = body.GetComponent<com::tarvel::games::qvThirdPersonMotor>();
  _MotorController = body.GetComponent<com::tarvel::games::qvThirdPersonController>();
  _MotorAnimator = body.GetComponent<com::tarvel::games::qvThirdPersonAnimator>();
  cc = body.GetComponent<com::tarvel::games::qvThirdPersonInput>();
  _GenericAction = body.GetComponent<kit::chr::GenericAnimationAction>();
  _rigidbody = body.GetComponent<engine::Rigidbody>();
  itemManager = body.GetComponent<kit::chr::ItemManager>();
  _qvVehicleRider = body.GetComponent<com::tarvel::games::qvVehicleRider>();

  const engine::Ref<engine::Transform> target(body.transform());
  if (_EquippedItemCheck) _EquippedItemCheck->itemManager = itemManager;
  if (TrafficComponenet) TrafficComponenet->player = target;
  if (_MiniMap) {
    _MiniMap->target = target;
    _MiniMap->targetObject = SelectedPlayer;
  }
  if (_HeroCamera) _HeroCamera->SetMainTarget(target);
  if (_PedestrianManager) _PedestrianManager->player = target;
  if (_CheckDistance) _CheckDistance->player = target;
  if (_VehicleSpawner) _VehicleSpawner->player = target;
  _UIManager = RQ_HeroUIManager::instance;
}

void Self::SetPlayerPref() {
  struct Counter {
    const IntKey& key;
    int& value;
    engine::Ref<engine::Text>& text;
  };
  Counter counters[] = {{SavedKeys::ThunderClapCounter, ThunderClapCounter, ThunderClapText},
                        {SavedKeys::AtomicRushCounter, AtomicRushCounter, AtomicRushText},
                        {SavedKeys::AreaRageCounter, AreaRageCounter, AreaRageText},
                        {SavedKeys::ThrowStoneCounter, ThrowStoneCounter, ThrowStoneText},
                        {SavedKeys::ThrowVehicleCounter, ThrowVehicleCounter, ThrowVehicleText},
                        {SavedKeys::PunchFollowCounter, PunchFollowCounter, PunchFollowText}};
  std::vector<int>& abilityPrices = _AbilitiesButon.AbilititesPrice;
  if (SavedKeys::SetPlayerPref.Get() == 0) {
    for (std::size_t i = 0; i < abilityPrices.size(); ++i)
      SavedKeys::AbilityPrice(static_cast<int>(i)).Set(abilityPrices[i]);
    for (std::size_t i = 0; i < GunPrice.size(); ++i) SavedKeys::GunPrice(static_cast<int>(i)).Set(GunPrice[i]);
    SavedKeys::SetPlayerPref.Set(1);
    for (Counter& c : counters) c.key.Set(c.value);
  }
  for (std::size_t i = 0; i < abilityPrices.size(); ++i)
    abilityPrices[i] = SavedKeys::AbilityPrice(static_cast<int>(i)).Get();
  for (std::size_t i = 0; i < GunPrice.size(); ++i) GunPrice[i] = SavedKeys::GunPrice(static_cast<int>(i)).Get();
  for (Counter& c : counters) {
    c.value = c.key.Get();
    if (c.text) c.text->text = std::to_string(c.value);
  }
}

void Self::Start() {
  if (!itemManager) engine::Log::Info("No item manager on the hero of " + gameObject().name(), this);
  Invoke("WaitingLoadingPannel", InterstitalTimer);
  if (auto ads = Ads_Manager::Instance) {
    ads->LoadMediumBanner();
    // The menu's loading panel showed it; it must not stay over the gameplay screen.
    ads->HideMediumBanner();
    ads->LoadInterstitial();
    Invoke("BannersShow", 3);
  }
  if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent("GamePlay");
  SetFlyingButton(true);
  if (Ram3LevelToggle::DetectedRamMB > kLowMemoryMB || !TrafficComponenet) return;
  TrafficComponenet->numberOfVehicles = 5;
  TrafficComponenet->removalDistance = -100;
  TrafficComponenet->minDistanceToAdd = 100;
}

void Self::Update() {
  // Logged when each starts, not every frame it lasts: a held button would fill the log.
  const bool pressed = kit::vin::GetButton("Sprint");
  const bool motorSprints = _qvThirdPersonMotor && _qvThirdPersonMotor->isSprinting;
  const bool controllerSprints = _MotorController && _MotorController->isSprinting;
  if (pressed && !sprintLogged_[0]) engine::Log::Info("✅ Sprint button pressed", this);
  if (motorSprints && !sprintLogged_[1]) engine::Log::Info("🏃 Sprint flag active inside motor", this);
  if (controllerSprints && !sprintLogged_[2]) engine::Log::Info("🏃 Controller thinks sprinting is active", this);
  sprintLogged_[0] = pressed;
  sprintLogged_[1] = motorSprints;
  sprintLogged_[2] = controllerSprints;

  if (EquipGunBool && Flying) {
    if (!MoveJoyStickBool)
      kit::vin::SetButtonDown("X");
    else
      kit::vin::SetButtonUp("X");
  }
  if (_UIManager && _UIManager->EnterCarBool) {
    if (kit::vin::GetButtonDown("Shoot")) _UIManager->StartShooting();
    if (kit::vin::GetButton("Shoot")) _UIManager->StartShooting();
  }
}

bool Self::RidesBike() const {
  if (_qvThirdPersonMotor && _qvThirdPersonMotor->IsRiderOnAction()) return true;
  return RidingSpawnedBike && MotorbikePrefab && MotorbikePrefab != ParkedMotorbike;
}

void Self::PlayerCameraValues(float lerpDefaultDistance, float defaultDistance, float cameraDistance,
                              float cameraHeight, float lerpHeight, const engine::Vector3& offset, float forwardOffset,
                              float rightOffset, float currentRight) {
  auto* cam = _HeroCamera.get();
  if (!cam) return;
  cam->lerpState.defaultDistance = lerpDefaultDistance;
  cam->lerpState.height = lerpHeight;
  cam->lerpState.rotationOffSet = offset;
  cam->lerpState.forward = forwardOffset;
  cam->lerpState.right = rightOffset;
  cam->currentState.defaultDistance = defaultDistance;
  cam->currentState.height = cameraHeight;
  cam->currentState.right = currentRight;
  cam->distance = cameraDistance;
}

void Self::GetDefaultCameraValues() {
  if (GorillaSpawnBool)
    PlayerCameraValues(4, 4, 4, 3, 3, rotationOffSet, forward, 0, Current_right);
  else
    PlayerCameraValues(Lerp_defaultDistance, default_Distance, distance, height, Lerp_height, rotationOffSet, forward,
                       right, Current_right);
}

void Self::PlayerLocomotionSpeed(float movement, float animation, float rotation, float walk, float running,
                                 float crouch) {
  if (!_qvThirdPersonMotor) return;
  for (kit::chr::MovementSpeed* speed : {&_qvThirdPersonMotor->freeSpeed, &_qvThirdPersonMotor->strafeSpeed}) {
    speed->movementSmooth = movement;
    speed->animationSmooth = animation;
    speed->rotationSpeed = rotation;
    speed->walkSpeed = walk;
    speed->runningSpeed = running;
    speed->crouchSpeed = crouch;
  }
}

void Self::SetDefault_Controller() {
  PlayerLocomotionSpeed(movementSmooth, animationSmooth, rotationSpeed, walkSpeed, runningSpeed, crouchSpeed);
}

void Self::ResetCameraRotation() {
  if (!_HeroCamera) return;
  if (BottleShootingBool) {
    _HeroCamera->ChangeState("Aiming", true);
    SetLimits(*_HeroCamera, -140.0837f, -58.74477f, 0.6f);
  } else if (DuckShootingBool) {
    SetLimits(*_HeroCamera, -67.80571f, 35.77260f, 0.6f);
  } else {
    SetLimits(*_HeroCamera, -360, 360, 1.5f);
  }
}

void Self::ResetControl() {
  // Not strafing, the motor moves and animates by its free-movement record again.
  if (_qvThirdPersonMotor) _qvThirdPersonMotor->isStrafing = false;
}

void Self::BannersShow() {
  if (auto ads = Ads_Manager::Instance) {
    ads->ShowSmallBanner();
    ads->ShowSmallBanner2();
  }
}

void Self::GetAllButton() {
  const auto button = [](const GO& object) {
    return object ? object->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
  };
  PickStone_Button = button(PickStoneButton);
  ThunderClap_Button = button(ThunderClapButton);
  AtomicRush_Button = button(AtomicRushButton);
  AreaDamage_Button = button(AreaDamage);
  PlayerAbilitites_Button = button(PlayerAbilititesButton);
  PlayerGuns_Button = button(PlayerGunsButton);
  PickVehicle_Button = button(PickVehicleButton);
  PunchFollow_Button = button(PunchFollowButton);
  LazerEye_Button = button(LazerEyeButton);
  MotorCycleSpwan_Button = button(MotorCycleSpwanButton);
}

void Self::AbilititesButtonState(bool State) {
  for (engine::Ref<engine::Button>* b :
       {&PickStone_Button, &LazerEye_Button, &ThunderClap_Button, &AtomicRush_Button, &AreaDamage_Button,
        &PlayerAbilitites_Button, &PlayerGuns_Button, &MotorCycleSpwan_Button, &PickVehicle_Button,
        &PunchFollow_Button})
    if (*b) (*b)->SetInteractable(State);
  if (GorillaSpawnBool) Show(GorillaCanvas, State);
}

void Self::AbilititesButtonGameobject(bool State) {
  for (engine::Ref<engine::Button>* b :
       {&PickStone_Button, &LazerEye_Button, &ThunderClap_Button, &AtomicRush_Button, &AreaDamage_Button,
        &PlayerAbilitites_Button, &PlayerGuns_Button, &MotorCycleSpwan_Button, &PickVehicle_Button,
        &PunchFollow_Button})
    if (*b) (*b)->gameObject().SetActive(State);
}

void Self::StartShootingCar() {
  if (auto ui = RQ_HeroUIManager::instance) ui->StartShooting();
}

void Self::SelectedSkin() {
  if (CharacterCounter < 0 || CharacterCounter >= static_cast<int>(_PlayerHandler.size())) return;
  PlayerHandler& record = _PlayerHandler[static_cast<std::size_t>(CharacterCounter)];
  if (SkinCounter < 0 || SkinCounter >= static_cast<int>(record.Skins.size())) return;
  const auto& skin = record.Skins[static_cast<std::size_t>(SkinCounter)];
  if (record.SkinnedMeshRenderer) record.SkinnedMeshRenderer->SetSharedMaterial(skin);
  if (record.DummySkinnedMeshRenderer) record.DummySkinnedMeshRenderer->SetSharedMaterial(skin);
}

void Self::SelectedHair() {
  if (CharacterCounter < 0 || CharacterCounter >= static_cast<int>(_PlayerHandler.size())) return;
  PlayerHandler& record = _PlayerHandler[static_cast<std::size_t>(CharacterCounter)];
  const auto index = static_cast<std::size_t>(HairCounter);
  if (HairCounter < 0) return;
  if (index < record.Hair.size()) Show(record.Hair[index], true);
  if (index < record.DummyHair.size()) Show(record.DummyHair[index], true);
}

void Self::Restart() {
  // Pressed on a panel that froze the game, the wait below would never end.
  engine::Time::SetTimeScale(1);
  Show(LoadingPannel, true);
  if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent("Restart");
  Invoke("WaitRestart", 2);
}

void Self::WaitRestart() {
  PauseMediumBanner = false;
  // The hero's own scene (the girl's is 3), and never frozen: a restart from a paused panel would
  // otherwise start the new scene at time scale 0 with its timed calls stuck.
  engine::Time::SetTimeScale(1);
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}
