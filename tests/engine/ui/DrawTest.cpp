// What the canvases put in the frame's batches: fills, group alpha, clips, effects, sprites,
// the overlay GUI from the top-left; and one frame drawn offscreen for real pixels.
#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "engine/render/RenderModule.h"

using namespace engine;

namespace {

using engine::testing::UiFixture;

class DrawTest : public UiFixture {
 protected:
  // Bounds of the vertices in a batch.
  static Rect Bounds(const gfx::UiBatch& b) {
    // Without this an empty batch would yield the inside-out starting values below, a rect running
    // from 1e9 to -1e9.
    if (b.vertices().empty()) return {};
    // The minimums start far above and the maximums far below any screen coordinate used here, so
    // the first vertex replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : b.vertices()) {
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
  }
};

TEST_F(DrawTest, FillAmountIsClampedAndDrawsThatShareOfTheRect) {
  Canvas& canvas = MakeCanvas();
  Image& bar = MakeImage(canvas, "Health", {0, 0}, {200, 20});
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
  bar.SetFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
  bar.SetFillAmount(std::nanf(""));  // 0/0 from an empty bar keeps what was shown
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
  t.Step();
  // A fill of zero has to leave no vertices at all, not a quad without width.
  EXPECT_TRUE(UIModule::Get().canvasBatch().empty());
  bar.SetFillAmount(0.25f);
  t.Step();
  const Rect r = Bounds(UIModule::Get().canvasBatch());
  // The 200 px bar is centred on 640 and spans 540 to 740; a quarter of it is 50 px, starting at
  // the left edge.
  EXPECT_NEAR(r.xMin(), 540, 1e-3f);
  EXPECT_NEAR(r.width, 50, 1e-3f);
  bar.fillOrigin = 1;  // from the right
  t.Step();
  // The same 50 px now end at the right edge: 690 to 740.
  EXPECT_NEAR(Bounds(UIModule::Get().canvasBatch()).xMax(), 740, 1e-3f);
}

TEST_F(DrawTest, CanvasGroupAlphaMultipliesDownAndHidesAtZero) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect(canvas, "Panel", {0, 0}, {100, 100});
  panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  RectTransform& inner = MakeRect(panel, "Inner", {0, 0}, {50, 50});
  inner.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& image = MakeImage(inner, "Icon", {0, 0}, {20, 20});
  image.color = Color(1, 0, 0, 0.8f);
  t.Step();
  const auto& v = UIModule::Get().canvasBatch().vertices();
  ASSERT_EQ(v.size(), 4u);
  // Both groups count: 0.5 * 0.5 = 0.25, times the image's 0.8 is 0.2, which makes an alpha of 51.
  EXPECT_EQ(v[0].color.a, static_cast<uint8_t>(std::lround(0.8f * 0.25f * 255)));
  // The colour channels stay at full strength; group alpha goes into the alpha channel and is not
  // multiplied into the red.
  EXPECT_EQ(v[0].color.r, 255);
  inner.GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  t.Step();
  // With the parent ignored just the inner 0.5 is left: 0.8 * 0.5 = 0.4, an alpha of 102.
  EXPECT_EQ(UIModule::Get().canvasBatch().vertices()[0].color.a, static_cast<uint8_t>(std::lround(0.8f * 0.5f * 255)));
  panel.GetComponent<CanvasGroup>()->alpha = 0;
  // The inner group must listen to its parent again, otherwise the panel's zero would not reach
  // the icon.
  inner.GetComponent<CanvasGroup>()->ignoreParentGroups = false;
  t.Step();
  EXPECT_TRUE(UIModule::Get().canvasBatch().empty());
}

TEST_F(DrawTest, MasksClipTheirChildrenAndNestedClipsIntersect) {
  Canvas& canvas = MakeCanvas();
  Image& outer = MakeImage(canvas, "Outer", {0, 0}, {200, 200});
  // The outer image still clips but is not drawn, so the picture is the one thing that can produce
  // a command.
  outer.gameObject().AddComponent<Mask>().showMaskGraphic = false;
  RectTransform& inner = MakeRect(outer, "Inner", {100, 0}, {200, 100});
  inner.gameObject().AddComponent<RectMask2D>();
  // Larger than both clips on every side, so the limits checked below come from the clips and not
  // from the picture's own edges.
  MakeImage(inner, "Picture", {0, 0}, {400, 400});
  t.Step();
  const auto& cmds = UIModule::Get().canvasBatch().commands();
  ASSERT_EQ(cmds.size(), 1u);  // the mask's own graphic is hidden
  ASSERT_TRUE(cmds[0].clipped);
  // Outer spans x 540..740, inner 640..840: together 640..740, y 310..410.
  EXPECT_EQ(cmds[0].clip.x, 640);
  EXPECT_EQ(cmds[0].clip.w, 100);
  EXPECT_EQ(cmds[0].clip.y, 310);
  EXPECT_EQ(cmds[0].clip.h, 100);
}

