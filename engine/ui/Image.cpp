/*
 * Turns an image's rect, sprite and settings into quads for the UI batch, and reports the sprite's
 * size as the preferred layout size. Draw takes the sliced branch first, then optionally shrinks
 * the rect to the sprite's shape, then draws it filled or as one quad. Drawing, native size and
 * preferred size share one pixel-to-unit conversion, so a sprite's borders and its layout size
 * stay in proportion.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kReferencePixelsPerUnit = 100;

// A sprite with 50 pixels per unit gives 2, so 64 pixels become 128 units.
float UnitsPerPixel(const Sprite& s) { return kReferencePixelsPerUnit / s.pixelsPerUnit; }

// The largest rect of the sprite's aspect inside r, placed by the pivot.
Rect FitAspect(const Rect& r, const Vector2& spriteSize, const Vector2& pivot) {
  // Returning early keeps the divisions below away from zero sizes.
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float aspect = spriteSize.x / spriteSize.y;
  Rect out = r;
  // The rect is wider than the sprite: height stays and the spare width is split by the pivot. A
  // square sprite in a 200x100 rect becomes 100 wide, moved right by 50 with pivot 0.5.
  if (r.width / r.height > aspect) {
    out.width = r.height * aspect;
    out.x = r.x + (r.width - out.width) * pivot.x;
  } else {
    out.height = r.width / aspect;
    out.y = r.y + (r.height - out.height) * pivot.y;
  }
  return out;
}

gfx::FillMethod ToGfx(Image::FillMethod m) {
  switch (m) {
    case Image::FillMethod::Horizontal: return gfx::FillMethod::Horizontal;
    case Image::FillMethod::Vertical: return gfx::FillMethod::Vertical;
    default: return gfx::FillMethod::Radial360;
  }
}

}  // namespace

void Image::SetFillAmount(float amount) {
  // A NaN (0/0 from an empty bar's maximum) keeps what was shown rather than drawing garbage.
  if (std::isnan(amount)) return;
  // std::clamp would hand a NaN straight back because its comparisons all fail, so the test above
  // has to come first.
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rt = rectTransform();
  const Vector2 size = sprite->size * UnitsPerPixel(*sprite);
  // Both anchors take the old minimum, so the parent's size adds nothing and the size delta is the
  // whole size.
  rt.SetPlacement(rt.anchorMin(), rt.anchorMin(), rt.anchoredPosition(), size);
}

float Image::preferredWidth() const { return sprite ? sprite->size.x * UnitsPerPixel(*sprite) : 0; }
float Image::preferredHeight() const { return sprite ? sprite->size.y * UnitsPerPixel(*sprite) : 0; }

void Image::Draw(UiDrawContext& ctx) const {
  const gfx::Color c = engine::ToGfx(ctx.Paint(color));
  const gfx::TextureHandle tex = sprite ? sprite->texture : gfx::TextureHandle{};
  const gfx::Rect uv = sprite ? engine::ToGfx(sprite->uv) : gfx::Rect{0, 0, 1, 1};
  gfx::UiBatch& batch = *ctx.batch;
  Rect r = ctx.Placed();
  const Vector2 pivot = rectTransform().pivot();

  // A sliced image without borders falls through to the single quad at the end, where
  // preserveAspect does not apply.
  const bool sliced = type == Type::Sliced && sprite && sprite->border.sqrMagnitude() > 0;
  if (sliced) {
    // Borders scale with the canvas so a button looks the same at every resolution.
    const float k = ctx.pixelScale * UnitsPerPixel(*sprite);
    const Vector4& b = sprite->border;
    gfx::SliceBorder border{b.x * k, b.y * k, b.z * k, b.w * k};
    const gfx::Vec2 texSize{sprite->size.x * k, sprite->size.y * k};
    if (fillCenter) {
      batch.AddSliced(engine::ToGfx(r), c, tex, texSize, border, uv);
    } else {
      // The frame only: the eight outer cells.
      const float xs[4] = {r.x, r.x + border.left, r.xMax() - border.right, r.xMax()};
      const float ys[4] = {r.y, r.y + border.bottom, r.yMax() - border.top, r.yMax()};
      // Texture cuts use unscaled sprite pixels: a 16 pixel border on a 64 pixel sprite takes a
      // quarter of uv.w, whatever the canvas scale.
      const float us[4] = {uv.x, uv.x + b.x / sprite->size.x * uv.w, uv.x + uv.w - b.z / sprite->size.x * uv.w, uv.x + uv.w};
      const float vs[4] = {uv.y, uv.y + b.y / sprite->size.y * uv.h, uv.y + uv.h - b.w / sprite->size.y * uv.h, uv.y + uv.h};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
          if (i == 1 && j == 1) continue;
          batch.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, c, tex,
                        {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
    }
    return;
  }
  if (preserveAspect && sprite && (type == Type::Simple || type == Type::Filled)) r = FitAspect(r, sprite->size, pivot);
  if (type == Type::Filled) {
    gfx::ImageFill fill;
    fill.method = ToGfx(fillMethod);
    fill.amount = fillAmount_;
    fill.origin = fillOrigin;
    fill.clockwise = fillClockwise;
    batch.AddFilled(engine::ToGfx(r), c, fill, tex, uv);
    return;
  }
  batch.AddQuad(engine::ToGfx(r), c, tex, uv);
}

}  // namespace engine
