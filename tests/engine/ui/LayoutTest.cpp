// Layout groups place their active children in pass 10, or at once when rebuilt by hand;
// size fitters follow what their contents ask.
#include "UiFixture.h"

using namespace engine;

namespace {

using engine::testing::UiFixture;

// Builds small UI trees on the fixture's 1280 x 720 canvas and compares the sizes and places that
// layout gives them with sums worked out by hand. Settings are changed first, and results are read
// after t.Step() has run a frame, after a forced rebuild, or straight from a Text's own
// measurements. Positions go through CellOf, which turns world corners into offsets from the
// parent. The fixture makes a new engine for each test, so no hierarchy carries over.
class LayoutTest : public UiFixture {};

// Top-left corner of a rect relative to its parent's top-left, in canvas units, y down.
Vector2 CellOf(const RectTransform& child) {
  // The cast is unchecked, so the child must sit directly under another RectTransform.
  const auto& parent = static_cast<const RectTransform&>(*child.parentRaw());
  Vector3 c[4], p[4];
  child.GetWorldCorners(c);
  parent.GetWorldCorners(p);
  // Corner 1 is the top-left one and world y grows upwards, so y is parent minus child. World
  // distances equal canvas units here because MakeCanvas adds no CanvasScaler.
  return {c[1].x - p[1].x, p[1].y - c[1].y};
}

TEST_F(LayoutTest, GridPlacesActiveChildrenOnlyAndAtOnceOnForcedRebuild) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect(canvas, "Levels", {0, 0}, {400, 400});
  auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 20};
  grid.padding = {5, 5, 7, 7};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  std::vector<RectTransform*> items;
  // Position and size start far from any cell's, so a child the grid left alone can be told from a
  // placed one.
  for (int i = 0; i < 5; ++i) items.push_back(&MakeRect(panel, "Level" + std::to_string(i), {500, 500}, {10, 10}));
  items[1]->gameObject().SetActive(false);

  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);  // no frame needed
  // The second column starts at 5 + 100 + 10 = 115 and the second row at 7 + 50 + 20 = 77. The
  // inactive child uses up no cell, so child 2 gets the second one.
  const Vector2 want[] = {{5, 7}, {0, 0} /* inactive */, {115, 7}, {5, 77}, {115, 77}};
  for (int i : {0, 2, 3, 4}) {
    EXPECT_NEAR(CellOf(*items[i]).x, want[i].x, 1e-3f) << i;
    EXPECT_NEAR(CellOf(*items[i]).y, want[i].y, 1e-3f) << i;
    EXPECT_NEAR(items[i]->rect().width, 100, 1e-3f);
  }
  EXPECT_NEAR(items[1]->anchoredPosition().x, 500, 1e-3f);  // left where it was
  EXPECT_NEAR(items[1]->rect().width, 10, 1e-3f);

  // Shown again, it takes its place in the next present pass.
  items[1]->gameObject().SetActive(true);
  // Activation alone moves nothing: until the step, child 2 still holds the cell that child 1 is
  // about to take.
  EXPECT_NEAR(CellOf(*items[2]).x, 115, 1e-3f);
  t.Step();
  EXPECT_NEAR(CellOf(*items[1]).x, 115, 1e-3f);
  EXPECT_NEAR(CellOf(*items[2]).x, 5, 1e-3f);
  EXPECT_NEAR(CellOf(*items[2]).y, 77, 1e-3f);
  // Five children in two columns need three rows and two gaps: 14 + 150 + 40 = 204, whatever the
  // panel's own height.
  EXPECT_NEAR(grid.preferredHeight(), 7 + 7 + 3 * 50 + 2 * 20, 1e-3f);
}

