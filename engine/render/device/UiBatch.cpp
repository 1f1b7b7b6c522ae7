// Screen-space UI geometry: quads, slices, fills, clips and text into one vertex stream.
#include "engine/render/device/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::gfx {

namespace {

// Collects UI shapes as vertices, indices and draw commands. Plain, sliced and filled images and
// glyphs all end in Polygon, which maps the points through the frame if one is set, drops shapes
// outside the current clip and appends a triangle fan. CommandFor gives it the command to extend
// and opens another when texture, font page or clip changes, so the order of calls is kept. Clip
// and frame act on shapes added while they are set, and Clear resets both along with the geometry.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rects that do not overlap give a size of zero, never a negative one, and Visible then rejects
  // everything.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Rounds outwards so that partly covered pixels stay inside: 0.4 to 10.2 becomes 0 to 11.
RectInt ToPixels(const Rect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Vec2 UvAt(const Rect& rect, const Rect& uv, Vec2 p) {
  // A rect without width or height maps to the start of the uv range instead of dividing by zero.
  float tx = rect.w != 0 ? (p.x - rect.x) / rect.w : 0;
  float ty = rect.h != 0 ? (p.y - rect.y) / rect.h : 0;
  return {uv.x + tx * uv.w, uv.y + ty * uv.h};
}

}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

void UiBatch::SetFrame(const Vec2 c[4], float width, float height) {
  // Written as a negated test so that NaN also turns the frame off.
  if (!(width > 0) || !(height > 0)) {
    frame_.on = false;
    return;
  }
  frame_.on = true;
  frame_.origin = c[0];
  frame_.alongX = {c[3].x - c[0].x, c[3].y - c[0].y};
  frame_.alongY = {c[1].x - c[0].x, c[1].y - c[0].y};
  // Zero when the corners form a parallelogram. Otherwise it corrects the far corner: at u = v =
  // 1, origin + alongX + alongY + twist is exactly c[2].
  frame_.twist = {c[2].x - c[3].x - c[1].x + c[0].x, c[2].y - c[3].y - c[1].y + c[0].y};
  frame_.invW = 1 / width;
  frame_.invH = 1 / height;
}

Vec2 UiBatch::Framed(Vec2 p) const {
  // Blends between the four corners. In a 200 x 100 frame the point (100, 50) gives u = v = 0.5
  // and lands on the average of the corners; points outside the frame's size are extrapolated.
  const float u = p.x * frame_.invW, v = p.y * frame_.invH, uv = u * v;
  return {frame_.origin.x + frame_.alongX.x * u + frame_.alongY.x * v + frame_.twist.x * uv,
          frame_.origin.y + frame_.alongX.y * u + frame_.alongY.y * v + frame_.twist.y * uv};
}

void UiBatch::Clear() {
  frame_.on = false;
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clips_.clear();
}

// A nested clip is cut to the one around it, so it can only shrink the visible area until its
// PopClip.
void UiBatch::PushClip(const Rect& rect) {
  clips_.push_back(clips_.empty() ? Rect{rect.x, rect.y, std::max(0.0f, rect.w), std::max(0.0f, rect.h)}
                                  : Intersect(clips_.back(), rect));
}

void UiBatch::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

bool UiBatch::Visible(const Rect& b) const {
  if (clips_.empty()) return true;
  const Rect& c = clips_.back();
  // The comparisons are strict, so a shape that merely touches the clip's edge is dropped.
  return c.w > 0 && c.h > 0 && b.x < c.x + c.w && b.x + b.w > c.x && b.y < c.y + c.h && b.y + b.h > c.y;
}

// Must be called before the shape's indices are appended, because a new command starts at the
// current end of indices_. Only the last command is considered, since joining an earlier one would
// change the drawing order. Clips are compared in whole pixels, so clips that round to the same
// pixels can share a command.
UiCommand& UiBatch::CommandFor(const Source& s) {
  const bool clipped = !clips_.empty();
  const RectInt clip = clipped ? ToPixels(clips_.back()) : RectInt{};
  if (!commands_.empty()) {
    UiCommand& last = commands_.back();
    const bool sameClip = last.clipped == clipped &&
                          (!clipped || (last.clip.x == clip.x && last.clip.y == clip.y && last.clip.w == clip.w &&
                                        last.clip.h == clip.h));
    if (last.texture == s.texture && last.fontPage == s.fontPage && sameClip) return last;
  }
  UiCommand cmd;
  cmd.texture = s.texture;
  cmd.fontPage = s.fontPage;
  cmd.clipped = clipped;
  cmd.clip = clip;
  cmd.firstIndex = static_cast<uint32_t>(indices_.size());
  commands_.push_back(cmd);
  return commands_.back();
}

void UiBatch::Polygon(const Source& s, const Vec2* given, const Vec2* uvs, int count, Color32 color) {
  if (count < 3) return;
  Vec2 framed[8];
  const Vec2* points = given;
  // The buffer holds the largest fan AddFilled makes: centre, start, four corners and end, 7
  // points.
  if (frame_.on && count <= 8) {
    for (int i = 0; i < count; ++i) framed[i] = Framed(given[i]);
    points = framed;
  }
  // Bounds are taken from the mapped points, because clip rects do not go through the frame.
  Rect bounds{points[0].x, points[0].y, 0, 0};
  float x1 = points[0].x, y1 = points[0].y;
  for (int i = 1; i < count; ++i) {
    bounds.x = std::min(bounds.x, points[i].x);
    bounds.y = std::min(bounds.y, points[i].y);
    x1 = std::max(x1, points[i].x);
    y1 = std::max(y1, points[i].y);
  }
  bounds.w = x1 - bounds.x;
  bounds.h = y1 - bounds.y;
  if (!Visible(bounds)) return;
  UiCommand& cmd = CommandFor(s);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < count; ++i) vertices_.push_back({points[i].x, points[i].y, uvs[i].x, uvs[i].y, color});
  // A fan around the first point, so each other edge must be visible from it. Four points give 0,
  // 1, 2 and 0, 2, 3, which is the 3 * (4 - 2) = 6 indices counted below.
  for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
  cmd.indexCount += static_cast<uint32_t>(3 * (count - 2));
}

