/*
 * Draws an icon, an arrow and a distance label for a world point on a canvas made in code.
 * OnEnable builds the canvas once and keeps it hidden; LateUpdate projects the target, pins the
 * point near the screen's edge when it is out of view, and converts pixels into canvas units
 * before placing the parts. The canvas is not made a child of the marker's object, so OnDisable
 * and OnDestroy have to hide and destroy it themselves.
 */
#include "kits/hud/Marker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace kit::hud {

using namespace engine;

namespace {

// Paints a white square whose alpha comes from a shape function, so the Image's colour can tint
// it. The shape is asked at pixel centres between -1 and 1 and is given the width of one pixel: at
// size 64 the first centre is about -0.984 and a pixel is 0.03125.
template <class F>
void Paint(const char* name, int size, F alpha) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      const float x = (i + 0.5f) / size * 2 - 1, y = (j + 0.5f) / size * 2 - 1;
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(j) * size + i) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(Mathf::Clamp01(alpha(x, y, 2.0f / size)) * 255);
    }
  Sprites::Register(name, size, size, rgba.data());
}

float Cover(float distance, float pixel) { return Mathf::Clamp01(0.5f - distance / pixel); }

RectTransform& UiChild(Transform& parent, const char* name, float w, float h) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  auto& rt = static_cast<RectTransform&>(go.transform());
  rt.SetParent(&parent, false);
  go.SetLayer(5);
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({0, 0});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({w, h});
  return rt;
}

}  // namespace

std::string DistanceText(float metres) {
  return std::to_string(static_cast<long>(std::lround(std::max(0.0f, metres)))) + " m";
}

void Marker::Reflect(TypeBuilder<Marker>& t) {
  t.ExecutionOrder(1300);  // after the cameras have moved
}

void Marker::RegisterSprites() {
  // A ring with a dot: reads on sky and street alike.
  Paint("HudMarker", 64, [](float x, float y, float px) {
    const float r = std::hypot(x, y);
    // The larger of the two covers is the union of the shapes: a ring from 0.63 to 0.87 and a dot
    // of radius 0.3.
    return std::max(Cover(std::abs(r - 0.75f) - 0.12f, px), Cover(r - 0.3f, px));
  });
  Paint("HudMarkerArrow", 64, [](float x, float y, float px) {
    // A triangle pointing up.
    const float d = std::max({-y - 0.5f, std::abs(x) * 1.8f + y - 0.8f});
    // The largest edge value is negative only where all the edges agree, which leaves a base at y
    // = -0.5 and a tip at y = 0.8.
    return Cover(d, px);
  });
}

void Marker::Build() {
  if (canvas_) return;
  if (!Sprites::Has("HudMarker")) RegisterSprites();
  GameObject& root = GameObject::CreateWith<RectTransform>(gameObject().name() + " Marker Canvas");
  root.SetLayer(5);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = 30;  // over the world's HUD, under panels and menus
  canvas_ = Ref<GameObject>(root);
  RectTransform& i = UiChild(root.transform(), "Icon", size, size);
  Image& img = i.gameObject().AddComponent<Image>();
  img.sprite = Sprites::Get(icon.empty() || !Sprites::Has(icon) ? "HudMarker" : icon);
  img.raycastTarget = false;
  iconRect_ = Ref<RectTransform>(i);
  iconImage_ = Ref<Image>(img);
  RectTransform& a = UiChild(root.transform(), "Arrow", size * 0.6f, size * 0.6f);
  Image& arrow = a.gameObject().AddComponent<Image>();
  arrow.sprite = Sprites::Get("HudMarkerArrow");
  arrow.raycastTarget = false;
  arrowRect_ = Ref<RectTransform>(a);
  RectTransform& l = UiChild(root.transform(), "Distance", 120, 28);
  Text& text = l.gameObject().AddComponent<Text>();
  text.fontSize = 18;
  text.alignment = TextAnchor::MiddleCenter;
  text.horizontalOverflow = HorizontalWrapMode::Overflow;
  text.raycastTarget = false;
  labelRect_ = Ref<RectTransform>(l);
  label_ = Ref<Text>(text);
}

