/*
 * Steps through a list of points by index, switching the reached one off and the next one on, and
 * opens the level-complete panel when none is left. Nothing here switches on the first point, so
 * it has to start active.
 */
#include "missions/levels/PointsCollectMisssion.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/LevelsManager.h"
#include "shell/ui/AutoType.h"

using namespace engine;

void ShowLevelStartPanelWith(const std::string& text) {
  LevelsManager* levels = LevelsManager::Instance.get();
  if (!levels) return;
  // The text is filled in before the objects are switched on, so whatever reads it on enabling
  // finds the new one.
  if (levels->levelStartInstructionAuto) levels->levelStartInstructionAuto->message = text;
  if (levels->levelStartInstructionText) {
    levels->levelStartInstructionText->text = text;
    levels->levelStartInstructionText->gameObject().SetActive(true);
  }
  if (levels->levelStartPanel) levels->levelStartPanel->gameObject().SetActive(true);
}

void PointsCollectMisssion::Reflect(TypeBuilder<PointsCollectMisssion>& t) {
  t.Op("ManagePoint", &PointsCollectMisssion::ManagePoint);
}

void PointsCollectMisssion::Start() {
  instance = Ref<PointsCollectMisssion>(*this);
  ShowLevelStartPanelWith(levelStartInstruction);
}

void PointsCollectMisssion::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void PointsCollectMisssion::ManagePoint() {
  const int count = static_cast<int>(pointsList.size());
  // With 3 points, calls at index 0 and 1 advance and the call at index 2 completes the level,
  // leaving the last point on. An empty list completes at once, which also keeps the indexing
  // below in range.
  if (pointsIndex + 1 >= count) {
    if (LevelsManager::Instance) LevelsManager::Instance->OpenLevelCompletePanel();
    Log::Error("All The Points Are Collected.");
    return;
  }
  if (pointsList[static_cast<std::size_t>(pointsIndex)]) pointsList[static_cast<std::size_t>(pointsIndex)]->SetActive(false);
  ++pointsIndex;
  if (pointsList[static_cast<std::size_t>(pointsIndex)]) pointsList[static_cast<std::size_t>(pointsIndex)]->SetActive(true);
}
