/*
 * Copies a light's settings and keeps it registered with the render module while enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderModule.h"

namespace engine {

// slot_ is left out, so a copy begins with no registration.
Light::Light(const Light& o)
    : Behaviour(o),
      type_(o.type_),
      color_(o.color_),
      intensity_(o.intensity_),
      range_(o.range_),
      spotAngle_(o.spotAngle_),
      shadows_(o.shadows_) {}

Light::~Light() {
  if (slot_.module) slot_.module->Remove(*this);
}

void Light::EngineEnable() { RenderModule::Get().Add(*this); }
void Light::EngineDisable() {
  if (slot_.module) slot_.module->Remove(*this);
}

}  // namespace engine
