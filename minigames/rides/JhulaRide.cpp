#include "minigames/rides/JhulaRide.h"

#include "engine/physics/Collider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"

void JhulaRide::Reflect(engine::TypeBuilder<JhulaRide>& t) {
  t.Op("EnterJhula", &JhulaRide::EnterJhula);
  t.Op("ExitJhula", &JhulaRide::ExitJhula);
}

void JhulaRide::Start() {
  if (enterButton) enterButton->SetActive(false);
  if (exitButton) exitButton->SetActive(false);
}

void JhulaRide::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != "Player" || isPlayerInside) return;
  if (enterButton) enterButton->SetActive(true);
}

void JhulaRide::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag() != "Player") return;
  if (enterButton) enterButton->SetActive(false);
}

void JhulaRide::EnterJhula() {
  if (isPlayerInside) return;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!skins) return;
  isPlayerInside = true;
  if (jhulaType == JhulaType::Tram) skins->EnterTram();
}

void JhulaRide::ExitJhula() {
  if (!isPlayerInside) return;
  isPlayerInside = false;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (skins && jhulaType == JhulaType::Tram) skins->ExitTram();
}
