/*
 * Finds the canvas a graphic belongs to, works out its paint colour and runs its tint fades.
 * CrossFadeColor either sets the tint at once or records a fade and registers it with the UI
 * module; TickFade then moves the tint along until it reports false.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace engine {

gfx::Rect ToGfx(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
gfx::Color ToGfx(const Color& c) { return {c.r, c.g, c.b, c.a}; }

Color UiDrawContext::Paint(const Color& graphicColor) const {
  if (!effect) return graphicColor * tint;
  // An effect copy keeps its own hue but follows the graphic's alpha: 0.5 times 0.8 gives 0.4
  // before the tint.
  return Color(effectColor.r, effectColor.g, effectColor.b, effectColor.a * graphicColor.a) * tint;
}

Canvas* Graphic::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parentRaw()) {
    auto* rt = AsRect(t);
    if (!rt) continue;
    if (auto* c = rt->FindPart<Canvas>(kUiCanvas); c && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
  Fade& f = fade_.value;
  Color to = target;
  if (!useAlpha) to.a = f.tint.a;
  if (duration <= 0 || !isActiveAndEnabled()) {
    f.tint = to;
    f.running = false;
    return;
  }
  // Asking again for the same target must not restart the clock; the new duration is ignored too.
  if (f.running && f.to == to) return;  // already on its way
  // Starting from the current tint lets a new target interrupt a running fade without a jump.
  f.from = f.tint;
  f.to = to;
  f.elapsed = 0;
  f.duration = duration;
  f.unscaled = ignoreTimeScale;
  f.running = true;
  UIModule::Get().AddFade(*this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = fade_->tint;
  target.a = alpha;
  CrossFadeColor(target, duration, ignoreTimeScale, true);
}

bool Graphic::TickFade(float deltaTime, float unscaledDeltaTime) {
  Fade& f = fade_.value;
  if (!f.running) return false;
  f.elapsed += f.unscaled ? unscaledDeltaTime : deltaTime;
  // The duration is above zero here, since CrossFadeColor never starts a fade without one.
  const float t = Mathf::Clamp01(f.elapsed / f.duration);
  f.tint = Color::Lerp(f.from, f.to, t);
  if (t >= 1) f.running = false;
  return f.running;
}

}  // namespace engine
