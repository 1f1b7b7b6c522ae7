/*
 * Covers the screen at once and uncovers it with a linear alpha tween. Both components go through
 * FadeOutImage, but FadeInOutEffect first kills the tween already on its image.
 */
#include "missions/levels/FadeInOutEffect.h"

#include "kits/tween/TweenUI.h"

using namespace engine;
namespace tw = kit::tw;

void FadeOutImage(Image& image, float seconds) {
  image.gameObject().SetActive(true);
  Color c = image.color;
  // The previous fade left alpha at 0, so it is set back to full; the image's tint is kept.
  c.a = 1;
  image.color = c;
  Image* target = &image;
  tw::Fade(image, 0, seconds).SetEase(tw::Ease::Linear).OnComplete([target] { target->gameObject().SetActive(false); });
}

void FadeInOutEffect::Reflect(TypeBuilder<FadeInOutEffect>& t) {
  t.Op("StartEffect", &FadeInOutEffect::StartEffect).Op("StartFastEffect", &FadeInOutEffect::StartFastEffect);
}

void FadeInOutEffect::Start() { instance = Ref<FadeInOutEffect>(*this); }

void FadeInOutEffect::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void FadeInOutEffect::Fade(float seconds) {
  if (!image) return;
  // Without this the older tween's completion would still hide the image: a slow fade restarted
  // after 3 s would be cut off at 5 s instead of ending at 8.
  tw::KillTarget(image.get());
  FadeOutImage(*image, seconds);
}

void FadeInOutEffect::StartEffect() { Fade(kSlow); }
void FadeInOutEffect::StartFastEffect() { Fade(kFast); }

void FadeEffectForCut::Reflect(TypeBuilder<FadeEffectForCut>& t) { t.Op("StartEffect", &FadeEffectForCut::StartEffect); }

void FadeEffectForCut::StartEffect() {
  if (image) FadeOutImage(*image, FadeInOutEffect::kSlow);
}
