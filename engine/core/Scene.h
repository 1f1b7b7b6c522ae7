#pragma once
// Scenes by build index, loaded now (at the end of the frame) or over later frames.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Events.h"

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Engine;
  friend class Transform;
  friend class GameObject;
  std::string name_;
  int buildIndex_;
  std::vector<GameObject*> roots_;
};

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
};

struct SceneEntry {
  std::string name;
  std::function<void()> build;  // creates the scene's objects
};

// Progress of an asynchronous load.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // The load will never happen: the index is not in the build list, or a later load took its place.
  bool failed() const { return failed_; }
  bool allowActivation = true;
  Delegate<AsyncOperation&> completed;

 private:
  friend class Engine;
  friend struct SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  int target_ = -1;
};

struct SceneManager {
  static void SetBuildList(std::vector<SceneEntry> scenes);
  static int sceneCountInBuildSettings();
  static std::string NameOf(int buildIndex);
  // The switch happens in this frame's cleanup; code after the call runs on in the old scene.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static SceneInfo GetActiveScene();
  // Moves the object's root to the kept set, which survives scene switches.
  static void KeepAcrossLoads(GameObject& object);
  static Delegate<SceneInfo>& sceneLoaded();
};

inline void DontDestroyOnLoad(GameObject& object) { SceneManager::KeepAcrossLoads(object); }

}  // namespace engine
