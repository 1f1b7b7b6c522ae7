#pragma once
// A smooth curve through a list of control points, kept as evenly sampled points with their
// direction of travel and a level side normal. A plain record: the owner edits the control
// points, regenerates, then samples by a parameter from 0 to 1.
#include <vector>

#include "engine/math/Vector3.h"

namespace com::tarvel::games {

struct CatmullRomPoint {
  engine::Vector3 position;
  engine::Vector3 tangent;
  engine::Vector3 normal;

  CatmullRomPoint() = default;
  CatmullRomPoint(const engine::Vector3& position, const engine::Vector3& tangent, const engine::Vector3& normal)
      : position(position), tangent(tangent), normal(normal) {}
};

class qvCatmullRom {
 public:
  int resolution = 20;  // samples per segment
  bool closedLoop = false;
  std::vector<engine::Vector3> controlPoints;
  std::vector<CatmullRomPoint> splinePoints;
  int POINT_COUNT = 0;

  // Five control points at (0, 1, 0), sampled at once.
  qvCatmullRom();

  // Resamples the whole curve. Fewer than two control points (three when closed) make no curve.
  void GenerateSplinePoints();

  static CatmullRomPoint Evaluate(const engine::Vector3& start, const engine::Vector3& end,
                                  const engine::Vector3& tanPoint1, const engine::Vector3& tanPoint2, float t);
  // Cubic Hermite position between start and end with the two tangents.
  static engine::Vector3 CalculatePosition(const engine::Vector3& start, const engine::Vector3& end,
                                           const engine::Vector3& tanPoint1, const engine::Vector3& tanPoint2,
                                           float t);
  // Unit direction of travel, zero where the curve stands still.
  static engine::Vector3 CalculateTangent(const engine::Vector3& start, const engine::Vector3& end,
                                          const engine::Vector3& tanPoint1, const engine::Vector3& tanPoint2,
                                          float t);
  // Level, to the side of the tangent, half a unit long (zero for a vertical or zero tangent).
  static engine::Vector3 NormalFromTangent(const engine::Vector3& tangent);

  // The sample nearest below t (0..1) along the curve; t outside picks the first or last.
  // The origin when there is no curve.
  engine::Vector3 GetPoint(float t) const;
};

}  // namespace com::tarvel::games
