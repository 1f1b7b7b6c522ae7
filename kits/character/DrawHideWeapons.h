#pragma once
// Hides and shows a character's weapons, at once or after a delay; draw and hide input can be
// locked. Each kind of weapon says which objects it switches.
#include "kits/character/Behaviour.h"

namespace kit::chr {

class DrawHideWeapons : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::DrawHideWeapons";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<DrawHideWeapons>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  float hideDelay = 0.5f;
  bool lockDrawHideInput() const { return lockInput_; }
  void SetLockDrawHideInput(bool lock) { lockInput_ = lock; }
  bool weaponsHidden() const { return hidden_; }
  void ForceHideWeapons(bool immediate);
  // Shows the weapons again unless the input is locked.
  void DrawWeapons();
  void Update() override;

 protected:
  // Switches the weapon objects; false when there is nothing to switch.
  virtual bool ShowWeapons(bool active) = 0;

 private:
  void SetWeaponsActive(bool active);
  bool lockInput_ = false;
  bool hidden_ = false;
  float hideTimer_ = -1;
};

}  // namespace kit::chr
