/*
 * Fires every weapon the launcher's list yields in one call, then refreshes the ammunition total
 * and the shot time once for the whole volley.
 */
#include "vehicles/weapons/qvVWGunLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"

namespace com::tarvel::games {

void qvVWGunLauncher::Shoot(engine::Ref<engine::Transform> target) {
  if (!ReadyToShoot(target)) return;
  std::vector<kit::chr::ShooterWeapon*> weapons;
  if (!GetWeaponList(weapons)) return;
  for (kit::chr::ShooterWeapon* w : weapons) {
    Fire(*w);
    LogShot();
  }
  UpdateTotalRemainAmmo();
  // Reached only past both early returns, so a refused call leaves the last shot time alone.
  shootTimestamp = engine::Time::timeAsDouble();
}

void qvVWGunLauncher::Fire(kit::chr::ShooterWeapon& weapon) { weapon.Shoot(sender); }

void qvVWGunLauncher::LogShot() const {
  if (!debugMode) return;
  const int holder = weaponHolderIndex;
  // A holder index past the end of the list logs weapon 0 instead of reading outside it.
  const int weapon = holder < static_cast<int>(weaponHolderList.size())
                         ? weaponHolderList[static_cast<std::size_t>(holder)].weaponIndex
                         : 0;
  engine::Log::Info(engine::Format("Weapon Holder[{0}], Weapon[{1}]", holder, weapon));
}

}  // namespace com::tarvel::games
