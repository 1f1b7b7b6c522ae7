#include "minigames/modes/StuntDetector.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

using namespace engine;

void StuntDetector::Reflect(TypeBuilder<StuntDetector>& t) { t.Op("RegisterStunt", &StuntDetector::RegisterStunt); }

void StuntDetector::Update() {
  if (!car || !carTransform) return;
  Log::Info("🚗 Airborne2222222222!", this);
  Log::Info("🚗 Airborne333333333333333!", this);
  if (car->isGrounded() || !Flying()) return;
  if (!isAirborne) {
    hasAutoStunted = false;
    isAirborne = true;
    startRotation = carTransform->rotation();
    maxHeight = carTransform->position().y;
    airTime = 0;
    Log::Info("🚗 Airborne!", this);
  }
  airTime += Time::deltaTime();
  maxHeight = std::max(maxHeight, carTransform->position().y);
  if (hasAutoStunted || !enableAutoStunt || !carRigidbody) return;
  const int axis = Random::Range(0, 3);
  const Vector3 around = axis == 0 ? carTransform->right() : axis == 1 ? carTransform->up() : carTransform->forward();
  carRigidbody->AddTorque(around * autoTorque, ForceMode::VelocityChange);
  hasAutoStunted = true;
  Log::Info("🤖 Auto Stunt on axis: " + std::to_string(axis), this);
}

// A car still held (kinematic, or its controller off while the course is shown) only looks
// airborne: its wheels have not touched anything yet. Its spin would be spent before the drive.
bool StuntDetector::Flying() const {
  if (!car->enabled()) return false;
  return !carRigidbody || !carRigidbody->isKinematic();
}

void StuntDetector::RegisterStunt() {
  ++stuntCount;
  Log::Info("✨ Stunt Success! Count: " + std::to_string(stuntCount), this);
}
