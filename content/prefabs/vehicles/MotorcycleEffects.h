#pragma once
// What the toolkit motorcycle shows and sounds like on top of its core: engine sound layers,
// head and brake lamps, exhaust, ground smoke, the boost trail, burst and explosions, the jump
// blast, and its speedometer with the vehicle-status icon. Called on the bike's root before it
// is activated.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace content {

// Local spots in `effects` (a child of the bike's root at its origin).
struct MotorcycleEffectSpots {
  engine::Vector3 headLight{0, 0.92f, 0.78f};
  engine::Vector3 brakeLight{0, 0.88f, -0.86f};
  engine::Vector3 exhaust{0.2f, 0.42f, -0.82f};
  engine::Vector3 groundSmoke{0, 0.05f, -0.6f};
};

void AddMotorcycleEffects(engine::GameObject& bike, engine::Transform& effects, const MotorcycleEffectSpots& spots = {});

}  // namespace content
