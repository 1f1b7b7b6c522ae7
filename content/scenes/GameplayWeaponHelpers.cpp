/*
 * Puts grip and body-following components on the gun objects of the hero's item list and creates
 * the object that carries the CustomWeaponManager. AddWeaponHelpers finds the item manager on the
 * hero's root, fits the guns from its list and hands the same item manager to the new component.
 * The button row comes last, because its clicks are bound to that component.
 */
#include "content/scenes/GameplayWeaponHelpers.h"

#include <string>

#include "content/ui/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "hero/CustomWeaponManager.h"
#include "hero/EquipGun.h"
#include "hero/GunFollowShoulder.h"
#include "hero/GunPosition.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/character/ItemManager.h"
#include "kits/character/ShooterManager.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

void FitGunModels(const kit::chr::ItemListData& list) {
  for (const auto& item : list.items) {
    if (!item || !item->originalObject) continue;
    GameObject& gun = *item->originalObject;
    // A GunPosition marks a gun as fitted, so a second item with the same object does not give it
    // another set.
    if (gun.GetComponent<GunPosition>()) continue;
    gun.AddComponent<EquipGun>();
    gun.AddComponent<GunFollowShoulder>();
    Ref<Transform> model = gun.transform().Find("Model");
    if (!model) continue;
    auto& grip = gun.AddComponent<GunPosition>();
    grip.gun = Ref<Transform>(*model);
    grip.GunPositions = model->localPosition();
    grip.GunRotation = model->localRotation();
  }
}

constexpr const char* kLabels[6] = {"PISTOL", "UZI (VIDEO)", "SHOTGUN (VIDEO)", "RIFLE (VIDEO)", "BLASTER (VIDEO)",
                                    "NO GUN"};

void GunRow(RectTransform& panel, CustomWeaponManager& manager) {
  RectTransform& row = ui::Rect(panel, "Weapon Manager Row", {0.5f, 0}, {0, -60}, {1140, 100});
  Panel(row, {0.08f, 0.1f, 0.16f, 0.92f}).raycastTarget = true;
  for (int i = 0; i < 6; ++i) {
    Button& b = MakeButton(row, ("Get Gun " + std::to_string(i)).c_str(), kLabels[i], {0, 0.5f},
                           {15 + i * 187.0f, 0}, {177, 76}, kQuiet);
    // The index sent is also the place in kLabels: NO GUN is label 5 and calls GetGun with 5.
    // Reordering the labels alone would put them on the wrong guns.
    OnClick(b, manager, "GetGun", i);
  }
}

}  // namespace

void AddWeaponHelpers(const Hero& hero, RQ_HeroPlayerSkinsHandler& skins) {
  auto items = hero.root ? hero.root->GetComponent<kit::chr::ItemManager>() : Ref<kit::chr::ItemManager>();
  if (items && items->itemListData) FitGunModels(*items->itemListData);
  auto& manager = GameObject::Create("CustomWeaponManager").AddComponent<CustomWeaponManager>();
  manager.itemManager = items;
  // On a key the shipped map leaves free (P opens POWERS, F2 mutes): a pause sharing a game key
  // would freeze every debug-build run that presses it.
  manager.timeScaleKey = "Y";
  if (hero.root) manager.shooterManager = hero.root->GetComponent<kit::chr::ShooterManager>();
  // Without a weapons panel only the buttons are left out; the manager above stays.
  if (!skins.weaponWheel) return;
  if (auto* panel = dynamic_cast<RectTransform*>(&skins.weaponWheel->transform())) GunRow(*panel, manager);
}

}  // namespace content