void UiBatch::AddQuad(const Rect& r, const Color& color, TextureHandle texture, const Rect& uv) {
  if (r.w <= 0 || r.h <= 0 || color.a <= 0) return;
  const Vec2 p[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
  const Vec2 t[4] = {{uv.x, uv.y}, {uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}, {uv.x + uv.w, uv.y}};
  Polygon({texture, -1}, p, t, 4, ToColor32(color));
}

void UiBatch::AddQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color, TextureHandle texture) {
  if (color.a <= 0) return;
  Polygon({texture, -1}, corners, uvs, 4, ToColor32(color));
}

void UiBatch::AddSliced(const Rect& r, const Color& color, TextureHandle texture, Vec2 textureSize,
                        const SliceBorder& border, const Rect& uv) {
  if (r.w <= 0 || r.h <= 0) return;
  SliceBorder b = border;
  // A rect smaller than its borders shrinks them evenly, as a squashed button does.
  if (b.left + b.right > r.w && b.left + b.right > 0) {
    // Borders of 20 and 40 in a width of 30 give s = 0.5, so they become 10 and 20. The middle
    // column is then empty and AddQuad drops its cells.
    float s = r.w / (b.left + b.right);
    b.left *= s;
    b.right *= s;
  }
  if (b.bottom + b.top > r.h && b.bottom + b.top > 0) {
    float s = r.h / (b.bottom + b.top);
    b.bottom *= s;
    b.top *= s;
  }
  const float tw = textureSize.x > 0 ? textureSize.x : 1, th = textureSize.y > 0 ? textureSize.y : 1;
  const float xs[4] = {r.x, r.x + b.left, r.x + r.w - b.right, r.x + r.w};
  const float ys[4] = {r.y, r.y + b.bottom, r.y + r.h - b.top, r.y + r.h};
  // Uses the border as given, not the shrunk one, so the whole border image is squeezed in rather
  // than cut off. A left border of 16 on a texture 64 wide puts the first split at a quarter of
  // uv.
  const float us[4] = {uv.x, uv.x + border.left / tw * uv.w, uv.x + uv.w - border.right / tw * uv.w, uv.x + uv.w};
  const float vs[4] = {uv.y, uv.y + border.bottom / th * uv.h, uv.y + uv.h - border.top / th * uv.h, uv.y + uv.h};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      AddQuad(cell, color, texture, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
    }
  }
}

