#pragma once
// Parts of a hero model that costume tools pick from; it does nothing on its own.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class CharacterModification : public engine::Behaviour {
  ENGINE_COMPONENT(CharacterModification, engine::Behaviour)
 public:
  engine::Ref<engine::MeshRenderer> _BodyMesh;
  std::vector<std::shared_ptr<engine::Material>> _Material;
  std::vector<engine::Ref<engine::GameObject>> _Hairs;
  std::vector<engine::Ref<engine::GameObject>> _Helmets;
};
