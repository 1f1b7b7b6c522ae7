/*
 * Finds or adds the object's RectTransform and lists the component on it from awake until destroy.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UIBehaviour::rectTransform() const {
  if (auto* rt = AsRect(&transform())) return *rt;
  return gameObject().AddComponent<RectTransform>();
}

void UIBehaviour::EngineAwake() {
  RectTransform& rt = rectTransform();
  rt.RegisterPart(this);
  registeredOn_.value = &rt;
}

void UIBehaviour::EngineDestroy() {
  // Compared first, since the transform may have been replaced after awake, leaving a stale
  // pointer.
  if (registeredOn_.value && registeredOn_.value == AsRect(&transform()))
    registeredOn_.value->UnregisterPart(this);
  registeredOn_.value = nullptr;
}

}  // namespace engine