void UiBatch::AddFilled(const Rect& r, const Color& color, const ImageFill& fill, TextureHandle texture,
                        const Rect& uv) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0 || r.w <= 0 || r.h <= 0) return;
  if (amount >= 1) {
    AddQuad(r, color, texture, uv);
    return;
  }
  if (fill.method == FillMethod::Horizontal) {
    // Origin 1 keeps the right end: amount 0.25 of a rect from 0 to 100 covers 75 to 100, and the
    // uv range starts three quarters along, so the image is cut, not squeezed.
    Rect part{fill.origin == 1 ? r.x + r.w * (1 - amount) : r.x, r.y, r.w * amount, r.h};
    Vec2 a = UvAt(r, uv, {part.x, part.y});
    AddQuad(part, color, texture, {a.x, a.y, uv.w * amount, uv.h});
    return;
  }
  if (fill.method == FillMethod::Vertical) {
    Rect part{r.x, fill.origin == 1 ? r.y + r.h * (1 - amount) : r.y, r.w, r.h * amount};
    Vec2 a = UvAt(r, uv, {part.x, part.y});
    AddQuad(part, color, texture, {a.x, a.y, uv.w, uv.h * amount});
    return;
  }
  // Radial: a fan from the centre, sweeping from the origin side; angles are taken in the
  // rect's own square space so the fill reads evenly on wide rects.
  const float pi = std::numbers::pi_v<float>;
  // Degrees by origin: towards -y, +x, +y and -x. Other origins are clamped to the nearest of
  // these.
  static constexpr float kStart[] = {-90, 0, 90, 180};
  const float start = kStart[std::clamp(fill.origin, 0, 3)] * pi / 180;
  const float sweep = amount * 2 * pi * (fill.clockwise ? -1.0f : 1.0f);
  const Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  auto edge = [&](float a) {
    float dx = std::cos(a), dy = std::sin(a);
    // Dividing by the larger component pushes the direction out to the border of the square: 0
    // degrees reaches the middle of the +x side and 45 degrees exactly a corner.
    float m = std::max(std::abs(dx), std::abs(dy));
    return Vec2{c.x + dx / m * r.w * 0.5f, c.y + dy / m * r.h * 0.5f};
  };
  Vec2 pts[8], uvs[8];
  int n = 0;
  auto add = [&](Vec2 p) {
    pts[n] = p;
    uvs[n] = UvAt(r, uv, p);
    ++n;
  };
  add(c);
  add(edge(start));
  // Corners sit at odd multiples of 45 degrees in square space; add those the sweep passes.
  const float dir = fill.clockwise ? -1.0f : 1.0f;
  float along[4];
  int corners = 0;
  for (int i = 0; i < 4; ++i) {
    // Angle from the start to this corner, measured along the sweep and brought into one turn.
    // Clockwise from 90 degrees, the corners at 45, 135, 225 and 315 give 45, 315, 225 and 135, so
    // a half fill passes those at 45 and 135.
    float t = std::fmod((pi / 4 + static_cast<float>(i) * pi / 2 - start) * dir, 2 * pi);
    if (t < 0) t += 2 * pi;
    // The small margin skips a corner that coincides with the start, and one at the very end is
    // left to the closing edge point.
    if (t > 1e-5f && t < std::abs(sweep)) along[corners++] = t;
  }
  for (int i = 1; i < corners; ++i)  // at most four: a plain insertion sort
    for (int j = i; j > 0 && along[j - 1] > along[j]; --j) std::swap(along[j - 1], along[j]);
  for (int i = 0; i < corners; ++i) add(edge(start + dir * along[i]));
  add(edge(start + sweep));
  Polygon({texture, -1}, pts, uvs, n, ToColor32(color));
}

// Colour is not compared because AddGlyphs applies it on every call, so a text that only fades
// keeps its layout. The text comes last, after the cheaper comparisons.
bool TextLayout::Matches(std::string_view t, const Rect& r, const TextStyle& s, const FontAtlas& atlas) const {
  return valid && fonts == &atlas && generation == atlas.generation() && rect.x == r.x && rect.y == r.y &&
         rect.w == r.w && rect.h == r.h && style.size == s.size && style.bold == s.bold && style.anchor == s.anchor &&
         style.wrap == s.wrap && style.bestFit == s.bestFit && style.minSize == s.minSize &&
         style.maxSize == s.maxSize && style.lineSpacing == s.lineSpacing && text == t;
}

void UiBatch::AddGlyphs(const std::vector<GlyphQuad>& glyphs, const Color& c) {
  if (c.a <= 0) return;
  const Color32 color = ToColor32(c);
  for (const GlyphQuad& g : glyphs) {
    const Rect& q = g.rect;
    const Rect& t = g.uv;
    const Vec2 p[4] = {{q.x, q.y}, {q.x, q.y + q.h}, {q.x + q.w, q.y + q.h}, {q.x + q.w, q.y}};
    const Vec2 u[4] = {{t.x, t.y}, {t.x, t.y + t.h}, {t.x + t.w, t.y + t.h}, {t.x + t.w, t.y}};
    // Glyphs carry a font page and no texture, so neighbours on the same page and under the same
    // clip share a command.
    Polygon({{}, g.page}, p, u, 4, color);
  }
}

float UiBatch::AddText(std::string_view text, const Rect& rect, const TextStyle& style) {
  if (!fonts_) return style.size;
  // glyphs_ is scratch space kept between calls so that its memory is reused.
  glyphs_.clear();
  const float size = fonts_->Layout(text, rect, style, glyphs_);
  AddGlyphs(glyphs_, style.color);
  return size;
}

float UiBatch::AddText(std::string_view text, const Rect& rect, const TextStyle& style, TextLayout& layout) {
  if (!fonts_) return style.size;
  if (!layout.Matches(text, rect, style, *fonts_)) {
    layout.glyphs.clear();
    layout.size = fonts_->Layout(text, rect, style, layout.glyphs);
    layout.text.assign(text);
    layout.rect = rect;
    layout.style = style;
    layout.fonts = fonts_;
    layout.generation = fonts_->generation();  // after the layout: it may have baked (never trims)
    layout.valid = true;
  }
  // Runs on a cache hit too: the layout stores glyph quads, while the batch's vertices have to be
  // added again after each Clear.
  AddGlyphs(layout.glyphs, style.color);
  return layout.size;
}

}  // namespace engine::gfx
