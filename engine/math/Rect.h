#pragma once
// Axis-aligned 2-D rectangle: position (x, y) and size; y grows upwards in screen space.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Moving one edge keeps the opposite edge where it is.
  void SetXMin(float v) {
    float oldMax = xMax();
    x = v;
    width = oldMax - x;
  }
  void SetYMin(float v) {
    float oldMax = yMax();
    y = v;
    height = oldMax - y;
  }
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }
  void SetMin(const Vector2& v) {
    SetXMin(v.x);
    SetYMin(v.y);
  }
  void SetMax(const Vector2& v) {
    SetXMax(v.x);
    SetYMax(v.y);
  }
  void SetPosition(const Vector2& v) {
    x = v.x;
    y = v.y;
  }
  void SetSize(const Vector2& v) {
    width = v.x;
    height = v.y;
  }
  // Keeps the size.
  void SetCenter(const Vector2& v) {
    x = v.x - width * 0.5f;
    y = v.y - height * 0.5f;
  }
  void Set(float newX, float newY, float newWidth, float newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
  }

  // Min edges inside, max edges outside. With allowInverse a negative size counts too.
  constexpr bool Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  constexpr bool Contains(const Vector2& p, bool allowInverse) const {
    return allowInverse ? Ordered().Contains(p) : Contains(p);
  }
  // Touching edges do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  constexpr bool Overlaps(const Rect& o, bool allowInverse) const {
    return allowInverse ? Ordered().Overlaps(o.Ordered()) : Overlaps(o);
  }

  // Normalised (0..1) coordinates inside the rect to a point, clamped to the rect.
  static constexpr Vector2 NormalizedToPoint(const Rect& r, const Vector2& normalized) {
    return {Mathf::Lerp(r.x, r.xMax(), normalized.x), Mathf::Lerp(r.y, r.yMax(), normalized.y)};
  }
  // A point to normalised coordinates, clamped to 0..1.
  static constexpr Vector2 PointToNormalized(const Rect& r, const Vector2& point) {
    return {Mathf::InverseLerp(r.x, r.xMax(), point.x), Mathf::InverseLerp(r.y, r.yMax(), point.y)};
  }

 private:
  constexpr Rect Ordered() const {
    return MinMaxRect(Mathf::Min(xMin(), xMax()), Mathf::Min(yMin(), yMax()), Mathf::Max(xMin(), xMax()),
                      Mathf::Max(yMin(), yMax()));
  }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
