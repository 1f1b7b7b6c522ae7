#pragma once
// An on-screen aim marker of two rectangles, a centre mark and a target mark. The grappling rope
// tells it each frame whether its aimed point is valid, which re-centres the target mark and
// raises the valid or invalid event on a change. It can also place the target mark over a world
// point and grow both marks while the hero or the camera moves.
#include "engine/core/Events.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/character/Behaviour.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace com::tarvel::games {

class qvThirdPersonController;

class qvScreenCrosshair : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvScreenCrosshair, kit::chr::Behaviour)
 public:
  engine::Ref<engine::RectTransform> aimCenter, aimTarget;
  engine::Ref<engine::GameObject> validTarget, invalidTarget;  // for the scene's event bindings
  bool aimCenterToTarget = false;  // placing over a world point moves the centre mark too
  bool scaleAimWithMovement = true;
  float scaleWithMovement = 2;     // size factor while moving
  float smothChangeScale = 2;      // per second, as an interpolation factor
  float movementSensitity = 0.1f;  // movement or camera-axis threshold
  engine::Event<> onEnableAim, onDisableAim, onCheckvalidAim, onCheckInvalidAim;
  engine::Ref<qvThirdPersonController> cc;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::RectTransform> canvas;  // own rectangle: the reference size
  bool isAimActive = false, isValid = false;
  engine::Vector2 sizeDeltaCenter, sizeDeltaTarget;

  void Start() override;
  void Init(const engine::Ref<qvThirdPersonController>& controller);
  void SetAimToCenter(bool validPoint);
  void SetAimToWordPosition(const engine::Vector3& wordPosition, bool validPoint);
  void SetActiveAim(bool value);
};

}  // namespace com::tarvel::games
