#pragma once
// The 2-D batcher for screen-space UI: quads, nine-slices, filled images, clip rects and text,
// in pixels with the origin at the bottom-left. Built on the CPU in submission order (later
// on top); consecutive pieces with the same texture and clip share one draw.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/device/FontAtlas.h"
#include "engine/render/device/RenderTypes.h"

namespace engine::gfx {

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

// Fill origins, by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
struct ImageFill {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1;  // clamped to [0, 1]
  int origin = 0;
  bool clockwise = true;
};

// Border widths in pixels (both on screen and in the texture): left, bottom, right, top.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct UiVertex {
  float x, y;
  float u, v;
  Color32 color;
};

struct UiCommand {
  TextureHandle texture;  // none: plain colour
  int fontPage = -1;      // >= 0: a glyph page of the batch's FontAtlas instead of texture
  bool clipped = false;
  RectInt clip;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// A text's glyphs as last laid out, kept by whoever draws that text: an unchanged text (same
// string, rect, style bar its colour, same atlas) is not laid out again.
struct TextLayout {
  std::string text;
  Rect rect;
  TextStyle style;
  const FontAtlas* fonts = nullptr;
  uint32_t generation = 0;
  float size = 0;
  std::vector<GlyphQuad> glyphs;
  bool valid = false;
  bool Matches(std::string_view t, const Rect& r, const TextStyle& s, const FontAtlas& atlas) const;
};

class UiBatch {
 public:
  // Text needs a font atlas (the device's); without one AddText draws nothing.
  explicit UiBatch(FontAtlas* fonts = nullptr) : fonts_(fonts) {}

  void Clear();

  // Turned, mirrored or tilted widgets: what follows is given in the widget's own frame, a
  // width x height rect at the origin, and lands on these screen corners (bottom-left, top-left,
  // top-right, bottom-right), so slices, fills and text turn with it. Clips stay on screen.
  void SetFrame(const Vec2 corners[4], float width, float height);
  void ClearFrame() { frame_.on = false; }

  // Clip rects nest: each is intersected with the one around it.
  void PushClip(const Rect& rect);
  void PopClip();

  void AddQuad(const Rect& rect, const Color& color, TextureHandle texture = {}, const Rect& uv = {0, 0, 1, 1});
  // Any four corners (rotated widgets), bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color, TextureHandle texture = {});
  // Nine-slice: corners keep their size, edges and centre stretch. textureSize is in pixels.
  void AddSliced(const Rect& rect, const Color& color, TextureHandle texture, Vec2 textureSize,
                 const SliceBorder& border, const Rect& uv = {0, 0, 1, 1});
  void AddFilled(const Rect& rect, const Color& color, const ImageFill& fill, TextureHandle texture = {},
                 const Rect& uv = {0, 0, 1, 1});
  // Returns the pixel size used (best fit may change it).
  float AddText(std::string_view text, const Rect& rect, const TextStyle& style);
  // The same, laying the text out only when `layout` does not already hold it.
  float AddText(std::string_view text, const Rect& rect, const TextStyle& style, TextLayout& layout);

  FontAtlas* fonts() const { return fonts_; }
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<UiCommand>& commands() const { return commands_; }
  bool empty() const { return indices_.empty(); }

 private:
  struct Source {
    TextureHandle texture;
    int fontPage = -1;
  };
  bool Visible(const Rect& bounds) const;
  UiCommand& CommandFor(const Source& source);
  void Polygon(const Source& source, const Vec2* points, const Vec2* uvs, int count, Color32 color);
  void AddGlyphs(const std::vector<GlyphQuad>& glyphs, const Color& color);

  // Bilinear map of the frame rect onto its corners (exact for any four corners).
  struct Frame {
    bool on = false;
    Vec2 origin, alongX, alongY, twist;
    float invW = 0, invH = 0;
  };
  Vec2 Framed(Vec2 p) const;

  FontAtlas* fonts_;
  Frame frame_;
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UiCommand> commands_;
  std::vector<Rect> clips_;
  std::vector<GlyphQuad> glyphs_;
};

Color32 ToColor32(const Color& c);

}  // namespace engine::gfx
