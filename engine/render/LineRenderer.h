#pragma once
// A polyline drawn as a camera-facing ribbon: points in world or local space, width along
// the line from a curve (times a multiplier), colour from a gradient. Cheap to rewrite
// every frame (route lines, aim lines, ropes).
#include <span>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer, Renderer)
 public:
  LineRenderer();
  LineRenderer(const LineRenderer& other);
  ~LineRenderer() override;

  bool useWorldSpace() const { return worldSpace_; }
  void SetUseWorldSpace(bool on) { worldSpace_ = on; }
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones; the rest are kept.
  void SetPositionCount(int count);
  // Out of range: error, nothing written.
  void SetPosition(int index, const Vector3& position);
  // Out of range: error, zero.
  Vector3 GetPosition(int index) const;
  // Writes the first min(count, positionCount) points; set positionCount first.
  void SetPositions(std::span<const Vector3> positions);
  // Copies up to out.size() points; returns how many.
  int GetPositions(std::span<Vector3> out) const;

  // Widths: the curve over the line's length (0 start, 1 end) times the multiplier.
  float startWidth() const;
  void SetStartWidth(float w);
  float endWidth() const;
  void SetEndWidth(float w);
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
  const AnimationCurve& widthCurve() const { return widthCurve_; }
  void SetWidthCurve(const AnimationCurve& curve) { widthCurve_ = curve; }

  // Colours along the line; start and end colours are the gradient's first and last keys.
  Color startColor() const { return colorGradient_.Evaluate(0); }
  void SetStartColor(const Color& c);
  Color endColor() const { return colorGradient_.Evaluate(1); }
  void SetEndColor(const Color& c);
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
  bool InRange(int index) const;

  std::vector<Vector3> positions_;
  bool worldSpace_ = true;
  bool loop_ = false;
  AnimationCurve widthCurve_;
  float widthMultiplier_ = 1;
  Gradient colorGradient_;
  LineTextureMode textureMode_ = LineTextureMode::Stretch;
};

// Shared by lines and trails: the start and end of a two-key description, kept as the
// curve's and gradient's end keys.
namespace render {
void SetCurveEnd(AnimationCurve& curve, bool start, float value);
void SetGradientEnd(Gradient& gradient, bool start, const Color& color);
}  // namespace render

}  // namespace engine
