#pragma once
// Melee hits: attack clips open the hit boxes (hands, feet, a held weapon) for their damage
// window through clip events; every receiver they touch in that window takes the damage once.
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/Transform.h"
#include "kits/character/Damage.h"

namespace kit::chr {

struct HitProperties {
  int hitRecoilLayer = 1;                        // solid layers that bounce a swing back
  std::vector<std::string> hitDamageTags{"Enemy"};  // empty: anything that takes damage
};

struct MeleeHitBox {
  engine::Ref<engine::Transform> point;
  float radius = 0.3f;
};

class MeleeManager : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::MeleeManager";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<MeleeManager>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<engine::GameObject> leftWeapon, rightWeapon;
  HitProperties hitProperties;
  std::vector<MeleeHitBox> hitBoxes;
  int hitLayer = -5;  // all but IgnoreRaycast
  int defaultDamage = 20;
  engine::Event<DamageRecord> onDamageHit;

  // Clip events of the attack states.
  void OpenHitBoxes(int damage);
  void CloseHitBoxes();
  bool hitBoxesOpen() const { return open_; }

  void FixedUpdate() override;
  static void Reflect(engine::TypeBuilder<MeleeManager>& t);

 private:
  bool open_ = false;
  int damage_ = 0;
  std::vector<const void*> hit_;  // receivers hit in this window
};

// Hides and shows the melee weapons (the manager's left and right weapon objects); draw and
// hide input can be locked.
class DrawHideMeleeWeapons : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::DrawHideMeleeWeapons";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<DrawHideMeleeWeapons>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<MeleeManager> meleeManager;
  float hideDelay = 0.5f;
  bool lockDrawHideInput() const { return lockInput_; }
  void SetLockDrawHideInput(bool lock) { lockInput_ = lock; }
  bool weaponsHidden() const { return hidden_; }
  void ForceHideWeapons(bool immediate);
  // Shows the weapons again unless the input is locked.
  void DrawWeapons();
  void Start() override;
  void Update() override;

 private:
  void SetWeaponsActive(bool active);
  bool lockInput_ = false;
  bool hidden_ = false;
  float hideTimer_ = -1;
};

}  // namespace kit::chr
