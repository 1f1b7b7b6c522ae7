#pragma once
// The ridden animals' side of scenes 2 and 3: the creatures' water slab under the sea, a marker
// for each water creature, the follow camera's tuning and the dolphins' switch on it, the
// dolphin's and crocodile's buttons, the crocodile's bite target, and the gorilla's form.
class RQ_HeroPlayerSkinsHandler;

namespace content {

class Town;

void AddCreatureRides(Town& town, RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
