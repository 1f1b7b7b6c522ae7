// Built-in UI shapes drawn with anti-aliased edges, and content-registered sprites.
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/device/Device.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {

constexpr int kShape = 64;
constexpr float kHalf = kShape * 0.5f;
constexpr float kRoundRadius = 16;
constexpr float kRingWidth = 6;

using Coverage = std::function<float(float x, float y)>;

// White pixels whose alpha is the shape's coverage.
std::vector<uint8_t> Paint(int w, int h, const Coverage& cover) {
  // Colour stays white even where alpha is 0, so filtering across an edge blends in no dark
  // fringe.
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples at the pixel's centre, and clamps so that the scaled alpha fits a byte.
      const float a = std::clamp(cover(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
      px[(static_cast<size_t>(y) * w + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  return px;
}

// Signed distance (negative inside) to alpha over about one pixel.
float Edge(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Signed distance to a circle around the canvas centre: minus the radius in the middle, 0 on the
// rim.
float Disc(float x, float y, float radius) {
  return std::hypot(x - kHalf, y - kHalf) - radius;
}

// Measures from an inner box shrunk by the radius, then takes the radius off. With half 32 and
// radius 16, the middle of a side gives 16 - 16 = 0, the square's corner about 22.6 - 16 = 6.6,
// and the centre -32.
float RoundedBox(float x, float y, float half, float radius) {
  const float qx = std::abs(x - kHalf) - (half - radius), qy = std::abs(y - kHalf) - (half - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Unsigned distance to the nearest point of the line from a to b. Clamping t to the ends makes a
// stroke's caps round. The two points must differ, or the division has a zero divisor.
float Segment(float x, float y, float ax, float ay, float bx, float by) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t);
}

// An upward arrow: a head over a shaft, supersampled for its straight edges.
bool InArrow(float x, float y) {
  const float headBase = 34, tip = 60, headHalf = 26, shaftHalf = 8;
  // The head narrows linearly: 26 to each side at y 34, 13 at y 47 and 0 at the tip.
  if (y >= headBase && y <= tip) return std::abs(x - kHalf) <= headHalf * (tip - y) / (tip - headBase);
  return y >= 4 && y < headBase && std::abs(x - kHalf) <= shaftHalf;
}

// Tests 16 points spread evenly inside the pixel, so alpha comes in steps of 1/16.
float Supersample(float x, float y, bool (*inside)(float, float)) {
  constexpr int n = 4;
  int hits = 0;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      hits += inside(x - 0.5f + (static_cast<float>(i) + 0.5f) / n, y - 0.5f + (static_cast<float>(j) + 0.5f) / n);
  return static_cast<float>(hits) / (n * n);
}

SpriteRegistry& Registry() { return UIModule::Get().sprites(); }

}  // namespace

std::shared_ptr<const Sprite> Sprites::Get(std::string_view name) { return Registry().Get(name); }
std::shared_ptr<const Sprite> Sprites::Register(std::string_view name, int width, int height, const uint8_t* rgba,
                                                const Vector4& border, float pixelsPerUnit) {
  return Registry().Register(name, width, height, rgba, border, pixelsPerUnit);
}
bool Sprites::Has(std::string_view name) { return Registry().Has(name); }

// No device is bound yet, so the built-ins only store their pixels here; Bind uploads them later.
SpriteRegistry::SpriteRegistry() { MakeBuiltIns(); }

void SpriteRegistry::MakeBuiltIns() {
  auto add = [&](const char* name, int w, int h, const std::vector<uint8_t>& px, Vector4 border = {}) {
    Register(name, w, h, px.data(), border, 100);
  };
  const auto white = Paint(8, 8, [](float, float) { return 1.0f; });
  // Must be registered first: Get and Register fall back to this entry and dereference it without
  // a check.
  add(Sprites::kWhite, 8, 8, white);
  add("Background", 8, 8, white);
  // The slicing border equals the corner radius, so the round corners lie wholly inside the border
  // and the stretched middle has straight edges only.
  add("RoundedRect", kShape, kShape, Paint(kShape, kShape, [](float x, float y) {
        return Edge(RoundedBox(x, y, kHalf, kRoundRadius));
      }),
      Vector4(kRoundRadius, kRoundRadius, kRoundRadius, kRoundRadius));
  // The half pixel taken off the radius leaves room for the soft edge, which reaches zero alpha
  // exactly at the canvas border.
  const auto circle = Paint(kShape, kShape, [](float x, float y) { return Edge(Disc(x, y, kHalf - 0.5f)); });
  add("Circle", kShape, kShape, circle);
  add("Knob", kShape, kShape, circle);
  add("Ring", kShape, kShape, Paint(kShape, kShape, [](float x, float y) {
        // The larger of the distances to the outer and inner circles is negative only between
        // them, which leaves a band from radius 25.5 to 31.5.
        const float r = std::hypot(x - kHalf, y - kHalf);
        return Edge(std::max(r - (kHalf - 0.5f), (kHalf - 0.5f - kRingWidth) - r));
      }));
  add("Radial", kShape, kShape, Paint(kShape, kShape, [](float x, float y) {
        const float t = std::clamp(1.0f - std::hypot(x - kHalf, y - kHalf) / kHalf, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);  // soft towards the rim
      }));
  add("Arrow", kShape, kShape, Paint(kShape, kShape, [](float x, float y) { return Supersample(x, y, InArrow); }));
  add("Checkmark", kShape, kShape, Paint(kShape, kShape, [](float x, float y) {
        // Two strokes meeting at (26, 18); taking 5 off the distance to the nearer one makes them
        // 10 pixels wide.
        const float d = std::min(Segment(x, y, 12, 34, 26, 18), Segment(x, y, 26, 18, 52, 48));
        return Edge(d - 5);
      }));
  // Alpha rises from 2 in the first row to 253 in the last.
  add("Gradient", 4, kShape, Paint(4, kShape, [](float, float y) { return y / kShape; }));
}

std::shared_ptr<const Sprite> SpriteRegistry::Get(std::string_view name) {
  auto it = entries_.find(name);
  if (it != entries_.end()) return it->second.sprite;
  // The insert succeeds only the first time a name is missed, which limits the log to one line for
  // it.
  if (warned_.insert(std::string(name)).second)
    Log::Warning("Sprites: no sprite '" + std::string(name) + "', using '" + Sprites::kWhite + "'");
  return entries_.find(Sprites::kWhite)->second.sprite;
}

std::shared_ptr<const Sprite> SpriteRegistry::Register(std::string_view name, int width, int height,
                                                       const uint8_t* rgba, const Vector4& border,
                                                       float pixelsPerUnit) {
  // Rejected input leaves an existing sprite of that name untouched, and the caller still gets a
  // usable one.
  if (width <= 0 || height <= 0 || !rgba || name.empty()) {
    Log::Error("Sprites: cannot register '" + std::string(name) + "': no pixels");
    return entries_.find(Sprites::kWhite)->second.sprite;
  }
  // An existing entry keeps its Sprite object, which is changed in place, so holders of the shared
  // pointer see the new data.
  auto [it, fresh] = entries_.try_emplace(std::string(name));
  Entry& e = it->second;
  if (fresh) e.sprite = std::make_shared<Sprite>();
  e.width = width;
  e.height = height;
  // A copy of the caller's pixels, kept because Bind needs them again for another device.
  e.pixels.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  Sprite& s = *e.sprite;
  s.name = it->first;
  s.size = Vector2(static_cast<float>(width), static_cast<float>(height));
  s.border = border;
  s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  warned_.erase(it->first);
  if (device_) Upload(e);
  return e.sprite;
}

// Reuses the texture when the device can update it, otherwise makes a new one. Needs device_ to be
// set.
void SpriteRegistry::Upload(Entry& e) {
  Sprite& s = *e.sprite;
  if (s.texture && device_->UpdateTexture(s.texture, e.width, e.height, e.pixels.data())) return;
  s.texture = device_->CreateTexture(e.width, e.height, e.pixels.data(), gfx::TextureFilter::Bilinear,
                                     gfx::TextureWrap::Clamp);
}

void SpriteRegistry::Bind(gfx::Device& device) {
  const int mode = static_cast<int>(device.mode());
  // A changed mode on the same device also counts as a new device.
  if (device_ == &device && deviceMode_ == mode) return;
  // A replaced device holds none of our textures: make them all again.
  device_ = &device;
  deviceMode_ = mode;
  for (auto& [name, e] : entries_) {
    // Clearing the handle first makes Upload create a texture instead of updating one through a
    // stale handle.
    e.sprite->texture = {};
    Upload(e);
  }
}

}  // namespace engine
