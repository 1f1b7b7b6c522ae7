/*
 * Ties the names of the flying and home-entry handlers to members of the handler class through a
 * Builder. The handlers defined here have empty bodies, so a call returns at once and changes no
 * state, whatever SetFlyingButton or EnableButtonSafe is given.
 */
#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

// Each text repeats its member's name letter for letter, so a renamed member needs both halves of
// its line changed together.
void Self::ReflectFlyingHome(Builder& t) {
  t.Op("FlyingButtonDelay", &Self::FlyingButtonDelay);
  t.Op("EnableFlyingButton", &Self::EnableFlyingButton);
  t.Op("DisableFlyManually", &Self::DisableFlyManually);
  t.Op("Down", &Self::Down);
  t.Op("EnableFlying", &Self::EnableFlying);
  t.Op("DisableFlying", &Self::DisableFlying);
  t.Op("FlyingOne", &Self::FlyingOne);
  t.Op("FlyingTwo", &Self::FlyingTwo);
  t.Op("FlyingThree", &Self::FlyingThree);
  t.Op("ThrowRope", &Self::ThrowRope);
  t.Op("EnterHome", &Self::EnterHome);
  t.Op("EnterHomeWait", &Self::EnterHomeWait);
  t.Op("EnterHome_Exit", &Self::EnterHome_Exit);
  t.Op("SetFlyingButton", &Self::SetFlyingButton);
  t.Op("EnableButtonSafe", &Self::EnableButtonSafe);
}

void Self::FlyingButtonDelay() {}
void Self::EnableFlyingButton() {}
void Self::DisableFlyManually() {}
void Self::Down() {}
void Self::FlyingOne() {}
void Self::FlyingTwo() {}
void Self::FlyingThree() {}
void Self::ThrowRope() {}
void Self::EnterHome() {}
void Self::EnterHomeWait() {}
void Self::EnterHome_Exit() {}
void Self::SetFlyingButton(bool isEnable) {}
void Self::EnableButtonSafe(const GO& obj) {}
