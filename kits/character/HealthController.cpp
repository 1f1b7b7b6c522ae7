/*
 * Keeps a health value between hits, heals and regeneration, and reports changes and death through
 * events. Damage and healing calls adjust the value, then go through Changed, which raises
 * onChangeHealth before SetCurrentHealth tests for death. Update regenerates health once the delay
 * has run out. The dead flag blocks damage, AddHealth and recovery until ChangeHealth, ResetHealth
 * or SetIsDead clears it.
 */
#include "kits/character/HealthController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace kit::chr {

using engine::Mathf;

void HealthController::Start() {
  engine::Behaviour::Start();
  if (fillHealthOnStart) currentHealth_ = static_cast<float>(maxHealth);
  currentHealthRecoveryDelay = healthRecoveryDelay;
}

void HealthController::Update() { HealthRecovery(engine::Time::deltaTime()); }

void HealthController::HealthRecovery(float deltaTime) {
  if (isDead_ || healthRecovery <= 0 || currentHealth_ >= static_cast<float>(maxHealth)) return;
  // The frame that uses up the delay heals nothing: 0.01 s left minus a 0.02 s frame gives -0.01,
  // and healing starts on the next frame.
  if (currentHealthRecoveryDelay > 0) {
    currentHealthRecoveryDelay -= deltaTime;
    return;
  }
  currentHealth_ = Mathf::Min(currentHealth_ + healthRecovery * deltaTime, static_cast<float>(maxHealth));
  onChangeHealth.Invoke(currentHealth_);
}

void HealthController::SetCurrentHealth(float value) {
  currentHealth_ = value;
  if (currentHealth_ <= 0 && !isDead_) {
    currentHealth_ = 0;
    isDead_ = true;
    onDead.Invoke(&gameObject());
  }
}

// The value is read again after the event, so a handler that restores health there prevents the
// death.
void HealthController::Changed() {
  onChangeHealth.Invoke(currentHealth_);
  SetCurrentHealth(currentHealth_);
}

void HealthController::TakeDamage(DamageRecord& damage) {
  if (isDead_) return;
  currentHealth_ = Mathf::Max(0.0f, currentHealth_ - static_cast<float>(damage.damageValue));
  currentHealthRecoveryDelay = healthRecoveryDelay;
  // Handlers see the lowered health while isDead() is still false, even for a killing hit, because
  // death is decided in Changed below.
  onReceiveDamage.Invoke(damage);
  if (damage.activeRagdoll) onActiveRagdoll.Invoke(damage);
  Changed();
}

void HealthController::ChangeHealth(int value) {
  currentHealth_ = static_cast<float>(Mathf::Clamp(value, 0, maxHealth));
  // A positive value revives the dead; the flag must be cleared before Changed so that a later
  // drop to 0 can raise onDead again.
  if (currentHealth_ > 0) isDead_ = false;
  Changed();
}

void HealthController::ChangeMaxHealth(int value) {
  maxHealth = Mathf::Max(0, value);
  if (currentHealth_ > static_cast<float>(maxHealth)) {
    currentHealth_ = static_cast<float>(maxHealth);
    Changed();
  }
}

void HealthController::AddHealth(int value) {
  if (isDead_) return;
  currentHealth_ = Mathf::Clamp(currentHealth_ + static_cast<float>(value), 0.0f, static_cast<float>(maxHealth));
  Changed();
}

void HealthController::ResetHealth() {
  isDead_ = false;
  currentHealth_ = static_cast<float>(maxHealth);
  currentHealthRecoveryDelay = 0;
  onChangeHealth.Invoke(currentHealth_);
}

}  // namespace kit::chr
