#pragma once
// The warzone at the shore: its handler and spawners with their places and level tables, the
// craft and soldier templates, the post at "Warzone Target" (the soldiers' target and the
// player's view and launchers while a level runs), the warzone's panels and the entrance marker.
#include "engine/core/GameObject.h"

class RQ_HeroPlayerSkinsHandler;
namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace content {

class Town;

// The post's view for the lock-on while it shows: the target manager looks from the post through
// its camera, and back from the hero through his when it hides.
class WarzonePostView : public engine::Behaviour {
  ENGINE_COMPONENT(WarzonePostView, engine::Behaviour)
 public:
  engine::Ref<engine::Camera> postCamera;
  engine::Vector3 eye{0, 2, 0};

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Transform> savedPlayer_;
  engine::Vector3 savedOffset_;
  engine::Ref<engine::Camera> savedCamera_;
};

// `hud`: the gameplay canvas whose controls the warzone hides; `explosion`: the rockets' look.
void BuildWarzone(Town& town, engine::Canvas& hud, RQ_HeroPlayerSkinsHandler& skins, engine::GameObject* explosion);

}  // namespace content
