#include "content/scenes/GameplayBikeControls.h"

#include "content/prefabs/vehicles/JumpBarrels.h"
#include "content/ui/BikeHud.h"
#include "engine/core/GameObject.h"
#include "vehicles/motorcycle/qvMotorcycle.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

void AddBikeControls(Canvas& canvas, RQ_HeroPlayerSkinsHandler& skins) {
  const ui::BikeHud hud = ui::BuildBikeHud(canvas);
  if (!skins.MotorbikePrefab) return;
  auto bike = skins.MotorbikePrefab->GetComponent<qvMotorcycle>();
  if (!bike) return;
  ui::WireBikeHud(hud, *bike);
  // On the lawn west of the start, clear of the walks to the cars and the bus and of traffic.
  if (!skins.SelectedPlayer) return;
  const Vector3 start = skins.SelectedPlayer->transform().position();
  BuildJumpBarrels(nullptr, {start.x - 11, start.y - 0.15f, start.z + 2}, 0);
}

}  // namespace content
