// Reward grants, mode and ride entries and exits, the spawn menu, pause and music, the gorilla's
// attack and the tram: the hero's mode flows. Each does nothing until the mode flows are built.
#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

void Self::ReflectModeFlows(Builder& t) {
  t.Op("WatchVideoReward", &Self::WatchVideoReward);
  t.Op("ShowRewardVideo", &Self::ShowRewardVideo);
  t.Op("ReloadGunBullets", &Self::ReloadGunBullets);
  t.Op("ReloadVehicleGunBullets", &Self::ReloadVehicleGunBullets);
  t.Op("ReloadBikeGunBullets", &Self::ReloadBikeGunBullets);
  t.Op("ReloadRobotGunBullets", &Self::ReloadRobotGunBullets);
  t.Op("ReloadTankGunRockets", &Self::ReloadTankGunRockets);
  t.Op("ReloadHelicopterGunBullets", &Self::ReloadHelicopterGunBullets);
  t.Op("Enable_GunBullet_Reload", &Self::Enable_GunBullet_Reload);
  t.Op("Enable_VehicleBullet_Reload", &Self::Enable_VehicleBullet_Reload);
  t.Op("Enable_HelicopterBullet_Reload", &Self::Enable_HelicopterBullet_Reload);
  t.Op("Enable_TankBullet_Reload", &Self::Enable_TankBullet_Reload);
  t.Op("Enable_BikeBullet_Reload", &Self::Enable_BikeBullet_Reload);
  t.Op("Enable_RobotBullet_Reload", &Self::Enable_RobotBullet_Reload);
  t.Op("ActiveMobilePannel", &Self::ActiveMobilePannel);
  t.Op("DeActiveMobilePannel", &Self::DeActiveMobilePannel);
  t.Op("MobileVehiclePannel", &Self::MobileVehiclePannel);
  t.Op("MobileBikePannel", &Self::MobileBikePannel);
  t.Op("MobileRidePannel", &Self::MobileRidePannel);
  t.Op("MobileGunPannel", &Self::MobileGunPannel);
  t.Op("MobileHelicopterPannel", &Self::MobileHelicopterPannel);
  t.Op("MobileMobileAbilitesPannel", &Self::MobileMobileAbilitesPannel);
  t.Op("DisableMobileVehiclePannel", &Self::DisableMobileVehiclePannel);
  t.Op("DisableMobileBikeePannel", &Self::DisableMobileBikeePannel);
  t.Op("DisableMobileRidesPannel", &Self::DisableMobileRidesPannel);
  t.Op("DisableMobileGunPannel", &Self::DisableMobileGunPannel);
  t.Op("DisableMobileHelicopterPannel", &Self::DisableMobileHelicopterPannel);
  t.Op("DisableMobileAbilitiesPannel", &Self::DisableMobileAbilitiesPannel);
  t.Op("DisableAllMobilePannel", &Self::DisableAllMobilePannel);
  t.Op("CloseCurrentPanel", &Self::CloseCurrentPanel);
  t.Op("EnableMobileCarPannel", &Self::EnableMobileCarPannel);
  t.Op("EnableMobileBikePannel", &Self::EnableMobileBikePannel);
  t.Op("StartScroll", &Self::StartScroll);
  t.Op("StopScrolling", &Self::StopScrolling);
  t.Op("ShowRewardVideoCars", &Self::ShowRewardVideoCars);
  t.Op("ShowRewardVideoBikes", &Self::ShowRewardVideoBikes);
  t.Op("ShowRewardVideoCrocodile", &Self::ShowRewardVideoCrocodile);
  t.Op("ShowRewardVideoBoat", &Self::ShowRewardVideoBoat);
  t.Op("ShowGunsVideoGuns", &Self::ShowGunsVideoGuns);
  t.Op("ShowGunsVideoAbilities", &Self::ShowGunsVideoAbilities);
  t.Op("PauseGame", &Self::PauseGame);
  t.Op("ResumeGame", &Self::ResumeGame);
  t.Op("MainMenu", &Self::MainMenu);
  t.Op("RestartGame", &Self::RestartGame);
  t.Op("RestartLoading", &Self::RestartLoading);
  t.Op("DisableLoading", &Self::DisableLoading);
  t.Op("ToggleSound", &Self::ToggleSound);
  t.Op("LockAudioClip", &Self::LockAudioClip);
  t.Op("UnlockAudioClip", &Self::UnlockAudioClip);
  t.Op("PlaySequentialClip", &Self::PlaySequentialClip);
  t.Op("PlayRandomClip", &Self::PlayRandomClip);
  t.Op("StopCurrentClip", &Self::StopCurrentClip);
  t.Op("GorillaAttack", &Self::GorillaAttack);
  t.Op("PlayAttackAnimation_Gorilla", &Self::PlayAttackAnimation_Gorilla);
  t.Op("HandleAnimations", &Self::HandleAnimations);
  t.Op("AttackComplete", &Self::AttackComplete);
  t.Op("DisableFootCollider", &Self::DisableFootCollider);
  t.Op("EnterTram", &Self::EnterTram);
  t.Op("ExitTram", &Self::ExitTram);
  t.Op("EnterTankMode", &Self::EnterTankMode);
  t.Op("ResetCarPosition", &Self::ResetCarPosition);
  t.Op("StopShootingCar", &Self::StopShootingCar);
  t.Op("MobileVideoReward", &Self::MobileVideoReward);
  t.Op("MobileRobotCount", &Self::MobileRobotCount);
  t.Op("AbiltitesRecount_Reward", &Self::AbiltitesRecount_Reward);
  t.Op("RobotGunBulletsCount", &Self::RobotGunBulletsCount);
  t.Op("CarGunBulletsCount", &Self::CarGunBulletsCount);
  t.Op("BikeGunBulletsCount", &Self::BikeGunBulletsCount);
  t.Op("HelicopterGunBulletsCount", &Self::HelicopterGunBulletsCount);
  t.Op("SelectMobileCars", &Self::SelectMobileCars);
  t.Op("SelectMobileBikes", &Self::SelectMobileBikes);
  t.Op("SelectMobileGuns", &Self::SelectMobileGuns);
  t.Op("SelectMobileHelicopter", &Self::SelectMobileHelicopter);
  t.Op("SelectMobileCrocodile", &Self::SelectMobileCrocodile);
  t.Op("SelectMobileBoat", &Self::SelectMobileBoat);
  t.Op("SelectMobileAbilities", &Self::SelectMobileAbilities);
  t.Op("OpenPanel", &Self::OpenPanel);
}

