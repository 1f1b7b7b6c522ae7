#pragma once
// The game's content: the build list of scenes, prefabs and project data.
namespace engine {
class Engine;
struct RunOptions;
}  // namespace engine

namespace content {

// Scene names by build index.
inline constexpr const char* kSceneSplash = "Splash";
inline constexpr const char* kSceneMainMenu = "MainMenu";
inline constexpr const char* kSceneGameplayBoy = "GameplayBoy";
inline constexpr const char* kSceneGameplayGirl = "GameplayGirl";
// After the game's own scenes: every rendering feature in one place, for development.
inline constexpr const char* kSceneDemo = "Demo";

void RegisterGame(engine::Engine& engine, const engine::RunOptions& options);

}  // namespace content
