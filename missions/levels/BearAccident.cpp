/*
 * Ends the bear's walk by playing its death clip and stopping the path mover on the same object;
 * whichever is absent is skipped.
 */
#include "missions/levels/BearAccident.h"

#include "engine/anim/Animation.h"
#include "kits/waypoints/Mover.h"

void BearAccident::Reflect(engine::TypeBuilder<BearAccident>& t) { t.Op("Hit", &BearAccident::Hit); }

void BearAccident::Hit() {
  if (anim) anim->Play("Death");
  if (auto mover = GetComponent<kit::path::Mover>()) mover->Stop();
}
