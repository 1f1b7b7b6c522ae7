#pragma once
// The motorcycle's on-screen controls: a get-on button among the on-foot controls, and the
// riding buttons beside the stick (boost, handbrake, jump, get off, weapon mode, gun and
// rockets), each pressing the virtual button its binding reads; shown only while riding.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"

namespace com::tarvel::games {
class qvMotorcycle;
class qvMotorcycleRider;
}  // namespace com::tarvel::games

namespace content::ui {

struct BikeHud {
  engine::GameObject* getOn = nullptr;
  std::vector<engine::GameObject*> riding;
  std::vector<engine::GameObject*> onFoot;  // hidden while riding
};

// After the gameplay HUD, whose on-foot buttons it hides while riding.
BikeHud BuildBikeHud(engine::Canvas& canvas);
// The bike's start and end of a ride show and hide the riding buttons; its bindings and the
// rider's get-on and get-off read the buttons' virtual names.
void WireBikeHud(const BikeHud& hud, com::tarvel::games::qvMotorcycle& bike);
void WireBikeRider(com::tarvel::games::qvMotorcycleRider& rider);

}  // namespace content::ui
