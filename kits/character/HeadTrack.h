#pragma once
// Turns the character's head (and, by the body weights, the upper body) toward where the camera
// looks, within angle limits. Riders and abilities set the body weights to 0 to keep the body
// still, and point it at another camera.
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

class HeadTrack : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::HeadTrack";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<HeadTrack>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  float strafeHeadWeight = 0.8f, strafeBodyWeight = 0.8f;
  float aimingHeadWeight = 0.8f, aimingBodyWeight = 0.8f;
  float freeHeadWeight = 1, freeBodyWeight = 0.4f;
  engine::Vector2 horizontalAngleLimit{-80, 80};  // degrees either side of the body's forward
  engine::Vector2 verticalAngleLimit{-60, 60};
  float distanceToLook = 10;  // metres ahead of the camera
  float smooth = 10;          // per second
  engine::Ref<engine::Camera> cameraMain;  // the scene's main camera unless set
  engine::Ref<engine::Transform> head;     // the bone turned; the avatar's head when unset
  bool isStrafing = false, isAiming = false;

  // Where the head looks now, in world space.
  engine::Vector3 currentLookPosition;

  void Start() override;
  void LateUpdate() override;
  // The look angles (yaw, pitch) of a world point from the head, relative to the body, clamped.
  engine::Vector2 LookAngles(const engine::Vector3& point) const;

 private:
  engine::Vector2 angles_;
};

}  // namespace kit::chr
