#pragma once
// What every member of a spawner (vObjectPooling) or of a spawn zone (vObjectPoolingZone)
// carries: it notices the AI's death or the pickup's collection, keeps the owner's count,
// drops loot, and 5 s after a death removes the member or switches it off for reuse; on reuse
// it brings the AI back fresh.
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Corvalix {

class vSpawnerSettings;
class vZonePosition;

class vObjectPooling : public engine::Behaviour {
  ENGINE_COMPONENT(vObjectPooling, engine::Behaviour)
 public:
  bool Boss = false;      // a boss is never counted
  int ControlWave = 0;    // the wave that made a boss
  bool onDeadAI = false;  // dead or collected: free for reuse
  engine::Ref<vSpawnerSettings> AISpawner;
  engine::Ref<engine::Transform> Pool;  // the owner; the member's parent
  engine::Event<>* onFinishActionInput = nullptr;  // the pickup's action event listened to

  void Start() override;
  void Update() override;
  void EnableAI(bool enable);
  void OnDead();
  engine::Routine DisableAIOnDead();
  void DesactivateItem();
  void SpawnLoot(engine::GameObject& dead);
};

// The loot drop of the spawner's table at a dead member (zones drop through their main spawner).
void DropLoot(vSpawnerSettings& spawner, engine::GameObject& dead);

class vObjectPoolingZone : public engine::Behaviour {
  ENGINE_COMPONENT(vObjectPoolingZone, engine::Behaviour)
 public:
  bool Boss = false;
  bool onDeadAI = false;
  engine::Ref<vZonePosition> AISpawner;
  engine::Ref<engine::Transform> Pool;
  engine::Event<>* onFinishActionInput = nullptr;

  void Start() override;
  void Update() override;
  void EnableAI(bool enable);
  void OnDead();
  engine::Routine DisableAIOnDead();
  void DesactivateItem();
};

}  // namespace Corvalix
