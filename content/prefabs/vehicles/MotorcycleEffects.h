#pragma once
// What the toolkit motorcycle shows and sounds like on top of its core: engine sound layers,
// head and brake lamps, exhaust, ground smoke, the boost trail, burst and explosions, the jump
// blast, and its speedometer with the vehicle-status icon. Called on the bike's root before it
// is activated.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace content {

// Local spots on the bike's root.
struct MotorcycleEffectSpots {
  engine::Vector3 headLight{0, 0.95f, 0.95f};
  engine::Vector3 brakeLight{0, 0.85f, -0.95f};
  engine::Vector3 exhaust{0.22f, 0.45f, -0.85f};
  engine::Vector3 groundSmoke{0, 0.05f, -0.6f};
};

void AddMotorcycleEffects(engine::GameObject& bike, const MotorcycleEffectSpots& spots = {});

}  // namespace content
