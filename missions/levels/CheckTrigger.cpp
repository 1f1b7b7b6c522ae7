#include "missions/levels/CheckTrigger.h"

#include "engine/physics/Collider.h"
#include "missions/levels/CurrentLevel.h"
#include "shell/LevelsManager.h"

using namespace engine;

void CheckTrigger::OnTriggerEnter(Collider& other) {
  // Only the collider's own object counts: the hero's hit colliders share his body and would
  // step the level twice.
  Ref<LevelInteraction> who = other.gameObject().GetComponent<LevelInteraction>();
  if (!who || !LevelsManager::Instance) return;
  CurrentLevel* level = LevelsManager::Instance->currentLevel.get();
  if (!level || level->interactionType != InteractionType || who->triggerWith != triggerWith) return;
  who->Interaction();
}
