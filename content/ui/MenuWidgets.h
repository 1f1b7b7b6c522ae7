#pragma once
// Building blocks of the menus' canvases, so a scene builder reads like an inspector: a
// widget, its place, its look and the named operation its event calls.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace content::ui {

// Canvas units: 1920 x 1080 or more, so that all of 1920 x 1080 is on the screen.
engine::Canvas& MakeCanvas(const char* name, int sortingOrder);

// A rect placed by one anchor point (also its pivot).
engine::RectTransform& Rect(engine::Transform& parent, const char* name, engine::Vector2 anchor, engine::Vector2 position,
                            engine::Vector2 size);
// A rect filling its parent, inset on every side.
engine::RectTransform& Fill(engine::Transform& parent, const char* name, float inset = 0);

engine::Image& Panel(engine::RectTransform& rect, const engine::Color& color, const char* sprite = "RoundedRect");
engine::Text& Label(engine::Transform& parent, const char* name, const std::string& text, int size, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 box, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);

struct Style {
  engine::Color face{0.95f, 0.55f, 0.15f, 1};
  engine::Color text{1, 1, 1, 1};
  int fontSize = 40;
};
inline const Style kPrimary{};
inline const Style kSecondary{{0.2f, 0.45f, 0.85f, 1}, {1, 1, 1, 1}, 34};
inline const Style kQuiet{{0.25f, 0.27f, 0.33f, 0.95f}, {0.9f, 0.92f, 0.96f, 1}, 30};
inline const Style kGood{{0.2f, 0.7f, 0.3f, 1}, {1, 1, 1, 1}, 36};

engine::Button& MakeButton(engine::Transform& parent, const char* name, const std::string& label, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, const Style& style = kPrimary);

// onClick calls `op` on `target` (a component or a game object's "SetActive").
void OnClick(engine::Button& button, engine::Object& target, const char* op, engine::OpArg arg = {});

// A horizontal slider 0..1 with its track, fill and handle.
engine::Slider& MakeSlider(engine::Transform& parent, const char* name, engine::Vector2 anchor, engine::Vector2 position,
                           engine::Vector2 size);

// Sprites drawn in code: "Coin", "Gift", "Lock", "Star", "Check", "Glow".
void RegisterMenuSprites();

}  // namespace content::ui
