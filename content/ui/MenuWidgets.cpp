/*
 * Builds menu controls in code and returns references to the new components so that callers can
 * adjust them. Rect and Fill create the objects, one with a fixed size and one stretched over its
 * parent; Panel and Label add graphics, and the button and slider builders combine these. Panel
 * looks sprites up by name when called, so RegisterMenuSprites belongs before any panel that uses
 * one of its icons.
 */
#include "content/ui/MenuWidgets.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace content::ui {

using namespace engine;

Canvas& MakeCanvas(const char* name, int sortingOrder) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  Canvas& canvas = go.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  CanvasScaler& scaler = go.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Expand scales by the smaller of the two ratios: a 1024 x 768 screen gives min(0.533, 0.711) =
  // 0.533, so the canvas measures 1920 x 1440 units and the spare height is the added room.
  scaler.referenceResolution = {1920, 1080};
  // The whole 1920 x 1080 layout stays on screen whatever its shape: a taller or wider screen
  // only adds room round it.
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  // Without a raycaster the canvas's buttons and sliders would receive no pointer events.
  go.AddComponent<GraphicRaycaster>();
  return canvas;
}

// The anchor doubles as the pivot, so position is the offset between matching points of parent and
// child: anchor {0.5, 1} with position {0, -20} puts the top edge 20 below the parent's top. Both
// anchors are equal, which makes the size delta the actual size.
RectTransform& Rect(Transform& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  auto& rt = static_cast<RectTransform&>(go.transform());
  rt.SetParent(&parent, false);
  rt.SetAnchorMin(anchor);
  rt.SetAnchorMax(anchor);
  rt.SetPivot(anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

// Stretches with the parent, keeping the same inset on all four sides: in a 300 x 40 parent, an
// inset of 12 leaves 276 x 16.
RectTransform& Fill(Transform& parent, const char* name, float inset) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  auto& rt = static_cast<RectTransform&>(go.transform());
  rt.SetParent(&parent, false);
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetOffsetMin({inset, inset});
  rt.SetOffsetMax({-inset, -inset});
  return rt;
}

Image& Panel(RectTransform& rect, const Color& color, const char* sprite) {
  Image& image = rect.gameObject().AddComponent<Image>();
  image.sprite = Sprites::Get(sprite);
  // Slicing keeps the rounded corners their own size at any panel size; other sprites stretch
  // whole. The name must not be null, since it is read as a string here.
  image.type = std::string_view(sprite) == "RoundedRect" ? Image::Type::Sliced : Image::Type::Simple;
  image.color = color;
  return image;
}

Text& Label(Transform& parent, const char* name, const std::string& text, int size, Vector2 anchor, Vector2 position,
            Vector2 box, TextAnchor align) {
  Text& t = Rect(parent, name, anchor, position, box).gameObject().AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.alignment = align;
  t.color = Color::white;
  // Text lets the pointer through, so a label over a button does not take its clicks.
  t.raycastTarget = false;
  return t;
}

Button& MakeButton(Transform& parent, const char* name, const std::string& label, Vector2 anchor, Vector2 position,
                   Vector2 size, const Style& style) {
  RectTransform& rect = Rect(parent, name, anchor, position, size);
  Image& face = Panel(rect, style.face);
  Button& button = rect.gameObject().AddComponent<Button>();
  // The face is the graphic the button tints to show its state.
  button.targetGraphic = Ref<Graphic>(face);
  Text& text = Label(rect, "Label", label, style.fontSize, {0.5f, 0.5f}, {0, 0}, size);
  text.fontStyle = FontStyle::Bold;
  text.color = style.text;
  return button;
}

// The operation is bound by name, so the compiler does not check it: renaming one means updating
// the strings passed here.
void OnClick(Button& button, Object& target, const char* op, OpArg arg) { button.onClick.Bind(Ref<Object>(&target), op, std::move(arg)); }

Slider& MakeSlider(Transform& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform& rect = Rect(parent, name, anchor, position, size);
  Slider& slider = rect.gameObject().AddComponent<Slider>();
  // Insets follow the height: at 40 high, 12 is taken off each side and the bar is 16 thick. The
  // fill area below uses the same inset so that the fill lies exactly over the track.
  RectTransform& track = Fill(rect, "Background", size.y * 0.3f);
  Panel(track, {0.15f, 0.16f, 0.2f, 1});
  RectTransform& area = Fill(rect, "Fill Area", size.y * 0.3f);
  RectTransform& fill = Fill(area, "Fill");
  fill.SetOffsetMax({0, 0});
  Panel(fill, {0.95f, 0.7f, 0.2f, 1});
  slider.fillRect = Ref<RectTransform>(fill);
  RectTransform& handleArea = Fill(rect, "Handle Slide Area");
  // Half a knob is kept free at each end, so the knob stays within the slider at its lowest and
  // highest values.
  handleArea.SetOffsetMin({size.y * 0.5f, 0});
  handleArea.SetOffsetMax({-size.y * 0.5f, 0});
  // The slider stretches its handle over the slide area's height, so only the width is set here:
  // a square knob rather than one twice as tall as the bar.
  RectTransform& handle = Rect(handleArea, "Handle", {0, 0.5f}, {0, 0}, {size.y, size.y});
  // Rect left the pivot on the knob's left edge; centring it puts the middle of the knob on the
  // value.
  handle.SetPivot({0.5f, 0.5f});
  handle.SetPlacement({0, 0}, {0, 1}, {0, 0}, {size.y, 0});
  Image& knob = Panel(handle, Color::white, "Knob");
  slider.handleRect = Ref<RectTransform>(handle);
  slider.targetGraphic = Ref<Graphic>(knob);
  return slider;
}

namespace {

using Shader = std::function<Color(float x, float y)>;  // x, y in -1..1

// Evaluates the shader once per pixel centre and registers the result as RGBA bytes. The first
// sprite under a name wins, so repeated calls cost only the lookup.
void Paint(const char* name, int size, const Shader& shade) {
  if (Sprites::Has(name)) return;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Color c = shade((x + 0.5f) / size * 2 - 1, (y + 0.5f) / size * 2 - 1);
      std::uint8_t* p = &px[static_cast<std::size_t>((y * size + x) * 4)];
      // Clamped first because converting an out-of-range float to a byte is undefined. The
      // fraction is dropped: 0.5 becomes 127.
      p[0] = static_cast<std::uint8_t>(Mathf::Clamp01(c.r) * 255);
      p[1] = static_cast<std::uint8_t>(Mathf::Clamp01(c.g) * 255);
      p[2] = static_cast<std::uint8_t>(Mathf::Clamp01(c.b) * 255);
      p[3] = static_cast<std::uint8_t>(Mathf::Clamp01(c.a) * 255);
    }
  Sprites::Register(name, size, size, px.data());
}

// Soft-edged coverage of a shape given its signed distance (negative inside), in pixels.
float Cover(float distance, float pixel) { return Mathf::Clamp01(0.5f - distance / pixel); }

}  // namespace

