// Text on the CPU: UTF-8 decoding, measuring, wrapping, alignment, best fit, missing fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/device/FontAtlas.h"
#include "engine/render/device/UiBatch.h"

using namespace engine;
using namespace engine::gfx;

namespace {

class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!fonts.available()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
  }
  // Box around the glyphs laid out for text.
  Rect Extent(std::string_view text, const Rect& rect, const TextStyle& style) {
    std::vector<GlyphQuad> quads;
    fonts.Layout(text, rect, style, quads);
    if (quads.empty()) return {};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const GlyphQuad& q : quads) {
      x0 = std::min(x0, q.rect.x);
      y0 = std::min(y0, q.rect.y);
      x1 = std::max(x1, q.rect.x + q.rect.w);
      y1 = std::max(y1, q.rect.y + q.rect.h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  FontAtlas fonts;
};

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> expected;
  };
  const Case cases[] = {
      {"Az", {'A', 'z'}},
      {"\xC3\xA9\xE2\x82\xAC", {0xE9, 0x20AC}},              // é €
      {"\xF0\x9F\x98\x80", {0x1F600}},                       // emoji
      {"a\xFF" "b", {'a', 0xFFFD, 'b'}},                     // stray byte
      {"\xC3", {0xFFFD}},                                    // cut short
      {"\xC0\xAF", {0xFFFD, 0xFFFD}},                        // overlong
  };
  std::vector<uint32_t> out;
  for (const Case& c : cases) {
    DecodeUtf8(c.text, out);
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST_F(TextTest, MeasuresWidthLinesAndWrapping) {
  const TextMetrics one = fonts.Measure("Hello", 20, false);
  const TextMetrics two = fonts.Measure("Hello Hello", 20, false);
  EXPECT_GT(one.width, 30);
  EXPECT_GT(two.width, 2 * one.width);
  EXPECT_NEAR(one.lineHeight, 20 * 1.16f, 1.5f);
  EXPECT_FLOAT_EQ(one.height, one.lineHeight);
  EXPECT_GT(fonts.Measure("Hello", 20, true).width, one.width);  // bold is wider
  EXPECT_FLOAT_EQ(fonts.Measure("a\nb\n", 20, false).height, 3 * one.lineHeight);
  // Wrapping breaks at spaces and keeps every line inside the width.
  const TextMetrics wrapped = fonts.Measure("Hello Hello Hello", 20, false, one.width * 1.5f);
  EXPECT_FLOAT_EQ(wrapped.height, 3 * one.lineHeight);
  EXPECT_LE(wrapped.width, one.width * 1.5f);
  // A word wider than the rect is cut rather than overflowing.
  EXPECT_LE(fonts.Measure("Supercalifragilistic", 20, false, 60).width, 60);
  // Trailing spaces take no room; glyphs the font lacks (CJK here) are skipped.
  EXPECT_FLOAT_EQ(fonts.Measure("Hello   ", 20, false).width, one.width);
  EXPECT_FLOAT_EQ(fonts.Measure("Hel\xE4\xB8\xADlo", 20, false).width, one.width);
}

TEST_F(TextTest, AnchorsPlaceTextInsideTheRect) {
  const Rect rect{100, 200, 300, 120};
  struct Case {
    TextAnchor anchor;
    int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},   {TextAnchor::MiddleCenter, 1, 1},
                        {TextAnchor::LowerRight, 2, 2},  {TextAnchor::UpperRight, 2, 0},
                        {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::MiddleLeft, 0, 1}};
  for (const Case& c : cases) {
    TextStyle style;
    style.size = 24;
    style.anchor = c.anchor;
    const Rect e = Extent("Game Over", rect, style);
    SCOPED_TRACE(static_cast<int>(c.anchor));
    EXPECT_GE(e.x, rect.x - 1);
    EXPECT_LE(e.x + e.w, rect.x + rect.w + 1);
    EXPECT_GE(e.y, rect.y - 1);
    EXPECT_LE(e.y + e.h, rect.y + rect.h + 1);
    const float cx = e.x + e.w / 2, cy = e.y + e.h / 2;
    const float expectX[] = {rect.x + e.w / 2, rect.x + rect.w / 2, rect.x + rect.w - e.w / 2};
    const float expectY[] = {rect.y + rect.h - 18, rect.y + rect.h / 2, rect.y + 14};
    EXPECT_NEAR(cx, expectX[c.column], 4);
    EXPECT_NEAR(cy, expectY[c.row], 8);
  }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  TextStyle style;
  style.bestFit = true;
  style.minSize = 8;
  style.maxSize = 80;
  const Rect rect{0, 0, 200, 40};
  const float size = fonts.FitSize("Level Complete", rect, style);
  EXPECT_GT(size, 8);
  EXPECT_LT(size, 80);
  EXPECT_LE(fonts.Measure("Level Complete", size, false).width, rect.w);
  EXPECT_GT(fonts.Measure("Level Complete", size + 1, false).width, rect.w);
  // Nothing fits: the minimum is used rather than nothing drawn.
  EXPECT_FLOAT_EQ(fonts.FitSize("Level Complete", {0, 0, 5, 5}, style), 8);
}

TEST(TextMissingFont, LogsOnceAndDrawsNothing) {
  LogCapture capture;
  FontAtlas fonts("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
  std::vector<GlyphQuad> quads;
  EXPECT_EQ(fonts.Measure("Hello", 20, false).width, 0);
  EXPECT_EQ(fonts.Measure("Hello", 20, true).width, 0);
  fonts.Layout("Hello", {0, 0, 100, 100}, {}, quads);
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1) << capture.Dump();
  EXPECT_TRUE(capture.Contains("Render: font '/nonexistent/Regular.ttf' not found; text is not drawn"));
}

