#pragma once
// TrueType text in a rect: size, bold, alignment, wrapping or overflowing, best fit between
// two sizes, line spacing. Italic is drawn upright (the game ships no italic face).
#include <string>
#include <vector>

#include "engine/render/device/UiBatch.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
  ENGINE_COMPONENT(Text, Graphic)
 public:
  Text() = default;
  Text(const Text& other) = default;

  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float lineSpacing = 1;

  const ILayoutElement* layoutElement() const override { return this; }
  bool bold() const { return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic; }
  // The unwrapped width and the height at the current width, in canvas units.
  float preferredWidth() const override;
  float preferredHeight() const override;

  void Draw(UiDrawContext& context) const override;

 private:
  struct Measured {
    std::string text;
    int size = -1;
    bool bold = false;
    float wrapWidth = -1;
    float width = 0, height = 0;
  };
  const Measured& Measure(float wrapWidth) const;
  struct Fit {
    std::string text;
    float w = -1, h = -1, scale = 0, lineSpacing = 0;
    int minSize = 0, maxSize = 0;
    bool bold = false, wrap = false;
    float size = 0;
  };
  // Measurements are cached: texts rarely change between frames.
  mutable Measured unwrapped_, wrapped_;
  mutable Fit fit_;
  // Laid-out glyphs, one per place the text is drawn at: itself and a shadow or an
  // outline's four copies. A clone lays itself out afresh.
  static constexpr size_t kMaxLayouts = 5;
  mutable detail::Fresh<std::vector<gfx::TextLayout>> layouts_;
  mutable detail::Fresh<size_t> nextLayout_;
  gfx::TextLayout& LayoutFor(const gfx::UiBatch& batch, const gfx::Rect& rect, const gfx::TextStyle& style) const;
};

}  // namespace engine
