// The motorbike: spawn, entry, exit, crash and the bike camera presets, and the switch between
// gameplay music and wind.
#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

void Self::ReflectMotorbike(Builder& t) {
  t.Op("SpawnMotorbike", &Self::SpawnMotorbike);
  t.Op("EnterMotoBike", &Self::EnterMotoBike);
  t.Op("ExitMotorCycle", &Self::ExitMotorCycle);
  t.Op("CrashMotorCycle", &Self::CrashMotorCycle);
  t.Op("WaitExitBike", &Self::WaitExitBike);
  t.Op("DestroyBikeDelay", &Self::DestroyBikeDelay);
  t.Op("SpwanBikeButtonDelay", &Self::SpwanBikeButtonDelay);
  t.Op("BikeInputEnter", &Self::BikeInputEnter);
  t.Op("BikeEnterCamera", &Self::BikeEnterCamera);
  t.Op("BikeExitCamera", &Self::BikeExitCamera);
  t.Op("DeactivateAllAndActivateSpecific", &Self::DeactivateAllAndActivateSpecific);
  t.Op("PlayNextAudio", &Self::PlayNextAudio);
  t.Op("PlayWindSound", &Self::PlayWindSound);
  t.Op("SafeDestroy", &Self::SafeDestroy);
}

// Filled in with their own issue; until then these do nothing.
void Self::SpawnMotorbike() {}
void Self::EnterMotoBike() {}
void Self::ExitMotorCycle() {}
void Self::CrashMotorCycle() {}
void Self::WaitExitBike() {}
void Self::DestroyBikeDelay() {}
void Self::SpwanBikeButtonDelay() {}
void Self::BikeInputEnter() {}
void Self::BikeEnterCamera() {}
void Self::BikeExitCamera() {}
void Self::DeactivateAllAndActivateSpecific() {}
void Self::PlayNextAudio() {}
void Self::PlayWindSound() {}
void Self::SafeDestroy(const GO& obj) {}
void Self::SafeSetActive(const GO& obj, bool state) {}
