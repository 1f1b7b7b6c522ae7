#pragma once
// The game's process-wide statics beyond the managers' Instance fields (which read missing once
// their engine is gone), put back to their start values in one place.

namespace game {

// Registered with the engine (Engine::SetGameStartHook), which calls it as each engine starts,
// so a run or a test never inherits an earlier engine's advert state, quality tier or switches.
void ResetStatics();

}  // namespace game
