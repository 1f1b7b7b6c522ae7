/*
 * Stages the finish of two modes: the view changes and the confetti appears at once, and the
 * success panel follows after a delay. Both entry points share Finish and differ only in the delay
 * and the panel they open.
 */
#include "missions/levels/FinishPointHandler.h"

#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Camera.h"

using namespace engine;

void FinishPointHandler::Reflect(TypeBuilder<FinishPointHandler>& t) {
  // Invoke below finds the panel methods by these strings, so a name must be changed in both
  // places.
  t.Op("FinishPoint", &FinishPointHandler::FinishPoint)
      .Op("FinishPointCarParking", &FinishPointHandler::FinishPointCarParking)
      .Op("EnableFInsihPointPannel", &FinishPointHandler::EnableFInsihPointPannel)
      .Op("EnableFInsihPointPannelCarParking", &FinishPointHandler::EnableFInsihPointPannelCarParking);
}

// Each piece is optional. The CPC canvas and camera go off before the finish camera comes on.
void FinishPointHandler::Finish() {
  if (RQ_HeroUIManager* ui = RQ_HeroUIManager::instance.get()) {
    if (ui->CPC_Canvas) ui->CPC_Canvas->SetActive(false);
    if (ui->CPC_Camera) ui->CPC_Camera->gameObject().SetActive(false);
  }
  if (FinishPointCamera) FinishPointCamera->SetActive(true);
  for (const Ref<GameObject>& c : FinishPointConfetti)
    if (c) c->SetActive(true);
}

void FinishPointHandler::FinishPoint() {
  Finish();
  Invoke("EnableFInsihPointPannel", kMegaRampPanelDelay);
}

void FinishPointHandler::FinishPointCarParking() {
  Finish();
  Invoke("EnableFInsihPointPannelCarParking", kCarParkingPanelDelay);
}

// The handler is looked up when the delay ends, not when the finish is reached; if it is gone by
// then, nothing is shown. ShowAdd runs even when no panel is assigned.
void FinishPointHandler::EnableFInsihPointPannel() {
  RQ_HeroPlayerSkinsHandler* skins = RQ_HeroPlayerSkinsHandler::Instance.get();
  if (!skins) return;
  if (skins->MegaRampSuccessPannel) skins->MegaRampSuccessPannel->SetActive(true);
  skins->ShowAdd();
}

void FinishPointHandler::EnableFInsihPointPannelCarParking() {
  RQ_HeroPlayerSkinsHandler* skins = RQ_HeroPlayerSkinsHandler::Instance.get();
  if (!skins) return;
  if (skins->CarParkingSuccessPannel) skins->CarParkingSuccessPannel->SetActive(true);
  skins->ShowAdd();
}
