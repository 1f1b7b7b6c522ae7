#pragma once
// The gameplay scene's button hub for the simple vehicle swaps and the scene-level panels: swaps
// the on-foot hero rig for a car, motorcycle or helicopter rig and back, calls up prepared
// vehicles, offers a mission on its own 10 s after the start, runs the gameplay advert loop with
// its warning, and serves pause, resume, restart, home, the fail panel and the tab window.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}
class Ads_Manager;
class FollowTargetCamera;

class UiHandler : public engine::Behaviour {
  ENGINE_COMPONENT(UiHandler, engine::Behaviour)
 public:
  static engine::Ref<UiHandler> instance;  // the first one

  // Enter and leave buttons; the "in" ones are shown by the hero's PlayerDetection.
  engine::Ref<engine::GameObject> carInBtn, carOutBtn, bikeInBtn, bikeOutBtn;
  engine::Ref<engine::GameObject> heroObject;  // the on-foot rig (hero, controls)
  engine::Ref<engine::GameObject> heroCamera;  // the on-foot camera rig
  engine::Ref<engine::GameObject> heroPlayer;  // the hero model put at exit points
  engine::Ref<engine::GameObject> carObject;   // the car rig (driving controls)
  engine::Ref<engine::GameObject> heliObject, bikeObject;
  engine::Ref<engine::GameObject> carCamera;
  std::vector<engine::Ref<engine::GameObject>> bikes, cars, helis;  // prepared, called up by index
  engine::Ref<engine::Transform> bikeAndCarSpawnPosition, heliPosition;
  engine::Ref<FollowTargetCamera> heliCamera;
  std::vector<engine::Ref<engine::GameObject>> tabWindows;
  int tabWindowIndex = 0;  // the window OpenTab shows; the missions set it
  engine::Ref<engine::GameObject> completePanel, loadingPanel;  // switched by others
  engine::Ref<engine::GameObject> failPanel;
  float adInterval = 60;
  float warningTime = 3;  // the warning's lead on each advert
  engine::Ref<engine::GameObject> adWarningUI;
  bool isAdShowing = false;  // an advert was asked for less than 2 s ago
  float showAfterSeconds = 10;
  int autoAcceptSeconds = 5;
  engine::Ref<engine::GameObject> missionPopup;
  engine::Ref<engine::Text> countdownText;
  bool missionAccepted = false, missionCancelled = false;
  engine::RoutineHandle popupRoutine, countdownRoutine;
  engine::Ref<Ads_Manager> ads;
  int carIndex = 0;                    // the car being called up
  engine::Ref<engine::GameObject> bike;  // the real motorcycle the hero rides
  engine::Ref<engine::Transform> exitPos;

  static constexpr float kAdGuard = 2;
  static constexpr float kAssignDelay = 0.5f, kReleaseDelay = 2;
  static constexpr float kFailDelay = 2;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StartMissionFlow();
  void OnMissionCompleted();
  void OnAcceptButtonPressed();
  void AutoAcceptMission();
  void CancelMission();

  void ShowAdWarning();
  void HideAdWarning();
  void ShowAd();
  void OnAdClosed();
  void ShowInterstitialAd();

  void CarIn();
  void CarOut();
  void BikeIn();
  void BikeOut();
  void GetHeli(int index);
  void ExitHeli();
  void GetCar(int index);
  void AssignTransform();
  void DisableKinematic();
  void GetBike(int index);

  void SetTabIndex(int index);
  void OpenTab();
  void PauseGame();
  void ResumeGame();
  void RestartGame();
  void Home();
  void Failed();
  void FailMethod();

  static void Reflect(engine::TypeBuilder<UiHandler>& t);

 private:
  engine::Routine ShowPopupAfterDelay();
  engine::Routine Countdown();
  engine::Routine AdLoop();
  void ShowHeroRig(bool on);
};
