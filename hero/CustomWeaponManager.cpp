/*
 * Turns a gun button press into an item swap in the hero's hand. GetGun picks the route: indexes 0
 * and 5 grant at once, the others wait for an advert's reward, which schedules the same grant by
 * its registered name. gunIndex carries the choice from one step to the other.
 */
#include "hero/CustomWeaponManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kits/character/ItemManager.h"
#include "services/ads/Ads_Manager.h"
#include "shell/MobilePerformanceMonitor.h"

engine::Ref<CustomWeaponManager> CustomWeaponManager::instance;

void CustomWeaponManager::Reflect(engine::TypeBuilder<CustomWeaponManager>& t) {
  t.Op("GetGun", &CustomWeaponManager::GetGun)
      .Op("GetGunWithDelayOnRewardedVideo", &CustomWeaponManager::GetGunWithDelayOnRewardedVideo);
}

void CustomWeaponManager::Awake() {
  if (!instance) instance = engine::Ref<CustomWeaponManager>(*this);
}

void CustomWeaponManager::Update() {
  // A developer's pause, never live in a release.
  if (!MobilePerformanceMonitor::kDebugBuild || !engine::Input::GetKeyDown(timeScaleKey)) return;
  engine::Time::SetTimeScale(engine::Time::timeScale() == 0 ? 1 : 0);
}

void CustomWeaponManager::GetGun(int index) {
  if (index == 0 || index == 5) {
    gunIndex = index;
    GetGunWithDelayOnRewardedVideo();
    return;
  }
  if (Ads_Manager::Instance)
    Ads_Manager::Instance->ShowRewardedAdsInSequence(
        RewardUserDelegate(*this, [this] { Invoke("GetGunWithDelayOnRewardedVideo", kGrantDelay); }));
  // The delayed grant reads this after kGrantDelay, so it may be set after the advert call.
  gunIndex = index;
}

void CustomWeaponManager::GetGunWithDelayOnRewardedVideo() {
  // Index 5 is let through only to empty the hand; kGunItems ends at 4, so the return below must
  // precede the lookup.
  if (gunIndex < 0 || gunIndex > 5 || !itemManager) return;
  itemManager->UnequipCurrentEquipedItem(0, false);
  if (gunIndex == 5) return;
  itemManager->AddItem({kGunItems[gunIndex], 1, true}, true);
}
