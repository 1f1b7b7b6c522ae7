#pragma once
// The driven car's camera. Third person: behind the car at thirdPersonDistance and
// thirdPersonHeight, swinging round after it; with useOrbitInThirdPerson a drag (the "Mouse X"
// and "Mouse Y" axes the touch pad and the mouse feed) turns the view round the car, which
// eases back behind it after 2 s without a drag. Cinematic: a fixed spot beside the car's path
// that watches it go by, moved on once the car is 40 m away. The game shows and hides the
// camera's object.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace kit::car {

class Camera : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "car::Camera";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Camera>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  static void Reflect(engine::TypeBuilder<Camera>& t);

  enum class Mode { ThirdPerson, Cinematic };

  engine::Ref<engine::Transform> target;
  Mode mode = Mode::ThirdPerson;
  bool useCinematic = true;          // ChangeCamera may pick the cinematic view
  bool useOrbitInThirdPerson = true;
  float thirdPersonDistance = 6;
  float thirdPersonHeight = 2;
  float followSpeed = 4;             // how fast the view swings round behind the car (per second)
  float orbitSensitivity = 4;        // degrees per unit of the drag axes
  float orbitReturnDelay = 2;        // seconds without a drag before the view eases back
  float cinematicRange = 40;         // metres from the spot before it moves on
  std::string orbitXAxis = "Mouse X";
  std::string orbitYAxis = "Mouse Y";

  void SetTarget(engine::GameObject& car);
  void SetTarget(const engine::Ref<engine::Transform>& car);
  void RemoveTarget();
  // Third person and cinematic in turn (third person only without useCinematic).
  void ChangeCamera();

  float orbitYaw() const { return orbitYaw_; }
  float orbitPitch() const { return orbitPitch_; }
  const engine::Vector3& cinematicSpot() const { return spot_; }

  void LateUpdate() override;

 private:
  void ThirdPerson(float dt);
  void Cinematic();
  bool snap_ = true;
  float yaw_ = 0;  // where "behind" is, following the car's heading
  float orbitYaw_ = 0, orbitPitch_ = 0;
  float idle_ = 0;
  bool spotSet_ = false;
  engine::Vector3 spot_;
};

}  // namespace kit::car
