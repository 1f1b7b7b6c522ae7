#include "content/town/TownAtmosphere.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace content {

using namespace engine;

void TownAtmosphere::LateUpdate() {
  const std::shared_ptr<Material> sky = RenderSettings::skybox();
  if (sky.get() == applied_) return;
  for (const Look& look : looks)
    if (look.sky == sky) {
      Apply(look);
      return;
    }
  // A sky we have no look for keeps the air as it was.
  applied_ = sky.get();
}

void TownAtmosphere::Apply(const Look& look) {
  applied_ = look.sky.get();
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor(look.fogColor);
  RenderSettings::SetFogStartDistance(look.fogStart);
  RenderSettings::SetFogEndDistance(look.fogEnd);
  RenderSettings::SetAmbientLight(look.ambient);
  for (const Ref<Light>& lamp : lamps)
    if (lamp) lamp->SetEnabled(look.lampsOn);
  if (lampGlass) lampGlass->SetColor("_EmissionColor", look.lampsOn ? lampGlow : Color(0, 0, 0, 1));
}

void StayAboveCamera::LateUpdate() {
  Ref<Camera> camera = Camera::main();
  if (!camera) return;
  transform().SetPosition(camera->transform().position() + Vector3(0, height, 0));
}

}  // namespace content
