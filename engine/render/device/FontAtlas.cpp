// Font loading, measuring, line breaking, alignment and glyph atlas baking (stb_truetype).
#include "engine/render/device/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/core/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "stb_truetype.h"
#pragma GCC diagnostic pop

namespace engine::gfx {

namespace {
constexpr uint32_t kTab = '\t';
constexpr int kTabSpaces = 4;
// Empty texels to the right of and below each glyph, so filtered sampling does not pick up its
// neighbour.
constexpr int kPadding = 1;
}  // namespace

// One font file and its metrics. stb_truetype keeps a pointer into data rather than a copy, so
// data must stay unchanged for as long as info is used.
struct FontAtlas::Face {
  // Tells "not loaded yet" from "failed", so a missing file is read and logged once.
  bool tried = false;
  bool ok = false;
  std::vector<uint8_t> data;
  stbtt_fontinfo info{};
  float emScale = 0;  // font units to pixels at 1 px per em
  int ascent = 0, descent = 0, lineGap = 0;

  struct Metric {
    int glyph = 0;  // 0 = not in the font
    int advance = 0;
  };
  // Filled when the font loads, so ASCII lookups are a plain index; other codepoints are looked up
  // on first use and kept in others.
  Metric ascii[128];
  std::unordered_map<uint32_t, Metric> others;

