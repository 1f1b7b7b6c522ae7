#pragma once
// Drives a car kit car along a route of traffic lanes at up to maximumSpeed, slowing for bends,
// by writing its control record each physics step. It takes the wheel without taking the
// player's controls (SetCanControl(true, false)) and starts its engine.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace kit::traffic {
class Lane;
}

namespace kit::car {

class Controller;

class AIDriver : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "car::AIDriver";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<AIDriver>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  static void Reflect(engine::TypeBuilder<AIDriver>& t);

  engine::Ref<Controller> controller;  // the car on this object when unset
  std::vector<engine::Ref<traffic::Lane>> route;
  float maximumSpeed = 60;     // km/h; may change while driving
  bool loop = true;            // after the last lane the first follows
  bool driveOnStart = true;

  void StartDriving();
  // Lets go of the throttle and holds the car on its brakes.
  void StopDriving();
  bool isDriving() const { return driving_; }
  // Metres along the whole route.
  float progress() const { return along_; }
  float routeLength() const { return path_.empty() ? 0 : lengths_.back(); }

  void Start() override;
  void FixedUpdate() override;

 private:
  void BuildPath();
  engine::Vector3 PointAt(float s) const;
  engine::Vector3 DirectionAt(float s) const;
  float Wrap(float s) const;
  void Track(const engine::Vector3& position);

  std::vector<engine::Vector3> path_;
  std::vector<float> lengths_;  // distance from the start to each point
  float along_ = 0;
  bool tracked_ = false;
  bool driving_ = false;
};

}  // namespace kit::car
