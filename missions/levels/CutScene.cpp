/*
 * Hands the view over on Start: the hero's camera goes off, the cut-scene's gets the MainCamera
 * tag, then the levels manager puts the gameplay canvases away.
 */
#include "missions/levels/CutScene.h"

#include "engine/render/Camera.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"
#include "shell/LevelsManager.h"

void CutScene::Start() {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance; skins && skins->_HeroCamera)
    skins->_HeroCamera->gameObject().SetActive(false);
  if (cutSceneCamera) cutSceneCamera->gameObject().SetTag("MainCamera");
  if (LevelsManager::Instance) LevelsManager::Instance->OffCutSceneObj();
}
