#pragma once
// The tornado of scenes 2 and 3: a spinning funnel of dust and debris with its wind, standing at
// the edge of a through street in the town's north-west, so that passing traffic drives into its
// reach; "Tornado Watch" is a spot on the pavement before it (for --start-at).
#include "content/town/Town.h"
#include "engine/core/GameObject.h"

namespace content {

engine::GameObject* AddTornado(Town& town);

}  // namespace content
