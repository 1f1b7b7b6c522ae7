/*
 * Runs one hide timer in which a negative value means no hide is pending; drawing or hiding at
 * once cancels it, and a delayed hide starts it again.
 */
#include "kits/character/DrawHideWeapons.h"

#include "engine/core/Time.h"

namespace kit::chr {

void DrawHideWeapons::SetWeaponsActive(bool active) {
  // The flag changes only when something was really switched.
  if (ShowWeapons(active)) hidden_ = !active;
}

void DrawHideWeapons::ForceHideWeapons(bool immediate) {
  if (immediate) {
    hideTimer_ = -1;
    SetWeaponsActive(false);
  } else {
    hideTimer_ = hideDelay;
  }
}

void DrawHideWeapons::DrawWeapons() {
  if (lockInput_) return;
  hideTimer_ = -1;
  SetWeaponsActive(true);
}

void DrawHideWeapons::Update() {
  if (hideTimer_ < 0) return;
  hideTimer_ -= engine::Time::deltaTime();
  if (hideTimer_ < 0) SetWeaponsActive(false);
}

}  // namespace kit::chr
