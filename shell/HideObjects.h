#pragma once
// A panel of toggles, each showing or hiding one scene object.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Toggle.h"

struct ObjectControl {
  std::string objectName;  // a label for the panel
  engine::Ref<engine::GameObject> targetObject;
  engine::Ref<engine::Toggle> controlToggle;
};

class HideObjects : public engine::Behaviour {
  ENGINE_COMPONENT(HideObjects, engine::Behaviour)
 public:
  std::vector<ObjectControl> objectsToControl;

  void Start() override;
  void HideAll();

  static void Reflect(engine::TypeBuilder<HideObjects>& t) { t.Op("HideAll", &HideObjects::HideAll); }
};
