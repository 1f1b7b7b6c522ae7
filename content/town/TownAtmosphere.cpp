/*
 * Watches which sky material is active and whether the main camera is below a water surface, and
 * sets fog, ambient light, lamps and camera background to match. LateUpdate sends a changed sky
 * through Apply and a crossing of the water through Dive or Surface. Dive saves the settings it
 * overwrites and Surface restores them, so the two must alternate; `underWater_` tells which comes
 * next.
 */
#include "content/town/TownAtmosphere.h"

#include "content/town/Town.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace content {

using namespace engine;

void TownAtmosphere::LateUpdate() {
  const std::shared_ptr<Material> sky = RenderSettings::skybox();
  if (sky.get() != applied_) {
    // A new sky under water: its air is the one kept for the surface.
    if (underWater_) Surface();
    // The search has no break, so the last matching look wins.
    const Look* found = nullptr;
    for (const Look& look : looks)
      if (look.sky == sky) found = &look;
    if (found) Apply(*found);
    else applied_ = sky.get();  // a sky we have no look for keeps the air as it was
  }
  Ref<Camera> camera = Camera::main();
  // Read only after WaterSurface has returned true.
  float surface = 0;
  // A centimetre of slack for the probe's hit against the water's bounds.
  const bool under = camera && camera->transform().position().y < waterTop + 0.01f &&
                     Town::WaterSurface(camera->transform().position(), surface) &&
                     camera->transform().position().y < surface;
  if (under && !underWater_) Dive(*camera);
  else if (!under && underWater_) Surface();
}

void TownAtmosphere::Dive(Camera& camera) {
  underWater_ = true;
  // Surface restores this camera even if another has become the main one.
  diveCamera_ = Ref<Camera>(camera);
  savedClear_ = camera.clearFlags();
  savedBackground_ = camera.backgroundColor();
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(underWaterFog);
  // Read before the setters below, or the murk itself would be saved as the air.
  savedFog_ = RenderSettings::fog();
  savedMode_ = RenderSettings::fogMode();
  savedColor_ = RenderSettings::fogColor();
  savedStart_ = RenderSettings::fogStartDistance();
  savedEnd_ = RenderSettings::fogEndDistance();
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor(underWaterFog);
  RenderSettings::SetFogStartDistance(0);
  RenderSettings::SetFogEndDistance(underWaterFogEnd);
}

void TownAtmosphere::Surface() {
  underWater_ = false;
  if (diveCamera_) {
    diveCamera_->SetClearFlags(savedClear_);
    diveCamera_->SetBackgroundColor(savedBackground_);
  }
  diveCamera_ = {};
  RenderSettings::SetFog(savedFog_);
  RenderSettings::SetFogMode(savedMode_);
  RenderSettings::SetFogColor(savedColor_);
  RenderSettings::SetFogStartDistance(savedStart_);
  RenderSettings::SetFogEndDistance(savedEnd_);
}

// Must run above water, since Surface would later put the saved fog back over this one. LateUpdate
// therefore surfaces first; if the camera is still under, Dive follows in the same call and saves
// the new air.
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
  // The offset is along world up, whatever the camera's tilt.
  transform().SetPosition(camera->transform().position() + Vector3(0, height, 0));
}

}  // namespace content
