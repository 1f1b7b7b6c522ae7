/*
 * Each shortcut wraps one widget property in a getter and a setter and hands them to To or ToAlpha
 * with the end value, the duration and the widget itself. The lambdas capture a plain pointer, not
 * a copy or an owning reference, so they may run only while the widget exists.
 */
#pragma once
// Tween shortcuts for UI widgets: anchored moves, sizes, fades, colours, fills and sliders.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "kits/tween/Tween.h"

namespace kit::tw {

inline Tween AnchorPos(engine::RectTransform& r, engine::Vector2 end, float duration) {
  auto* p = &r;
  return To([p] { return p->anchoredPosition(); }, [p](engine::Vector2 v) { p->SetAnchoredPosition(v); }, end, duration, p);
}
// The setter reads y afresh on each write and replaces only x, so this can run alongside
// AnchorPosY on the same rect without either undoing the other.
inline Tween AnchorPosX(engine::RectTransform& r, float end, float duration) {
  auto* p = &r;
  return To([p] { return p->anchoredPosition().x; },
            [p](float x) { p->SetAnchoredPosition({x, p->anchoredPosition().y}); }, end, duration, p);
}
inline Tween AnchorPosY(engine::RectTransform& r, float end, float duration) {
  auto* p = &r;
  return To([p] { return p->anchoredPosition().y; },
            [p](float y) { p->SetAnchoredPosition({p->anchoredPosition().x, y}); }, end, duration, p);
}
inline Tween SizeDelta(engine::RectTransform& r, engine::Vector2 end, float duration) {
  auto* p = &r;
  return To([p] { return p->sizeDelta(); }, [p](engine::Vector2 v) { p->SetSizeDelta(v); }, end, duration, p);
}
inline Tween Fade(engine::CanvasGroup& g, float alpha, float duration) {
  auto* p = &g;
  return To([p] { return p->alpha; }, [p](float a) { p->alpha = a; }, alpha, duration, p);
}
// A graphic keeps its alpha inside its colour, so the lambdas pass the whole colour and ToAlpha
// takes the single alpha value.
inline Tween Fade(engine::Graphic& g, float alpha, float duration) {
  auto* p = &g;
  return ToAlpha([p] { return p->color; }, [p](engine::Color c) { p->color = c; }, alpha, duration, p);
}
// This and Fade both assign the entire colour, so if they overlap on one graphic, the last to
// write wins.
inline Tween ColorTo(engine::Graphic& g, engine::Color end, float duration) {
  auto* p = &g;
  return To([p] { return p->color; }, [p](engine::Color c) { p->color = c; }, end, duration, p);
}
inline Tween FillAmount(engine::Image& i, float end, float duration) {
  auto* p = &i;
  return To([p] { return p->fillAmount(); }, [p](float f) { p->SetFillAmount(f); }, end, duration, p);
}
inline Tween Value(engine::Slider& s, float end, float duration) {
  auto* p = &s;
  return To([p] { return p->value(); }, [p](float v) { p->SetValue(v); }, end, duration, p);
}

}  // namespace kit::tw
