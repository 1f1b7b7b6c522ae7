// The UI batcher: draw merging, clip rects, image fills and nine-slices.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/device/UiBatch.h"

using namespace engine::gfx;

namespace {

// Area covered by the batch's triangles.
float Area(const UiBatch& b) {
  float area = 0;
  const auto& v = b.vertices();
  const auto& idx = b.indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    const UiVertex &p = v[idx[i]], &q = v[idx[i + 1]], &r = v[idx[i + 2]];
    area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return area;
}

bool Covers(const UiBatch& b, float x, float y) {
  const auto& v = b.vertices();
  const auto& idx = b.indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    const UiVertex &p = v[idx[i]], &q = v[idx[i + 1]], &r = v[idx[i + 2]];
    auto side = [&](const UiVertex& a, const UiVertex& c) { return (c.x - a.x) * (y - a.y) - (c.y - a.y) * (x - a.x); };
    float d1 = side(p, q), d2 = side(q, r), d3 = side(r, p);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

TEST(UiBatch, MergesRunsWithTheSameTextureAndClipOnly) {
  UiBatch b;
  b.AddQuad({0, 0, 10, 10}, {1, 0, 0, 1});
  b.AddQuad({20, 0, 10, 10}, {0, 1, 0, 1});
  b.AddQuad({40, 0, 10, 10}, {}, TextureHandle{3});
  b.PushClip({0, 0, 100, 100});
  b.AddQuad({60, 0, 10, 10}, {}, TextureHandle{3});
  b.PushClip({50, 50, 100, 100});  // nested: intersected with the outer clip
  b.AddQuad({60, 60, 10, 10}, {});
  b.AddQuad({0, 0, 10, 10}, {});   // wholly outside the clip: dropped
  b.PopClip();
  b.PopClip();
  b.AddQuad({0, 0, 5, 5}, {0, 0, 0, 0});  // invisible: dropped
  ASSERT_EQ(b.commands().size(), 4u);
  EXPECT_EQ(b.commands()[0].indexCount, 12u);
  EXPECT_TRUE(b.commands()[2].clipped);
  const RectInt clip = b.commands()[3].clip;
  EXPECT_EQ(clip.x, 50);
  EXPECT_EQ(clip.y, 50);
  EXPECT_EQ(clip.w, 50);
  EXPECT_EQ(clip.h, 50);
  EXPECT_EQ(b.indices().size(), 5u * 6u);
}

TEST(UiBatch, LinearFillsCoverTheirShareFromTheOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    float x, y;  // a point that must be covered, on a 100 x 50 rect
    float ux, uy;  // and one that must not
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.3f, 10, 25, 50, 25},
      {FillMethod::Horizontal, 1, 0.3f, 90, 25, 50, 25},
      {FillMethod::Vertical, 0, 0.5f, 50, 10, 50, 40},
      {FillMethod::Vertical, 1, 0.5f, 50, 40, 50, 10},
  };
  for (const Case& c : cases) {
    UiBatch b;
    b.AddFilled({0, 0, 100, 50}, {}, {c.method, c.amount, c.origin, true});
    EXPECT_NEAR(Area(b), 5000 * c.amount, 0.5f);
    EXPECT_TRUE(Covers(b, c.x, c.y));
    EXPECT_FALSE(Covers(b, c.ux, c.uy));
  }
}

TEST(UiBatch, RadialFillSweepsFromItsOriginInItsDirection) {
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    float x, y, ux, uy;  // covered / not covered, on a 100 x 100 rect
  };
  const Case cases[] = {
      {0, true, 0.25f, 25, 25, 75, 25},   // from the bottom, clockwise: bottom-left quarter
      {0, false, 0.25f, 75, 25, 25, 25},  // anticlockwise: bottom-right quarter
      {2, true, 0.5f, 75, 50, 25, 50},    // from the top, clockwise: right half
      {3, true, 0.75f, 50, 75, 25, 25},   // from the left: all but the bottom-left quarter
      {1, false, 0.125f, 90, 60, 90, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.origin);
    UiBatch b;
    b.AddFilled({0, 0, 100, 100}, {}, {FillMethod::Radial360, c.amount, c.origin, c.clockwise});
    EXPECT_NEAR(Area(b), 10000 * c.amount, 1);
    EXPECT_TRUE(Covers(b, c.x, c.y));
    EXPECT_FALSE(Covers(b, c.ux, c.uy));
  }
  UiBatch empty;
  empty.AddFilled({0, 0, 100, 100}, {}, {FillMethod::Radial360, -0.5f, 0, true});
  EXPECT_TRUE(empty.empty());  // amount clamps to 0
}

TEST(UiBatch, SlicedKeepsCornersAndShrinksBordersOnSmallRects) {
  UiBatch b;
  b.AddSliced({0, 0, 200, 100}, {}, TextureHandle{1}, {64, 64}, {16, 16, 16, 16});
  ASSERT_EQ(b.vertices().size(), 9u * 4u);
  // First cell is the bottom-left corner: 16 px on screen, 16/64 of the texture.
  EXPECT_FLOAT_EQ(b.vertices()[2].x, 16);
  EXPECT_FLOAT_EQ(b.vertices()[2].u, 0.25f);
  EXPECT_NEAR(Area(b), 20000, 0.5f);
  UiBatch small;
  small.AddSliced({0, 0, 20, 100}, {}, TextureHandle{1}, {64, 64}, {16, 16, 16, 16});
  EXPECT_NEAR(Area(small), 2000, 0.5f);
  EXPECT_FLOAT_EQ(small.vertices()[2].x, 10);
}

}  // namespace
