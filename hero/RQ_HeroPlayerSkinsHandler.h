#pragma once
// The hero-side manager of a gameplay scene: which hero is the player and who follows him, the
// saved power counters and unlocks, the camera and locomotion presets every mode switches
// between, and the handlers of the on-screen buttons (powers, weapons, motorbike, adverts,
// flying and home, creatures, rewards, modes, rides, spawn menu, pause and music).
// One header, one file per theme: RQ_HeroPlayerSkinsHandler.<Theme>.cpp (Setup, PowerButtons,
// Weapons, Motorbike, AdvertTimer, FlyingHome, Creatures, ModeFlows, Rewards, SpawnMenu, PauseMusic,
// GorillaTram), each registering its own
// operations. Fields are set by the scene builder; operations are bound by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/qvThirdPersonCamera.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Material;
class ParticleSystem;
class Renderer;
class Rigidbody;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine
namespace kit::chr {
class EquippedItemCheck;
class GenericAnimationAction;
class ItemManager;
}  // namespace kit::chr
namespace kit::minimap {
class Map;
}
namespace kit::traffic {
class System;
}
namespace com::tarvel::games {
class qvShooterWeapon;
class qvThirdPersonAnimator;
class qvThirdPersonController;
class qvThirdPersonInput;
class qvThirdPersonMotor;
class qvVehicleRider;
class qvVWLauncher;
}  // namespace com::tarvel::games

class RQ_CharacterController;
class RQ_DistanceTracker;
class RQ_HeroUIManager;
class RQ_FishModeController;
class RQ_BoatModeController;
class RQ_HelicopterModeController;
class RQ_BottleShootingGameManager;
class RQ_DuckShootingGameManager;
class RQ_JungleStuntGameManager;
class WarzoneHandler;
class PedestrianManager;
class CheckDistance;
class VehicleSpawner;
class CarCameraSettings;
enum class CharacterState : int;

