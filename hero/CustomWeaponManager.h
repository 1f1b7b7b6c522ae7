#pragma once
// Hands the hero a gun from the gun buttons: the first gun and empty hands at once, the others
// after a rewarded advert. Each grant swaps whatever the hand held for the new item.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit::chr {
class ItemManager;
class ShooterManager;
}  // namespace kit::chr

class CustomWeaponManager : public engine::Behaviour {
  ENGINE_COMPONENT(CustomWeaponManager, engine::Behaviour)
 public:
  static engine::Ref<CustomWeaponManager> instance;

  engine::Ref<kit::chr::ItemManager> itemManager;
  std::vector<engine::Ref<engine::GameObject>> allWeapons;  // kept for the editor; nothing reads it
  engine::Ref<kit::chr::ShooterManager> shooterManager;     // likewise
  int gunIndex = 0;
  std::string timeScaleKey = "P";  // debug builds only: toggles the time scale between 0 and 1
  // The item of each gun button, 0 to 4; button 5 empties the hand.
  static constexpr int kGunItems[5] = {10, 11, 12, 15, 16};
  static constexpr float kGrantDelay = 0.15f;

  void Awake() override;
  void Update() override;
  void GetGun(int index);
  void GetGunWithDelayOnRewardedVideo();
  static void Reflect(engine::TypeBuilder<CustomWeaponManager>& t);
};
