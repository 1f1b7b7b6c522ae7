#include "content/scenes/GameplayLockOn.h"

#include "abilities/lockon/qvTarget.h"
#include "content/ui/LockOnMarkers.h"
#include "engine/core/Log.h"

namespace content {

using namespace engine;

namespace {
// Health points the trailing bar falls per frame: a 100-point enemy's punch shows for a moment;
// the sparring figure's million points need a faster trail to show a laser burn at all.
constexpr float kEnemyTrail = 0.5f;
constexpr float kSparringTrail = 100;
}  // namespace

void BuildLockOn(const ui::GameplayHud& hud) {
  ui::LockOnOverlay overlay = ui::BuildLockOnOverlay();
  // Templates sit beside the container, never inside it: only copies are markers.
  ui::BuildLockOnMarkerTemplate(overlay.canvas->transform(), "Enemy Marker", kEnemyTrail);
  GameObject& sparring = ui::BuildLockOnMarkerTemplate(overlay.canvas->transform(), "Sparring Marker", kSparringTrail);
  ui::BuildLockOnButton(hud);
  Ref<GameObject> figure = GameObject::Find("Sparring Figure");
  if (!figure) {
    Log::Error("Lock-on: the scene has no 'Sparring Figure' to target");
    return;
  }
  ui::AddLockOnTarget(*figure, "Sparring Figure", 1.5f, sparring);
}

}  // namespace content
