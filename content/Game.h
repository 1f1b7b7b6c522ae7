#pragma once
// The game's content: the build list of scenes, prefabs and project data.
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
};

void RegisterGame(engine::Engine& engine, const GameOptions& options = {});

}  // namespace content
