/*
 * Draws one tinted quad that maps uvRect of the texture onto the placed rect.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Draw(UiDrawContext& ctx) const {
  const gfx::Color c = ToGfx(ctx.Paint(color));
  const Rect& uv = uvRect;
  ctx.batch->AddQuad(ToGfx(ctx.Placed()), c, texture, ToGfx(uv));
}

}  // namespace engine
