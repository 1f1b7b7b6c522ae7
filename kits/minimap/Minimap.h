#pragma once
// The minimap: an orthographic camera 100 m above its target looks straight down over `zoom`
// metres and draws into the round panel on its canvas, turning with the target's heading while
// rotateWithTarget is set; the player arrow (for targetObject's heading) sits in the middle and
// the enabled markers of the scene are drawn on top at their places. Disabled markers, and
// markers outside the round, are not drawn.
//
// The engine draws cameras into screen viewports, not into textures, so the map camera's
// viewport is the panel's square on screen and a ring frame on the panel rounds it off.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;
struct Sprite;
}  // namespace engine

namespace kit::minimap {

// On a world object: how the map shows it.
class Marker : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "minimap::Marker";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Marker>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  std::string icon = "MinimapDot";  // sprite name
  engine::Color colour = engine::Color::white;
  float size = 18;                  // canvas units

  // The markers the maps draw (enabled ones only), in the order they came.
  static std::vector<Marker*> All();
  void OnEnable() override;
  void OnDisable() override;
};

class Map : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "minimap::Map";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Map>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  static void Reflect(engine::TypeBuilder<Map>& t);

  engine::Ref<engine::Transform> target;        // what the map centres on
  engine::Ref<engine::GameObject> targetObject;  // drawn as the player arrow (its heading)
  float zoom = 120;                              // metres across the panel
  float height = 100;                            // camera metres above the target
  bool rotateWithTarget = true;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> panel;  // the round on the canvas; made in its top-right corner when unset
  int cullingMask = ~(1 << 5);               // everything but the UI layer

  engine::Ref<engine::Camera> mapCamera() const { return camera_; }
  engine::Ref<engine::RectTransform> arrow() const { return arrow_; }
  // The image drawing `marker`, missing while it is not drawn.
  engine::Ref<engine::Image> MarkerImage(const Marker& marker) const;
  // Where a world point lands on the panel, in canvas units from its centre.
  engine::Vector2 PanelPoint(const engine::Vector3& world) const;
  float mapYaw() const { return yaw_; }

  // Registers the map's sprites ("MinimapFrame", "MinimapArrow", "MinimapDot").
  static void RegisterSprites();

  void Start() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Build();
  void PlaceCamera();
  void DrawMarkers();

  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::RectTransform> arrow_, markerLayer_;
  struct Drawn {
    const Marker* marker;
    engine::Ref<Marker> ref;
    engine::Ref<engine::Image> image;
  };
  std::vector<Drawn> drawn_;
  float yaw_ = 0;
  bool built_ = false;
};

}  // namespace kit::minimap
