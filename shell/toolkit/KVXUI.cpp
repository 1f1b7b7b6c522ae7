/*
 * Writes sprites and colours straight into UI elements and does nothing when the element is null,
 * so callers can pass optional references unchecked.
 */
#include "shell/toolkit/KVXUI.h"

namespace com::tarvel::games {

namespace {
// Shared by images and raw images through their common base; an equal alpha is left unwritten.
void SetGraphicAlpha(engine::Graphic* g, float alpha) {
  if (!g || g->color.a == alpha) return;
  g->color.a = alpha;
}
}  // namespace

void KVXUI::SetSprite(engine::Image* image, SpritePtr sprite) {
  if (image) image->sprite = std::move(sprite);
}

// Keeps the image's red, green and blue.
void KVXUI::SetSprite(engine::Image* image, SpritePtr sprite, float alpha) {
  if (!image) return;
  image->sprite = std::move(sprite);
  image->color.a = alpha;
}

void KVXUI::SetSprite(engine::Image* image, SpritePtr sprite, const engine::Color& color, float alpha) {
  if (!image) return;
  image->sprite = std::move(sprite);
  image->color = {color.r, color.g, color.b, alpha};
}

// Also makes the image transparent. The SetSprite form without an alpha does not undo that, so use
// one that takes an alpha to show it again.
void KVXUI::ClearSprite(engine::Image* image) {
  if (!image) return;
  image->sprite.reset();
  image->color.a = 0;
}

void KVXUI::SetAlpha(engine::Image* image, float alpha) { SetGraphicAlpha(image, alpha); }
void KVXUI::SetAlpha(engine::RawImage* image, float alpha) { SetGraphicAlpha(image, alpha); }

void KVXUI::SetAlpha(engine::Text* text, float alpha) {
  if (text) text->color.a = alpha;
}

void KVXUI::SetColor(engine::Image* image, const engine::Color& color) {
  if (image) image->color = color;
}

void KVXUI::SetColor(engine::Text* text, const engine::Color& color) {
  if (text) text->color = color;
}

}  // namespace com::tarvel::games
