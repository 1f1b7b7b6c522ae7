#pragma once
// A glow drawn where its object is (head and brake lamps): colour and brightness, with the
// fade speed a lamp hands it. Drawn as a soft point sprite sized by brightness.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSlot.h"

namespace engine {

class LensFlare : public Behaviour {
  ENGINE_COMPONENT(LensFlare, Behaviour)
 public:
  LensFlare() = default;
  LensFlare(const LensFlare& other);
  ~LensFlare() override;

  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float brightness() const { return brightness_; }
  void SetBrightness(float b) { brightness_ = b < 0 ? 0 : b; }
  float fadeSpeed() const { return fadeSpeed_; }
  void SetFadeSpeed(float s) { fadeSpeed_ = s; }
  // Metres across at brightness 1.
  float size() const { return size_; }
  void SetSize(float s) { size_ = s < 0 ? 0 : s; }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  template <class>
  friend struct render::Registry;
  friend class RenderModule;
  Color color_ = Color::white;
  float brightness_ = 1, fadeSpeed_ = 3, size_ = 0.6f;
  RenderSlot slot_;
};

}  // namespace engine
