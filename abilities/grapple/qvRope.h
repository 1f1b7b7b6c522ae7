#pragma once
// A rope that unrolls from the hand toward a point over about half a second, waving and
// wobbling less as it goes, then calls back. Offered to any component that wants one.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "kits/character/Behaviour.h"

namespace engine {
class LineRenderer;
}

namespace com::tarvel::games {

class qvRope : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvRope, kit::chr::Behaviour)
 public:
  enum class RESOLUTION { Low = 0, Normal = 1, High = 2, Ultra = 3 };
  static constexpr int kPointsPerMetre = 8;

  qvRope();

  RESOLUTION ropeResolution = RESOLUTION::Normal;
  int currentRopeResolution = 0;  // points in use
  float waveCountPerUnit = 0.85f;
  float waveCount = 0;            // half-waves of the present throw
  float wobbleCount = 3.5f;
  float animationSpeed = 2;       // share of the unrolling per second
  engine::AnimationCurve waveCurve;
  float waveSizeMultiplier = 1;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> throwTransform;
  engine::Vector3 currentRopePosition;
  engine::Vector3 targetPosition;

  void Start() override;

  void SetThrowTransform(const engine::Ref<engine::Transform>& hand) { throwTransform = hand; }
  void ThrowRope(const engine::Vector3& target, std::function<void()> callback = {});
  void RemoveRope();
  // True: a straight line from the hand to the target; false: no line, and no target.
  void UpdateRope(bool draw);
  bool IsUnrolling() const { return unrolling_ && !unrolling_.done(); }

  // Points for a rope of `distance` metres at `resolution`.
  static int PointCount(float distance, RESOLUTION resolution);

 private:
  engine::Routine Unroll(std::function<void()> callback);
  void SetPoint(float percent);
  void ClearLine();

  engine::RoutineHandle unrolling_;
  std::vector<engine::Vector3> points_;
};

}  // namespace com::tarvel::games
