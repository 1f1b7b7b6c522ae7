// The in-game advert timer with its spawn-menu prompts and mini-level offers, and the mega ramp
// and car parking starts.
#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

void Self::ReflectAdvertTimer(Builder& t) {
  t.Op("WaitingLoadingPannel", &Self::WaitingLoadingPannel);
  t.Op("AdWaiting", &Self::AdWaiting);
  t.Op("MobilePanelOpen", &Self::MobilePanelOpen);
  t.Op("ShowAdd", &Self::ShowAdd);
  t.Op("LoadingPannelDIsable", &Self::LoadingPannelDIsable);
  t.Op("EnterMegaRampLevel", &Self::EnterMegaRampLevel);
  t.Op("EnterCarParkingLevel", &Self::EnterCarParkingLevel);
  t.Op("DisableMegaRampLevel", &Self::DisableMegaRampLevel);
  t.Op("DisableCarParkingLevel", &Self::DisableCarParkingLevel);
  t.Op("StartMegaRamp", &Self::StartMegaRamp);
  t.Op("StartCarParking", &Self::StartCarParking);
}

// Filled in with their own issue; until then these do nothing.
void Self::WaitingLoadingPannel() {}
void Self::AdWaiting() {}
void Self::MobilePanelOpen() {}
void Self::ShowAdd() {}
void Self::LoadingPannelDIsable() {}
void Self::EnterMegaRampLevel() {}
void Self::EnterCarParkingLevel() {}
void Self::DisableMegaRampLevel() {}
void Self::DisableCarParkingLevel() {}
void Self::StartMegaRamp() {}
void Self::StartCarParking() {}
