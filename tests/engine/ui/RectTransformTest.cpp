// Anchors, pivots and sizes to screen points, on canvases scaled for 1280 x 720 and 1920 x 1080.
#include "UiFixture.h"

using namespace engine;

namespace {

// Checks how anchors, pivot, position and size delta become screen points, and how scalers,
// reparenting and rotation affect them. Each table row runs through RectMath in an engine of its
// own, as the rows differ in screen size. The scaler's arithmetic is tested on a bare component
// with no engine, and the remaining tests use the shared fixture's unscaled canvas. Screen points
// can be compared directly with world positions, because one world unit on these canvases is one
// pixel.
struct Case {
  const char* name;
  int screenW, screenH;
  bool scaled;  // ScaleWithScreenSize against 1920 x 1080, matching width
  // Rows in kCases are filled by position, so reordering these fields silently changes what each
  // row means.
  Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Vector2 wantSize;      // rect size in canvas units
  Vector2 wantScreen;    // the pivot's screen point
  Vector2 wantMin;       // bottom-left corner on screen
};

// Scaled rows at 1280 wide use 1280 / 1920 = 2/3. In centred_720 the pivot lands at 640 + 30 * 2/3
// = 660 and the left edge at 660 - 100 * 2/3 = 593.333. In stretched_720 the size is the 1920 x
// 1080 canvas less 20 each way, and the margin of 10 becomes 6.667 pixels.
const Case kCases[] = {
    {"centred", 1920, 1080, true, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
     {200, 100}, {960, 540}, {860, 490}},
    {"centred_720", 1280, 720, true, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {200, 100},
     {200, 100}, {660, 360}, {593.333f, 326.667f}},
    {"stretched_720", 1280, 720, true, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
     {1900, 1060}, {640, 360}, {6.667f, 6.667f}},
    {"stretched_unscaled", 1280, 720, false, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
     {1260, 700}, {640, 360}, {10, 10}},
    {"top_right", 1920, 1080, true, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50},
     {100, 50}, {1910, 1070}, {1810, 1020}},
    {"top_right_720", 1280, 720, true, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50},
     {100, 50}, {1273.333f, 713.333f}, {1206.667f, 680}},
    {"bottom_left", 1280, 720, false, {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 40},
     {100, 40}, {20, 30}, {20, 30}},
    {"top_bar_720", 1280, 720, true, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80},
     {1920, 80}, {640, 720}, {0, 666.667f}},
};

class RectMath : public ::testing::TestWithParam<Case> {};

TEST_P(RectMath, PlacesThePivotAndCornersOnScreen) {
  const Case& c = GetParam();
  engine::testing::TestEngineOptions o;
  o.screenWidth = c.screenW;
  o.screenHeight = c.screenH;
  // The engine comes first, since the objects below are created in it and need its screen size.
  engine::testing::TestEngine t(o);
  GameObject& cgo = GameObject::CreateWith<RectTransform>("Canvas");
  cgo.AddComponent<Canvas>();
  if (c.scaled) {
    // Only the mode is set; the reference size and the width match come from the scaler's
    // defaults.
    auto& scaler = cgo.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  }
  GameObject& go = GameObject::CreateWith<RectTransform>("Widget");
  auto& rt = static_cast<RectTransform&>(go.transform());
  rt.SetParent(&cgo.transform(), false);
  rt.SetAnchorMin(c.anchorMin);
  rt.SetAnchorMax(c.anchorMax);
  rt.SetPivot(c.pivot);
  rt.SetAnchoredPosition(c.position);
  rt.SetSizeDelta(c.sizeDelta);
  t.Step();

  // The rect stays in canvas units whatever the scale: stretched_720 reads 1900 here though it
  // covers 1266.667 pixels.
  EXPECT_NEAR(rt.rect().width, c.wantSize.x, 0.01f);
  EXPECT_NEAR(rt.rect().height, c.wantSize.y, 0.01f);
  const Vector3 p = rt.position();
  EXPECT_NEAR(p.x, c.wantScreen.x, 0.01f);
  EXPECT_NEAR(p.y, c.wantScreen.y, 0.01f);
  Vector3 corners[4];
  rt.GetWorldCorners(corners);
  // Corner 0 is the bottom-left one.
  EXPECT_NEAR(corners[0].x, c.wantMin.x, 0.01f);
  EXPECT_NEAR(corners[0].y, c.wantMin.y, 0.01f);
  // The anchored values read back as they were set.
  EXPECT_NEAR(rt.anchoredPosition().x, c.position.x, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, c.position.y, 1e-3f);
}

// The row name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, RectMath, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScalerTest, BlendsWidthAndHeightInLogSpace) {
  CanvasScaler s;
  s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  s.matchWidthOrHeight = 0;
  // Matching width ignores the height: 1280 / 1920.
  EXPECT_NEAR(s.ComputeScale(1280, 720), 2.0f / 3.0f, 1e-5f);
  s.matchWidthOrHeight = 1;
  // Matching height ignores the width: 540 / 1080.
  EXPECT_NEAR(s.ComputeScale(1920, 540), 0.5f, 1e-5f);
  s.matchWidthOrHeight = 0.5f;
  // Twice as wide and half as high: the blend is exactly 1.
  EXPECT_NEAR(s.ComputeScale(3840, 540), 1.0f, 1e-5f);
  // Expand fits the whole reference on any screen; Shrink covers the screen with it.
  s.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  // Expand takes the smaller ratio: 720 / 1920 = 0.375 against 1280 / 1080 = 1.185.
  EXPECT_NEAR(s.ComputeScale(720, 1280), 0.375f, 1e-5f);
  EXPECT_NEAR(s.ComputeScale(2340, 1080), 1.0f, 1e-5f);
  s.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
  // Shrink takes the larger of the same two ratios.
  EXPECT_NEAR(s.ComputeScale(720, 1280), 1280.0f / 1080, 1e-5f);
  s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  s.scaleFactor = 2;
  // Constant pixel size returns the factor as set, and the screen size no longer matters.
  EXPECT_FLOAT_EQ(s.ComputeScale(1280, 720), 2.0f);
}

