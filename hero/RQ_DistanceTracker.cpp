/*
 * Turns a car's position into a distance, a bar value and a goal check, frame by frame while
 * isTracking is set. StartDistanceCount fixes the point measured from, Update does the measuring,
 * and StopDistanceCount ends it. Reaching the goal moves that point and lengthens the distance, so
 * the next leg needs no new call. Both messages go through one popup with one hide timer.
 */
#include "hero/RQ_DistanceTracker.h"

#include "engine/math/Mathf.h"
#include "engine/text/Text.h"

void RQ_DistanceTracker::Reflect(engine::TypeBuilder<RQ_DistanceTracker>& t) {
  t.Op("StartDistanceCount", &RQ_DistanceTracker::StartDistanceCount)
      .Op("StopDistanceCount", &RQ_DistanceTracker::StopDistanceCount)
      .Op("ShowMissionStartMessage", &RQ_DistanceTracker::ShowMissionStartMessage)
      .Op("HidePopupMessage", &RQ_DistanceTracker::HidePopupMessage)
      .Op("OnTaskComplete", &RQ_DistanceTracker::OnTaskComplete)
      .Op("SetTargetCarTransform", &RQ_DistanceTracker::SetTargetCarTransform);
}

void RQ_DistanceTracker::Start() {
  if (popupMessage) popupMessage->SetActive(false);
}

void RQ_DistanceTracker::Update() {
  if (!isTracking || !carTransform) return;
  distanceCovered = engine::Vector3::Distance(startPosition, carTransform->position());
  // The cap keeps the bar at full on the frame that overshoots: 503 of 500 gives 1, not 1.006. The
  // text shows the uncapped distance.
  if (progressBar) progressBar->SetValue(engine::Mathf::Min(distanceCovered, totalDistance) / totalDistance);
  UpdateUIText();
  if (!taskComplete && distanceCovered >= totalDistance) OnTaskComplete();
}

void RQ_DistanceTracker::StartDistanceCount() {
  isTracking = true;
  // Set the car before this call: the start point is taken here only when carTransform is there.
  if (carTransform) startPosition = carTransform->position();
  if (uiGroup) uiGroup->SetActive(true);
}

void RQ_DistanceTracker::StopDistanceCount() {
  isTracking = false;
  if (uiGroup) uiGroup->SetActive(false);
  HidePopupMessage();
}

void RQ_DistanceTracker::UpdateUIText() {
  if (distanceCoveredText) distanceCoveredText->text = engine::Format(" {0:F1} / {1} KM m", distanceCovered, totalDistance);
}

void RQ_DistanceTracker::ShowPopup(const std::string& text) {
  if (!popupMessage || !popupText) return;
  popupText->text = text;
  popupMessage->SetActive(true);
  // A newer message keeps its full time on screen.
  CancelInvoke("HidePopupMessage");
  Invoke("HidePopupMessage", popupDuration);
}

void RQ_DistanceTracker::ShowMissionStartMessage() {
  ShowPopup(engine::Format("Mission Start: Cover {0} meters!", totalDistance));
}

void RQ_DistanceTracker::HidePopupMessage() {
  if (popupMessage) popupMessage->SetActive(false);
}

void RQ_DistanceTracker::OnTaskComplete() {
  taskComplete = true;
  // Shown like the start message, or nobody would ever see it.
  ShowPopup("Task Complete!");
  if (taskCompleteSound && audioSource) audioSource->PlayOneShot(taskCompleteSound);
  if (carTransform) startPosition = carTransform->position();
  taskComplete = false;
  // With the default values the legs are 500, 600, 700 and so on, each measured from where the
  // last one ended.
  totalDistance += nextDistanceIncrease;
}
