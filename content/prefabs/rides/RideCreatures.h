#pragma once
// The animals the hero rides: the water creatures ridden from the shore (the dolphins with their
// companion, the crocodile, the shark), their parked looks at the spot, and the bull the hero
// becomes. Drawn from primitives; each ridden one carries its controller, animator and body.
#include "engine/core/GameObject.h"

namespace content {

enum class WaterCreature { Dolphin = 0, Crocodile = 1, Shark = 2 };

// The ridden form, inactive: the dolphin is a holder of three dolphins (a DolphinSwitch shows one)
// and the companion; the crocodile and shark are one body each, tagged "Player".
engine::GameObject& BuildRideCreature(WaterCreature kind);
// The look the creature has while it waits at its spot: a model and a collider, nothing that moves.
engine::GameObject& BuildParkedCreature(WaterCreature kind);
// The bull the hero turns into: head bone, charge trigger, animator with a bone map, and its
// BuffaloController.
engine::GameObject& BuildBull(engine::Transform* parent);

}  // namespace content
