#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Draw(UiDrawContext& ctx) const {
  const gfx::Color c = ToGfx(ctx.Paint(color));
  const Rect& uv = uvRect;
  if (!ctx.axisAligned) {
    gfx::Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = {ctx.corners[i].x + ctx.offset.x, ctx.corners[i].y + ctx.offset.y};
    const gfx::Vec2 t[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
    ctx.batch->AddQuad(p, t, c, texture);
    return;
  }
  ctx.batch->AddQuad(ToGfx(ctx.Placed()), c, texture, ToGfx(uv));
}

}  // namespace engine
