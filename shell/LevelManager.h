#pragma once
// A bottle-shooting level: puts a bottle, picked at random from the templates, on each spawn point
// and counts the bottles left.
#include <vector>

#include "engine/core/GameObject.h"

class LevelManager : public engine::Behaviour {
  ENGINE_COMPONENT(LevelManager, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::GameObject>> bottleTemplates;
  std::vector<engine::Ref<engine::Transform>> bottleSpawnPoints;
  std::vector<engine::Ref<engine::GameObject>> bottles;  // the live bottles

  void InstantiateBottles();
  void DestroyBottles();
  int GetBottleCount() const { return static_cast<int>(bottles.size()); }
  void OnBottleDestroyed(engine::Ref<engine::GameObject> bottle);

  static void Reflect(engine::TypeBuilder<LevelManager>& t);
};
