/*
 * Holds the weapon list, bars, stat targets and turntable, and offers the shared screen's
 * operations under weapon names. The base class does the work and calls the protected overrides to
 * reach this data, with OnItemShown as the extra step for the turntable.
 */
#pragma once
// The weapon selection screen; the weapon shown sits on the turntable. Choices are saved; gameplay does not read them.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "shell/ui/GunDisplayRotate.h"
#include "shell/ui/SelectionScreen.h"

struct Weapon {
  std::string weaponId;
  engine::Ref<engine::GameObject> weaponObject;
  float fireRate = 0, reloadTime = 0, damage = 0, range = 0;
  bool isFree = false;
  int price = 0;  // coins the unlock button takes; 0: it unlocks at once
};

class WeaponSelectionManager : public SelectionScreen {
  ENGINE_COMPONENT(WeaponSelectionManager, SelectionScreen)
 public:
  engine::Ref<GunDisplayRotate> gunDisplayRotate;
  // Views handed to the base class point into these elements, so the list must not be resized
  // while one is in use.
  std::vector<Weapon> weapons;
  engine::Ref<engine::Image> fireRateFill, reloadTimeFill, damageFill, rangeFill;
  float targetFireRate = 0, targetReloadTime = 0, targetDamage = 0, targetRange = 0;

  void DisableAllWeapons() { ShowAllOff(); }
  void LoadWeapon(int index) { ShowItem(index); }
  void NextWeapon() { ShowNext(); }
  void PreviousWeapon() { ShowPrevious(); }
  void UnlockWeapon(const std::string& id) { Unlock(id); }
  void SelectWeapon() { SelectShown(); }
  // Works from the record passed in, which need not be the one on show, and leaves currentIndex
  // alone.
  void UpdateButtons(const Weapon& item) { RefreshButtons(View(item)); }
  void SetTargetStats(const Weapon& item) { SetTargets(View(item)); }

  static void Reflect(engine::TypeBuilder<WeaponSelectionManager>& t);

 protected:
  int ItemCount() const override { return static_cast<int>(weapons.size()); }
  // Expects 0 to size - 1; nothing here catches an index outside the list.
  ItemView ItemAt(int index) const override { return View(weapons[static_cast<std::size_t>(index)]); }
  engine::Ref<engine::Image>& Fill(int stat) override;
  float& Target(int stat) override;
  const Texts& texts() const override;
  void OnItemShown(const ItemView& item) override;

 private:
  static ItemView View(const Weapon& item);
};
