/*
 * Forwards the static scene calls to the current Engine, which holds the build list and the active
 * scene and takes the load requests. Overloads that take a name first turn it into a build index
 * with FindScene, then go on through the index overloads. An unknown name is logged and no request
 * reaches the engine.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::SetBuildList(std::vector<SceneEntry> scenes) { Engine::Current().SetBuildList(std::move(scenes)); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().buildList().size()); }
std::string SceneManager::NameOf(int buildIndex) {
  auto& list = Engine::Current().buildList();
  // With 3 entries, 0 to 2 are valid, while -1 or 3 give an empty name.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
  return list[static_cast<std::size_t>(buildIndex)].name;
}

void SceneManager::LoadScene(int buildIndex) { Engine::Current().RequestSceneLoad(buildIndex, nullptr); }

void SceneManager::LoadScene(std::string_view name) {
  int i = Engine::Current().FindScene(name);
  if (i < 0) {
    Log::Error("Scene '" + std::string(name) + "' is not in the build list");
    return;
  }
  LoadScene(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return Engine::Current().RequestSceneLoadAsync(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  int i = Engine::Current().FindScene(name);
  if (i < 0) {
    Log::Error("Scene '" + std::string(name) + "' is not in the build list");
    // This operation is not handed to the engine, so isDone() stays false; failed() is the one to
    // test.
    auto op = std::make_shared<AsyncOperation>();
    op->failed_ = true;  // a caller waiting on it can tell it will never finish
    return op;
  }
  return LoadSceneAsync(i);
}

SceneInfo SceneManager::GetActiveScene() {
  Scene& s = Engine::Current().activeScene();
  return {s.name(), s.buildIndex()};
}

void SceneManager::KeepAcrossLoads(GameObject& object) { Engine::Current().KeepAcrossLoads(object); }
Delegate<SceneInfo>& SceneManager::sceneLoaded() { return Engine::Current().sceneLoaded; }

}  // namespace engine
