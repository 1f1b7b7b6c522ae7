/*
 * Gives an engine the game's scenes: layer names and collision rules go in first, then the build
 * list, whose lambdas build a scene when it is loaded.
 */
#include "content/Game.h"

#include "content/TagsAndLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace content {

void BuildSplash();
void BuildMainMenu();
void BuildGameplay(bool girl, const GameOptions& options);
void BuildDemo();
void BuildVehicleYard();

void RegisterGame(engine::Engine& engine, const GameOptions& options) {
  Layers::Apply();
  // Build indices follow this order, so inserting a scene renumbers those after it. The gameplay
  // lambdas copy options because they outlive this call.
  engine.SetBuildList({
      {kSceneSplash, [] { BuildSplash(); }},
      {kSceneMainMenu, [] { BuildMainMenu(); }},
      {kSceneGameplayBoy, [options] { BuildGameplay(false, options); }},
      {kSceneGameplayGirl, [options] { BuildGameplay(true, options); }},
      {kSceneDemo, [] { BuildDemo(); }},
      {kSceneVehicleYard, [] { BuildVehicleYard(); }},
  });
  // Every run says which scene it is in.
  engine.sceneLoaded.Add(nullptr, [](engine::SceneInfo scene) {
    engine::Log::Info("Scene loaded: " + scene.name + " (" + std::to_string(scene.buildIndex) + ")");
  }, "scene log");
}

}  // namespace content
