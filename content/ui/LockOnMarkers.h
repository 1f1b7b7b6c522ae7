#pragma once
// The lock-on's screen side: an overlay canvas holding the marker container, the scene's target
// manager, and the marker templates its targets copy (selected frame with name, distance and
// health with a trailing damage bar; a plain on-screen mark; a border pointer).
#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"

namespace com::tarvel::games {
class qvTargetManager;
class qvTarget;
}  // namespace com::tarvel::games

namespace content::ui {

struct LockOnOverlay {
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* container = nullptr;
  com::tarvel::games::qvTargetManager* manager = nullptr;
};

// The manager and its overlay; build it before any target wakes.
LockOnOverlay BuildLockOnOverlay();

// An inactive marker template under `parent`. `smoothDamageDelay` is the trailing bar's fall per
// frame in health points: choose it for the health of the characters that use the template.
engine::GameObject& BuildLockOnMarkerTemplate(engine::Transform& parent, const char* name, float smoothDamageDelay);

// A lock-on target on `character`, aimed at `aimHeight` above its feet.
com::tarvel::games::qvTarget& AddLockOnTarget(engine::GameObject& character, const std::string& targetName, float aimHeight,
                                              engine::GameObject& markerTemplate);

}  // namespace content::ui
