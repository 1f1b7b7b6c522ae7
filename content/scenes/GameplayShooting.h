#pragma once
// The two shooting games in the town: the duck game on the jungle's pond and the bottle game at
// the fairground's booth, each with its manager, level templates, panels and the marker that
// offers it.
class RQ_HeroPlayerSkinsHandler;
namespace engine {
class Canvas;
}

namespace content {

class Town;

// `hud`: the gameplay canvas whose controls the games hide while they run.
void BuildShootingGames(Town& town, engine::Canvas& hud, RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
