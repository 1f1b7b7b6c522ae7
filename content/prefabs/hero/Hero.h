#pragma once
// The playable hero of scenes 2 and 3: the primitive boy or girl on a capsule rigid body with
// the whole character chain, the hero controller with its laser eye and built-in guns, and the
// effects those leave in the world.
#include <memory>

#include "content/prefabs/hero/HeroModel.h"
#include "engine/core/GameObject.h"
#include "hero/RQ_CharacterController.h"

namespace com::tarvel::games {
class qvCrestInteractionData;
class qvSwimmingMelee;
}  // namespace com::tarvel::games

namespace content {

// Inactive objects the hero copies: the laser beam, the burning spot it leaves, the burst on a
// burnt enemy, a gun's shot (which splashes where it crosses water) and the sparks where it hits,
// and a blown-up vehicle's explosion; in the water a stroke's foot splash, the splash of a dive
// sized by the fall, and a dash's shock waves.
struct HeroEffects {
  engine::GameObject* laser = nullptr;
  engine::GameObject* fireSpot = nullptr;
  engine::GameObject* fireBurst = nullptr;
  engine::GameObject* shot = nullptr;
  engine::GameObject* shotSparks = nullptr;  // where a shot hits
  engine::GameObject* explosion = nullptr;
  engine::GameObject* footSplash = nullptr;
  engine::GameObject* shotSplash = nullptr;
  engine::GameObject* divingSplash = nullptr;
  engine::GameObject* shockWaveReady = nullptr;
  engine::GameObject* shockWave = nullptr;
};
HeroEffects BuildHeroEffects();

struct Hero {
  engine::GameObject* root = nullptr;
  com::tarvel::games::qvThirdPersonController* body = nullptr;
  com::tarvel::games::qvShooterMeleeInput* input = nullptr;
  RQ_CharacterController* controller = nullptr;
  CharacterCustomization* costume = nullptr;
  com::tarvel::games::qvSwimmingMelee* swimming = nullptr;
  // How the hero would stir a moving water surface (our sea is flat: nothing reads it yet).
  std::shared_ptr<com::tarvel::games::qvCrestInteractionData> crest;
};

// The boy (or the girl) standing at the pose, dressed by the costume saved in the menu.
Hero BuildHero(bool girl, const engine::Vector3& position, const engine::Quaternion& rotation, const HeroEffects& effects);


// The motorcycle rider the hero mounts the toolkit motorcycle with (E or "EnterBike", off with Q or "ExitBike").
void AddMotorcycleRider(Hero& h);

}  // namespace content
