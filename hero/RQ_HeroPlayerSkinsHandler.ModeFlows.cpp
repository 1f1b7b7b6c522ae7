// Reward grants, mode and ride entries and exits, the spawn menu, pause and music, the gorilla's
// attack and the tram live in their own theme files.
#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

// Op pairs a text with a member pointer. The texts repeat the member names exactly, so a rename
// has to touch the text, the pointer and whoever uses the text.
void Self::ReflectModeFlows(Builder& t) {
  t.Op("EnterBottleShootingMode", &Self::EnterBottleShootingMode);
  t.Op("EnterDuckShootingMode", &Self::EnterDuckShootingMode);
  t.Op("EnterWarZoneMode", &Self::EnterWarZoneMode);
  t.Op("EnterJungleStuntMode", &Self::EnterJungleStuntMode);
  t.Op("EnterCrocodileMode", &Self::EnterCrocodileMode);
  t.Op("EnterSharkMode", &Self::EnterSharkMode);
  t.Op("EnterHeliCopterMode", &Self::EnterHeliCopterMode);
  t.Op("EnterCarMode", &Self::EnterCarMode);
  t.Op("EnterBoatMode", &Self::EnterBoatMode);
  t.Op("StartBottleShooting", &Self::StartBottleShooting);
  t.Op("StartDuckShooting", &Self::StartDuckShooting);
  t.Op("StartWarZone", &Self::StartWarZone);
  t.Op("StartJungleStunt", &Self::StartJungleStunt);
  t.Op("EndBottleShooting", &Self::EndBottleShooting);
  t.Op("EndDuckShooting", &Self::EndDuckShooting);
  t.Op("EndWarZone", &Self::EndWarZone);
  t.Op("EndJungleStunt", &Self::EndJungleStunt);
  // The bottle, duck and war zone ends pass this same text to Invoke for their delayed camera
  // reset; keep the spellings alike.
  t.Op("DisableCameraAutoFocus", &Self::DisableCameraAutoFocus);
  t.Op("EndMegaRamp", &Self::EndMegaRamp);
  t.Op("EndCarParking", &Self::EndCarParking);
  t.Op("MegaRampResetPosition", &Self::MegaRampResetPosition);
  t.Op("JungleStuntResetPosition", &Self::JungleStuntResetPosition);
  t.Op("ResetKinematics", &Self::ResetKinematics);
  t.Op("JungleStuntResetKinematics", &Self::JungleStuntResetKinematics);
  t.Op("CarParkingResetPosition", &Self::CarParkingResetPosition);
  t.Op("ResetKinematicsParking", &Self::ResetKinematicsParking);
  t.Op("StartTankMission", &Self::StartTankMission);
  t.Op("SpawnRamp", &Self::SpawnRamp);
  t.Op("SpawnRampBike", &Self::SpawnRampBike);
  t.Op("ResetCar", &Self::ResetCar);
  t.Op("SpawnHelicopter", &Self::SpawnHelicopter);
  t.Op("ShowRewardVideoHelicopter", &Self::ShowRewardVideoHelicopter);
  // The spelling "Spwan" is part of the member's name as well as of the text, here and in the
  // crocodile and boat entries; changing one half alone breaks the pair or the build.
  t.Op("DisableSpwanHelicopter", &Self::DisableSpwanHelicopter);
  t.Op("SpawnCrocodile", &Self::SpawnCrocodile);
  t.Op("DisableSpwanCrocodile", &Self::DisableSpwanCrocodile);
  t.Op("SpawnBoat", &Self::SpawnBoat);
  t.Op("DisableSpwanBoat", &Self::DisableSpwanBoat);
  t.Op("EnterTankMode", &Self::EnterTankMode);
  t.Op("ResetCarPosition", &Self::ResetCarPosition);
  // Teleport and SetMobileController take an int, unlike their neighbours; whoever calls them has
  // to supply it.
  t.Op("Teleport", &Self::Teleport);
  t.Op("SetMobileController", &Self::SetMobileController);
}

void Self::EnterBottleShootingMode() {}
void Self::EnterDuckShootingMode() {}
void Self::EnterWarZoneMode() {}
void Self::EnterJungleStuntMode() {}
void Self::EnterCrocodileMode() {}
void Self::EnterSharkMode() {}
void Self::EnterHeliCopterMode() {}
void Self::EnterCarMode() {}
void Self::EnterBoatMode() {}
void Self::StartBottleShooting() {}
void Self::StartDuckShooting() {}
void Self::StartWarZone() {}
void Self::StartJungleStunt() {}
void Self::EndBottleShooting() {}
void Self::EndDuckShooting() {}
void Self::EndWarZone() {}
void Self::EndJungleStunt() {}
void Self::DisableCameraAutoFocus() {}
void Self::EndMegaRamp() {}
void Self::EndCarParking() {}
void Self::MegaRampResetPosition() {}
void Self::JungleStuntResetPosition() {}
void Self::ResetKinematics() {}
void Self::JungleStuntResetKinematics() {}
void Self::CarParkingResetPosition() {}
void Self::ResetKinematicsParking() {}
void Self::StartTankMission() {}
void Self::SpawnRamp() {}
void Self::SpawnRampBike() {}
void Self::ResetCar() {}
void Self::SpawnHelicopter() {}
void Self::ShowRewardVideoHelicopter() {}
void Self::DisableSpwanHelicopter() {}
void Self::SpawnCrocodile() {}
void Self::DisableSpwanCrocodile() {}
void Self::SpawnBoat() {}
void Self::DisableSpwanBoat() {}
// The mode ends pass kHomeLocation, which is 2, as the argument.
void Self::Teleport(int) {}
void Self::SetMobileController(int) {}
