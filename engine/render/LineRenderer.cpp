/*
 * Holds a line's points, width curve and colour gradient, and registers the line with the render
 * module while it is enabled. The start and end setters rewrite the ends of the curve or gradient
 * through the two helpers in render, which work on whatever curve or gradient they are given.
 * Point access is bounds-checked or cut to the shorter length, and bounds() is worked out from the
 * points on each call.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace render {

void SetCurveEnd(AnimationCurve& curve, bool start, float value) {
  // A curve that is only a start and an end stays a straight line between them.
  const float other = curve.Evaluate(start ? 1.0f : 0.0f);
  const auto& keys = curve.keys();
  const bool simple = keys.size() <= 2;
  // Constant 1 with its end set to 0 becomes a line from 1 to 0. An empty curve also goes this
  // way, so front() and back() below have a key to return.
  if (simple) {
    curve = start ? AnimationCurve::Linear(0, value, 1, other) : AnimationCurve::Linear(0, other, 1, value);
    return;
  }
  // With three or more keys the inner ones are kept, and just the end key's value changes, at
  // whatever time it has.
  std::vector<Keyframe> k = keys;
  (start ? k.front() : k.back()).value = value;
  curve.SetKeys(k);
}

void SetGradientEnd(Gradient& gradient, bool start, const Color& color) {
  auto colors = gradient.colorKeys();
  auto alphas = gradient.alphaKeys();
  auto putColor = [&](float time) {
    // Exact comparison works because SetKeys clamps times to 0 and 1; a key merely close to the
    // end stays, and a new one joins it.
    auto it = std::find_if(colors.begin(), colors.end(), [time](const GradientColorKey& k) { return k.time == time; });
    if (it != colors.end()) it->color = color;
    else colors.push_back({color, time});
  };
  auto putAlpha = [&](float time) {
    auto it = std::find_if(alphas.begin(), alphas.end(), [time](const GradientAlphaKey& k) { return k.time == time; });
    if (it != alphas.end()) it->alpha = color.a;
    else alphas.push_back({color.a, time});
  };
  // Keep the other end where it was before adding a key at this end.
  const Color otherEnd = gradient.Evaluate(start ? 1.0f : 0.0f);
  const float here = start ? 0.0f : 1.0f, there = start ? 1.0f : 0.0f;
  putColor(here);
  putAlpha(here);
  // A default gradient has one white key at 0. Setting its start to red recolours that key, and
  // without this step the whole line would turn red; instead white is put back at 1.
  if (std::none_of(colors.begin(), colors.end(), [there](const GradientColorKey& k) { return k.time == there; }))
    colors.push_back({otherEnd, there});
  if (std::none_of(alphas.begin(), alphas.end(), [there](const GradientAlphaKey& k) { return k.time == there; }))
    alphas.push_back({otherEnd.a, there});
  // SetKeys sorts, so the keys appended above may be in any order.
  gradient.SetKeys(std::move(colors), std::move(alphas));
}

}  // namespace render

LineRenderer::LineRenderer() : positions_{Vector3::zero, Vector3::forward}, widthCurve_(AnimationCurve::Constant(0, 1, 1)) {}

LineRenderer::LineRenderer(const LineRenderer& o)
    : Renderer(o),
      positions_(o.positions_),
      worldSpace_(o.worldSpace_),
      loop_(o.loop_),
      widthCurve_(o.widthCurve_),
      widthMultiplier_(o.widthMultiplier_),
      colorGradient_(o.colorGradient_),
      textureMode_(o.textureMode_) {}

LineRenderer::~LineRenderer() {
  if (slot_.module) slot_.module->Remove(*this);
}

void LineRenderer::EngineEnable() { RenderModule::Get().Add(*this); }
void LineRenderer::EngineDisable() {
  if (slot_.module) slot_.module->Remove(*this);
}

bool LineRenderer::InRange(int index) const {
  // Negative indices are refused here, before callers cast the index to size_t, where -1 would
  // become a huge number.
  if (index >= 0 && index < positionCount()) return true;
  Log::Error("LineRenderer '" + gameObject().name() + "': index " + std::to_string(index) + " out of range", this);
  return false;
}

// A negative count empties the line; cast directly, it would ask for an enormous array.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0)), Vector3::zero); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (InRange(index)) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return InRange(index) ? positions_[static_cast<size_t>(index)] : Vector3::zero;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  // Extra input is ignored and points beyond a short input keep their values; the line is not
  // resized.
  const size_t n = std::min(positions.size(), positions_.size());
  std::copy_n(positions.begin(), n, positions_.begin());
}

int LineRenderer::GetPositions(std::span<Vector3> out) const {
  const size_t n = std::min(out.size(), positions_.size());
  std::copy_n(positions_.begin(), n, out.begin());
  return static_cast<int>(n);
}

// The curve's own value, without widthMultiplier_.
float LineRenderer::startWidth() const { return widthCurve_.Evaluate(0); }
void LineRenderer::SetStartWidth(float w) { render::SetCurveEnd(widthCurve_, true, w); }
float LineRenderer::endWidth() const { return widthCurve_.Evaluate(1); }
void LineRenderer::SetEndWidth(float w) { render::SetCurveEnd(widthCurve_, false, w); }
void LineRenderer::SetStartColor(const Color& c) { render::SetGradientEnd(colorGradient_, true, c); }
void LineRenderer::SetEndColor(const Color& c) { render::SetGradientEnd(colorGradient_, false, c); }

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Renderer::bounds();
  const Matrix4x4& m = transform().localToWorldMatrix();
  auto world = [&](const Vector3& p) { return worldSpace_ ? p : m.MultiplyPoint3x4(p); };
  // Starts at the first point, since a box begun at the origin would take in space the line may
  // not touch. The box covers the points themselves and adds nothing for the ribbon's width.
  Bounds b(world(positions_[0]), Vector3::zero);
  for (const Vector3& p : positions_) b.Encapsulate(world(p));
  return b;
}

}  // namespace engine
