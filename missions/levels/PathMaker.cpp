/*
 * Draws a line from this object to a target, straight or along the navigation mesh, and scrolls
 * its texture with time. SetTarget picks the target and the mode and turns the line on or off;
 * Update redraws from the object's current position. SetParent puts the object under the driven
 * car or the hero, so the start of the line travels with them.
 */
#include "missions/levels/PathMaker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "missions/story/StoryMissionSteps.h"

using namespace engine;

namespace {

// The car (or ride boat) being driven now. CurrentCpcCar alone is not enough: it stays set after
// the hero gets out, and that car is destroyed soon after with anything left under it.
Transform* DrivenBody() {
  const auto ui = RQ_HeroUIManager::instance;
  if (!ui || !ui->CurrentCpcCar) return nullptr;
  const auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  const bool driving = ui->EnterCarBool || (skins && skins->BoatSpawnBool);
  return driving ? &ui->CurrentCpcCar->transform() : nullptr;
}

}  // namespace

void PathMaker::Reflect(TypeBuilder<PathMaker>& t) {
  t.Op("SetParent", &PathMaker::SetParent).Op("SetPathStartingPoint", &PathMaker::SetPathStartingPoint);
}

void PathMaker::Awake() { instance = Ref<PathMaker>(*this); }

void PathMaker::OnDestroy() {
  if (instance.get() == this) instance = {};
}

// A null target clears and disables the line. Without a line renderer the call returns first,
// leaving the former target and mode in place.
void PathMaker::SetTarget(Transform* newTarget, bool value) {
  if (!lineRenderer) {
    Log::Warning("SetTarget: lineRenderer is null.", &gameObject());
    return;
  }
  if (!lineRenderer->enabled()) lineRenderer->SetEnabled(true);
  isTargetOnGround = value;
  // Dropping the points here keeps the former route from showing until the next Draw.
  lineRenderer->SetPositionCount(0);
  target = newTarget ? Ref<Transform>(*newTarget) : Ref<Transform>();
  if (!target) {
    lineRenderer->SetEnabled(false);
    Log::Info("SetTarget: Target is null, lineRenderer disabled.", &gameObject());
    return;
  }
  lineRenderer->SetEnabled(true);
  Log::Info("SetTarget: Target assigned safely.", &gameObject());
}

void PathMaker::Update() {
  if (!target || !lineRenderer) return;
  Draw();
}

void PathMaker::Draw() {
  LineRenderer& line = *lineRenderer;
  const Vector3 to = target->position(), from = transform().position();
  // A ground target is also drawn as a straight two-point line while HeroFlying() holds.
  if (!isTargetOnGround || story::HeroFlying()) {
    line.SetPositionCount(2);
    line.SetPosition(0, from);
    line.SetPosition(1, to);
  } else if (NavMesh::CalculatePath(from, to, NavMesh::AllAreas, navMeshPath)) {
    const std::vector<Vector3>& corners = navMeshPath.corners();
    line.SetPositionCount(static_cast<int>(corners.size()));
    line.SetPositions(corners);
  }  // a failed query keeps the last route on screen
  // The offset is minus speed times elapsed time: a speed of 2 after 3 seconds gives x = -6.
  if (auto material = line.material())
    material->SetTextureOffset("_MainTex", {-scrollSpeed * Time::time(), 0});
}

void PathMaker::SetParent() {
  Transform& line = transform();
  // The driven body takes precedence over the hero. Passing false keeps the local offset instead
  // of the world place, so the line jumps along with its new parent; the parent test skips the
  // move when it is already there.
  if (Transform* car = DrivenBody()) {
    if (line.parentRaw() != car) line.SetParent(car, false);
    return;
  }
  const auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  // With no active hero the line stays under its present parent.
  if (!skins || !skins->SelectedPlayer || !skins->SelectedPlayer->activeInHierarchy()) return;
  Transform& hero = skins->SelectedPlayer->transform();
  if (line.parentRaw() != &hero) line.SetParent(&hero, false);
}

void PathMaker::SetPathStartingPoint(bool IsFlying) {
  // In flight the line starts 1 unit along the parent's local z, otherwise at the parent's origin.
  transform().SetLocalPosition(IsFlying ? Vector3(0, 0, 1) : Vector3::zero);
}
