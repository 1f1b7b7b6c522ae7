/*
 * Splits a wall run between two clocks: Update finds a building ahead and times the run, and
 * FixedUpdate applies the pushing forces while isWallRunning is set. StartWallRun, StopWallRun and
 * Jump change that same flag and timer from outside, so a run may also begin without a building
 * ahead.
 */
#include "abilities/walls/WallRun.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"

namespace com::tarvel::games {

using engine::Vector3;

namespace {
constexpr const char* kBuildingTag = "Buildings";
constexpr float kBuildingReach = 1.5f;
constexpr float kTimerSlack = 1e-4f;
}  // namespace

void WallRun::Reflect(engine::TypeBuilder<WallRun>& t) {
  t.Op("StartWallRun", &WallRun::StartWallRun).Op("StopWallRun", &WallRun::StopWallRun).Op("Jump", &WallRun::Jump);
}

void WallRun::Start() { rb = GetComponent<engine::Rigidbody>(); }

void WallRun::Update() {
  if (isWallRunning) {
    wallRunTimer += engine::Time::deltaTime();
    // Frame times summed in a float fall a hair short of a round total: don't run a frame over.
    if (wallRunTimer >= maxWallRunTime - kTimerSlack) {
      isWallRunning = false;
      wallRunTimer = 0;
      engine::Log::Info("Stop Run Building", this);
    }
    // A frame either times a run or looks for a wall. After a time-out the next ray is cast on the
    // following frame at the earliest.
    return;
  }
  engine::RaycastHit hit;
  const engine::Transform& t = transform();
  if (engine::Physics::Raycast(t.position(), t.forward(), hit, kBuildingReach, engine::Physics::AllLayers) &&
      hit.collider->gameObject().CompareTag(kBuildingTag)) {
    isWallRunning = true;
    wallRunTimer = 0;
    engine::Log::Info("Detect Building", this);
  }
}

void WallRun::FixedUpdate() {
  if (!isWallRunning || !rb) return;
  const float h = joystick ? kit::vin::GetAxis(joystick->horizontalAxisName) : 0;
  const float v = joystick ? kit::vin::GetAxis(joystick->verticalAxisName) : 0;
  // Normalizing keeps only the stick's direction, so half a push gives the full wallRunForce. The
  // upward force does scale with the stick: 0.5 gives 2.5 at the default of 5.
  rb->AddForce(Vector3(h, 0, v).normalized() * wallRunForce, engine::ForceMode::Force);
  rb->AddForce(transform().up() * (v * verticalWallRunForce), engine::ForceMode::Force);
}

void WallRun::StartWallRun() {
  // A call during a run must not reset the timer, or repeated calls would stretch the run past its
  // limit.
  if (isWallRunning) return;
  isWallRunning = true;
  wallRunTimer = 0;
}

void WallRun::StopWallRun() {
  isWallRunning = false;
  wallRunTimer = 0;
}

void WallRun::Jump() {
  if (!isWallRunning) return;
  // The run ends before the impulse, so the next physics step no longer adds the wall forces to
  // the jump.
  StopWallRun();
  if (rb) rb->AddForce(Vector3::up * jumpForce, engine::ForceMode::Impulse);
}

}  // namespace com::tarvel::games
