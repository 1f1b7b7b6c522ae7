/*
 * Copies a flare's settings and keeps it registered with the render module while enabled.
 */
#include "engine/render/LensFlare.h"

#include "engine/render/RenderModule.h"

namespace engine {

// slot_ is left out, so a copy starts unregistered.
LensFlare::LensFlare(const LensFlare& other)
    : Behaviour(other), color_(other.color_), brightness_(other.brightness_), fadeSpeed_(other.fadeSpeed_),
      size_(other.size_) {}

LensFlare::~LensFlare() {
  if (slot_.module) slot_.module->Remove(*this);
}

void LensFlare::EngineEnable() { RenderModule::Get().Add(*this); }
void LensFlare::EngineDisable() {
  if (slot_.module) slot_.module->Remove(*this);
}

}  // namespace engine
