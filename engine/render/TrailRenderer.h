#pragma once
// A ribbon left behind a moving object: a point is laid whenever the object has moved
// minVertexDistance from the last one, and points fade out after `time` seconds of game
// time (a trail stands still at time scale 0). Width and colour run from the head (0) to
// the oldest point (1).
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  ENGINE_COMPONENT(TrailRenderer, Renderer)
 public:
  TrailRenderer();
  // A clone starts with no points.
  TrailRenderer(const TrailRenderer& other);
  ~TrailRenderer() override;

  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d < 0 ? 0 : d; }
  // While off, no new points are laid; the existing ones still fade.
  bool emitting() const { return emitting_; }
  void SetEmitting(bool on) { emitting_ = on; }
  // Removes every point (after a teleport).
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  float startWidth() const { return widthCurve_.Evaluate(0); }
  void SetStartWidth(float w) { render::SetCurveEnd(widthCurve_, true, w); }
  float endWidth() const { return widthCurve_.Evaluate(1); }
  void SetEndWidth(float w) { render::SetCurveEnd(widthCurve_, false, w); }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
  const AnimationCurve& widthCurve() const { return widthCurve_; }
  void SetWidthCurve(const AnimationCurve& c) { widthCurve_ = c; }
  Color startColor() const { return colorGradient_.Evaluate(0); }
  void SetStartColor(const Color& c) { render::SetGradientEnd(colorGradient_, true, c); }
  Color endColor() const { return colorGradient_.Evaluate(1); }
  void SetEndColor(const Color& c) { render::SetGradientEnd(colorGradient_, false, c); }
  const Gradient& colorGradient() const { return colorGradient_; }
  void SetColorGradient(const Gradient& g) { colorGradient_ = g; }
  LineTextureMode textureMode() const { return textureMode_; }
  void SetTextureMode(LineTextureMode mode) { textureMode_ = mode; }

  Bounds bounds() const override;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
  ShaderKind defaultShader() const override { return ShaderKind::Transparent; }

 private:
  friend class RenderModule;
  struct Point {
    Vector3 position;
    double time;
  };
  // Lays and drops points for this frame (pass 10).
  void Advance(double now);

  float time_ = 5, minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  AnimationCurve widthCurve_;
  float widthMultiplier_ = 1;
  Gradient colorGradient_;
  LineTextureMode textureMode_ = LineTextureMode::Stretch;
  std::vector<Point> points_;  // oldest first
};

}  // namespace engine
