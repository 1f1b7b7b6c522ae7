#pragma once
// The navigation module of an engine: the baked mesh, its queries, the sources that feed the
// bake and the one crowd that moves every agent (pass 8).
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class NavMeshAgent;
class NavMeshSource;

class NavMeshWorld final : public Module {
 public:
  // Adds itself to the current engine when missing.
  static NavMeshWorld& Get();
  static NavMeshWorld* Find();

  NavMeshWorld();
  ~NavMeshWorld() override;

  void OnAgents(float dt) override;
  void OnSceneUnloading() override;
  void OnSceneLoaded() override;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
