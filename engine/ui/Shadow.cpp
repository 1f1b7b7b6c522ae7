/*
 * Draws offset, tinted copies of a graphic by changing the shared draw context around graphic.Draw
 * and then restoring it, so that copies and later drawing don't inherit the changes.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Shadow::DrawCopy(const Graphic& graphic, UiDrawContext& ctx, const Vector2& d) const {
  const Vector2 savedOffset = ctx.offset;
  const bool savedEffect = ctx.effect;
  const Color savedColor = ctx.effectColor;
  ctx.offset = savedOffset + d * ctx.pixelScale;
  ctx.effect = true;
  ctx.effectColor = effectColor;
  if (!useGraphicAlpha) {
    // Paint multiplies by the graphic's alpha; undo that so the colour's own alpha stands.
    const float a = graphic.color.a;
    // With an effect alpha of 0.5 and a graphic alpha of 0.25 this gives 2, which multiplies back
    // to 0.5. A graphic alpha of zero can't be divided out.
    ctx.effectColor.a = a > 0 ? effectColor.a / a : 0;
  }
  graphic.Draw(ctx);
  ctx.offset = savedOffset;
  ctx.effect = savedEffect;
  ctx.effectColor = savedColor;
}

void Shadow::DrawEffect(const Graphic& graphic, UiDrawContext& ctx) const { DrawCopy(graphic, ctx, effectDistance); }

void Outline::DrawEffect(const Graphic& graphic, UiDrawContext& ctx) const {
  const Vector2 d = effectDistance;
  DrawCopy(graphic, ctx, {d.x, d.y});
  DrawCopy(graphic, ctx, {d.x, -d.y});
  DrawCopy(graphic, ctx, {-d.x, d.y});
  DrawCopy(graphic, ctx, {-d.x, -d.y});
}

}  // namespace engine
