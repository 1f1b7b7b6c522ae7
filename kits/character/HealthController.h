#pragma once
// Health with recovery, damage and death. Used alone by vehicles, towers and fish, and as the
// bottom of the character chain.
#include "engine/core/Events.h"
#include "kits/character/Damage.h"

namespace kit::chr {

class HealthController : public Behaviour, public IDamageReceiver {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::HealthController";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<HealthController>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  int maxHealth = 100;
  bool fillHealthOnStart = true;
  float healthRecovery = 0;       // per second, once the delay has passed
  float healthRecoveryDelay = 0;  // seconds after a hit before recovery starts
  float currentHealthRecoveryDelay = 0;

  engine::Event<engine::GameObject*> onDead;  // once per death
  engine::Event<float> onChangeHealth;
  engine::Event<DamageRecord> onReceiveDamage;
  engine::Event<DamageRecord> onActiveRagdoll;

  float currentHealth() const { return currentHealth_; }
  // Health at or below 0 kills, once.
  void SetCurrentHealth(float value);
  bool isDead() const { return isDead_; }
  void SetIsDead(bool dead) { isDead_ = dead; }

  // First run; subclasses call it first.
  void Start() override;
  void Update() override;

  // Lowers health (never below 0), raises the events and restarts the recovery delay.
  void TakeDamage(DamageRecord& damage) override;
  // Health becomes v, clamped to [0, max]; 0 kills.
  void ChangeHealth(int value);
  // The maximum becomes v (never below 0); health stays within it.
  virtual void ChangeMaxHealth(int value);
  void AddHealth(int value);
  // Full health, alive again.
  void ResetHealth();

 protected:
  void HealthRecovery(float deltaTime);

 private:
  void Changed();
  float currentHealth_ = 100;
  bool isDead_ = false;
};

}  // namespace kit::chr
