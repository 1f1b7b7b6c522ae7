/*
 * Decides the panel's visibility once, at Start, then polls the wallet each frame and rewrites the
 * text only when the number differs.
 */
#include "shell/CoinsUIController.h"

#include <string>

#include "shell/CoinManager.h"

void CoinsUIController::Start() {
  if (coinsPanel) coinsPanel->SetActive(engine::SceneManager::GetActiveScene().name == "MainMenu");
}

void CoinsUIController::Update() {
  if (!coinsText || !CoinManager::Instance) return;
  std::string shown = std::to_string(CoinManager::Instance->coins);
  if (coinsText->text != shown) coinsText->text = std::move(shown);
}