TEST_F(DrawTest, ShadowAndOutlineDrawOffsetCopiesFirst) {
  Canvas& canvas = MakeCanvas();
  Image& image = MakeImage(canvas, "Badge", {0, 0}, {10, 10});
  image.gameObject().AddComponent<Shadow>().effectDistance = {3, -3};
  t.Step();
  const auto& v = UIModule::Get().canvasBatch().vertices();
  // Two quads, the shadow's copy and the image. Order in the batch is order of drawing, so the
  // copy has to take the first four vertices to lie underneath.
  ASSERT_EQ(v.size(), 8u);
  EXPECT_NEAR(v[0].x, 635 + 3, 1e-3f);  // the copy, under the image
  EXPECT_EQ(v[0].color.r, 0);
  EXPECT_EQ(v[0].color.a, 128);
  // The image itself keeps its place, 640 - 5 = 635; the effect moves the copy alone.
  EXPECT_NEAR(v[4].x, 635, 1e-3f);
  image.gameObject().AddComponent<Outline>();
  t.Step();
  // The outline adds four quads to the two already there. Had it also repeated the shadow's copy,
  // there would be ten.
  EXPECT_EQ(UIModule::Get().canvasBatch().vertices().size(), 4u * 6);
}

TEST_F(DrawTest, UnknownSpritesGiveTheWhiteSquareWithOneWarningEach) {
  auto white = Sprites::Get("UISprite");
  ASSERT_TRUE(white);
  for (const char* name : {"Circle", "Knob", "RoundedRect", "Radial", "Checkmark", "Background", "Ring", "Arrow", "Gradient"})
    EXPECT_TRUE(Sprites::Has(name)) << name;
  EXPECT_EQ(Sprites::Get("Missing"), white);
  // Asked for twice on purpose: the fallback comes back each time, but the log count below must
  // still be 1 for this name.
  EXPECT_EQ(Sprites::Get("Missing"), white);
  Sprites::Get("Other");
  EXPECT_EQ(t.log().Count("Sprites: no sprite 'Missing', using 'UISprite'"), 1);
  EXPECT_EQ(t.log().Count("Sprites: no sprite 'Other', using 'UISprite'"), 1);
  // Four bytes, one RGBA pixel, which is as much as a 1 x 1 sprite needs.
  const uint8_t red[4] = {255, 0, 0, 255};
  auto made = Sprites::Register("Dot", 1, 1, red);
  EXPECT_EQ(Sprites::Get("Dot"), made);
  EXPECT_EQ(made->size, Vector2(1, 1));
  // A width of 0 means no pixels. The caller gets the white fallback instead of a null sprite, and
  // the log carries the error.
  EXPECT_EQ(Sprites::Register("Bad", 0, 4, red), white);
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Sprites: cannot register 'Bad': no pixels"));
}

TEST_F(DrawTest, SlicedImagesKeepTheirCornersAndNativeSizeFollowsTheSprite) {
  Canvas& canvas = MakeCanvas();
  Image& panel = MakeImage(canvas, "Panel", {0, 0}, {300, 100});
  panel.sprite = Sprites::Get("RoundedRect");
  panel.type = Image::Type::Sliced;
  t.Step();
  // Nine cells of four vertices each. The panel is large enough for the middle cells to have an
  // area too.
  EXPECT_EQ(UIModule::Get().canvasBatch().vertices().size(), 9u * 4);
  EXPECT_TRUE(UIModule::Get().canvasBatch().commands()[0].texture);
  panel.SetNativeSize();
  // The rect can be read without another frame, since SetNativeSize writes the size directly. It
  // drops the 300 x 100 of the panel for the sprite's own 64 x 64.
  EXPECT_EQ(panel.rectTransform().rect().size(), Vector2(64, 64));
}

