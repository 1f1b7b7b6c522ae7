#pragma once
// The boy and girl hero models, built from primitives: a body of capsules, spheres and cubes
// on turning joints, in five costumes, hair meshes, a costume component and a small animator
// with "Idle" and "Spin".
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Avatar.h"
#include "engine/core/Engine.h"
#include "hero/CharacterCustomization.h"

namespace content {

struct HeroModel {
  engine::GameObject* root = nullptr;
  CharacterCustomization* costume = nullptr;
  std::shared_ptr<const engine::Avatar> avatar;
};

// A boy or girl model under `parent` (or at the root), dressed in costume 0. Its limbs hang on
// joints under "Hips" that animators turn. Without its own animator it is posed by one above.
HeroModel BuildHeroModel(const char* name, bool boy, engine::Transform* parent, const engine::Vector3& position,
                         bool withAnimator = true);
// The avatar's bone paths of such a model, below `prefix` ("Model/" when the animator is above it).
std::vector<std::pair<engine::HumanBodyBones, std::string>> HeroBones(const std::string& prefix);

// A plain figure for a hero slot of the menu, tinted, at `scale` (the giant is bigger).
engine::GameObject& BuildSlotFigure(const char* name, const engine::Color& tint, float scale, engine::Transform* parent,
                                    const engine::Vector3& position);

}  // namespace content
