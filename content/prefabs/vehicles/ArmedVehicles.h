#pragma once
// The vehicle weapons on the town's vehicles: the armed pickup (a seated car with a gun turret
// and a four-tube rocket pod), the explosions their rounds set off, and the blast handling every
// vehicle that can die carries (a dead explosion; drivable and seated cars also a force
// receiver, so a blast throws them and they come back upright).
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

// An inactive explosion template: `look` (an effect template) with a blast that damages and
// throws what is round it when it appears.
engine::GameObject& BuildWeaponBlast(const char* name, engine::GameObject* look, int damage);
// The armed pickup standing at `position`; its rounds blow up in `blast`.
engine::GameObject& BuildArmedPickup(const char* name, const engine::Vector3& position, const engine::Quaternion& rotation,
                                     engine::GameObject& blast);
// A gun turret (yaw and pitch joints, two barrels) on `parent`, returned as its launcher's object.
engine::GameObject& BuildGunTurret(engine::Transform& parent, const engine::Vector3& at, bool grouping);
// A rocket pod of two holders of two tubes with their dummy rockets; `kind` 0 straight, 1 homing,
// 2 prediction homing; pitched down by `pitch` degrees.
engine::GameObject& BuildRocketPod(engine::Transform& parent, const engine::Vector3& at, engine::GameObject& blast,
                                   int kind = 0, float pitch = 0);

// The inactive templates the launchers fire: a rocket (`kind` as for the pod) that blows up in
// `blast`, and the guns' tracer round (one shared template).
engine::GameObject& BuildRocketTemplate(engine::GameObject& blast, int kind);
engine::GameObject& TracerTemplate();

// A dead explosion showing `effect` (none: the object's own is kept), and with `throwable` a force
// receiver.
void FitBlastHandling(engine::GameObject& vehicle, engine::GameObject* effect, bool throwable);
// The traffic models' dead explosions show the wreck's effect.
void FitTrafficBlasts(const std::vector<engine::Ref<engine::GameObject>>& templates, engine::GameObject& wreck);

// The rocket tower: a concrete column with a homing rocket pod on top that fires at the player
// in front of it (10 to 100 m, in sight), its health and its dead explosion showing `effect`, and
// its lock-on marker (`marker`, a marker template; none: no marker).
engine::GameObject& BuildRocketTower(const char* name, const engine::Vector3& position, const engine::Quaternion& rotation,
                                     engine::GameObject& blast, engine::GameObject* effect, engine::GameObject* marker);

// The weapon car: two guns on a drivable car's bonnet in its CarHandler's guns, EnableWeapon set.
void ArmWeaponCar(engine::GameObject& car);

}  // namespace content
