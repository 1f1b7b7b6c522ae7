/*
 * Turns the flight's speedProportion into particle start speed and emission on each update. Awake
 * finds the emitter, Start finds the flight and health and subscribes to the death event, and
 * OnDestroy ends that subscription.
 */
#include "abilities/air/qvSoftFlyingWindFxManager.h"

#include <algorithm>

#include "abilities/air/qvSoftFlying.h"
#include "engine/core/Engine.h"
#include "kits/character/HealthController.h"
#include "shell/toolkit/qvParticleEmitter.h"

namespace com::tarvel::games {

void qvSoftFlyingWindFxManager::Awake() { windFxEmitter = GetComponentInChildren<qvParticleEmitter>(true); }

void qvSoftFlyingWindFxManager::Start() {
  softFlying = GetComponentInParent<qvSoftFlying>(true);
  healthController = GetComponentInParent<kit::chr::HealthController>(true);
  if (!softFlying || !healthController) {
    engine::Destroy(*this);
    return;
  }
  // Dropping an earlier listener first keeps a repeated Start from subscribing twice; 0 means no
  // listener.
  if (deadListener_) healthController->onDead.RemoveListener(deadListener_);
  deadListener_ = healthController->onDead.AddListener([this](engine::GameObject* who) { OnDead(who); });
}

void qvSoftFlyingWindFxManager::OnDestroy() {
  // The callback captures this, so it must not outlive the component.
  if (deadListener_ && healthController) healthController->onDead.RemoveListener(deadListener_);
  deadListener_ = 0;
}

void qvSoftFlyingWindFxManager::Update() {
  if (!softFlying || !windFxEmitter) return;
  if (!softFlying->isOnAction) {
    windFxEmitter->Emit(0);
    return;
  }
  // With the default ranges, a proportion of 0.5 gives speed 20 and emission 25; 1.4 is clamped to
  // 1 and gives 30 and 50.
  const float p = std::clamp(softFlying->speedProportion, 0.0f, 1.0f);
  windFxEmitter->SetStartSpeed(speed.min + (speed.max - speed.min) * p);
  windFxEmitter->Emit(emission.min + (emission.max - emission.min) * p);
}

void qvSoftFlyingWindFxManager::OnDead(engine::GameObject*) {
  if (windFxEmitter) windFxEmitter->Emit(0);
  engine::Destroy(gameObject());
}

}  // namespace com::tarvel::games
