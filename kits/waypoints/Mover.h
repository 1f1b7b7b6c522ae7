#pragma once
// Moves its object through a list of waypoints at a steady speed on game time: once to the end,
// round and round, or back and forth. Used for things that travel a fixed route (the bear of an
// accident, the water slide's boat).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Events.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace kit::path {

class Mover : public engine::Behaviour {
  ENGINE_COMPONENT(Mover, engine::Behaviour)
 public:
  enum class Mode { Once, Loop, PingPong };

  std::vector<engine::Ref<engine::Transform>> waypoints;
  float speed = 5;  // metres per second
  Mode mode = Mode::Once;
  bool faceDirection = true;
  bool startWhenEnabled = true;
  bool isMoving = false;
  engine::Event<> onFinished;  // a Once run reached its last waypoint

  Mover() = default;
  Mover(const Mover& other) = default;

  void StartMoving();
  void Stop();
  // Back on waypoint 0, stopped; the next start runs the route again.
  void ResetToStart();

  int targetIndex() const { return target_; }
  bool finished() const { return finished_; }

  void OnEnable() override;
  void Update() override;

 private:
  // Waypoints that still exist, in order (a removed one is skipped, not a hole).
  int Count() const;
  engine::Transform* At(int i) const;
  void Advance();

  int target_ = 0;
  int step_ = 1;
  bool finished_ = false;
};

}  // namespace kit::path
