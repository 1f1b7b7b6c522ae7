/*
 * Measures text for layouts and draws it through the batch. Measurements, best-fit sizes and glyph
 * layouts are cached, and since the fields are public and change without notice, each cache
 * compares its stored inputs on use. Measuring works in canvas units, while Draw scales sizes to
 * pixels before it picks a font size, a clip and a layout slot.
 */
#include "engine/ui/Text.h"

#include "engine/render/device/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace engine {

const Text::Measured& Text::Measure(float wrapWidth) const {
  // Separate slots keep the width query and the wrapped height query from evicting each other.
  Measured& m = wrapWidth > 0 ? wrapped_ : unwrapped_;
  const bool b = bold();
  // Line spacing is not part of the key, because callers multiply the height by it themselves.
  if (m.size == fontSize && m.bold == b && m.wrapWidth == wrapWidth && m.text == text) return m;
  const gfx::TextMetrics metrics =
      UIModule::Get().device().MeasureText(text, static_cast<float>(fontSize), b, wrapWidth > 0 ? wrapWidth : 0);
  m.text = text;
  m.size = fontSize;
  m.bold = b;
  m.wrapWidth = wrapWidth;
  m.width = metrics.width;
  m.height = metrics.height;
  return m;
}

float Text::preferredWidth() const { return Measure(0).width; }

float Text::preferredHeight() const {
  float wrap = 0;
  if (horizontalOverflow == HorizontalWrapMode::Wrap) wrap = rectTransform().rect().width;
  // A rect of no width yet (a fitter will size it) measures as unwrapped lines.
  return Measure(wrap > 0 ? wrap : 0).height * lineSpacing;
}

gfx::TextLayout& Text::LayoutFor(const gfx::UiBatch& batch, const gfx::Rect& rect, const gfx::TextStyle& style) const {
  std::vector<gfx::TextLayout>& all = layouts_.value;
  for (gfx::TextLayout& l : all)
    if (l.Matches(text, rect, style, *batch.fonts())) return l;
  // Growing the vector can move its elements, so a returned reference holds only until the next
  // call.
  if (all.size() < kMaxLayouts) return all.emplace_back();
  // More places than slots (a text drawn by several batches): reuse them in turn.
  size_t& next = nextLayout_.value;
  gfx::TextLayout& l = all[next % kMaxLayouts];
  next = (next + 1) % kMaxLayouts;
  return l;
}

void Text::Draw(UiDrawContext& ctx) const {
  if (text.empty() || !ctx.batch->fonts()) return;
  const Rect r = ctx.Placed();
  const float px = ctx.pixelScale;
  gfx::TextStyle style;
  style.size = static_cast<float>(fontSize) * px;
  style.bold = bold();
  style.color = ToGfx(ctx.Paint(color));
  // The cast relies on both enums listing the anchors in the same order.
  style.anchor = static_cast<gfx::TextAnchor>(alignment);
  style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  style.lineSpacing = lineSpacing;
  bool clip = false;
  if (resizeTextForBestFit) {
    Fit& f = fit_;
    // Fitting is repeated only when an input changed; the size limits are scaled to pixels like
    // the font size.
    if (f.text != text || f.w != r.width || f.h != r.height || f.scale != px || f.minSize != resizeTextMinSize ||
        f.maxSize != resizeTextMaxSize || f.bold != style.bold || f.wrap != style.wrap || f.lineSpacing != lineSpacing) {
      gfx::TextStyle fitStyle = style;
      fitStyle.bestFit = true;
      fitStyle.minSize = static_cast<float>(resizeTextMinSize) * px;
      fitStyle.maxSize = static_cast<float>(resizeTextMaxSize) * px;
      f = {text, r.width, r.height, px, lineSpacing, resizeTextMinSize, resizeTextMaxSize, style.bold, style.wrap,
           ctx.batch->fonts()->FitSize(text, ToGfx(r), fitStyle)};
    }
    style.size = f.size;
    clip = verticalOverflow == VerticalWrapMode::Truncate;
  } else if (verticalOverflow == VerticalWrapMode::Truncate && px > 0) {
    // Only a text taller than its rect pays for a clip (and the draw it costs).
    const Measured& m = Measure(style.wrap ? r.width / px : 0);
    // Compares in canvas units with half a unit to spare: at scale 2 a rect 40 pixels high is 20
    // units, so 20.4 is not clipped and 20.6 is.
    clip = m.height * lineSpacing > r.height / px + 0.5f;
  }
  if (clip) ctx.batch->PushClip(ToGfx(r));
  const gfx::Rect placed = ToGfx(r);
  ctx.batch->AddText(text, placed, style, LayoutFor(*ctx.batch, placed, style));
  if (clip) ctx.batch->PopClip();
}

}  // namespace engine
