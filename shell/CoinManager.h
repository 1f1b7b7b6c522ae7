#pragma once
// The coin wallet: one for the whole run, starting at 1000 coins, never below 0.
#include "engine/core/Engine.h"

class CoinManager : public engine::Behaviour {
  ENGINE_COMPONENT(CoinManager, engine::Behaviour)
 public:
  static constexpr int kStartingCoins = 1000;
  static engine::Ref<CoinManager> Instance;

  int coins = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AddCoins(int amount);
  void RemoveCoins(int amount);
  void SaveCoins();

  static void Reflect(engine::TypeBuilder<CoinManager>& t);
};
