/*
 * Times each foot separately and casts a short ray down from it; a step is the change from up to
 * down.
 */
#include "kits/character/Footstep.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace kit::chr {

void Footstep::Update() {
  const float dt = engine::Time::deltaTime();
  leftSince_ += dt;
  rightSince_ += dt;
  if (leftFootTrigger) StepFoot(*leftFootTrigger, leftSince_);
  if (rightFootTrigger) StepFoot(*rightFootTrigger, rightSince_);
}

void Footstep::StepFoot(FootstepTrigger& foot, float& sinceLast) {
  const engine::Vector3 at = foot.transform().position();
  engine::RaycastHit hit;
  // Starts one radius above the foot and runs two, so a radius of 0.12 covers 0.12 above to 0.12
  // below.
  const bool down = engine::Physics::Raycast(at + engine::Vector3::up * foot.radius, engine::Vector3::down, hit,
                                             foot.radius * 2, groundLayer, engine::QueryTriggerInteraction::Ignore);
  const bool landed = down && !foot.isDown;
  foot.isDown = down;
  // isDown is already updated here, so a landing that comes too soon is dropped, not delayed.
  if (!landed || sinceLast < minStepInterval) return;
  sinceLast = 0;
  ++steps;
  if (!audioSource || stepClips.empty() || volume <= 0) return;
  const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(stepClips.size())));
  audioSource->PlayOneShot(stepClips[i], volume);
}

}  // namespace kit::chr