TEST_F(TextTest, GlyphsAreBakedOncePerSizeAndTrimmedWhenPagesOverflow) {
  std::vector<GlyphQuad> quads;
  TextStyle style;
  style.size = 30;
  fonts.Layout("abc", {0, 0, 200, 50}, style, quads);
  ASSERT_EQ(fonts.pages().size(), 1u);
  const uint32_t version = fonts.pages()[0].version;
  fonts.Layout("cab", {0, 0, 200, 50}, style, quads);
  EXPECT_EQ(fonts.pages()[0].version, version);  // nothing new to bake
  // Many large sizes fill several pages; trimming starts over from one empty page.
  for (int size = 120; size < 256; size += 4) {
    style.size = static_cast<float>(size);
    fonts.Layout("WMQ@", {0, 0, 2000, 400}, style, quads);
  }
  ASSERT_GT(fonts.pages().size(), 1u);
  fonts.TrimIfFull(1);
  EXPECT_EQ(fonts.pages().size(), 1u);
  quads.clear();
  fonts.Layout("abc", {0, 0, 200, 50}, style, quads);
  EXPECT_EQ(quads.size(), 3u);
}

// A kept layout must give exactly what a fresh layout gives, whatever changed since the last
// draw: each step changes one thing the glyphs depend on (or only the colour).
TEST_F(TextTest, KeptLayoutsDrawWhatAFreshLayoutDrawsAfterEachChange) {
  struct Step {
    const char* what;
    void (*change)(std::string& text, Rect& rect, TextStyle& style);
  };
  const Step steps[] = {
      {"first draw", [](std::string&, Rect&, TextStyle&) {}},
      {"unchanged", [](std::string&, Rect&, TextStyle&) {}},
      {"string", [](std::string& t, Rect&, TextStyle&) { t = "Score 12345 and more words"; }},
      {"rect moved", [](std::string&, Rect& r, TextStyle&) { r.x += 37.5f; }},
      {"rect narrowed", [](std::string&, Rect& r, TextStyle&) { r.w = 90; }},
      {"rect lowered", [](std::string&, Rect& r, TextStyle&) { r.h = 300; }},
      {"size", [](std::string&, Rect&, TextStyle& s) { s.size = 22; }},
      {"bold", [](std::string&, Rect&, TextStyle& s) { s.bold = true; }},
      {"anchor", [](std::string&, Rect&, TextStyle& s) { s.anchor = TextAnchor::LowerRight; }},
      {"wrap", [](std::string&, Rect&, TextStyle& s) { s.wrap = true; }},
      {"line spacing", [](std::string&, Rect&, TextStyle& s) { s.lineSpacing = 1.5f; }},
      {"best fit", [](std::string&, Rect&, TextStyle& s) { s.bestFit = true; }},
      {"best fit range", [](std::string&, Rect&, TextStyle& s) { s.maxSize = 12; }},
      {"best fit floor", [](std::string&, Rect&, TextStyle& s) { s.minSize = 14; }},
      {"colour only", [](std::string&, Rect&, TextStyle& s) { s.color = {0.2f, 0.4f, 1, 0.5f}; }},
      {"hidden", [](std::string&, Rect&, TextStyle& s) { s.color.a = 0; }},
      {"shown again", [](std::string&, Rect&, TextStyle& s) { s.color.a = 1; }},
      {"empty", [](std::string& t, Rect&, TextStyle&) { t.clear(); }},
      {"back", [](std::string& t, Rect&, TextStyle&) { t = "Back"; }},
  };
  std::string text = "Coins 10";
  Rect rect{100, 200, 400, 60};
  TextStyle style;
  style.color = {1, 1, 1, 1};
  TextLayout kept;
  UiBatch cached(&fonts), fresh(&fonts);
  auto same = [](const UiBatch& a, const UiBatch& b) {
    if (a.vertices().size() != b.vertices().size()) return false;
    for (size_t i = 0; i < a.vertices().size(); ++i) {
      const UiVertex &p = a.vertices()[i], &q = b.vertices()[i];
      if (p.x != q.x || p.y != q.y || p.u != q.u || p.v != q.v || p.color.r != q.color.r ||
          p.color.a != q.color.a || a.commands().size() != b.commands().size())
        return false;
    }
    return true;
  };
  for (const Step& step : steps) {
    step.change(text, rect, style);
    cached.Clear();
    fresh.Clear();
    const float keptSize = cached.AddText(text, rect, style, kept);
    const float freshSize = fresh.AddText(text, rect, style);
    EXPECT_EQ(keptSize, freshSize) << step.what;
    EXPECT_TRUE(same(cached, fresh)) << step.what;
  }
  EXPECT_FALSE(cached.empty());

  // Trimmed pages re-bake every glyph elsewhere: the kept quads must not sample the old places.
  UiBatch warm(&fonts);
  for (int size = 120; size < 256; size += 4) {
    TextStyle big;
    big.size = static_cast<float>(size);
    warm.AddText("WMQ@", {0, 0, 2000, 400}, big);
  }
  ASSERT_GT(fonts.pages().size(), 1u);
  fonts.TrimIfFull(1);
  fresh.Clear();
  fresh.AddText("Other", rect, style);  // takes the page's first places
  cached.Clear();
  fresh.Clear();
  cached.AddText(text, rect, style, kept);
  fresh.AddText(text, rect, style);
  EXPECT_TRUE(same(cached, fresh));
}

}  // namespace
