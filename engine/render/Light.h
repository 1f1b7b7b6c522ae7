#pragma once
// Lights: one directional light (the sun) shades and tints the sky; point lights (spots
// are drawn as points) light what is near them, up to eight per view, nearest first.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSlot.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
  ENGINE_COMPONENT(Light, Behaviour)
 public:
  Light() = default;
  Light(const Light& other);
  ~Light() override;

  LightType type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i < 0 ? 0 : i; }
  float range() const { return range_; }
  void SetRange(float r) { range_ = r < 0 ? 0 : r; }
  float spotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
  // Read back as set; the renderer draws no shadows.
  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows s) { shadows_ = s; }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  template <class>
  friend struct render::Registry;
  friend class RenderModule;
  LightType type_ = LightType::Point;
  Color color_ = Color::white;
  float intensity_ = 1, range_ = 10, spotAngle_ = 30;
  LightShadows shadows_ = LightShadows::None;
  RenderSlot slot_;
};

}  // namespace engine