// A turned widget is drawn in its own frame: fills, slices and text turn with it instead of
// filling its upright bounding box.
TEST_F(DrawTest, TurnedWidgetsDrawTheirFillsSlicesAndTextInTheirOwnFrame) {
  Canvas& canvas = MakeCanvas();
  Image& bar = MakeImage(canvas, "Bar", {0, 0}, {200, 20});
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.SetFillAmount(0.5f);
  t.Step();
  // The filled left half: x 540 to 640 and y 350 to 370, with its centre at (590, 360).
  const Rect upright = Bounds(UIModule::Get().canvasBatch());
  EXPECT_NEAR(upright.width, 100, 1e-3f);
  EXPECT_NEAR(upright.height, 20, 1e-3f);

  // A quarter turn anticlockwise about the centre: the filled half runs from the centre down.
  bar.rectTransform().SetLocalEulerAngles({0, 0, 90});
  t.Step();
  const Rect turned = Bounds(UIModule::Get().canvasBatch());
  EXPECT_NEAR(turned.width, 20, 1e-3f);
  EXPECT_NEAR(turned.height, 100, 1e-3f);
  // The turn about (640, 360) sends the left half downwards, to x 630..650 and y 260..360. Its
  // centre moves from 590 to 640, and its top is the height at which the upright bar had its
  // middle.
  EXPECT_NEAR(turned.center().x, upright.center().x + 50, 1e-3f);
  EXPECT_NEAR(turned.yMax(), upright.center().y, 1e-3f);

  // Slices keep the cells they have upright.
  bar.type = Image::Type::Sliced;
  bar.sprite = Sprites::Get("RoundedRect");
  // Set upright again first, to have a cell count to compare the turned one with.
  bar.rectTransform().SetLocalEulerAngles({0, 0, 0});
  t.Step();
  const std::size_t cells = UIModule::Get().canvasBatch().vertices().size();
  bar.rectTransform().SetLocalEulerAngles({0, 0, 90});
  t.Step();
  EXPECT_EQ(UIModule::Get().canvasBatch().vertices().size(), cells);
  const Rect sliced = Bounds(UIModule::Get().canvasBatch());
  EXPECT_NEAR(sliced.width, 20, 1e-3f);
  // The whole bar is 200 px long here: the fill amount of 0.5 is still set, but a sliced image
  // does not use it.
  EXPECT_NEAR(sliced.height, 200, 1e-3f);
}

// Drawing keeps a text's glyphs from frame to frame: every change must still show the next frame.
TEST_F(DrawTest, ChangedTextMovedRectAndToggledCanvasShowTheNextFrame) {
  // The vertex counts below depend on real glyphs, so without the font there is nothing to
  // measure.
  if (!UIModule::Get().device().fonts().available()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeRect(canvas, "Label", {0, 0}, {300, 40});
  Text& label = rt.gameObject().AddComponent<Text>();
  label.text = "12";
  label.fontSize = 20;
  // A reference on purpose: it shows each new frame's content after a step, whereas the bounds
  // below are copies that keep the old values.
  const auto& batch = UIModule::Get().canvasBatch();
  t.Step();
  // One quad of four vertices per character.
  ASSERT_EQ(batch.vertices().size(), 2u * 4);
  const Rect before = Bounds(batch);
  t.Step();
  EXPECT_EQ(Bounds(batch), before);  // an unchanged text draws the same

  label.text = "12345";
  t.Step();
  EXPECT_EQ(batch.vertices().size(), 5u * 4);
  label.text = "12";
  t.Step();
  // Going back to the first text must give the very same bounds, with nothing left over from the
  // three extra glyphs.
  EXPECT_EQ(Bounds(batch), before);

  rt.SetAnchoredPosition({25, -10});
  t.Step();
  const Rect moved = Bounds(batch);
  // Kept glyphs have to move with their rect, by 25 to the right and 10 down, without the text
  // itself having changed.
  EXPECT_NEAR(moved.x, before.x + 25, 1e-3f);
  EXPECT_NEAR(moved.y, before.y - 10, 1e-3f);

  label.alignment = TextAnchor::MiddleRight;
  t.Step();
  // Two digits at size 20 are narrow in a 300 px rect, so aligning them right carries them well
  // over 100 px.
  EXPECT_GT(Bounds(batch).xMax(), moved.xMax() + 100);

  canvas.gameObject().SetActive(false);
  t.Step();
  EXPECT_TRUE(batch.empty());
  canvas.gameObject().SetActive(true);
  t.Step();
  EXPECT_EQ(batch.vertices().size(), 2u * 4);
  // The same check again by the other route: the canvas component goes off while its object stays
  // active. Both routes must empty the batch and bring both glyphs back.
  canvas.SetEnabled(false);
  t.Step();
  EXPECT_TRUE(batch.empty());
  canvas.SetEnabled(true);
  t.Step();
  EXPECT_EQ(batch.vertices().size(), 2u * 4);

  label.color = Color(1, 0, 0, 1);
  t.Step();
  // Colour is stored in each vertex, so a changed colour has to reach glyphs that are otherwise
  // unchanged.
  EXPECT_EQ(batch.vertices()[0].color.g, 0);
}

class GuiProbe : public Behaviour {
  ENGINE_COMPONENT(GuiProbe, Behaviour)
 public:
  // The alpha of 0.5 applies to what is drawn after it. The box gets an empty text so that it adds
  // its background quad alone, which puts the label's glyphs right behind it in the batch.
  void OnGUI() override {
    GUI::SetColor(Color(1, 1, 1, 0.5f));
    GUI::Box(Rect(10, 20, 200, 100), "");
    GUI::Label(Rect(10, 20, 200, 100), "Score", GUIStyle{24, Color::yellow, TextAnchor::UpperLeft});
  }
};

TEST_F(DrawTest, OverlayGuiRectsRunFromTheTopLeft) {
  GameObject::Create("Probe").AddComponent<GuiProbe>();
  t.Step(2);
  const gfx::UiBatch& gui = UIModule::Get().guiBatch();
  ASSERT_GE(gui.vertices().size(), 8u);
  // The box: y from the top 20..120 is 600..700 from the bottom of a 720 screen.
  EXPECT_NEAR(gui.vertices()[0].x, 10, 1e-3f);
  EXPECT_NEAR(gui.vertices()[0].y, 600, 1e-3f);
  EXPECT_NEAR(gui.vertices()[1].y, 700, 1e-3f);
  // The box's 0.75 times the probe's 0.5 is 0.375, which rounds to an alpha of 96.
  EXPECT_EQ(gui.vertices()[0].color.a, static_cast<uint8_t>(std::lround(0.75f * 0.5f * 255)));
  const Rect b = Bounds(gui);
  // Covers the label too: text placed at the upper left must not stick out above the box's top
  // edge at 700.
  EXPECT_LE(b.yMax(), 700.01f);
  // Called from the test body, not from OnGUI, so it has to end in a warning.
  GUI::Label(Rect(0, 0, 10, 10), "late");
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "GUI: drawing outside OnGUI is ignored"));
}

