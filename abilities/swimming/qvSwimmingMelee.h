#pragma once
// Swimming for a hero who fights with melee weapons: wading slows him as the water deepens
// (the water-walk move set and falling walk speeds), a drawn weapon slows his swimming, the
// weapons can be locked or hidden while he swims, and the inventory's preview camera moves to a
// swimming pose. The hero's input must be the melee input.
#include "abilities/swimming/qvSwimming.h"
#include "engine/math/Vector3.h"
#include "kits/character/Motor.h"

namespace engine {
class Camera;
}

namespace kit::chr {
class DrawHideMeleeWeapons;
class MeleeManager;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvMeleeCombatInput;

// Weapons while swimming: untouched; melee locked while stroking (free while floating idle);
// hidden and locked for the whole swim.
enum class LockWeaponMode { None = 0, SwimMove = 1, Always = 2 };

class qvSwimmingMelee : public qvSwimming {
  ENGINE_COMPONENT(qvSwimmingMelee, qvSwimming)
 public:
  qvSwimmingMelee();

  engine::Vector3 inventoryCameraLocalPosition{0.8f, 1, 3.4f};
  engine::Vector3 inventoryCameraLocalEuler{0, 190, 0};
  LockWeaponMode lockWeaponMode = LockWeaponMode::None;
  float holdingWeaponSpeedMultiplier = 0.8f;
  bool useWaterWalk = true;
  int waterWalkMoveSetID = 0;
  float startWaterWalkWaterDepth = 0.3f;  // raised to waterThreshold at start when smaller
  engine::AnimationCurve waterWalkMoveSpeedCurve;    // walk speeds by depth share
  engine::AnimationCurve waterWalkRotateSpeedCurve;  // turning speed by depth share

  engine::Ref<engine::Camera> inventoryCamera;
  engine::Vector3 oldInventoryCameraPosition, oldInventoryCameraEuler;
  engine::Ref<qvMeleeCombatInput> meleeCombatInput;
  engine::Ref<kit::chr::MeleeManager> meleeManager;
  engine::Ref<kit::chr::DrawHideMeleeWeapons> drawHideWeapons;
  kit::chr::MovementSpeed oldFreeMoveSpeed, oldStrafeMoveSpeed;
  bool isWaterMove = false;
  float maxWaterWalkDepth = 0;  // where swimming begins
  float waterWalkDepthRatio = 0;

  void Start() override;
  void Update() override;
  void SetTargetSpeed() override;
  void SetDrowning() override;
  void EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) override;
  // Gives back only what this component's own start of the action took: the preview camera's
  // pose and the locks it set (another component's locks stay).
  void ExitActionState() override;
  virtual bool HasWeapon();
  void SetWaterWalkSpeedByRatio(const kit::chr::MovementSpeed& reference, kit::chr::MovementSpeed& current, float ratio);

 private:
  engine::Routine MeleeStartUp();
  void WaterWalk();
  void LockMelee(bool lock);
  bool savedCamera_ = false;
  bool lockedMelee_ = false;
  bool lockedDrawHide_ = false;
};

}  // namespace com::tarvel::games
