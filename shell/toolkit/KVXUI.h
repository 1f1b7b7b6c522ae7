#pragma once
// Null-safe setters for UI images and texts (colours are red, green, blue, alpha).
#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace com::tarvel::games {

struct KVXUI {
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  static void SetSprite(engine::Image* image, SpritePtr sprite);
  static void SetSprite(engine::Image* image, SpritePtr sprite, float alpha);
  static void SetSprite(engine::Image* image, SpritePtr sprite, const engine::Color& color, float alpha);
  static void ClearSprite(engine::Image* image);
  // Touches the colour only when the alpha really changes.
  static void SetAlpha(engine::Image* image, float alpha);
  static void SetAlpha(engine::RawImage* image, float alpha);
  static void SetAlpha(engine::Text* text, float alpha);
  static void SetColor(engine::Image* image, const engine::Color& color);
  static void SetColor(engine::Text* text, const engine::Color& color);
};

}  // namespace com::tarvel::games