class RQ_HeroPlayerSkinsHandler : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_HeroPlayerSkinsHandler, engine::Behaviour)
 public:
  using GO = engine::Ref<engine::GameObject>;
  using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

  // One selectable hero (the menu's slots).
  struct PlayerHandler {
    GO Players;
    engine::Ref<engine::Renderer> SkinnedMeshRenderer;
    engine::Ref<engine::Renderer> DummySkinnedMeshRenderer;
    std::vector<std::shared_ptr<engine::Material>> Skins;  // by skin number
    std::vector<GO> Hair;                                  // by hair number
    std::vector<GO> DummyHair;
  };
  // Buttons of the ability or attack panel with their unlock prices (0 = unlocked).
  struct AbilitiesButon {
    std::vector<GO> AbilititesButtons;
    std::vector<int> AbilititesPrice;
  };

  static engine::Ref<RQ_HeroPlayerSkinsHandler> Instance;

  // 1. Hero and followers.
  engine::Ref<RQ_CharacterController> _SuperHeroController;
  engine::Ref<kit::traffic::System> TrafficComponenet;
  GO SelectedPlayer;  // the hero, or the gorilla while it replaces him
  GO LoadingPannel;
  engine::Ref<engine::Slider> loadingSlider;
  std::vector<PlayerHandler> _PlayerHandler;  // by hero number
  CharacterState _CharacterState{};
  engine::Ref<com::tarvel::games::qvThirdPersonController> _MotorController;
  engine::Ref<com::tarvel::games::qvThirdPersonAnimator> _MotorAnimator;
  engine::Ref<com::tarvel::games::qvThirdPersonMotor> _qvThirdPersonMotor;
  engine::Ref<com::tarvel::games::qvThirdPersonCamera> _HeroCamera;
  engine::Ref<kit::chr::GenericAnimationAction> _GenericAction;
  engine::Ref<com::tarvel::games::qvThirdPersonInput> cc;
  engine::Ref<com::tarvel::games::qvVehicleRider> _qvVehicleRider;
  engine::Ref<kit::chr::EquippedItemCheck> _EquippedItemCheck;
  engine::Ref<RQ_HeroUIManager> _UIManager;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<kit::chr::ItemManager> itemManager;
  GO weaponWheel;
  engine::Ref<kit::minimap::Map> _MiniMap;
  engine::Ref<engine::Canvas> _MiniMapCanvas;  // raised and lowered under panels (CanvasSortOrderToggle)
  engine::Ref<PedestrianManager> _PedestrianManager;
  engine::Ref<CheckDistance> _CheckDistance;
  engine::Ref<VehicleSpawner> _VehicleSpawner;
  engine::Ref<CarCameraSettings> camManager;
  engine::Ref<com::tarvel::games::qvShooterWeapon> _ShooterWeapon;  // the ridden creature's or vehicle's gun
  std::vector<engine::Ref<com::tarvel::games::qvVWLauncher>> _qvVWLauncher;
  std::vector<engine::Ref<com::tarvel::games::qvShooterWeapon>> ShooterWeapons;

  // 2. Mode and mini-game links.
  engine::Ref<RQ_FishModeController> _FishModeController;
  engine::Ref<RQ_BoatModeController> _BoatModeController;
  engine::Ref<RQ_HelicopterModeController> _HelicopterModeController;
  engine::Ref<RQ_DistanceTracker> _DistanceTracker;
  engine::Ref<RQ_BottleShootingGameManager> _BottleShootingGameManager;
  GO EnviormentBottleShooting;  // the mini-game offer marker last touched
  engine::Ref<RQ_DuckShootingGameManager> _DuckShootingGameManager;
  engine::Ref<WarzoneHandler> _WarzoneHandler;
  engine::Ref<RQ_JungleStuntGameManager> _JungleStuntGameManager;

  // 3. Saved counters; the power counters' values set by content are the first-run seeds.
  int CharacterCounter = 0, SkinCounter = 0, HairCounter = 0, HelmetCounter = 0;
  int AbilityCounter = 0, AttackCounter = 0;  // the selected ability and attack buttons
  int ThunderClapCounter = 0, AtomicRushCounter = 0, AreaRageCounter = 0, ThrowStoneCounter = 0,
      ThrowVehicleCounter = 0, PunchFollowCounter = 0;

  // 4. Mode flags.
  bool BottleShootingBool = false, DuckShootingBool = false, WarZoneBool = false, JungleStuntBool = false;
  bool crosshairBool = false;  // targeting off
  bool RopeBool = false;       // nothing to act on: the rope may be thrown
  bool resetCarRotation = false;
  bool MotorbikeBool = false;  // busy with a bike; bike entry does not set it (see RidesBike)
  bool SpwanRobotBool = false, SpwanDinoBool = false, BuffaloSpawnBool = false, GorillaSpawnBool = false;
  bool GorillaAttackBool = false, HelicopterSpawnBool = false, CrocodileSpawnBool = false,
       CrocodileMissionBool = false, BoatSpawnBool = false;
  bool Flying = false, EquipGunBool = false, MoveJoyStickBool = false;
  bool EnterHomeBool = false;  // set by the home trigger
  bool PannelSwitchBool = false, ScrollBool = false, isShooting = false;
  bool MegaRampBool = false, PlayerMegaRampBool = false, CarParkingBool = false, PlayerCarParkingBool = false;
  bool RideJhulaBool = false, TankMissionBool = false, PlayerJungleStuntBool = false;
  bool PauseMediumBanner = false, SelectMobileCarsBool = false;
  bool GunBullets = false, Robot_Bullets = false, Dino_Bullets = false;
  bool RobotBulletCountBool = false, CarBulletCountBool = false, BikeBulletCountBool = false,
       HelicopterBulletCountBool = false;
  bool isLocked = false, isMuted = false, isIncreaseButton = false, isPressing = false;
  bool immediate = true;

  // 5. Reward state.
  int RewardCount = 0;  // the reward on offer: 0 motorcycle, 1 reward car, 2 robot, 3 bull, 4 gorilla...
  bool RewardVideo_SpawnBike = false, RewardVideo_SpawnRobot = false, RewardVideo_SpawnDino = false,
       RewardVideo_SpawnBull = false, RewardVideo_SpawnGorilla = false, RewardVideo_SpawnHelicopter = false,
       RewardVideo_SpawnCrocodile = false, RewardVideo_SpawnBoat = false;
  int AbiltitesRecount = 0;  // the power counter a refill restores
  AbilitiesButon _AbilitiesButon, _AttacksButon;
  GO AbilitiesRewardPannel;
  engine::Ref<engine::Image> AbiltiesImage, AbiltiesRecountImage;
  SpriteList AbiltiesSprite;  // by power index
  GO AbilitiesRecountPannel;
  std::vector<int> GunPrice;  // by gun number; 0 = unlocked
  GO GunRewardPannel;
  engine::Ref<engine::Image> GunRewardImage;
  SpriteList GunRewardSprites;  // guns 10, 11, 12, 15, 16
  int GunCounter = 0, GunImageCount = 0;
  GO BikeRewardPannel, BikeBulletRewardPannel, BulletRewardPannel;
  engine::Ref<engine::Text> BulletText;
  GO VehicleRewardPannel;
  engine::Ref<engine::Image> VehicleRewardImage;
  SpriteList VehicleRewardSprite;
  int VehicleRewardSpriteCount = 0;
  GO VehicleBulletRewardPannel, HelicopterBulletRewardPannel;

  // 6. On-screen controls.
  GO MissionAbilitiesPannel, MissionAbilititesButton, Missionpanel, MissionBtn;
  engine::Ref<engine::RectTransform> crosshair;
  engine::Ref<engine::Image> crosshairImage;
  GO RopeImage;
  std::shared_ptr<const engine::Sprite> crosshairSprite, HookSprite;
  GO ThirdPersonControls, EnterHomeControls;
  GO PickVehicleButton, CancelVehicleButton, DropVehicleButton, ThrowVehicleButton;
  engine::Ref<engine::Text> ThrowVehicleText;
  GO PickStoneButton, ThrowStoneButton;
  engine::Ref<engine::Text> ThrowStoneText;
  GO DragStoneButton, ThunderClapButton;
  engine::Ref<engine::Text> ThunderClapText;
  GO AtomicRushButton;
  engine::Ref<engine::Text> AtomicRushText;
  GO ThrowRopeButton, LazerEyeButton, AreaDamage;
  engine::Ref<engine::Text> AreaRageText;
  GO PunchFollowButton;
  engine::Ref<engine::Text> PunchFollowText;
  GO CancelPunchButton, FlyButton, JumpButton;
  GO PlayerAbilititesButton, PlayerAbilitiesPannel, PlayerAttackButton, PlayerAttackPannel;
  GO PlayerGunsButton, UnequipWeapnsButton;
  GO PlayerTouchPad, VehicleTouchPad;
  GO IngameBikeButton, IngameCarButton, PlayerCanvas, PlayerJoystick;
  GO PlayerShootingControls, PlayerMeleeControls, PlayerShootingButtons;
  GO LoadingPannelWait, PausePannel, MuteButton;
  std::shared_ptr<const engine::Sprite> MuteButtonSprite, UnMuteButtonSprite;
  GO RampButton;
  engine::Ref<engine::Button> PickStone_Button, LazerEye_Button, ThunderClap_Button, AtomicRush_Button,
      AreaDamage_Button, PlayerAbilitites_Button, PlayerGuns_Button, PickVehicle_Button, PunchFollow_Button,
      MotorCycleSpwan_Button;

  // 7. Spawn menu (the phone).
  GO MobileButton, MobileCanvas, MobileCarsPannel, MobileBikesPannel, MobileRidesPannel, MobileGunsPannel,
      MobileAbilitesPannel, MobileHelicoptersPannel, MobileBoatPannel;
  std::vector<GO> MobileCars, MobileBikes, DummyBikes, DummyVehicle;  // templates
  std::vector<engine::Ref<engine::Transform>> teleportLocations;
  int currentLocationIndex = 0;
  int CarCounter = 0, BikeCounter = 0, GunsCounter = 0, HelicopterCount = 0, CrocodileCount = 0, BoatCount = 0;
  int MobilePanelOpenCounter = 0;
  GO currentOpenPanel;
  engine::Ref<engine::ScrollRect> scrollRect;
  float scrollDuration = 1.0f;
  engine::RoutineHandle scrollingCoroutine;
  float InterstitalTimer = 0;  // seconds between in-game advert checks

  // 8. Motorbike.
  GO MotorCycleEnterButton, MotorCycleExitButton, MotorCycleSpwanButton;
  float MotorCycle_SpawnDistance = 5.0f;
  GO MotorbikePrefab;       // the motorbike the hero may ride (a spawned bike while he rides one)
  GO DummyMotorbikePrefab;  // the parked dummy bike
  GO MotorCycleCanvas, MotorCycleCamera;
  // The parked toolkit motorcycle content put in MotorbikePrefab, remembered at creation so the
  // handler can point back at it after a spawned bike is gone.
  GO ParkedMotorbike;
  bool RidingSpawnedBike = false;  // a bike EnterMotoBike made is ridden and not yet left

  // 9. Creatures and vehicles that replace the hero.
  std::vector<GO> Robots;
  int RobotCount = 0;
  std::vector<GO> Dinos;
  int DinoCount = 0;
  GO Buffalo, Gorilla;
  std::vector<GO> Helicopter, DummyHelicopter;
  std::vector<GO> Crocodile, DummyCrocodile;
  SpriteList CrocodileSprtes;
  std::vector<GO> Boat, DummyBoat;
  GO InstantiatedRobot, InstantiatedDino, InstantiatedBuffalo, InstantiatedGorilla, InstantiatedHelicopter,
      InstantiatedCrocodile, InstantiatedBoat;
  GO EnviormentRobot, EnviormentBull, EnviormentGorilla, EnviormentHeliCopter, EnviormentCrocodile, EnviormentBoat,
      EnviormentDino;
  GO RobotCanvas, DinoCanvas, BuffaloCanvas, GorillaCanvas, HelicopterCanvas, CrocodileCanvas;
  GO SpwanRobotButton, SpwanDinoButton, SpwanBullButton, GorillaButton, HelicopterButton, CrocodileButton,
      BoatButton;
  GO HelicopterExitButton, CrocodileExitButton, BoatExitButton, GorillaAttackButton;
  GO HelicopterCamera, CrocodileCamera;
  // The on-foot controls outside ThirdPersonControls (jump, sprint, get in, the hooks...): put away
  // while a helicopter, creature or boat is the player body, and those that were up brought back
  // when it is left. The player's stick is not among them: the creatures steer with it.
  std::vector<GO> OnFootControls;
  GO RobotRewardPannel, RobotBulletRewardPannel, DinoRewardPannel, DinoBulletRewardPannel, BuffaloRewardPannel,
      GorillaRewardPannel, HelicopterRewardPannel;
  engine::Ref<engine::Image> HelicopterRewardImage;
  SpriteList HelicopterRewardSprite;
  GO CrocodileRewardPannel;
  engine::Ref<engine::Image> CrocodileRewardImage;
  SpriteList CrocodileRewardSprite;
  GO BoatRewardPannel;
  engine::Ref<engine::Image> BoatRewardPImage;
  SpriteList BoatRewardSprite;
  GO CrocodileMissionPannel, BottleMissionPannel, VehicleMissionPannel, HeliCopterMissionPannel, BoatMissionPannel,
      DuckMissionPannel, WarZoneMissionPannel, JungleStuntMissionPannel;
  GO CarShootingButton;
  // Where the car mode puts its car in front of the hero (never a real traffic car).
  engine::Ref<engine::Transform> CarModeSpawnPoint;

  // 10. Camera and locomotion defaults, set by content.
  float movementSmooth = 0, animationSmooth = 0, rotationSpeed = 0, walkSpeed = 0, runningSpeed = 0,
        crouchSpeed = 0;
  float Lerp_defaultDistance = 2.5f, default_Distance = 2.5f, distance = 2.5f;
  float height = 1.5f, Lerp_height = 1.5f;
  engine::Vector3 rotationOffSet;
  float forward = -1, right = 0, Current_right = 0;

  // 11. Audio.
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  engine::Ref<engine::AudioSource> WindAudioSource, GamePlayAudioSource, backgroundMusic;
  float changeInterval = 5.0f;
  int currentClipIndex = 0;
  engine::RoutineHandle audioCoroutine;

  // 12. Mini-levels and rides.
  engine::Ref<engine::Transform> MegaRampVehiclePoint;
  GO MegaRampPannel, MegaRampSuccessPannel, MegaRampFailPannel, MegaRampSkipButton, MegaRampResetButton;
  int MegaRampCount = 0, MegaRampVehicleCount = 0;
  std::vector<GO> MegaRamps, MegaRampVehicles;
  GO RampSpawnVehicle;
  int RampandParkingCount = 0;  // 0: the next offer is the mega ramp, else car parking
  std::vector<engine::Ref<engine::Transform>> CarParkingVehiclePoints;
  GO CarParkingPannel, CarParkingSuccessPannel, CarParkingFailPannel, CarParkingSkipButton, CarParkingResetButton;
  int CarParkingCount = 0, CarParkingVehicleCount = 0;
  std::vector<GO> CarParking;
  GO CarParkingSpawnVehicle;
  engine::Ref<engine::Transform> TankMissionSpwanPoint;
  std::vector<engine::Ref<engine::Transform>> TankMissionVehiclePoints;
  std::vector<GO> TankMissionVehicles;
  std::vector<GO> InstantiatedTankMissionVehicles;
  GO TankMission, TankMissioPannel, TankMissionSuccessPannel, TankMissionFailPannel, TankMissionSkipButton,
      TankMissionResetButton;
  int TankMissionCount = 0;
  GO TankMissionSpawnVehicle;
  GO Tram, TramCamera, TramBoy, TramEnter, TramExit;
  engine::Ref<engine::Transform> TramExitPosition;
  GO rampPrefab, currentRamp;

  // 13. Attack effects and misc.
  std::vector<std::string> attackAnimations;
  engine::Rng random;
  int randomIndex = 0;
  engine::Ref<engine::ParticleSystem> attackParticleSystem;
  int equipArea = 0;

  // --- Setup: creation, first run, per frame, camera and locomotion, restart.
  void Awake() override;
  void Start() override;
  void Update() override;
  void SelectedPLayer();
  void SetPlayerPref();
  // One camera preset: the rig's target state, its live state and its distance.
  void PlayerCameraValues(float lerpDefaultDistance, float defaultDistance, float cameraDistance, float cameraHeight,
                          float lerpHeight, const engine::Vector3& offset, float forwardOffset, float rightOffset,
                          float currentRight);
  void GetDefaultCameraValues();
  void SetDefaultCamera_Values() { GetDefaultCameraValues(); }
  // Both speed records of the motor (free and strafe) get the six values.
  void PlayerLocomotionSpeed(float movement, float animation, float rotation, float walk, float running,
                             float crouch);
  void SetDefault_Controller();
  void ResetCameraRotation();
  void ResetControl();
  void BannersShow();
  void GetAllButton();
  void AbilititesButtonState(bool State);
  void AbilititesButtonGameobject(bool State);
  void StartShootingCar();
  void SelectedSkin();
  void SelectedHair();
  void SelectedHelmet() {}
  void Restart();
  void WaitRestart();
  // The hero rides a bike: his motorcycle rider is on action, or he is on a bike EnterMotoBike made.
  bool RidesBike() const;

  // --- PowerButtons.
  void ApplyForwardForceToNearbyVehiclesButton();
  void ForceAppliedUpwardDirectionButton();
  void ApplyForForceToNearbyVehiclesButton();
  void PickUpStone();
  void PicVehicleFollow();
  void PunchBoolFollow();
  void DropVehicleWithDrag();
  void ThrowVehcileButton();
  void CancelVehiclePick();
  void DropStoneWithDrag();
  void ThrowStone();
  void StartSprint();
  void StopSprint();
  void CancelPunchVehicle();
  void ChekMovmentDelay();
  void AbilityPannelOpen();
  void AbilityPannelClose();
  void AttackPannelOpen();
  void AttackPannelClose();
  void NewMissionPannelOpen();
  void MissionPannelClose();
  void EnableMissionPanel();
  void AbiltitesScroller(int Index);
  void AttacksScroller(int Index);
  void EnableWeaponsPannel();
  // The chosen power's button back after the guns panel closes without a gun or the gun is put
  // away (EnableWeaponsPannel hid it, and only choosing a power showed it again).
  void ShowSelectedPowerButton();
  void DisableGamePlayButtons();
  void DisableAbilityIntraction();
  void EnableAbilityIntracton();
  void DisableAbilityAnimator();
  void EnableAbilityAnimator();

  // --- Weapons.
  void EquipGunGeneric(int num);
  void Equip_Gun(int num);  // starts the equip routine
  void UnequipWeapon();
  void Unequip();
  void UnquipWeapons_Reference();
  void Gun_AimCamera();
  void ResetCameraAfterGun();
  void CloseWheel();
  void ResetAfterUnequip();
  void WeaponEnable() {}
  void WeaponDisable() {}

  // --- Motorbike and audio switch.
  void SpawnMotorbike();
  void EnterMotoBike();
  void ExitMotorCycle();
  void CrashMotorCycle();
  void WaitExitBike();
  void DestroyBikeDelay();
  void SpwanBikeButtonDelay();
  void BikeInputEnter();
  void BikeEnterCamera();
  void BikeExitCamera();
  void DeactivateAllAndActivateSpecific();
  void SafeSetActive(const GO& obj, bool state);
  void SafeDestroy(const GO& obj);
  void PlayNextAudio();
  void PlayWindSound();

  // --- Advert timer, spawn-menu prompts, mega ramp and car parking.
  void WaitingLoadingPannel();
  void AdWaiting();
  void MobilePanelOpen();
  void ShowAdd();
  void LoadingPannelDIsable();
  void EnterMegaRampLevel();
  void EnterCarParkingLevel();
  void DisableMegaRampLevel();
  void DisableCarParkingLevel();
  void StartMegaRamp();
  void StartCarParking();

  // --- Rope, flying buttons and home.
  void SetFlyingButton(bool isEnable);
  void FlyingButtonDelay();
  void EnableFlyingButton();
  void DisableFlyManually();
  void Down();
  void EnableFlying() {}
  void DisableFlying() {}
  void EnableButtonSafe(const GO& obj);
  void FlyingOne();
  void FlyingTwo();
  void FlyingThree();
  void ThrowRope();
  void EnterHome();
  void EnterHomeWait();
  void EnterHome_Exit();

  // --- Robot, dino, bull and gorilla.
  void SpawnRobot();
  void SpawnDino();
  void SpawnBull();
  void SpawnGorilla();
  void SpawnRobotCamera();
  void SpawnDinoCamera();
  void SpawnGorillaCamera();
  void EnableRobotParticle();
  void EnableDinoParticle();
  void EnableGorillaParticle();
  void EnableBuffaloParticle();
  void DisableSpwanRobot();
  void DisableSpwanDino();
  void DisableSpwanBull();
  void DisableSpwanGorilla();
  void DisableRobotParticle();
  void DisableDinoParticle();
  void DisableBuffaloParticle();
  void DisableGorillaParticle();
  void ResetGorillaCamera();

  // --- Mode flows: reward grants and reloads.
  void WatchVideoReward();
  void MobileVideoReward(int reward);
  void MobileRobotCount(int robot);
  void ShowRewardVideo();
  void AbiltitesRecount_Reward(int index);
  void ReloadGunBullets();
  void ReloadVehicleGunBullets();
  void ReloadBikeGunBullets();
  void ReloadRobotGunBullets();
  void ReloadTankGunRockets();
  void ReloadHelicopterGunBullets();
  void Enable_GunBullet_Reload();
  void Enable_VehicleBullet_Reload();
  void Enable_HelicopterBullet_Reload();
  void Enable_TankBullet_Reload();
  void Enable_BikeBullet_Reload();
  void Enable_RobotBullet_Reload();
  void RobotGunBulletsCount(int state);
  void CarGunBulletsCount(int state);
  void BikeGunBulletsCount(int state);
  void HelicopterGunBulletsCount(int state);

  // --- Mode flows: mini-game and warzone entry and exit.
  void EnterBottleShootingMode();
  void EnterDuckShootingMode();
  void EnterWarZoneMode();
  void EnterJungleStuntMode();
  void EnterCrocodileMode();
  void EnterSharkMode();
  void EnterHeliCopterMode();
  void EnterCarMode();
  void EnterBoatMode();
  void EnterTankMode() {}
  void StartBottleShooting();
  void StartDuckShooting();
  void StartWarZone();
  void StartJungleStunt();
  void EndBottleShooting();
  void EndDuckShooting();
  void EndWarZone();
  void EndJungleStunt();
  void DisableCameraAutoFocus();

  // --- Mode flows: driving challenge endings, resets and ramps.
  void EndMegaRamp();
  void EndCarParking();
  void MegaRampResetPosition();
  void JungleStuntResetPosition();
  void ResetKinematics();
  void JungleStuntResetKinematics();
  void CarParkingResetPosition();
  void ResetKinematicsParking();
  void StartTankMission();
  void SpawnRamp();
  void SpawnRampBike();
  void ResetCar();
  void ResetCarPosition() {}

  // --- Mode flows: helicopter, water creature and boat rides, teleport.
  void SpawnHelicopter();
  void ShowRewardVideoHelicopter();
  void DisableSpwanHelicopter();
  void SpawnCrocodile();
  void DisableSpwanCrocodile();
  void SpawnBoat();
  void DisableSpwanBoat();
  void Teleport(int location);
  void SetMobileController(int type);

  // --- Mode flows: spawn menu.
  void ActiveMobilePannel();
  void DeActiveMobilePannel();
  void MobileVehiclePannel();
  void MobileBikePannel();
  void MobileRidePannel();
  void MobileGunPannel();
  void MobileHelicopterPannel();
  void MobileMobileAbilitesPannel();
  void DisableMobileVehiclePannel();
  void DisableMobileBikeePannel();
  void DisableMobileRidesPannel();
  void DisableMobileGunPannel();
  void DisableMobileHelicopterPannel();
  void DisableMobileAbilitiesPannel();
  void DisableAllMobilePannel();
  void OpenPanel(const GO& panel);
  void CloseCurrentPanel();
  void EnableMobileCarPannel();
  void EnableMobileBikePannel();
  void StartScroll();
  void StopScrolling();
  engine::Routine ScrollToTop();  // the spawn menu's scroll routine
  void SelectMobileCars(int index);
  void SelectMobileBikes(int index);
  void SelectMobileGuns(int index);
  void SelectMobileHelicopter(int index);
  void SelectMobileCrocodile(int index);
  void SelectMobileBoat(int index);
  void SelectMobileAbilities(int index);
  void ShowRewardVideoCars();
  void ShowRewardVideoBikes();
  void ShowRewardVideoCrocodile();
  void ShowRewardVideoBoat();
  void ShowGunsVideoGuns();
  void ShowGunsVideoAbilities();

  // --- Mode flows: pause, restart and music.
  void PauseGame();
  engine::Routine ShowPausePanelWithLoading();
  void ResumeGame();
  void MainMenu();
  void RestartGame();
  void RestartLoading();
  void DisableLoading();
  void ToggleSound();
  void LockAudioClip();
  void UnlockAudioClip();
  engine::Routine PlayRandomAudioCoroutine();
  void PlaySequentialClip();
  void PlayRandomClip();
  void StopCurrentClip();

  // --- Mode flows: gorilla attack and tram ride.
  void GorillaAttack();
  void PlayAttackAnimation_Gorilla();
  void HandleAnimations();
  void AttackComplete();
  void DisableFootCollider();
  void EnterTram();
  void ExitTram();
  engine::Routine ShootContinuously();
  void StopShootingCar() {}

  static void Reflect(engine::TypeBuilder<RQ_HeroPlayerSkinsHandler>& t);

 private:
  // Each theme file registers its own operations.
  using Builder = engine::TypeBuilder<RQ_HeroPlayerSkinsHandler>;
  static void ReflectSetup(Builder& t);
  static void ReflectPowerButtons(Builder& t);
  static void ReflectWeapons(Builder& t);
  static void ReflectMotorbike(Builder& t);
  static void ReflectAdvertTimer(Builder& t);
  static void ReflectFlyingHome(Builder& t);
  static void ReflectCreatures(Builder& t);
  static void ReflectModeFlows(Builder& t);
  static void ReflectModes(Builder& t);
  static void ReflectDrivingChallenges(Builder& t);
  static void ReflectRides(Builder& t);

  // Mode and ride flows shared by their theme files.
  bool OnFoot() const;  // no ride flag set
  void SuspendRides(bool guarded);  // the rides put away at a shooting start
  void RestoreRide(bool guarded, bool carNeedsObject);  // the ride from before a stunt or a level
  void GetOffBike();
  void ShowMinimapParent();
  void PointFollowersAt(const engine::Ref<engine::Transform>& body);
  void PutGunAway(bool hideMelee);
  void HideCreatureCanvases(bool freeHelicopter);
  void ShowCreatureCanvases(bool dinoJoystick);
  void ShowCarCameraOn(const GO& target);
  void TeleportToWaterDrop();
  void HideOnFootControls(bool stickToo);
  void RestoreOnFootControls();
  std::vector<GO> hiddenForRide_;
  bool onFootHiddenForRide_ = false;
  static void ReflectRewards(Builder& t);
  static void ReflectSpawnMenu(Builder& t);
  static void ReflectPauseMusic(Builder& t);
  static void ReflectGorillaTram(Builder& t);

  void UseCountedPower(int index);  // by power index
  void ReloadAbilityPrices();
  void DropWhatTheHeroHolds();     // a stone, then a vehicle
  static void ShowOnly(const std::vector<GO>& buttons, int index);
  void SetAbilityButtonsInteractable(bool on);
  void SetAbilityAnimatorsEnabled(bool on);
  engine::Routine EquipGunRoutine(int num);
  engine::Routine FlyButtonRoutine();
  engine::RoutineHandle flyButtonRoutine_;
  float jumpHeightOutside_ = -1;  // the hero's jump before he went into a home
  bool sprintLogged_[3] = {};  // the three sprint lines, each logged when it starts
};
