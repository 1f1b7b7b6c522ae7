#pragma once
// TrueType text on the CPU: loads the game's fonts, measures and lays out UTF-8 text, and bakes
// glyphs per pixel size into 8-bit atlas pages that the device uploads. Works without GL, so
// measuring behaves the same in null mode.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/device/RenderTypes.h"

namespace engine::gfx {

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct TextMetrics {
  float width = 0;       // widest line
  float height = 0;      // lines * lineHeight
  float lineHeight = 0;
};

struct TextStyle {
  float size = 14;  // pixels per em
  bool bold = false;
  Color color;
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool wrap = false;      // wrap at the rect's width
  bool bestFit = false;   // largest size in [minSize, maxSize] that fits the rect
  float minSize = 10;
  float maxSize = 40;
  float lineSpacing = 1;
};

// One glyph placed in pixels (origin bottom-left); uv.x/uv.y is the texture point of the quad's
// bottom-left corner, uv.w/uv.h run to its top-right.
struct GlyphQuad {
  Rect rect;
  Rect uv;
  int page = 0;
};

class FontAtlas {
 public:
  static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxBakeSize = 256;  // larger text scales up glyphs baked at this size

  explicit FontAtlas(std::string regularPath = kDefaultRegular, std::string boldPath = kDefaultBold);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Loads on first use; a missing font logs one line and then measures and draws nothing.
  bool available(bool bold = false);

  TextMetrics Measure(std::string_view text, float size, bool bold, float wrapWidth = 0);
  // Appends the glyphs of text laid out in rect; returns the pixel size used.
  float Layout(std::string_view text, const Rect& rect, const TextStyle& style, std::vector<GlyphQuad>& out);
  // The size best fit picks for text in rect.
  float FitSize(std::string_view text, const Rect& rect, const TextStyle& style);

  struct Page {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
    uint32_t version = 0;  // bumped whenever pixels change
  };
  const std::vector<Page>& pages() const { return pages_; }
  // Forgets every baked glyph once the pages outgrow their budget (many sizes over time);
  // the device calls it between frames, never while a frame's quads refer to the pages.
  void TrimIfFull(int maxPages = 4);
  // Bumped whenever baked glyphs are forgotten: glyph quads laid out before then are stale.
  uint32_t generation() const { return generation_; }

 private:
  struct Face;
  struct Shelf {
    int page, y, height, x;
  };
  struct Baked {
    int page = -1;
    int x = 0, y = 0, w = 0, h = 0;
    int xoff = 0, yoff = 0;
  };
  struct Line {
    size_t begin, end;  // codepoint range
    float width;
  };

  Face* FaceFor(bool bold);
  void BreakLines(const std::vector<uint32_t>& cps, Face& face, float scale, float wrapWidth,
                  std::vector<Line>& lines);
  const Baked& Bake(Face& face, bool bold, int pixelSize, uint32_t codepoint);
  bool Place(int w, int h, int& page, int& x, int& y);

  std::string paths_[2];
  std::unique_ptr<Face> faces_[2];
  std::vector<Page> pages_;
  std::vector<Shelf> shelves_;
  std::vector<int> pageFill_;  // next free row per page
  std::vector<uint32_t> scratch_;
  std::vector<Line> lines_;
  struct BakedMap;
  std::unique_ptr<BakedMap> baked_;
  uint32_t generation_ = 0;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<uint32_t>& out);

}  // namespace engine::gfx
