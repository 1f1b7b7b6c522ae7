#pragma once
// A weapon that is drawn and put away: equipped, the holder object (the hand's holder with the
// weapon in it) shows and the weapon object (the weapon carried on the body) hides; put away,
// the reverse. Events for each.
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
