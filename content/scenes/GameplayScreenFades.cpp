/*
 * Builds two full-screen fade images on a canvas of their own, and fits each ramp and parking
 * course with a finish handler, a camera and confetti. The images and the finish cameras start
 * switched off and are handed by reference to the components that use them. AddFinishPoints reads
 * the course lists held by the skins handler, so it has to run after those lists are filled.
 */
#include "content/scenes/GameplayScreenFades.h"

#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/world/Confetti.h"
#include "content/ui/MenuWidgets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/levels/FadeInOutEffect.h"
#include "missions/levels/FinishPointHandler.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

// Above the gameplay, mission and level canvases; below nothing but the adverts.
constexpr int kFadeOrder = 30;

Image& FullScreen(Canvas& canvas, const char* name, const Color& colour) {
  Image& image = Fill(canvas.transform(), name).gameObject().AddComponent<Image>();
  image.color = colour;
  // A full-screen image that took raycasts would swallow the touches meant for the controls
  // beneath it.
  image.raycastTarget = false;
  image.gameObject().SetActive(false);
  return image;
}

// Gold and green, a touch larger than the games' confetti.
const ConfettiLook kFinishConfetti{{1, 0.8f, 0.2f, 1}, {0.3f, 1, 0.5f, 1}, 0.1f, 0.2f};

// The handler on a layout's finish: a camera looking back at it, confetti on both sides.
void Finish(GameObject& layout) {
  Ref<Transform> finish = layout.transform().Find("Finish");
  if (!finish) {
    Log::Error("Gameplay: no finish point in " + layout.name());
    return;
  }
  FinishPointHandler& handler = finish->gameObject().AddComponent<FinishPointHandler>();
  GameObject& camera = ChildNode("Finish Point Camera", layout.transform(), {});
  // The offset is added in the layout's frame and then taken to the world, so the camera turns
  // with the course. For an unturned, unscaled layout at (100, 0, 0) with its finish at (0, 2,
  // 50), the camera stands at (106, 7, 60). LookAt needs the world position, hence position()
  // there and not localPosition().
  camera.transform().SetPosition(layout.transform().TransformPoint(finish->localPosition() + Vector3(6, 5, 10)));
  camera.transform().LookAt(finish->position());
  camera.AddComponent<Camera>().SetFarClipPlane(500);
  camera.SetActive(false);
  handler.FinishPointCamera = Ref<GameObject>(camera);
  for (float side : {-4.0f, 4.0f})
    handler.FinishPointConfetti.emplace_back(
        BuildConfetti("Finish Confetti", layout.transform(), finish->localPosition() + Vector3(side, 0.5f, 0), kFinishConfetti));
}

}  // namespace

void AddScreenFades() {
  Canvas& canvas = MakeCanvas("Fade Canvas", kFadeOrder);
  FadeInOutEffect& fade = canvas.gameObject().AddComponent<FadeInOutEffect>();
  fade.image = Ref<Image>(FullScreen(canvas, "Fade Image", {0, 0, 0, 1}));
  FadeEffectForCut& cut = canvas.gameObject().AddComponent<FadeEffectForCut>();
  cut.image = Ref<Image>(FullScreen(canvas, "Cut Fade Image", {1, 1, 1, 1}));
}

void AddFinishPoints(RQ_HeroPlayerSkinsHandler& skins) {
  // Empty entries are skipped. Each call adds a new handler, camera and confetti to every finish,
  // so call this once per scene.
  for (const Ref<GameObject>& layout : skins.MegaRamps)
    if (layout) Finish(*layout);
  for (const Ref<GameObject>& layout : skins.CarParking)
    if (layout) Finish(*layout);
}

}  // namespace content