TEST_F(LayoutTest, GridStartCornerAxisAndAlignment) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect(canvas, "Panel", {0, 0}, {300, 300});
  auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
  grid.startCorner = GridLayoutGroup::Corner::UpperRight;
  // The vertical axis fills a column downwards first; along rows, the three would share one y.
  grid.startAxis = GridLayoutGroup::Axis::Vertical;
  grid.childAlignment = TextAnchor::MiddleCenter;
  std::vector<RectTransform*> items;
  for (int i = 0; i < 3; ++i) items.push_back(&MakeRect(panel, "Item", {0, 0}, {10, 10}));
  t.Step();
  // Flexible: 3 rows fit, so one column, centred: x = (300 - 100) / 2, from the top right.
  EXPECT_NEAR(CellOf(*items[0]).x, 100, 1e-3f);
  // Three cells of 100 fill the 300 exactly, so centring has no height left to share out and the
  // column starts at 0.
  EXPECT_NEAR(CellOf(*items[0]).y, 0, 1e-3f);
  EXPECT_NEAR(CellOf(*items[2]).y, 200, 1e-3f);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpaceByPreferredAndFlexibleSizes) {
  Canvas& canvas = MakeCanvas();
  RectTransform& bar = MakeRect(canvas, "Bar", {0, 0}, {500, 60});
  auto& row = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
  row.spacing = 10;
  row.padding = {10, 10, 5, 5};
  row.childControlWidth = row.childControlHeight = true;
  // With this off, spare width goes to the child that asks for it with a flexible size.
  row.childForceExpandWidth = false;
  RectTransform& a = MakeRect(bar, "Coins", {0, 0}, {0, 0});
  auto& ea = a.gameObject().AddComponent<LayoutElement>();
  ea.SetPreferredWidth(100);
  RectTransform& b = MakeRect(bar, "Spacer", {0, 0}, {0, 0});
  auto& eb = b.gameObject().AddComponent<LayoutElement>();
  eb.SetMinWidth(20);
  eb.SetFlexibleWidth(1);
  RectTransform& c = MakeRect(bar, "Gems", {0, 0}, {0, 0});
  c.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(80);
  RectTransform& hidden = MakeRect(bar, "Ignored", {0, 0}, {33, 33});
  // An ignored child costs neither width nor a gap, so the sums below count three children and two
  // gaps.
  hidden.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
  t.Step();
  EXPECT_NEAR(a.rect().width, 100, 1e-3f);
  EXPECT_NEAR(c.rect().width, 80, 1e-3f);
  EXPECT_NEAR(b.rect().width, 500 - 20 - 20 - 100 - 80, 1e-3f);  // the flexible one takes the rest
  EXPECT_NEAR(CellOf(c).x, 500 - 10 - 80, 1e-3f);
  EXPECT_NEAR(a.rect().height, 50, 1e-3f);
  EXPECT_NEAR(hidden.rect().width, 33, 1e-3f);
  // Squeezed below the preferred total, children shrink towards their minimums.
  bar.SetSizeDelta({20 + 20 + 20, 60});
  t.Step();
  EXPECT_NEAR(a.rect().width, 0, 1e-3f);
  EXPECT_NEAR(b.rect().width, 20, 1e-3f);
}

TEST_F(LayoutTest, FitterSizesAVerticalListToItsRowsAndText) {
  Canvas& canvas = MakeCanvas();
  RectTransform& list = MakeRect(canvas, "List", {0, 0}, {300, 10});
  auto& column = list.gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 4;
  column.childControlHeight = true;
  column.childControlWidth = true;
  column.childForceExpandHeight = false;
  list.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) MakeRect(list, "Row", {0, 0}, {0, 0}).gameObject().AddComponent<LayoutElement>().SetPreferredHeight(40);
  Text& label = MakeRect(list, "Label", {0, 0}, {0, 0}).gameObject().AddComponent<Text>();
  label.text = "Hello";
  label.fontSize = 20;
  t.Step();
  // Read after the step because wrapping depends on the label's width, which was 0 until the
  // column set it.
  const float textHeight = label.preferredHeight();
  // A height of 0 would let the sum below hold even if the text counted for nothing.
  ASSERT_GT(textHeight, 20);
  EXPECT_NEAR(list.rect().height, 3 * 40 + 3 * 4 + textHeight, 1e-2f);
  // The text grows by a line: the list follows next frame.
  label.text = "Hello\nagain";
  t.Step();
  // The tolerance is wider because two lines need not measure exactly twice one line.
  EXPECT_NEAR(list.rect().height, 3 * 40 + 3 * 4 + 2 * textHeight, 1.5f);
}

TEST_F(LayoutTest, TextPreferredSizesMeasureTheFont) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeRect(canvas, "Label", {0, 0}, {60, 20});
  Text& text = rt.gameObject().AddComponent<Text>();
  text.text = "a long line of words";
  text.fontSize = 20;
  // This is the unwrapped width, not capped by the rect's 60. Anything above 150 needs at least
  // three lines of 60, which the 2.5 line check below relies on.
  const float width = text.preferredWidth();
  EXPECT_GT(width, 150);
  const float oneLine = RenderModule::Get().device().MeasureText("a", 20).height;
  EXPECT_GT(text.preferredHeight(), 2.5f * oneLine);  // wrapped at 60 units
  text.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_NEAR(text.preferredHeight(), oneLine, 1e-3f);
  text.fontSize = 40;
  EXPECT_NEAR(text.preferredWidth(), 2 * width, 2.0f);
}

}  // namespace
