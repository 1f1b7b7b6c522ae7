#pragma once
// A screen marker for a world target: while enabled its icon sits on the target's screen point,
// or on the screen's edge with an arrow pointing the way when the target is off screen or behind
// the camera, with the distance under it ("123 m"). It draws on an overlay canvas of its own, so
// the object carrying it can be any object the game switches on and off.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace kit::hud {

class Marker : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "hud::Marker";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Marker>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  static void Reflect(engine::TypeBuilder<Marker>& t);

  engine::Ref<engine::Transform> target;
  std::string icon = "HudMarker";  // sprite name
  engine::Color colour{1, 0.3f, 0.2f, 1};
  bool showDistance = true;
  bool offScreenArrow = true;
  float size = 40;    // canvas units
  float margin = 48;  // from the screen edge when pinned there

  Marker() = default;
  // A copy draws on its own canvas, made when it first shows.
  Marker(const Marker& other)
      : engine::Behaviour(other),
        target(other.target),
        icon(other.icon),
        colour(other.colour),
        showDistance(other.showDistance),
        offScreenArrow(other.offScreenArrow),
        size(other.size),
        margin(other.margin) {}

  // What the last frame showed.
  bool onScreen() const { return onScreen_; }
  engine::Vector2 screenPoint() const { return screen_; }  // pixels from the bottom-left
  std::string distanceText() const { return distance_; }
  bool arrowShown() const;
  engine::Ref<engine::GameObject> canvasObject() const { return canvas_; }

  static void RegisterSprites();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Build();
  void Show(bool on);

  engine::Ref<engine::GameObject> canvas_;
  engine::Ref<engine::RectTransform> iconRect_, arrowRect_, labelRect_;
  engine::Ref<engine::Image> iconImage_;
  engine::Ref<engine::Text> label_;
  bool onScreen_ = false;
  engine::Vector2 screen_;
  std::string distance_;
};

// "123 m": whole metres, rounded.
std::string DistanceText(float metres);

}  // namespace kit::hud
