#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

void Self::ReflectPowerButtons(Builder& t) {
  t.Op("ApplyForwardForceToNearbyVehiclesButton", &Self::ApplyForwardForceToNearbyVehiclesButton);
  t.Op("ForceAppliedUpwardDirectionButton", &Self::ForceAppliedUpwardDirectionButton);
  t.Op("ApplyForForceToNearbyVehiclesButton", &Self::ApplyForForceToNearbyVehiclesButton);
  t.Op("PickUpStone", &Self::PickUpStone);
  t.Op("PicVehicleFollow", &Self::PicVehicleFollow);
  t.Op("PunchBoolFollow", &Self::PunchBoolFollow);
  t.Op("DropVehicleWithDrag", &Self::DropVehicleWithDrag);
  t.Op("ThrowVehcileButton", &Self::ThrowVehcileButton);
  t.Op("CancelVehiclePick", &Self::CancelVehiclePick);
  t.Op("DropStoneWithDrag", &Self::DropStoneWithDrag);
  t.Op("ThrowStone", &Self::ThrowStone);
  t.Op("StartSprint", &Self::StartSprint);
  t.Op("StopSprint", &Self::StopSprint);
  t.Op("CancelPunchVehicle", &Self::CancelPunchVehicle);
  t.Op("ChekMovmentDelay", &Self::ChekMovmentDelay);
  t.Op("AbilityPannelOpen", &Self::AbilityPannelOpen);
  t.Op("AbilityPannelClose", &Self::AbilityPannelClose);
  t.Op("AttackPannelOpen", &Self::AttackPannelOpen);
  t.Op("AttackPannelClose", &Self::AttackPannelClose);
  t.Op("NewMissionPannelOpen", &Self::NewMissionPannelOpen);
  t.Op("MissionPannelClose", &Self::MissionPannelClose);
  t.Op("EnableMissionPanel", &Self::EnableMissionPanel);
  t.Op("EnableWeaponsPannel", &Self::EnableWeaponsPannel);
  t.Op("DisableGamePlayButtons", &Self::DisableGamePlayButtons);
  t.Op("DisableAbilityIntraction", &Self::DisableAbilityIntraction);
  t.Op("EnableAbilityIntracton", &Self::EnableAbilityIntracton);
  t.Op("DisableAbilityAnimator", &Self::DisableAbilityAnimator);
  t.Op("EnableAbilityAnimator", &Self::EnableAbilityAnimator);
  t.Op("AbiltitesScroller", &Self::AbiltitesScroller);
  t.Op("AttacksScroller", &Self::AttacksScroller);
}

void Self::ApplyForwardForceToNearbyVehiclesButton() {}
void Self::ForceAppliedUpwardDirectionButton() {}
void Self::ApplyForForceToNearbyVehiclesButton() {}
void Self::PickUpStone() {}
void Self::PicVehicleFollow() {}
void Self::PunchBoolFollow() {}
void Self::DropVehicleWithDrag() {}
void Self::ThrowVehcileButton() {}
void Self::CancelVehiclePick() {}
void Self::DropStoneWithDrag() {}
void Self::ThrowStone() {}
void Self::StartSprint() {}
void Self::StopSprint() {}
void Self::CancelPunchVehicle() {}
void Self::ChekMovmentDelay() {}
void Self::AbilityPannelOpen() {}
void Self::AbilityPannelClose() {}
void Self::AttackPannelOpen() {}
void Self::AttackPannelClose() {}
void Self::NewMissionPannelOpen() {}
void Self::MissionPannelClose() {}
void Self::EnableMissionPanel() {}
void Self::EnableWeaponsPannel() {}
void Self::DisableGamePlayButtons() {}
void Self::DisableAbilityIntraction() {}
void Self::EnableAbilityIntracton() {}
void Self::DisableAbilityAnimator() {}
void Self::EnableAbilityAnimator() {}
void Self::AbiltitesScroller(int Index) {}
void Self::AttacksScroller(int Index) {}
