#pragma once
// Small steps the story missions share that are not the mission manager's: the hero's camera,
// the joystick axes, the route line and the arrow, the fades. Each skips quietly when the piece
// it drives is missing from the scene.
#include "engine/core/GameObject.h"

namespace engine {
class PlayableDirector;
}

namespace story {

void ThirdPersonCamera(bool on);
// The car or boat the hero is driving (he is hidden meanwhile, so it stands for him), or a part of it.
bool IsDrivenVehicle(const engine::Transform& t);
// The hero is in the air on his own wings: the skins handler's Flying or his flight itself (which
// nothing mirrors into that flag). A mission ends it before it moves him; the route line goes
// straight meanwhile.
bool HeroFlying();
void ZeroAxes();  // "Horizontal" and "Vertical"
// The route line to `target`, along the navigation mesh or straight; none clears it.
void RouteTo(engine::Transform* target, bool alongMesh);
void ClearRoute();
// The navigation arrow's target; `show` also switches the arrow on.
void ArrowAt(engine::Transform* target, bool show);
void ArrowInAir();  // at the mission manager's arrowPosInAir
void FastFade();    // 2 s
void SlowFade();    // 5 s
void Show(const engine::Ref<engine::GameObject>& o, bool on);
// A finished intro put away: held on its end, its last shot's camera would stay over the
// gameplay camera for the rest of the mission.
void EndCutScene(const engine::Ref<engine::PlayableDirector>& director);

}  // namespace story
