#pragma once
// A weapon carried in a holster that can be drawn into the hand: the holder object (in the
// holster) and the weapon object (in the hand) swap, with events for each.
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

class SimpleWeaponHolder : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::SimpleWeaponHolder";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<SimpleWeaponHolder>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  bool equipOnStart = false;
  engine::Ref<engine::GameObject> holderObject;
  engine::Ref<engine::GameObject> weaponObject;
  engine::Event<> onEnableHolder, onDisableHolder, onEnableWeapon, onDisableWeapon;

  bool isEquipped() const { return equipped_; }

  // First run; the toolkit's holder replaces it.
  void Start() override;
  virtual void EquipWeaponImmediatly();
  virtual void UnequipWeaponImmediatly();
  virtual void SetActiveHolder(bool active);
  virtual void SetActiveWeapon(bool active);
  static void Reflect(engine::TypeBuilder<SimpleWeaponHolder>& t);

 protected:
  bool equipped_ = false;
};

}  // namespace kit::chr
