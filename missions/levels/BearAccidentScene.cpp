#include "missions/levels/BearAccidentScene.h"

#include "missions/levels/CurrentLevel.h"
#include "missions/levels/PointsCollectMisssion.h"
#include "shell/LevelsManager.h"

using namespace engine;

void BearAccidentScene::Reflect(TypeBuilder<BearAccidentScene>& t) {
  t.Op("Complete", &BearAccidentScene::Complete)
      .Op("SwitchCamera", &BearAccidentScene::SwitchCamera)
      .Op("ShowStartPanel", &BearAccidentScene::ShowStartPanel);
}

void BearAccidentScene::Start() { Invoke("SwitchCamera", kSecondCamera); }

void BearAccidentScene::SwitchCamera() {
  if (cam1) cam1->SetActive(false);
  if (cam2) cam2->SetActive(true);
}

void BearAccidentScene::Complete() {
  if (gameObject().activeInHierarchy()) Invoke("ShowStartPanel", kStartPanelDelay);
}

void BearAccidentScene::ShowStartPanel() {
  LevelsManager* levels = LevelsManager::Instance.get();
  if (!levels || !levels->currentLevel) return;
  // Through the manager's own start panel, as a skip does: it puts the hero at the level's start
  // and his camera back on. Shown alone, a watched intro left the hero where the last level ended
  // and the game on the intro's camera, with the stick turned to that camera's frozen view.
  levels->ShowLevelStartPanel();
  ShowLevelStartPanelWith(levels->currentLevel->levelStartInstruction);
  if (cam2) cam2->SetActive(false);
}

void BearAccidentScene::OnDisable() {
  if (cam2) cam2->SetActive(false);
  StopAllRoutines();
  CancelInvoke();
}