void RegisterMenuSprites() {
  constexpr int kSize = 64;
  // One pixel's width in the -1..1 space, 0.03125. Cover fades over that width: alpha is 0.5 on
  // the edge, 1 half a pixel inside and 0 half a pixel outside.
  const float px = 2.0f / kSize;
  Paint("Coin", kSize, [px](float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    const float rim = r > 0.72f ? 0.75f : 1.0f;
    const Color gold{1.0f * rim, 0.8f * rim, 0.2f * rim, Cover(r - 0.95f, px)};
    // The central bar borrows the disc's alpha and changes only the colour.
    return std::abs(x) < 0.12f && std::abs(y) < 0.45f ? Color{0.85f, 0.6f, 0.1f, gold.a} : gold;
  });
  Paint("Gift", kSize, [px](float x, float y) {
    // Adding 0.1 to y lowers the box, which spans -0.85 to 0.65 and leaves room for the bow's two
    // circles above it.
    const float box = std::max(std::abs(x), std::abs(y + 0.1f)) - 0.75f;
    const bool ribbon = std::abs(x) < 0.14f || std::abs(y + 0.1f) < 0.12f;
    const float bow = std::min(std::hypot(x - 0.25f, y - 0.8f), std::hypot(x + 0.25f, y - 0.8f)) - 0.22f;
    if (bow < 0 && box > 0) return Color{1, 0.85f, 0.2f, Cover(bow, px)};
    return ribbon ? Color{1, 0.85f, 0.2f, Cover(box, px)} : Color{0.85f, 0.2f, 0.35f, Cover(box, px)};
  });
  Paint("Lock", kSize, [px](float x, float y) {
    // The body's top edge is at y 0.2, where the shackle's ring starts to count.
    const float body = std::max(std::abs(x) - 0.6f, std::abs(y + 0.3f) - 0.5f);
    const float shackle = std::abs(std::hypot(x, y - 0.25f) - 0.4f) - 0.1f;
    const float d = y > 0.2f ? std::min(body, shackle) : body;
    return Color{0.95f, 0.95f, 1, Cover(d, px)};
  });
  Paint("Star", kSize, [px](float x, float y) {
    const float a = std::atan2(y, x), r = std::hypot(x, y);
    // The radius swings between 0.9 at the five points and 0.2 between them; subtracting a quarter
    // turn puts one point straight up.
    const float edge = 0.55f + 0.35f * std::cos(5 * (a - 1.5708f));
    return Color{1, 0.9f, 0.3f, Cover(r - edge, px)};
  });
  Paint("Check", kSize, [px](float x, float y) {
    // 0.7 approximates 1 / sqrt 2, making these distances perpendicular to 45 degree lines. The
    // strokes meet near (-0.18, -0.43), and a distance of 1 outside each x range leaves those
    // pixels clear.
    const float a = std::abs((x + 0.55f) * 0.7f + (y + 0.05f) * 0.7f) - 0.13f;  // short stroke
    const float b = std::abs((x - 0.15f) * 0.7f - (y + 0.1f) * 0.7f) - 0.13f;   // long stroke
    const float inA = x < -0.05f && x > -0.7f ? a : 1, inB = x > -0.15f && x < 0.8f ? b : 1;
    return Color{1, 1, 1, Cover(std::min(inA, inB), px)};
  });
  Paint("Glow", kSize, [](float x, float y) {
    // Squaring softens the falloff: halfway out the alpha is 0.25, and it reaches 0 at radius 1,
    // so the corners stay empty.
    const float v = Mathf::Clamp01(1 - std::hypot(x, y));
    return Color{1, 1, 1, v * v};
  });
}

}  // namespace content::ui
