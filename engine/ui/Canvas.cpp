/*
 * Registers a canvas with the UI module while it is enabled, and finds its root canvas by walking
 * up the parents.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace engine {

void Canvas::EngineEnable() { UIModule::Get().AddCanvas(*this); }

void Canvas::EngineDisable() {
  if (UIModule* m = UIModule::Find()) m->RemoveCanvas(*this);
}

bool Canvas::isRootCanvas() const { return &const_cast<Canvas*>(this)->rootCanvas() == this; }

// An enabled canvas found higher up replaces the one before; with none above, the result is this
// canvas, even when disabled.
Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform().parentRaw(); t; t = t->parentRaw())
    if (auto* rt = AsRect(t))
      if (auto* c = rt->FindPart<Canvas>(kUiCanvas); c && c->isActiveAndEnabled()) root = c;
  return *root;
}

}  // namespace engine
