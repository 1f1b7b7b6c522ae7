/*
 * Keeps a time-ordered list of points behind an object. Enabling registers the trail with the
 * RenderModule, and disabling or destruction removes it. Advance drops expired points before it
 * lays a new one, and bounds covers what is left.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/RenderModule.h"

namespace engine {

TrailRenderer::TrailRenderer() : widthCurve_(AnimationCurve::Constant(0, 1, 1)) {}

TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o),
      time_(o.time_),
      minVertexDistance_(o.minVertexDistance_),
      emitting_(o.emitting_),
      widthCurve_(o.widthCurve_),
      widthMultiplier_(o.widthMultiplier_),
      colorGradient_(o.colorGradient_),
      textureMode_(o.textureMode_) {}

TrailRenderer::~TrailRenderer() {
  if (slot_.module) slot_.module->Remove(*this);
}

void TrailRenderer::EngineEnable() { RenderModule::Get().Add(*this); }
void TrailRenderer::EngineDisable() {
  if (slot_.module) slot_.module->Remove(*this);
}

void TrailRenderer::Advance(double now) {
  // Points older than the trail's time are gone; a few drop at once, from the front.
  const double oldest = now - time_;
  size_t expired = 0;
  while (expired < points_.size() && points_[expired].time < oldest) ++expired;
  if (expired) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
  // Expiry has already run, so a trail that stops emitting still shrinks away.
  if (!emitting_) return;
  const Vector3 head = transform().position();
  // With a minimum distance of 0 this holds even at rest, so each call lays a point.
  if (points_.empty() || (head - points_.back().position).sqrMagnitude() >= minVertexDistance_ * minVertexDistance_)
    points_.push_back({head, now});
}

Bounds TrailRenderer::bounds() const {
  // The zero-size box at the object gives a trail without points a position too.
  Bounds b(transform().position(), Vector3::zero);
  for (const Point& p : points_) b.Encapsulate(p.position);
  return b;
}

}  // namespace engine