  Metric Get(uint32_t cp) {
    if (cp < 128) return ascii[cp];
    auto it = others.find(cp);
    if (it != others.end()) return it->second;
    // Codepoints the font lacks are stored too, with glyph 0, and are not searched for again.
    return others[cp] = Lookup(cp);
  }
  Metric Lookup(uint32_t cp) {
    Metric m;
    m.glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    if (m.glyph) {
      int lsb = 0;
      stbtt_GetGlyphHMetrics(&info, m.glyph, &m.advance, &lsb);
    }
    return m;
  }
  // Advance in font units before cp, with kerning against the previous glyph.
  float Advance(uint32_t prevGlyph, const Metric& m) const {
    float adv = static_cast<float>(m.advance);
    // Glyph 0 stands for the start of a line or a missing glyph, and neither is kerned.
    if (prevGlyph && m.glyph) adv += static_cast<float>(stbtt_GetGlyphKernAdvance(&info, prevGlyph, m.glyph));
    return adv;
  }
};

struct FontAtlas::BakedMap {
  std::unordered_map<uint64_t, Baked> map;
};

// Each bad byte yields one U+FFFD and decoding resumes at the byte after it, so the loop always
// moves on. For a good pair such as C3 A9, the lead gives 3 and the next byte adds 0x29: 3 * 64 +
// 41 = 0xE9.
void DecodeUtf8(std::string_view s, std::vector<uint32_t>& out) {
  out.clear();
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    unsigned char c = p[i];
    uint32_t cp;
    int extra;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The last byte needed is at i + extra. E2 82 at the end of the text lacks its third byte and
    // gives two U+FFFD, one for each byte.
    if (i + extra >= n) {  // cut short at the end
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool good = true;
    for (int k = 1; k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) {
        good = false;
        break;
      }
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Smallest codepoint allowed for each count of extra bytes, which rejects overlong forms: C0
    // 80 decodes to 0, below 0x80. Surrogates and values above 0x10FFFF are refused as well.
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (!good || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;  // resynchronise on the next byte
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
}

FontAtlas::FontAtlas(std::string regularPath, std::string boldPath)
    : paths_{std::move(regularPath), std::move(boldPath)}, baked_(std::make_unique<BakedMap>()) {}

FontAtlas::~FontAtlas() = default;

// Loads the face on first request. Bold falls back to the regular face, so the result is null only
// when the regular font is unusable too; the regular branch never calls back, which ends the
// recursion.
FontAtlas::Face* FontAtlas::FaceFor(bool bold) {
  const int i = bold ? 1 : 0;
  if (!faces_[i]) faces_[i] = std::make_unique<Face>();
  Face& f = *faces_[i];
  if (!f.tried) {
    f.tried = true;
    std::ifstream in(paths_[i], std::ios::binary);
    if (in) f.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!f.data.empty() && stbtt_InitFont(&f.info, f.data.data(), stbtt_GetFontOffsetForIndex(f.data.data(), 0))) {
      f.ok = true;
      f.emScale = stbtt_ScaleForMappingEmToPixels(&f.info, 1.0f);
      stbtt_GetFontVMetrics(&f.info, &f.ascent, &f.descent, &f.lineGap);
      for (uint32_t cp = 0; cp < 128; ++cp) f.ascii[cp] = f.Lookup(cp);
    } else if (!bold) {
      Log::Error("Render: font '" + paths_[i] + "' not found; text is not drawn");
    } else if (FaceFor(false)) {
      Log::Warning("Render: font '" + paths_[i] + "' not found; bold text uses the regular font");
    }  // else the regular font's line has said it all
  }
  if (f.ok) return &f;
  if (bold) return FaceFor(false);
  return nullptr;
}

bool FontAtlas::available(bool bold) { return FaceFor(bold) != nullptr; }

// Splits cps into index ranges with pixel widths, without copying text. Measure and Layout both
// use it, so they agree on the breaks. A wrapWidth of 0 or less breaks at newlines only.
void FontAtlas::BreakLines(const std::vector<uint32_t>& cps, Face& face, float scale, float wrapWidth,
                           std::vector<Line>& lines) {
  lines.clear();
  const Face::Metric space = face.Get(' ');
  auto metric = [&](uint32_t cp) {
    Face::Metric m = cp == kTab ? Face::Metric{space.glyph, space.advance * kTabSpaces} : face.Get(cp);
    return m;
  };
  const bool wrap = wrapWidth > 0;
  size_t start = 0;
  // The test is <= so that text ending in a newline still gets its last, empty line: "a\n" gives
  // two lines.
  while (start <= cps.size()) {
    float width = 0, widthAtBreak = 0;
    uint32_t prev = 0;
    size_t i = start, breakAt = std::string::npos;
    bool ended = false;
    for (; i < cps.size(); ++i) {
      uint32_t cp = cps[i];
      if (cp == '\n') {
        ended = true;
        break;
      }
      Face::Metric m = metric(cp);
      if (!m.glyph && cp != ' ' && cp != kTab) continue;  // not in the font: skipped
      float next = width + face.Advance(prev, m) * scale;
      const bool isSpace = cp == ' ' || cp == kTab;
      // Spaces may overhang the edge without wrapping. Requiring i > start keeps at least one
      // codepoint on a line, so a rect narrower than a glyph cannot stall the loop.
      if (wrap && !isSpace && next > wrapWidth && i > start) {
        if (breakAt != std::string::npos) {
          // With 10 px per character and a wrap width of 35, "ab cd" reaches 40 at 'c': the line
          // becomes "ab" with width 20, the space is skipped and the next line starts at 'c'.
          lines.push_back({start, breakAt, widthAtBreak});
          i = breakAt;
          while (i < cps.size() && (cps[i] == ' ' || cps[i] == kTab)) ++i;
        } else {
          lines.push_back({start, i, width});  // one word wider than the rect: cut it
        }
        start = i;
        width = 0;
        prev = 0;
        breakAt = std::string::npos;
        // Cancels the loop's ++i, so the codepoint at the new start is measured again as the first
        // of its line.
        --i;
        continue;
      }
      // Only the first space of a run is a break point, so widthAtBreak leaves out the whole run.
      if (isSpace && (i == start || (cps[i - 1] != ' ' && cps[i - 1] != kTab))) {
        breakAt = i;
        widthAtBreak = width;
      }
      width = next;
      prev = m.glyph;
    }
    // Trailing spaces take no width.
    size_t end = i;
    float trimmed = width;
    if (breakAt != std::string::npos) {
      bool onlySpaces = true;
      for (size_t k = breakAt; k < end; ++k)
        if (cps[k] != ' ' && cps[k] != kTab) onlySpaces = false;
      if (onlySpaces) trimmed = widthAtBreak;
    }
    lines.push_back({start, end, trimmed});
    if (!ended) break;
    start = i + 1;
  }
}

// Fills lineHeight even for empty text. Overwrites scratch_ and lines_, which Layout also uses.
TextMetrics FontAtlas::Measure(std::string_view text, float size, bool bold, float wrapWidth) {
  TextMetrics out;
  Face* face = FaceFor(bold);
  if (!face || size <= 0) return out;
  const float scale = face->emScale * size;
  // descent is negative below the baseline, so subtracting it adds to the height.
  out.lineHeight = static_cast<float>(face->ascent - face->descent + face->lineGap) * scale;
  if (text.empty()) return out;
  DecodeUtf8(text, scratch_);
  BreakLines(scratch_, *face, scale, wrapWidth, lines_);
  for (const Line& l : lines_) out.width = std::max(out.width, l.width);
  out.height = out.lineHeight * static_cast<float>(lines_.size());
  return out;
}

// Searches whole pixel sizes by halving, which relies on text that fits at one size also fitting
// at smaller ones.
float FontAtlas::FitSize(std::string_view text, const Rect& rect, const TextStyle& style) {
  if (!style.bestFit) return style.size;
  int lo = static_cast<int>(std::ceil(std::max(1.0f, style.minSize)));
  int hi = static_cast<int>(std::floor(std::max(style.minSize, style.maxSize)));
  auto fits = [&](int size) {
    TextMetrics m = Measure(text, static_cast<float>(size), style.bold, style.wrap ? rect.w : 0);
    return m.width <= rect.w + 0.01f && m.height * style.lineSpacing <= rect.h + 0.01f;
  };
  // Nothing smaller is tried, so text can overflow the rect at the minimum size.
  if (!fits(lo)) return static_cast<float>(lo);
  while (lo < hi) {
    // Rounds up so that lo = mid makes progress: with lo 10 and hi 11, rounding down would test 10
    // forever.
    int mid = (lo + hi + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return static_cast<float>(lo);
}

// Packs glyphs left to right on shelves, rows of fixed height stacked down a page. Returns false
// only for a glyph that does not fit an empty page.
bool FontAtlas::Place(int w, int h, int& page, int& x, int& y) {
  const int pw = w + kPadding, ph = h + kPadding;
  if (pw > kPageSize || ph > kPageSize) return false;
  for (Shelf& s : shelves_) {
    // The upper limit stops small glyphs from wasting tall shelves: a padded height of 20 accepts
    // shelves from 20 to 32.
    if (s.height >= ph && s.height <= ph + ph / 2 + 2 && s.x + pw <= kPageSize) {
      page = s.page;
      x = s.x;
      y = s.y;
      s.x += pw;
      return true;
    }
  }
  int target = -1;
  for (size_t p = 0; p < pages_.size(); ++p) {
    if (pageFill_[p] + ph <= kPageSize) {
      target = static_cast<int>(p);
      break;
    }
  }
  if (target < 0) {
    Page fresh;
    fresh.width = fresh.height = kPageSize;
    fresh.alpha.assign(static_cast<size_t>(kPageSize) * kPageSize, 0);
    pages_.push_back(std::move(fresh));
    pageFill_.push_back(0);
    target = static_cast<int>(pages_.size() - 1);
  }
  // The shelf starts with x at pw because this glyph takes its first slot.
  shelves_.push_back({target, pageFill_[target], ph, pw});
  page = target;
  x = 0;
  y = pageFill_[target];
  pageFill_[target] += ph;
  return true;
}

// Returns the cached glyph or rasterises it into a page. The reference stays valid while other
// glyphs are added, since unordered_map does not move its elements, but TrimIfFull ends it.
const FontAtlas::Baked& FontAtlas::Bake(Face& face, bool bold, int pixelSize, uint32_t cp) {
  // Codepoints need 21 bits and fit below bit 24; sizes up to kMaxBakeSize take bits 24 to 32,
  // clear of the bold flag at 40.
  const uint64_t key = (static_cast<uint64_t>(bold) << 40) | (static_cast<uint64_t>(pixelSize) << 24) | cp;
  auto [it, inserted] = baked_->map.try_emplace(key);
  Baked& b = it->second;
  if (!inserted) return b;
  const int glyph = face.Get(cp).glyph;
  const float scale = face.emScale * static_cast<float>(pixelSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face.info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  b.w = x1 - x0;
  b.h = y1 - y0;
  b.xoff = x0;
  b.yoff = y0;
  if (b.w <= 0 || b.h <= 0 || !Place(b.w, b.h, b.page, b.x, b.y)) {
    // The entry stays in the map, so a blank or oversized glyph is not tried again.
    b.page = -1;  // blank (space) or too large
    return b;
  }
  // Taken after Place, which may add a page and move the vector's contents.
  Page& page = pages_[b.page];
  stbtt_MakeGlyphBitmap(&face.info, page.alpha.data() + static_cast<size_t>(b.y) * page.width + b.x, b.w, b.h,
                        page.width, scale, scale, glyph);
  ++page.version;
  return b;
}

float FontAtlas::Layout(std::string_view text, const Rect& rect, const TextStyle& style,
                        std::vector<GlyphQuad>& out) {
  Face* face = FaceFor(style.bold);
  // Must come before scratch_ and lines_ are filled below, because best fit calls Measure, which
  // overwrites both.
  const float size = FitSize(text, rect, style);
  if (!face || text.empty() || size <= 0) return size;
  const float scale = face->emScale * size;
  // Glyphs are baked at whole sizes and the quads scaled to make up the difference: 14.4 bakes at
  // 14 and scales by about 1.03, while 512 bakes at 256 and scales by 2.
  const int bakeSize = std::clamp(static_cast<int>(std::lround(size)), 1, kMaxBakeSize);
  const float glyphScale = size / static_cast<float>(bakeSize);
  const float lineHeight = static_cast<float>(face->ascent - face->descent + face->lineGap) * scale * style.lineSpacing;
  const float ascent = static_cast<float>(face->ascent) * scale;

  DecodeUtf8(text, scratch_);
  BreakLines(scratch_, *face, scale, style.wrap ? rect.w : 0, lines_);
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  // Anchors are listed row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
  const int column = static_cast<int>(style.anchor) % 3;
  const int row = static_cast<int>(style.anchor) / 3;
  float top = rect.y + rect.h;  // upper
  // y runs upward, so this is the block's top edge: a block 40 high in a rect 100 high at y 0
  // starts at 70 and ends at 30.
  if (row == 1) top = rect.y + (rect.h + blockHeight) * 0.5f;
  if (row == 2) top = rect.y + blockHeight;

  const Face::Metric space = face->Get(' ');
  for (size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    float x = rect.x;
    if (column == 1) x = rect.x + (rect.w - line.width) * 0.5f;
    if (column == 2) x = rect.x + rect.w - line.width;
    const float baseline = std::round(top - ascent - lineHeight * static_cast<float>(li));
    float pen = 0;
    uint32_t prev = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      const uint32_t cp = scratch_[i];
      Face::Metric m = cp == kTab ? Face::Metric{space.glyph, space.advance * kTabSpaces} : face->Get(cp);
      // Must skip the same codepoints as BreakLines, or line widths and pen positions would drift
      // apart.
      if (!m.glyph && cp != ' ' && cp != kTab) continue;
      pen += (prev && m.glyph ? static_cast<float>(stbtt_GetGlyphKernAdvance(&face->info, prev, m.glyph)) : 0) * scale;
      if (cp != ' ' && cp != kTab) {
        const Baked& b = Bake(*face, style.bold, bakeSize, cp);
        if (b.page >= 0) {
          const Page& page = pages_[b.page];
          // Only the drawn position is rounded; pen keeps its fraction, so rounding errors do not
          // add up along the line.
          const float gx = std::round(x + pen) + static_cast<float>(b.xoff) * glyphScale;
          // yoff counts downward from the baseline and is negative for glyphs rising above it, so
          // subtracting it moves the top up.
          const float gyTop = baseline - static_cast<float>(b.yoff) * glyphScale;
          const float gw = static_cast<float>(b.w) * glyphScale, gh = static_cast<float>(b.h) * glyphScale;
          GlyphQuad q;
          q.rect = {gx, gyTop - gh, gw, gh};
          const float iw = 1.0f / static_cast<float>(page.width), ih = 1.0f / static_cast<float>(page.height);
          // Atlas rows run top-down: the quad's bottom samples the glyph's last row.
          q.uv = {static_cast<float>(b.x) * iw, static_cast<float>(b.y + b.h) * ih, static_cast<float>(b.w) * iw,
                  -static_cast<float>(b.h) * ih};
          q.page = b.page;
          out.push_back(q);
        }
      }
      pen += static_cast<float>(m.advance) * scale;
      prev = m.glyph;
    }
  }
  return size;
}

// Map, shelves and fill marks are reset together, since a surviving entry would point at wiped
// pixels. The first page is kept and cleared, and its version goes on counting up so the change
// can be noticed.
void FontAtlas::TrimIfFull(int maxPages) {
  if (static_cast<int>(pages_.size()) <= maxPages) return;
  baked_->map.clear();
  ++generation_;
  shelves_.clear();
  pages_.resize(1);
  pageFill_.assign(1, 0);
  std::fill(pages_[0].alpha.begin(), pages_[0].alpha.end(), 0);
  ++pages_[0].version;
}

}  // namespace engine::gfx
