#pragma once
// Dresses the boy or the girl hero model in one of its costumes: one material per body part,
// picked by one costume index, and the hair shown or hidden.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class CharacterCustomization : public engine::Behaviour {
  ENGINE_COMPONENT(CharacterCustomization, engine::Behaviour)
 public:
  using Renderer = engine::Ref<engine::MeshRenderer>;
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  bool isBoy = true;

  Renderer boyHairRenderer, boyFaceRenderer, boyLeftArmRenderer, boyRightArmRenderer, boyBodyRenderer,
      boyLeftLegRenderer, boyRightLegRenderer;
  Materials boyHairMaterial, boyFaceMaterial, boyArmMaterial, boyBodyMaterial, boyLegMaterial;

  Renderer girlHairRenderer, girlFaceRenderer, girlLeftArmRenderer, girlRightArmRenderer, girlBodyRenderer,
      girlLeftLegRenderer, girlRightLegRenderer;
  Materials girlHairMaterial, girlFaceMaterial, girlArmMaterial, girlBodyMaterial, girlLegMaterial;

  // The saved hero index counts boys and girls in turn: even ones are boys, odd ones girls.
  void Start() override;

  // gender is "boy" or "girl" in any letter case; other texts are logged and change nothing.
  void ChangeCostume(int costume, bool hair, std::string_view gender);
  static bool IsIndexValid(int costume, const Materials& hair, const Materials& face, const Materials& arms,
                           const Materials& body, const Materials& legs);

 private:
  void Apply(int costume, bool hair, const Renderer (&r)[7], const Materials* const (&m)[5]);
};
