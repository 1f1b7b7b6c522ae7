// The hero's motorcycle rider: the armed one, hip fire from the seat and the bike's own weapons.
#include "content/TagsAndLayers.h"
#include "content/prefabs/hero/Hero.h"
#include "content/ui/BikeHud.h"
#include "vehicles/motorcycle/qvMotorcycleRiderShooter.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

void AddMotorcycleRider(Hero& h) {
  auto& rider = h.root->AddComponent<qvMotorcycleRiderShooter>();
  ui::WireBikeRider(rider);
  // Nothing solid may stand where he steps off.
  rider.exitObstacleLayerMask = (1 << Layers::Default) | (1 << Layers::Props) | (1 << Layers::Traffic);
  // Seated, the capsule keeps above the swing arm: the rear wheel's suspension cast must not
  // find the rider.
  rider.riderCenter = {0, 0.85f, 0};
  rider.riderHeight = 0.9f;
}

}  // namespace content
