#pragma once
// The playable hero of scenes 2 and 3: the primitive boy or girl on a capsule rigid body with
// the whole character chain, the hero controller with its laser eye and built-in guns, and the
// effects those leave in the world.
#include "content/prefabs/hero/HeroModel.h"
#include "engine/core/GameObject.h"
#include "hero/RQ_CharacterController.h"

namespace content {

// Inactive objects the hero copies: the laser beam, the burning spot it leaves, the burst on a
// burnt enemy, a gun's shot and the sparks where it hits, and a blown-up vehicle's explosion.
struct HeroEffects {
  engine::GameObject* laser = nullptr;
  engine::GameObject* fireSpot = nullptr;
  engine::GameObject* fireBurst = nullptr;
  engine::GameObject* shot = nullptr;
  engine::GameObject* shotSparks = nullptr;  // where a shot hits
  engine::GameObject* explosion = nullptr;
};
HeroEffects BuildHeroEffects();

struct Hero {
  engine::GameObject* root = nullptr;
  com::tarvel::games::qvThirdPersonController* body = nullptr;
  com::tarvel::games::qvShooterMeleeInput* input = nullptr;
  RQ_CharacterController* controller = nullptr;
  CharacterCustomization* costume = nullptr;
};

// The boy (or the girl) standing at the pose, dressed by the costume saved in the menu.
Hero BuildHero(bool girl, const engine::Vector3& position, const engine::Quaternion& rotation, const HeroEffects& effects);

}  // namespace content
