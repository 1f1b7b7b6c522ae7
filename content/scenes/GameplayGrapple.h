#pragma once
// The gameplay scene's grappling: the HUD's hook and rope controls and counters, handed to the
// skins handler where it has none of its own; the "Hook Start" place; hook pickups in the
// streets and on the anchored roofs (ropes are unlimited, so no rope pickups).
#include "content/town/Town.h"
#include "content/ui/GameplayHud.h"

namespace content {

// "Hook Start": it stands at the start until the town's colliders are in the world (the first
// frame), then moves to a street spot whose nearest anchor is in sight, taking along a hero who
// was started on it.
class HookStartPlace : public engine::Behaviour {
  ENGINE_COMPONENT(HookStartPlace, engine::Behaviour)
 public:
  bool found = false;
  void Start() override;
};

void BuildGrappling(engine::Canvas& canvas, const ui::GameplayHud& hud, RQ_HeroPlayerSkinsHandler& skins, Town& town);

}  // namespace content
