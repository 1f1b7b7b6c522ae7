/*
 * Gives the story missions null-tolerant helpers that reach the manager, the skins handler, the
 * route line and the arrow through their static instances. The helpers keep no state of their own:
 * they look the instance up on each call, so a mission can call them in a scene that lacks some of
 * these pieces. Most only pass a value on, while IsDrivenVehicle and HeroFlying combine several
 * sources into one answer.
 */
#include "missions/story/StoryMissionSteps.h"

#include "abilities/air/qvSoftFlying.h"
#include "engine/anim/PlayableDirector.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/vin/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "hero/RQ_HeroUIManager.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/MissionManager.h"

namespace story {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void EndCutScene(const engine::Ref<engine::PlayableDirector>& director) {
  if (!director) return;
  director->Pause();
  director->gameObject().SetActive(false);
}

void ThirdPersonCamera(bool on) {
  auto manager = MissionManager::instance;
  if (manager && manager->thirdPersonCamera) manager->thirdPersonCamera->gameObject().SetActive(on);
}

// CurrentCpcCar alone proves nothing. With a car remembered but both EnterCarBool and
// BoatSpawnBool false, the answer is false even for that very car.
bool IsDrivenVehicle(const engine::Transform& t) {
  const auto& ui = RQ_HeroUIManager::instance;
  if (!ui || !ui->CurrentCpcCar) return false;
  const auto& skins = RQ_HeroPlayerSkinsHandler::Instance;
  // The last car stays remembered after he got out: only while he drives it or rides the boat.
  if (!ui->EnterCarBool && !(skins && skins->BoatSpawnBool)) return false;
  return t.IsChildOf(ui->CurrentCpcCar->transform());
}

// Asks three sources in order. The Flying flag can only settle the question with true, whereas the
// manager's flight component, when present, gives the final answer either way.
bool HeroFlying() {
  const auto& skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (skins && skins->Flying) return true;
  const auto& manager = MissionManager::instance;
  if (manager && manager->qvSoftFlying) return manager->qvSoftFlying->IsOnAction();
  // No story missions in the scene: the selected hero's own flight.
  if (!skins || !skins->SelectedPlayer) return false;
  // Looked up on the selected hero at each call, so a change of hero is picked up; a hero without
  // the component counts as not flying.
  const auto flight = skins->SelectedPlayer->GetComponent<com::tarvel::games::qvSoftFlying>();
  return flight && flight->IsOnAction();
}

void ZeroAxes() {
  kit::vin::SetAxisZero("Horizontal");
  kit::vin::SetAxisZero("Vertical");
}

void RouteTo(engine::Transform* target, bool alongMesh) {
  if (PathMaker::instance) PathMaker::instance->SetTarget(target, alongMesh);
}

void ClearRoute() { RouteTo(nullptr, false); }

// Passing false for `show` does not hide the arrow; it only leaves its active state as it was.
// ArrowAt(nullptr, false) therefore clears the target and nothing else.
void ArrowAt(engine::Transform* target, bool show) {
  auto arrow = PlayerNavigation::instance;
  if (!arrow) return;
  arrow->target = engine::Ref<engine::Transform>(target);
  if (show) arrow->gameObject().SetActive(true);
}

// Sets a local position, so the height is relative to the arrow's parent and not to the world.
void ArrowInAir() {
  auto arrow = PlayerNavigation::instance;
  if (arrow && MissionManager::instance) arrow->transform().SetLocalPosition(MissionManager::instance->arrowPosInAir);
}

void FastFade() {
  if (MissionManager::instance) MissionManager::instance->StartFastFade();
}

void SlowFade() {
  if (MissionManager::instance) MissionManager::instance->StartFade();
}

}  // namespace story
