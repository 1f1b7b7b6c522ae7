/*
 * Each entry raises CheckpointActivated again; neither the collider nor earlier entries are
 * checked.
 */
#include "missions/levels/Checkpoint.h"

#include "engine/core/Log.h"

void Checkpoint::OnTriggerEnter(engine::Collider&) {
  engine::Log::Info("Activate", this);
  CheckpointActivated.Invoke();
}
