#include "missions/warzone/SoldierBehavior.h"
#include "engine/core/Log.h"

using namespace engine;

void SoldierBehavior::SitAtSeat(Transform& seat) {
  transform().SetPositionAndRotation(seat.position(), seat.rotation());
  isSeated = true;
}

void SoldierBehavior::DisembarkToPosition(const Vector3& position) {
  // Off the seat and standing where the craft let it off.
  transform().SetParent(nullptr, true);
  transform().SetPosition(position);
  isSeated = false;
  hasDisembarkTarget = true;
  disembarkTarget = position;
}
