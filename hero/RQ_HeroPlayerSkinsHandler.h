#pragma once
// One file per theme, RQ_HeroPlayerSkinsHandler.<Theme>.cpp, from the second theme on (one so far: camera presets).
// The hero-side manager of a gameplay scene. What the hero controller reads of it is here, with
// the camera preset it applies; hero choice, saved state, power buttons and the modes come with
// their own issues.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/qvThirdPersonCamera.h"

class RQ_CharacterController;

class RQ_HeroPlayerSkinsHandler : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_HeroPlayerSkinsHandler, engine::Behaviour)
 public:
  static engine::Ref<RQ_HeroPlayerSkinsHandler> Instance;

  engine::Ref<RQ_CharacterController> _SuperHeroController;
  engine::Ref<engine::GameObject> SelectedPlayer;
  engine::Ref<com::tarvel::games::qvThirdPersonCamera> _HeroCamera;
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<engine::Canvas> _MiniMapCanvas;  // raised and lowered under panels (CanvasSortOrderToggle)

  // Mode flags.
  bool crosshairBool = false;  // targeting off
  bool RopeBool = false;       // nothing to act on: the rope may be thrown
  bool GorillaSpawnBool = false;
  bool EquipGunBool = false;
  bool MotorbikeBool = false;  // the hero is on a motorcycle
  bool SpwanRobotBool = false;
  bool BuffaloSpawnBool = false;

  // What the vehicles' prompts, finish points and records read and write; the hero's managers
  // give these their behaviour.
  bool Flying = false, EnterHomeBool = false, SelectMobileCarsBool = false;
  bool HelicopterSpawnBool = false, BoatSpawnBool = false;
  bool TankMissionBool = false, MegaRampBool = false, CarParkingBool = false;
  int MegaRampCount = 0, CarParkingCount = 0;
  int RewardCount = 0;  // the reward on offer: 0 motorcycle, 1 reward car, 2 robot, 3 bull, 4 gorilla...
  int CarCounter = 0, RobotCount = 0, DinoCount = 0, HelicopterCount = 0, CrocodileCount = 0, BoatCount = 0;
  engine::Ref<engine::GameObject> MotorbikePrefab;  // the motorbike the hero may ride
  engine::Ref<engine::GameObject> EnviormentRobot, EnviormentDino, EnviormentBull, EnviormentGorilla,
      EnviormentHeliCopter, EnviormentCrocodile, EnviormentBoat;
  // Prompt buttons and reward panels.
  engine::Ref<engine::GameObject> VehicleRewardPannel, GorillaRewardPannel, HelicopterRewardPannel, BulletRewardPannel,
      RobotRewardPannel, BuffaloRewardPannel, DinoRewardPannel, BoatRewardPannel, CrocodileRewardPannel;
  engine::Ref<engine::GameObject> SpwanBullButton, GorillaButton, HelicopterButton, SpwanRobotButton,
      MotorCycleSpwanButton, GorillaCanvas, TramEnter;
  engine::Ref<engine::GameObject> DuckMissionPannel, BottleMissionPannel, CrocodileMissionPannel, CarParkingPannel,
      MegaRampPannel, HeliCopterMissionPannel, VehicleMissionPannel, BoatMissionPannel;
  engine::Ref<engine::GameObject> MegaRampFailPannel, CarParkingFailPannel;
  std::vector<std::shared_ptr<const engine::Sprite>> VehicleRewardSprite, HelicopterRewardSprite, CrocodileRewardSprite,
      BoatRewardSprite;
  engine::Ref<engine::Image> VehicleRewardImage, HelicopterRewardImage, CrocodileRewardImage, BoatRewardPImage;

  // On-screen controls.
  engine::Ref<engine::RectTransform> crosshair;
  engine::Ref<engine::Image> crosshairImage;
  engine::Ref<engine::GameObject> RopeImage;
  engine::Ref<engine::GameObject> ThrowRopeButton;
  engine::Ref<engine::GameObject> PlayerTouchPad, VehicleTouchPad, MotorCycleEnterButton;

  // Camera defaults, editor-set.
  float Lerp_defaultDistance = 2.5f, default_Distance = 2.5f, distance = 2.5f;
  float height = 1.5f, Lerp_height = 1.5f;
  engine::Vector3 rotationOffSet;
  float forward = -1, right = 0, Current_right = 0;

  void Awake() override;

  // One camera preset: the rig's target state, its live state and its distance.
  void PlayerCameraValues(float lerpDefaultDistance, float defaultDistance, float cameraDistance, float cameraHeight,
                          float lerpHeight, const engine::Vector3& offset, float forwardOffset, float rightOffset,
                          float currentRight);
  void GetDefaultCameraValues();
  void SetDefaultCamera_Values() { GetDefaultCameraValues(); }
  static void Reflect(engine::TypeBuilder<RQ_HeroPlayerSkinsHandler>& t);
};
