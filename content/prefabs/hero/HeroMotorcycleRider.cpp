// The hero's motorcycle rider. The plain rider for now; the armed one takes its place with the
// bike's weapons.
#include "content/TagsAndLayers.h"
#include "content/prefabs/hero/Hero.h"
#include "vehicles/motorcycle/qvMotorcycleRiderBasic.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

void AddMotorcycleRider(Hero& h) {
  auto& rider = h.root->AddComponent<qvMotorcycleRiderBasic>();
  rider.enterInput.mobile = "EnterBike";
  rider.exitInput.mobile = "ExitBike";
  // Nothing solid may stand where he steps off.
  rider.exitObstacleLayerMask = (1 << Layers::Default) | (1 << Layers::Props) | (1 << Layers::Traffic);
  // Seated, the capsule keeps above the swing arm: the rear wheel's suspension cast must not
  // find the rider.
  rider.riderCenter = {0, 0.85f, 0};
  rider.riderHeight = 0.9f;
}

}  // namespace content
