/*
 * Shows the level-start panel on Start if a LevelsManager exists and reports no skip.
 */
#include "hero/SetAnimatorBool.h"

#include "shell/LevelsManager.h"

void SetAnimatorBool::Start() {
  if (LevelsManager::Instance && !LevelsManager::Instance->isCutSceneSkipped) LevelsManager::Instance->ShowLevelStartPanel();
}
