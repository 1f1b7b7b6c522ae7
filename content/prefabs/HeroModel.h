#pragma once
// The boy and girl hero models, built from primitives: a body of capsules, spheres and cubes
// in five costumes, hair meshes, a costume component and a small animator with "Idle" and
// "Spin".
#include <memory>

#include "engine/anim/Avatar.h"
#include "engine/core/Engine.h"
#include "hero/CharacterCustomization.h"

namespace content {

struct HeroModel {
  engine::GameObject* root = nullptr;
  CharacterCustomization* costume = nullptr;
  std::shared_ptr<const engine::Avatar> avatar;
};

// A boy or girl model under `parent` (or at the root), dressed in costume 0.
HeroModel BuildHeroModel(const char* name, bool boy, engine::Transform* parent, const engine::Vector3& position);

// A plain figure for a hero slot of the menu, tinted, at `scale` (the giant is bigger).
engine::GameObject& BuildSlotFigure(const char* name, const engine::Color& tint, float scale, engine::Transform* parent,
                                    const engine::Vector3& position);

}  // namespace content
