#pragma once
// Lays arrow copies on the ground along the navigation-mesh route from the player to a target,
// one every `distanceBetweenSpawns` along each leg, each turned towards the target. The arrows
// stay where they are put.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"

class PathDrawerWithArrows : public engine::Behaviour {
  ENGINE_COMPONENT(PathDrawerWithArrows, engine::Behaviour)
 public:
  static inline engine::Ref<PathDrawerWithArrows> instance;

  engine::Ref<engine::Transform> playerTransform;
  engine::Ref<engine::GameObject> prefabToSpawn;  // the arrow template
  float distanceBetweenSpawns = 15;
  engine::Ref<engine::Transform> testTransform;  // arrows towards it at start, when set
  engine::NavMeshPath path;

  void Start() override;
  void OnDestroy() override;

  void SpawnPrefabsAlongPath(engine::Transform* targetTransform);
  void TestpathDraw();

  static void Reflect(engine::TypeBuilder<PathDrawerWithArrows>& t);

 private:
  void PlaceArrow(const engine::Vector3& at, const engine::Vector3& along, const engine::Vector3& target);
};
