#pragma once
// Moves its object along a smooth curve through `points` (centripetal Catmull-Rom, which neither
// overshoots nor loops at uneven spacing) at constant speed: the whole curve takes `duration`
// seconds of game time. Once stops on the last point with elapsedTime exactly duration.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace kit::spline {

class Animate : public engine::Behaviour {
  ENGINE_COMPONENT(Animate, engine::Behaviour)
 public:
  enum class LoopMode { Once, Loop, PingPong };

  std::vector<engine::Vector3> points;  // world positions
  bool closed = false;
  float duration = 5;
  bool playOnAwake = true;
  LoopMode loop = LoopMode::Once;
  bool alignToPath = true;

  Animate() = default;
  Animate(const Animate& other) = default;

  float elapsedTime() const { return elapsed_; }
  // Places the object at once.
  void elapsedTime(float t);

  void Play();
  void Pause();
  bool IsPlaying() const { return playing_; }

  // The curve's point at a share of its length (0 first point, 1 last).
  engine::Vector3 PointAt(float fraction) const;
  float length() const;

  void Start() override;
  void Update() override;

 private:
  struct Sample {
    float distance;
    engine::Vector3 position;
  };
  void Rebuild() const;
  float Fraction() const;
  void Place();

  float elapsed_ = 0;
  bool playing_ = false;
  bool backwards_ = false;  // PingPong's return leg
  mutable std::vector<Sample> table_;
  mutable std::vector<engine::Vector3> builtFrom_;
  mutable bool builtClosed_ = false;
};

// Centripetal Catmull-Rom between p1 and p2 at t in [0, 1] (Barry and Goldman's form).
engine::Vector3 CentripetalPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                 const engine::Vector3& p3, float t);

}  // namespace kit::spline
