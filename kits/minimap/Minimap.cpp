/*
 * Runs the minimap. LateUpdate aims a downward camera over the target and stores the map's heading
 * in yaw_, then places the marker images and turns the arrow by that same yaw_, so PlaceCamera has
 * to come first. Markers enter and leave one shared registry as they are enabled and disabled, and
 * the map reads it when drawing. Build makes the camera and the UI parts once; marker images are
 * cached in drawn_ and hidden or shown as needed.
 */
#include "kits/minimap/Minimap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"

namespace kit::minimap {

using namespace engine;

namespace {

// Handles, not pointers: one left by an engine that went without disabling it reads as missing.
std::vector<Ref<Marker>>& Registry() {
  static std::vector<Ref<Marker>> markers;
  return markers;
}

// Heading in degrees from the forward vector's ground part: 0 along +z, 90 along +x.
float YawOf(const Transform& t) {
  const Vector3 f = t.forward();
  return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

// A square sprite painted from a function of (x, y) in [-1, 1].
template <class F>
void Paint(const char* name, int size, F colour) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      // Samples at pixel centres: at size 128 the first x is 0.5 / 128 * 2 - 1 = -0.992. The third
      // argument below is one pixel's width in these units, 0.0156.
      const float x = (i + 0.5f) / size * 2 - 1, y = (j + 0.5f) / size * 2 - 1;
      const Color c = colour(x, y, 2.0f / size);
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(j) * size + i) * 4];
      // Clamped before the cast, as converting a float outside the byte's range is undefined.
      p[0] = static_cast<std::uint8_t>(Mathf::Clamp01(c.r) * 255);
      p[1] = static_cast<std::uint8_t>(Mathf::Clamp01(c.g) * 255);
      p[2] = static_cast<std::uint8_t>(Mathf::Clamp01(c.b) * 255);
      p[3] = static_cast<std::uint8_t>(Mathf::Clamp01(c.a) * 255);
    }
  Sprites::Register(name, size, size, rgba.data());
}

// Turns a signed distance, negative inside the shape, into opacity with a one-pixel soft edge: 1
// from half a pixel inside, 0.5 on the edge, 0 from half a pixel outside.
float Cover(float distance, float pixel) { return Mathf::Clamp01(0.5f - distance / pixel); }

RectTransform& UiChild(Transform& parent, const char* name) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  auto& rt = static_cast<RectTransform&>(go.transform());
  rt.SetParent(&parent, false);
  // The bit a map's default cullingMask leaves out, so its camera does not draw these parts.
  go.SetLayer(5);
  return rt;
}

}  // namespace

// ---- markers ---------------------------------------------------------------------------------

std::vector<Marker*> Marker::All() {
  auto& r = Registry();
  std::erase_if(r, [](const Ref<Marker>& m) { return !m; });
  std::vector<Marker*> out;
  for (const auto& m : r) out.push_back(m.get());
  return out;
}

void Marker::OnEnable() {
  auto& r = Registry();
  if (std::none_of(r.begin(), r.end(), [this](const Ref<Marker>& m) { return m.get() == this; })) r.emplace_back(*this);
}

void Marker::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<Marker>& m) { return !m || m.get() == this; });
}

// ---- the map ---------------------------------------------------------------------------------

void Map::Reflect(TypeBuilder<Map>& t) {
  t.ExecutionOrder(1200);  // after the cameras that follow the target have moved
}

void Map::RegisterSprites() {
  // The panel's bezel: a dark ring, clear inside, shading the square's corners outside.
  Paint("MinimapFrame", 128, [](float x, float y, float px) {
    const float r = std::hypot(x, y);
    const float inside = Cover(0.9f - r, px);  // 1 outside the round
    const float ring = Cover(std::abs(r - 0.93f) - 0.05f, px);
    const Color rim{0.95f, 0.95f, 1, ring};
    // The rim wins wherever it shows. At r = 0.93 ring is 1; at r = 0.5 both covers are 0 and the
    // map shows through; in a corner, r = 1.41, only the dark shade is left.
    if (ring > 0.01f) return rim;
    return Color{0.05f, 0.06f, 0.1f, inside};
  });
  Paint("MinimapArrow", 64, [](float x, float y, float px) {
    // A chevron pointing up.
    const float d = std::max({-y - 0.6f, std::abs(x) * 1.6f + y - 0.8f, -(std::abs(x) * 1.6f - y * 0.6f - 0.1f) * 0.6f});
    return Color{1, 1, 1, Cover(d, px)};
  });
  Paint("MinimapDot", 32, [](float x, float y, float px) {
    const float r = std::hypot(x, y);
    const float edge = Cover(r - 0.9f, px);
    return r > 0.72f ? Color{0.1f, 0.1f, 0.1f, edge} : Color{1, 1, 1, edge};
  });
}