void Self::WatchVideoReward() {}
void Self::ShowRewardVideo() {}
void Self::ReloadGunBullets() {}
void Self::ReloadVehicleGunBullets() {}
void Self::ReloadBikeGunBullets() {}
void Self::ReloadRobotGunBullets() {}
void Self::ReloadTankGunRockets() {}
void Self::ReloadHelicopterGunBullets() {}
void Self::Enable_GunBullet_Reload() {}
void Self::Enable_VehicleBullet_Reload() {}
void Self::Enable_HelicopterBullet_Reload() {}
void Self::Enable_TankBullet_Reload() {}
void Self::Enable_BikeBullet_Reload() {}
void Self::Enable_RobotBullet_Reload() {}
void Self::ActiveMobilePannel() {}
void Self::DeActiveMobilePannel() {}
void Self::MobileVehiclePannel() {}
void Self::MobileBikePannel() {}
void Self::MobileRidePannel() {}
void Self::MobileGunPannel() {}
void Self::MobileHelicopterPannel() {}
void Self::MobileMobileAbilitesPannel() {}
void Self::DisableMobileVehiclePannel() {}
void Self::DisableMobileBikeePannel() {}
void Self::DisableMobileRidesPannel() {}
void Self::DisableMobileGunPannel() {}
void Self::DisableMobileHelicopterPannel() {}
void Self::DisableMobileAbilitiesPannel() {}
void Self::DisableAllMobilePannel() {}
void Self::CloseCurrentPanel() {}
void Self::EnableMobileCarPannel() {}
void Self::EnableMobileBikePannel() {}
void Self::StartScroll() {}
void Self::StopScrolling() {}
void Self::ShowRewardVideoCars() {}
void Self::ShowRewardVideoBikes() {}
void Self::ShowRewardVideoCrocodile() {}
void Self::ShowRewardVideoBoat() {}
void Self::ShowGunsVideoGuns() {}
void Self::ShowGunsVideoAbilities() {}
void Self::PauseGame() {}
void Self::ResumeGame() {}
void Self::MainMenu() {}
void Self::RestartGame() {}
void Self::RestartLoading() {}
void Self::DisableLoading() {}
void Self::ToggleSound() {}
void Self::LockAudioClip() {}
void Self::UnlockAudioClip() {}
void Self::PlaySequentialClip() {}
void Self::PlayRandomClip() {}
void Self::StopCurrentClip() {}
void Self::GorillaAttack() {}
void Self::PlayAttackAnimation_Gorilla() {}
void Self::HandleAnimations() {}
void Self::AttackComplete() {}
void Self::DisableFootCollider() {}
void Self::EnterTram() {}
void Self::ExitTram() {}
void Self::MobileVideoReward(int) {}
void Self::MobileRobotCount(int) {}
void Self::AbiltitesRecount_Reward(int) {}
void Self::RobotGunBulletsCount(int) {}
void Self::CarGunBulletsCount(int) {}
void Self::BikeGunBulletsCount(int) {}
void Self::HelicopterGunBulletsCount(int) {}
void Self::SelectMobileCars(int) {}
void Self::SelectMobileBikes(int) {}
void Self::SelectMobileGuns(int) {}
void Self::SelectMobileHelicopter(int) {}
void Self::SelectMobileCrocodile(int) {}
void Self::SelectMobileBoat(int) {}
void Self::SelectMobileAbilities(int) {}
void Self::OpenPanel(const GO&) {}
engine::Routine Self::ScrollToTop() { co_return; }
engine::Routine Self::ShowPausePanelWithLoading() { co_return; }
engine::Routine Self::PlayRandomAudioCoroutine() { co_return; }
engine::Routine Self::ShootContinuously() { co_return; }
