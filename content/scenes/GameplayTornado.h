#pragma once
// The tornado of scenes 2 and 3: a spinning funnel of dust and debris with its wind, standing on
// the kerb of a through street near the start, so that passing traffic drives into its reach.
#include "content/town/Town.h"
#include "engine/core/GameObject.h"

namespace content {

engine::GameObject* AddTornado(Town& town, const engine::Vector3& start);

}  // namespace content