TEST(OffscreenUiTest, APanelWithTextShowsTextColouredPixelsInsideThePanel) {
  engine::testing::TestEngineOptions o;
  // The engine's screen and the offscreen device below need the same size, since the pixel limits
  // further down are worked out from 160 x 120.
  o.screenWidth = 160;
  o.screenHeight = 120;
  engine::testing::TestEngine t(o);
  std::string error;
  auto device = gfx::Device::Create(gfx::Mode::Offscreen, 160, 120, "ui", &error);
  if (!device) GTEST_SKIP() << "no offscreen GL context: " << error;
  // Ownership passes to the render module; the local pointer is empty from here on and the device
  // is reached through the module.
  RenderModule::Get().SetDevice(std::move(device));

  GameObject& cgo = GameObject::CreateWith<RectTransform>("Canvas");
  cgo.AddComponent<Canvas>();
  GameObject& pgo = GameObject::CreateWith<RectTransform>("Panel");
  auto& panel = static_cast<RectTransform&>(pgo.transform());
  panel.SetParent(&cgo.transform(), false);
  panel.SetAnchoredPosition({20, 10});
  panel.SetSizeDelta({100, 60});  // x 50..150, y 40..100
  pgo.AddComponent<Image>().color = Color(0, 0, 0.6f, 1);
  GameObject& tgo = GameObject::CreateWith<RectTransform>("Label");
  auto& label = static_cast<RectTransform&>(tgo.transform());
  label.SetParent(&panel, false);
  // Stretched over the panel with no extra size, the label has exactly the panel's rect, so
  // centred text belongs inside it.
  label.SetAnchorMin({0, 0});
  label.SetAnchorMax({1, 1});
  label.SetSizeDelta({0, 0});
  Text& text = tgo.AddComponent<Text>();
  text.text = "HELLO";
  text.fontSize = 28;
  text.fontStyle = FontStyle::Bold;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = Color(1, 1, 0, 1);
  t.Step(2);

  const gfx::Image img = RenderModule::Get().device().CaptureFrame();
  ASSERT_EQ(img.width, 160);
  int yellowInside = 0, yellowOutside = 0, blue = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.At(x, y);
      // Image rows count from the top and UI coordinates from the bottom: row 0 of 120 is height
      // 119.
      const int fromBottom = img.height - 1 - y;
      const bool inside = x >= 50 && x < 150 && fromBottom >= 40 && fromBottom < 100;
      // The limits are loose enough for rounding but leave out the blended edges of the letters,
      // so what counts is solid text colour.
      const bool yellow = p[0] > 200 && p[1] > 200 && p[2] < 80;
      // The conditional picks one of the two counters itself, not a copy of it, and the ++ then
      // raises that one.
      if (yellow) (inside ? yellowInside : yellowOutside)++;
      // The panel's blue of 0.6 is about 153 of 255, above the limit of 130.
      if (inside && p[2] > 130 && p[0] < 30) ++blue;
    }
  EXPECT_GT(yellowInside, 60);
  EXPECT_EQ(yellowOutside, 0);
  // The panel covers 100 x 60 = 6000 pixels, so the letters may take a good part of it and the
  // test still holds.
  EXPECT_GT(blue, 2000);  // the panel shows around the letters
}

}  // namespace
