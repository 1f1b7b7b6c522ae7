#pragma once
// What the harbour holds for a swimmer: a diving tower at the end of the middle pier with its
// diving spot past the platform's sea-side edge, the way out at the top of the harbour steps,
// air pick-ups under water, and a school of fish between the piers that can be hit (an air
// pick-up is their reward). Placed at the town's places "Diving Pier End", "Harbour Steps Top"
// and "Harbour Fish".
#include "engine/core/GameObject.h"

namespace content {

class Town;

// The diving tower's platform stands this high above the pier.
inline constexpr float kDivingTowerHeight = 7;

// An inactive air pick-up to copy (the fish drop it).
engine::GameObject& BuildOxygenItemTemplate();
engine::GameObject& BuildOxygenItem(const engine::GameObject& itemTemplate, const engine::Vector3& at);
// An inactive fish to copy: primitives, an animator, health bound to its hit and death.
engine::GameObject& BuildFishTemplate(engine::GameObject& reward);

void BuildHarbourSwimming(const Town& town);

}  // namespace content
