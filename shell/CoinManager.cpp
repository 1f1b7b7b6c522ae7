/*
 * Holds the balance in memory and writes it to the saved keys on every change. Start has to run
 * before coins are added or removed, because both work from the field, which is 0 until loaded.
 */
#include "shell/CoinManager.h"

#include <algorithm>
#include <climits>

#include "shell/SavedKeys.h"

engine::Ref<CoinManager> CoinManager::Instance;

void CoinManager::Reflect(engine::TypeBuilder<CoinManager>& t) {
  t.Op("AddCoins", &CoinManager::AddCoins).Op("RemoveCoins", &CoinManager::RemoveCoins).Op("SaveCoins", &CoinManager::SaveCoins);
}

void CoinManager::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void CoinManager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void CoinManager::Start() {
  if (Instance.get() != this) return;
  // The marker key decides what a first run is, not the balance, so a player who spent everything
  // stays at 0.
  if (!SavedKeys::HasStartedBefore.Exists()) {
    coins = kStartingCoins;
    SavedKeys::Coins.Set(coins);
    SavedKeys::HasStartedBefore.Set(1);
    SavedKeys::Flush();
    return;
  }
  coins = std::max(0, SavedKeys::Coins.Get());
}

// Worked in 64 bits: a large grant must not wrap the balance negative.
void CoinManager::AddCoins(int amount) {
  const long long sum = static_cast<long long>(coins) + amount;
  // With 2147483000 coins, adding 1000 gives 2147484000, which is capped at 2147483647.
  coins = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
  SaveCoins();
}

void CoinManager::RemoveCoins(int amount) {
  const long long rest = static_cast<long long>(coins) - amount;
  // Removing 300 from 200 gives -100, stored as 0; the caller is not told of the shortfall.
  coins = static_cast<int>(std::clamp<long long>(rest, 0, INT_MAX));
  SaveCoins();
}

void CoinManager::SaveCoins() {
  SavedKeys::Coins.Set(coins);
  SavedKeys::Flush();
}
