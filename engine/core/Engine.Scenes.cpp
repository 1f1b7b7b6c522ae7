/*
 * Moves the engine from one scene to the next. A request only records a build index;
 * SwitchSceneIfRequested, which Frame calls in its cleanup pass, acts on it later, so the old
 * scene is not torn down in the middle of the requesting hook. BuildScene destroys the old roots
 * and LoadSceneNow builds the new scene, while objects passed to KeepAcrossLoads live under a
 * separate scene whose roots BuildScene leaves alone.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// ---------------------------------------------------------------- scenes

void Engine::SetBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }

int Engine::FindScene(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Engine::RequestSceneLoad(int buildIndex, std::shared_ptr<AsyncOperation> op) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("Scene '" + std::to_string(buildIndex) + "' is not in the build list");
    return;
  }
  // The latest request wins, and an operation it replaces is marked failed. A rejected index
  // returns above and leaves the earlier request standing.
  if (pendingAsync_ && pendingAsync_ != op) pendingAsync_->failed_ = true;
  pendingAsync_ = std::move(op);
  asyncFrames_ = 0;
  requestedScene_ = buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::RequestSceneLoadAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->target_ = buildIndex;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("Scene '" + std::to_string(buildIndex) + "' is not in the build list");
    op->failed_ = true;
    return op;
  }
  RequestSceneLoad(buildIndex, op);
  return op;
}

void Engine::SwitchSceneIfRequested() {
  if (requestedScene_ < 0) return;
  if (pendingAsync_) {
    // Loads take a few frames; progress holds at 0.9 while activation is withheld.
    auto& op = *pendingAsync_;
    if (op.progress_ < 0.9f) {
      ++asyncFrames_;
      // Six calls reach 0.9 in steps of 0.15, and the seventh can activate. The cap is exactly the
      // value tested above, so this branch is not entered again.
      op.progress_ = std::min(0.9f, 0.15f * static_cast<float>(asyncFrames_));
      return;
    }
    if (!op.allowActivation) return;
  }
  int index = requestedScene_;
  // Cleared before the build, so a load requested by a hook during it is kept for the next switch.
  requestedScene_ = -1;
  auto op = std::move(pendingAsync_);
  pendingAsync_.reset();
  BuildScene(index);
  if (op) {
    op->progress_ = 1.0f;
    op->done_ = true;
    op->completed.Invoke(*op);
  }
}

void Engine::BuildScene(int buildIndex) {
  ForEachModule([&](Module& m) { m.OnSceneUnloading(); });
  // Everything not kept goes.
  auto roots = activeScene_->roots_;
  // RequestDestroy only queues here; roots_ shrinks later, when ProcessDestroys frees the objects.
  for (GameObject* go : roots) RequestDestroy(*go, 0);
  ProcessDestroys();
  // Drop timed calls and routines whose hosts are gone (kept ones stay).
  timedCalls_.erase(std::remove_if(timedCalls_.begin(), timedCalls_.end(), [](const TimedCall& c) { return !c.host; }),
                    timedCalls_.end());
  LoadSceneNow(buildIndex);
}

void Engine::LoadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("Scene '" + std::to_string(buildIndex) + "' is not in the build list");
    return;
  }
  const SceneEntry& entry = buildList_[static_cast<std::size_t>(buildIndex)];
  auto next = std::make_unique<Scene>(entry.name, buildIndex);
  // Objects still in the old scene (made before the first load, or called directly twice)
  // join the new one instead of pointing at a freed scene.
  for (GameObject* root : activeScene_->roots_) {
    std::vector<GameObject*> all;
    CollectSubtree(*root, all);
    // RemoveObject finds a root's list through scene_, so the pointer has to move together with
    // the entry in roots_.
    for (GameObject* g : all) g->scene_ = next.get();
    next->roots_.push_back(root);
  }
  activeScene_ = std::move(next);
  clock_.sceneLoadTime = clock_.time;
  {
    // Holds back awakes until the whole scene is built. A build that throws a standard exception
    // keeps what it made so far: those objects still awake and sceneLoaded still fires.
    BuildScope scope(*this, true);
    buildingScene_ = activeScene_.get();
    try {
      entry.build();
    } catch (const std::exception& e) {
      Log::Error("Scene '" + entry.name + "': " + e.what() + " at '" + entry.name + "'");
    }
    buildingScene_ = nullptr;
  }
  ++sceneLoads_;
  sceneLoaded.Invoke(SceneInfo{entry.name, buildIndex});
  ForEachModule([&](Module& m) { m.OnSceneLoaded(); });
}

void Engine::KeepAcrossLoads(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  // Keeps the root from being listed twice on a repeated call, or on a call for a child of a kept
  // object.
  if (root.scene_ == keptScene_.get()) return;
  if (root.scene_) {
    auto& v = root.scene_->roots_;
    v.erase(std::remove(v.begin(), v.end(), &root), v.end());
  }
  std::vector<GameObject*> all;
  CollectSubtree(root, all);
  for (GameObject* g : all) g->scene_ = keptScene_.get();
  keptScene_->roots_.push_back(&root);
}

}  // namespace engine
