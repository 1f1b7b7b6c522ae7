#pragma once
// The game's content: the build list of scenes, prefabs and project data.
#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace content {

// Scene names by build index.
inline constexpr const char* kSceneSplash = "Splash";
inline constexpr const char* kSceneMainMenu = "MainMenu";
inline constexpr const char* kSceneGameplayBoy = "GameplayBoy";
inline constexpr const char* kSceneGameplayGirl = "GameplayGirl";
// After the game's own scenes: every rendering feature in one place, for development.
inline constexpr const char* kSceneDemo = "Demo";
// The vehicle switcher and the vehicle camera pieces, for development.
inline constexpr const char* kSceneVehicleYard = "VehicleYard";

// What the command line may change in the game's content.
struct GameOptions {
  bool freeCamera = false;  // a free-look camera in the gameplay scenes (development)
  // The hero starts at this place of the town, or at the scene object of this name, instead of
  // at "Player Start" (development, scripted runs).
  std::string startAt;
};

void RegisterGame(engine::Engine& engine, const GameOptions& options = {});

// The --start-at name the last gameplay scene knew neither as a place nor as an object; empty
// when it knew it (or none was asked for).
const std::string& UnknownStartPlace();

}  // namespace content
