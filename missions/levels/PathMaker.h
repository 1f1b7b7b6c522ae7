#pragma once
// The route line from the player to the current target: straight, or along the navigation mesh
// for a target on the ground (straight again while the hero flies), with its texture running
// towards the target. Its object rides on the driven car or on the hero; the mission manager
// re-attaches it every frame (SetParent).
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/LineRenderer.h"

class PathMaker : public engine::Behaviour {
  ENGINE_COMPONENT(PathMaker, engine::Behaviour)
 public:
  static inline engine::Ref<PathMaker> instance;  // the scene's route line

  engine::Ref<engine::LineRenderer> lineRenderer;  // world-space points; its material's "_MainTex" scrolls
  engine::Ref<engine::Transform> target;           // none until the first SetTarget
  bool isTargetOnGround = false;                   // route along the mesh rather than straight
  float scrollSpeed = 0.5f;                        // texture widths per second
  float navMeshSampleDistance = 2;                 // kept for the scene data; nothing reads it
  engine::NavMeshPath navMeshPath;                 // reused by every query
  engine::Ref<engine::Transform> player;           // kept for the scene data; nothing reads it

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Clears the line and leads it to `target` (none hides it); `value`: along the mesh.
  void SetTarget(engine::Transform* target, bool value);
  // Keeps the origin on the car being driven (or the ride boat), else on the hero.
  void SetParent();
  // Origin a metre ahead while flying, else at the body's centre.
  void SetPathStartingPoint(bool IsFlying);

  static void Reflect(engine::TypeBuilder<PathMaker>& t);

 private:
  void Draw();
};
