#pragma once
// A driving task while the hero is in a car: the straight-line distance from where counting
// started, on a bar and a text. At the goal it congratulates, raises the goal and counts again
// from where the car is.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class RQ_DistanceTracker : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_DistanceTracker, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> carTransform;
  engine::Vector3 startPosition;
  float distanceCovered = 0;
  float totalDistance = 500;
  bool isTracking = false;
  engine::Ref<engine::GameObject> uiGroup;
  engine::Ref<engine::Slider> progressBar;
  engine::Ref<engine::Text> distanceCoveredText;
  engine::Ref<engine::Text> totalDistanceText;
  engine::Ref<engine::GameObject> popupMessage;
  engine::Ref<engine::Text> popupText;
  float nextDistanceIncrease = 100;
  engine::AudioClipPtr taskCompleteSound;
  engine::Ref<engine::AudioSource> audioSource;
  float popupDelay = 1;
  float popupDuration = 3;
  bool taskComplete = false;

  void Start() override;
  void Update() override;

  void StartDistanceCount();
  void StopDistanceCount();
  void SetTargetCarTransform(const engine::Ref<engine::Transform>& car) { carTransform = car; }
  void ShowMissionStartMessage();
  void HidePopupMessage();
  void UpdateUIText();
  void OnTaskComplete();
  static void Reflect(engine::TypeBuilder<RQ_DistanceTracker>& t);

 private:
  void ShowPopup(const std::string& text);
};
