#include "content/Game.h"

#include "engine/app/Options.h"
#include "engine/core/Engine.h"

namespace content {

void BuildSplash();
void BuildMainMenu();
void BuildGameplay(bool girl);
void BuildDemo();

void RegisterGame(engine::Engine& engine, const engine::RunOptions&) {
  engine.SetBuildList({
      {kSceneSplash, [] { BuildSplash(); }},
      {kSceneMainMenu, [] { BuildMainMenu(); }},
      {kSceneGameplayBoy, [] { BuildGameplay(false); }},
      {kSceneGameplayGirl, [] { BuildGameplay(true); }},
      {kSceneDemo, [] { BuildDemo(); }},
  });
}

}  // namespace content
