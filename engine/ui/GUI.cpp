/*
 * Turns immediate-mode box and label calls into quads and text in the GUI batch. Each drawing call
 * first gets the module from Open and gives up on null, then flips its rect to the device's
 * bottom-left origin and multiplies its colours by the current GUI colour.
 */
#include "engine/ui/GUI.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {

constexpr Color kBoxColor{0.1f, 0.1f, 0.1f, 0.75f};
constexpr int kBoxPadding = 4;

// Pixels from the top-left to the device's bottom-left rect.
gfx::Rect FromTopLeft(const Rect& r) {
  // The result's y is the rect's bottom edge: on a 1080 pixel high screen, y 10 with height 30
  // gives 1080 - 10 - 30 = 1040.
  return {r.x, static_cast<float>(Screen::height()) - r.y - r.height, r.width, r.height};
}

// Draws go to the GUI batch while OnGUI runs; anywhere else they are dropped with a warning.
UIModule* Open() {
  UIModule& m = UIModule::Get();
  if (m.gui().open) return &m;
  // The flag keeps a stray call made every frame from flooding the log.
  if (!m.gui().warned) {
    m.gui().warned = true;
    Log::Warning("GUI: drawing outside OnGUI is ignored");
  }
  return nullptr;
}

void Text(UIModule& m, const gfx::Rect& r, std::string_view text, const GUIStyle& style) {
  if (text.empty()) return;
  gfx::TextStyle ts;
  ts.size = static_cast<float>(style.fontSize > 0 ? style.fontSize : 14);
  ts.color = ToGfx(style.textColor * m.gui().color);
  ts.anchor = static_cast<gfx::TextAnchor>(style.alignment);
  ts.wrap = true;
  m.guiBatch().AddText(text, r, ts);
}

}  // namespace

void GUI::Box(const Rect& rect, std::string_view text) {
  UIModule* m = Open();
  if (!m) return;
  const gfx::Rect r = FromTopLeft(rect);
  m->guiBatch().AddQuad(r, ToGfx(kBoxColor * m->gui().color));
  const float pad = kBoxPadding;
  GUIStyle style;
  style.alignment = TextAnchor::UpperCenter;
  // The padding comes off both sides, so a box 100 wide leaves 92 for its text.
  Text(*m, {r.x + pad, r.y + pad, r.w - 2 * pad, r.h - 2 * pad}, text, style);
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  UIModule* m = Open();
  if (!m) return;
  Text(*m, FromTopLeft(rect), text, style);
}

Color GUI::color() { return UIModule::Get().gui().color; }
void GUI::SetColor(const Color& c) { UIModule::Get().gui().color = c; }

}  // namespace engine