void Map::Start() { Build(); }

void Map::OnEnable() {
  if (camera_) camera_->SetEnabled(true);
}

void Map::OnDisable() {
  if (camera_) camera_->SetEnabled(false);
}

void Map::OnDestroy() {
  // The camera sits on an object of its own, made by Build, so it has to be removed separately.
  if (camera_) Destroy(camera_->gameObject());
}

void Map::Build() {
  // Start and LateUpdate both call this and only the first call builds: canvas or panel must be
  // set by then for markers and arrow to appear.
  if (built_) return;
  built_ = true;
  if (!Sprites::Has("MinimapFrame")) RegisterSprites();
  GameObject& eye = GameObject::Create("Minimap Camera");
  Camera& cam = eye.AddComponent<Camera>();
  cam.SetOrthographic(true);
  cam.SetDepth(50);  // over the main view
  cam.SetClearFlags(CameraClearFlags::SolidColor);
  cam.SetBackgroundColor({0.2f, 0.3f, 0.25f, 1});
  cam.SetNearClipPlane(1);
  cam.SetFarClipPlane(height + 200);
  camera_ = Ref<Camera>(cam);
  // A map disabled before this point had no camera yet for OnDisable to switch off.
  if (!enabled()) cam.SetEnabled(false);
  if (!panel && canvas) {
    RectTransform& p = UiChild(canvas->transform(), "Minimap");
    p.SetAnchorMin({1, 1});
    p.SetAnchorMax({1, 1});
    p.SetPivot({1, 1});
    p.SetAnchoredPosition({-30, -30});
    p.SetSizeDelta({260, 260});
    panel = Ref<RectTransform>(p);
  }
  if (!panel) return;
  RectTransform& layer = UiChild(*panel, "Markers");
  // A zero-size layer at the panel's centre makes the markers' anchored positions count from
  // there, as PanelPoint's results do.
  layer.SetAnchorMin({0.5f, 0.5f});
  layer.SetAnchorMax({0.5f, 0.5f});
  layer.SetSizeDelta({0, 0});
  layer.SetAnchoredPosition({0, 0});
  markerLayer_ = Ref<RectTransform>(layer);
  RectTransform& frame = UiChild(*panel, "Frame");
  frame.SetAnchorMin({0, 0});
  frame.SetAnchorMax({1, 1});
  frame.SetOffsetMin({-2, -2});
  frame.SetOffsetMax({2, 2});
  Image& ring = frame.gameObject().AddComponent<Image>();
  ring.sprite = Sprites::Get("MinimapFrame");
  ring.raycastTarget = false;
  RectTransform& a = UiChild(*panel, "Player Arrow");
  a.SetAnchorMin({0.5f, 0.5f});
  a.SetAnchorMax({0.5f, 0.5f});
  a.SetSizeDelta({26, 26});
  a.SetAnchoredPosition({0, 0});
  Image& arrowImage = a.gameObject().AddComponent<Image>();
  arrowImage.sprite = Sprites::Get("MinimapArrow");
  arrowImage.color = {1, 0.85f, 0.2f, 1};
  arrowImage.raycastTarget = false;
  arrow_ = Ref<RectTransform>(a);
}

Vector2 Map::PanelPoint(const Vector3& world) const {
  if (!target || !panel) return {};
  const Vector3 d = world - target->position();
  const float a = -yaw_ * Mathf::Deg2Rad;  // the map turned so that the target's heading is up
  // With yaw_ 90, a point 10 m along +x lies straight ahead: cos(a) is 0 and sin(a) is -1, so x =
  // 0 and z = 10. A 260-unit panel at zoom 120 puts it 21.7 units up.
  const float x = d.x * std::cos(a) + d.z * std::sin(a);
  const float z = -d.x * std::sin(a) + d.z * std::cos(a);
  const float scale = panel->rect().width / std::max(1.0f, zoom);
  return {x * scale, z * scale};
}