void Marker::Show(bool on) {
  if (canvas_ && canvas_->activeSelf() != on) canvas_->SetActive(on);
}

bool Marker::arrowShown() const { return arrowRect_ && arrowRect_->gameObject().activeSelf() && canvas_ && canvas_->activeSelf(); }

void Marker::OnEnable() {
  Build();
  Show(false);  // until the first placement, so it never flashes at the corner
}

void Marker::OnDisable() {
  Show(false);
  onScreen_ = false;
}

void Marker::OnDestroy() {
  if (canvas_) Destroy(*canvas_);
}

void Marker::LateUpdate() {
  Ref<Camera> cam = Camera::main();
  if (!target || !cam || !canvas_) {
    Show(false);
    onScreen_ = false;
    return;
  }
  const Rect px = cam->pixelRect();
  const Vector3 world = target->position();
  Vector3 s = cam->WorldToScreenPoint(world);
  const bool behind = s.z < 0;
  if (behind) {
    // Mirrored by the projection: turn it back so the edge arrow points the right way.
    s.x = px.x + px.width - (s.x - px.x);
    s.y = px.y + px.height - (s.y - px.y);
  }
  const bool inside = !behind && s.x >= px.x && s.x <= px.x + px.width && s.y >= px.y && s.y <= px.y + px.height;
  Vector2 p{s.x, s.y};
  Vector2 dir{0, 1};
  if (!inside) {
    const Vector2 centre{px.x + px.width * 0.5f, px.y + px.height * 0.5f};
    Vector2 d{s.x - centre.x, s.y - centre.y};
    // A target straight behind has no sideways direction to show, so the marker goes to the bottom
    // edge.
    if (behind && d.magnitude() < 1) d = {0, -1};
    // At least 1, so a margin wider than half the view cannot turn the box inside out.
    const float halfW = std::max(1.0f, px.width * 0.5f - margin), halfH = std::max(1.0f, px.height * 0.5f - margin);
    // Scales the offset until it first meets the inset box. On a 1920 by 1080 view with a margin
    // of 48 the box reaches 912 by 492 from the centre, so an offset of (1824, 100) gets k = 0.5
    // and lands at (912, 50).
    const float k = std::min(halfW / std::max(std::abs(d.x), 1e-4f), halfH / std::max(std::abs(d.y), 1e-4f));
    p = {centre.x + d.x * k, centre.y + d.y * k};
    const float m = d.magnitude();
    if (m > 1e-4f) dir = {d.x / m, d.y / m};
  }
  onScreen_ = inside;
  screen_ = p;
  distance_ = DistanceText((world - cam->transform().position()).magnitude());
  Show(true);
  const float scale = std::max(1e-4f, canvas_->GetComponent<Canvas>() ? canvas_->GetComponent<Canvas>()->scaleFactor() : 1.0f);
  const Vector2 at{p.x / scale, p.y / scale};
  iconRect_->SetAnchoredPosition(at);
  if (iconImage_) iconImage_->color = colour;
  const bool arrow = !inside && offScreenArrow;
  arrowRect_->gameObject().SetActive(arrow);
  if (arrow) {
    arrowRect_->SetAnchoredPosition({at.x + dir.x * size * 0.8f, at.y + dir.y * size * 0.8f});
    // The sprite points up at angle 0, so a target to the right, with dir (1, 0), gives -90
    // degrees.
    arrowRect_->SetLocalRotation(Quaternion::Euler(0, 0, std::atan2(-dir.x, dir.y) * Mathf::Rad2Deg));
    if (auto img = arrowRect_->gameObject().GetComponent<Image>()) img->color = colour;
  }
  labelRect_->gameObject().SetActive(showDistance);
  if (showDistance) {
    // The label is 28 high and placed by its centre, so half the icon plus 14 puts its top on the
    // icon's lower edge.
    labelRect_->SetAnchoredPosition({at.x, at.y - size * 0.5f - 14});
    label_->text = distance_;
    label_->color = colour;
  }
}

}  // namespace kit::hud
