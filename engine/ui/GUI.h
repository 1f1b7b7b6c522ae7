#pragma once
// The overlay GUI: immediate-mode boxes and labels drawn from OnGUI(), over every canvas and
// under the top overlay layer. Rects are in pixels from the TOP-LEFT of the screen.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct GUIStyle {
  int fontSize = 14;
  Color textColor = Color::white;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

struct GUI {
  // A dark panel with its text at the top centre.
  static void Box(const Rect& rect, std::string_view text);
  static void Label(const Rect& rect, std::string_view text, const GUIStyle& style = {});
  // Tints everything drawn after it this frame (white again at each frame's start).
  static Color color();
  static void SetColor(const Color& c);
};

}  // namespace engine