Ref<Image> Map::MarkerImage(const Marker& marker) const {
  for (const Drawn& d : drawn_)
    if (d.marker == &marker && d.image && d.image->gameObject().activeSelf()) return d.image;
  return {};
}

void Map::PlaceCamera() {
  if (!camera_) return;
  Camera& cam = *camera_;
  // The size is half the view's height: 60 shows 120 metres, the same scale PanelPoint uses on a
  // square panel.
  cam.SetOrthographicSize(zoom * 0.5f);
  cam.SetCullingMask(cullingMask);
  yaw_ = rotateWithTarget ? YawOf(*target) : 0;
  cam.transform().SetPositionAndRotation(target->position() + Vector3::up * height, Quaternion::Euler(90, yaw_, 0));
  if (panel) {
    // The panel's square on screen, as a share of the screen.
    Vector3 c[4];
    panel->GetWorldCorners(c);
    const Vector2 lo = RectTransformUtility::WorldToScreenPoint(c[0]), hi = RectTransformUtility::WorldToScreenPoint(c[2]);
    const float w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    cam.SetRect({lo.x / w, lo.y / h, (hi.x - lo.x) / w, (hi.y - lo.y) / h});
  }
}

void Map::DrawMarkers() {
  if (!markerLayer_ || !panel) return;
  // Drop the images of markers that went away.
  for (Drawn& d : drawn_)
    if (!d.ref && d.image) Destroy(d.image->gameObject());
  // Has to come before the search by address below: a new marker may sit where a dead one was and
  // would match its entry.
  std::erase_if(drawn_, [](const Drawn& d) { return !d.ref || !d.image; });
  // Everything is hidden first and only what lies in the round is shown again; MarkerImage relies
  // on this through activeSelf().
  for (Drawn& d : drawn_)
    if (d.image) d.image->gameObject().SetActive(false);
  const float radius = panel->rect().width * 0.5f;
  for (Marker* m : Marker::All()) {
    if (!m->isActiveAndEnabled()) continue;
    const Vector2 at = PanelPoint(m->transform().position());
    // The whole icon has to fit: on a 260-unit panel a marker of size 18 may lie up to 130 - 9 =
    // 121 units out.
    if (at.magnitude() > radius - m->size * 0.5f) continue;  // outside the round
    auto it = std::find_if(drawn_.begin(), drawn_.end(), [m](const Drawn& d) { return d.marker == m; });
    if (it == drawn_.end()) {
      RectTransform& rt = UiChild(*markerLayer_, "Marker");
      rt.SetAnchorMin({0.5f, 0.5f});
      rt.SetAnchorMax({0.5f, 0.5f});
      Image& img = rt.gameObject().AddComponent<Image>();
      img.raycastTarget = false;
      drawn_.push_back({m, Ref<Marker>(*m), Ref<Image>(img)});
      // push_back may move the vector's storage, so the iterator is taken afresh.
      it = drawn_.end() - 1;
    }
    Image& img = *it->image;
    img.sprite = Sprites::Get(m->icon);
    img.color = m->colour;
    auto& rt = static_cast<RectTransform&>(img.transform());
    rt.SetSizeDelta({m->size, m->size});
    rt.SetAnchoredPosition(at);
    img.gameObject().SetActive(true);
  }
}

void Map::LateUpdate() {
  Build();
  if (!target) return;
  PlaceCamera();
  DrawMarkers();
  if (arrow_) {
    const Transform* heading = targetObject ? &targetObject->transform() : target.get();
    // Headings grow clockwise but z rotation anticlockwise, hence the minus: on a fixed map (yaw_
    // 0) heading 90 gives -90 and the arrow points right. On a turning map without targetObject
    // the two cancel and it points up.
    arrow_->SetLocalRotation(Quaternion::Euler(0, 0, -(YawOf(*heading) - yaw_)));
  }
}

}  // namespace kit::minimap