// On the fixture's canvas the centre is (640, 360), which the sums below start from.
class RectTransformTest : public engine::testing::UiFixture {};

TEST_F(RectTransformTest, OffsetsAndSizeWithAnchorsKeepTheOtherEdge) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeRect(canvas, "Panel", {0, 0}, {0, 0});
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetOffsetMin({10, 20});
  // Offsets count from the anchors, here the screen's corners: the top-right lands at 1280 - 30 =
  // 1250 and 720 - 40 = 680. The bottom-left set just before must stay put.
  rt.SetOffsetMax({-30, -40});
  t.Step();
  Vector3 c[4];
  rt.GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 10, 1e-3f);
  EXPECT_NEAR(c[0].y, 20, 1e-3f);
  EXPECT_NEAR(c[2].x, 1250, 1e-3f);
  EXPECT_NEAR(c[2].y, 680, 1e-3f);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(rt.rect().width, 100, 1e-3f);
  // The anchors span 1280, so a width of 100 means a size delta of 100 - 1280 = -1180. The offsets
  // differ by that amount, and min less max gives 1180.
  EXPECT_NEAR(rt.offsetMin().x - rt.offsetMax().x, -(100 - 1280.0f), 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheScreenChanges) {
  Canvas& canvas = MakeCanvas();
  RectTransform& corner = MakeRect(canvas, "Corner", {-10, -10}, {50, 50});
  // Moving the anchors leaves the anchored position as it was, so -10 now counts from the
  // top-right corner instead of the centre.
  corner.SetAnchorMin({1, 1});
  corner.SetAnchorMax({1, 1});
  t.Step();
  EXPECT_NEAR(corner.position().x, 1270, 1e-3f);
  Screen::SetSize(1920, 1080);
  t.Step();
  // A crosshair's screen point is its position: it moved with the corner.
  EXPECT_NEAR(corner.position().x, 1910, 1e-3f);
  EXPECT_NEAR(corner.position().y, 1070, 1e-3f);
  EXPECT_NEAR(corner.anchoredPosition().x, -10, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredPlacementOrWorldPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& left = MakeRect(canvas, "Left", {-300, 0}, {200, 200});
  RectTransform& item = MakeRect(left, "Item", {0, 0}, {20, 20});
  item.SetAnchorMin({0, 0});
  item.SetAnchorMax({0, 0});
  item.SetAnchoredPosition({15, 25});
  RectTransform& right = MakeRect(canvas, "Right", {300, 0}, {100, 100});

  item.SetParent(&right, false);  // local placement kept: same anchored position
  EXPECT_NEAR(item.anchoredPosition().x, 15, 1e-3f);
  // Right is centred at 940 and 100 wide, so its left edge is 890 and the item sits at 905. No
  // frame is needed for this to be up to date.
  EXPECT_NEAR(item.position().x, 640 + 300 - 50 + 15, 1e-3f);

  const Vector3 before = item.position();
  item.SetParent(&left, true);  // world kept: the anchored position is read back
  EXPECT_NEAR(item.position().x, before.x, 1e-3f);
  // Left's left edge is at 240, so staying at 905 takes an anchored x of 665.
  EXPECT_NEAR(item.anchoredPosition().x, before.x - (640 - 300 - 100), 1e-3f);

  // A write through the plain transform is picked up as a new anchored position.
  item.SetLocalPosition(item.localPosition() + Vector3(5, 0, 0));
  EXPECT_NEAR(item.anchoredPosition().x, before.x - (640 - 300 - 100) + 5, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsToLocalPointsAndContainment) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeRect(canvas, "Box", {100, 0}, {200, 100});
  rt.SetLocalEulerAngles({0, 0, 90});  // turned a quarter: 100 wide, 200 high on screen
  t.Step();
  Vector2 local;
  // The box is centred at (740, 360). A point 80 above it on screen lies along the box's own x
  // axis after the quarter turn, which gives (80, 0).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {740, 360 + 80}, local));
  EXPECT_NEAR(local.x, 80, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  // Turned back, this point is (90, 0), inside the half width of 100. The next is (0, -90),
  // outside the half height of 50. Without the rotation both answers would be reversed.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {740, 450}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {830, 360}));
}

TEST_F(RectTransformTest, UiComponentsTurnAPlainTransformIntoARect) {
  Canvas& canvas = MakeCanvas();
  GameObject& go = GameObject::Create("Plain");
  go.transform().SetParent(&canvas.transform(), false);
  Image& image = go.AddComponent<Image>();
  // The transform is fetched again after the add because its type has changed. The cast is dynamic
  // so that a plain transform gives null here.
  ASSERT_NE(dynamic_cast<RectTransform*>(&go.transform()), nullptr);
  EXPECT_EQ(&image.rectTransform(), &go.transform());
  // Finding the canvas also shows that the parent set before the change was kept.
  EXPECT_EQ(image.canvas(), &canvas);
}

}  // namespace
