/*
 * Generates Catmull-Rom curves from a few control points and checks the stored samples and the
 * lookup by fraction. The tests set controlPoints and closedLoop first and then call
 * GenerateSplinePoints, since the samples are computed by that call and later read by GetPoint.
 * Sample counts follow from segments times the resolution of 20.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "shell/toolkit/qvCatmullRom.h"
#include "support/MathExpect.h"

using com::tarvel::games::qvCatmullRom;
using engine::Vector3;
using testmath::Near;

namespace {

// Compares without tolerance, for points that must be reproduced exactly.
void ExpectExactly(const Vector3& a, const Vector3& b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
}

TEST(qvCatmullRom, DefaultsToEightyStillSamples) {
  qvCatmullRom spline;
  EXPECT_EQ(spline.resolution, 20);
  EXPECT_FALSE(spline.closedLoop);
  EXPECT_EQ(spline.POINT_COUNT, 0);
  ASSERT_EQ(spline.controlPoints.size(), 5u);
  // Five control points on an open curve make four segments of 20 samples.
  ASSERT_EQ(spline.splinePoints.size(), 80u);
  for (const auto& p : spline.splinePoints) {
    ExpectExactly(p.position, Vector3(0, 1, 0));
    ExpectExactly(p.tangent, Vector3::zero);
    ExpectExactly(p.normal, Vector3::zero);
  }
}

TEST(qvCatmullRom, OpenCurvePassesThroughItsPointsAndEndsOnTheLast) {
  qvCatmullRom spline;
  spline.controlPoints = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
  spline.GenerateSplinePoints();
  ASSERT_EQ(spline.splinePoints.size(), 40u);
  ExpectExactly(spline.splinePoints[0].position, Vector3(0, 0, 0));
  ExpectExactly(spline.splinePoints[20].position, Vector3(10, 0, 0));
  // Inner control points fall on the first sample of a segment, but the end falls on the last of
  // the 40.
  ExpectExactly(spline.splinePoints[39].position, Vector3(20, 0, 0));
  // Half way along the first segment, tangents (10, 0, 0)/2 at the start and (20, 0, 0)/2 at the end.
  EXPECT_NEAR(spline.splinePoints[10].position.x, 4.375f, 1e-5f);
  for (const auto& p : spline.splinePoints) {
    EXPECT_TRUE(Near(p.tangent, Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(p.normal, Vector3(0, 0, 0.5f)));
  }

  // Fractions outside 0 to 1 are held at the nearer end, and NaN gives the start.
  ExpectExactly(spline.GetPoint(0), Vector3(0, 0, 0));
  ExpectExactly(spline.GetPoint(1), Vector3(20, 0, 0));
  ExpectExactly(spline.GetPoint(-0.3f), Vector3(0, 0, 0));
  ExpectExactly(spline.GetPoint(2), Vector3(20, 0, 0));
  ExpectExactly(spline.GetPoint(0.5f), Vector3(10, 0, 0));
  ExpectExactly(spline.GetPoint(std::nanf("")), Vector3(0, 0, 0));
}

TEST(qvCatmullRom, ClosedCurveComesBackToTheFirstPoint) {
  qvCatmullRom spline;
  spline.closedLoop = true;
  spline.controlPoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
  spline.GenerateSplinePoints();
  // The closing segment back to the first point is the third, hence 3 * 20 samples.
  ASSERT_EQ(spline.splinePoints.size(), 60u);
  ExpectExactly(spline.splinePoints[20].position, Vector3(10, 0, 0));
  ExpectExactly(spline.splinePoints[40].position, Vector3(10, 0, 10));
  ExpectExactly(spline.splinePoints[59].position, Vector3(0, 0, 0));
  for (const auto& p : spline.splinePoints) {
    EXPECT_EQ(p.normal.y, 0.0f);
    // A zero tangent has no direction, so it cannot give a normal of length 0.5.
    if (p.tangent != Vector3::zero) {
      EXPECT_NEAR(p.normal.magnitude(), 0.5f, 1e-5f);
    }
  }
}

TEST(qvCatmullRom, TooFewPointsMakeNoCurve) {
  engine::LogCapture log;
  qvCatmullRom open;
  open.controlPoints = {{1, 2, 3}};
  open.GenerateSplinePoints();
  // The samples made at construction must be gone after a failed generation.
  EXPECT_TRUE(open.splinePoints.empty());
  ExpectExactly(open.GetPoint(0.5f), Vector3::zero);
  qvCatmullRom closed;
  closed.closedLoop = true;
  closed.controlPoints = {{0, 0, 0}, {1, 0, 0}};
  closed.GenerateSplinePoints();
  EXPECT_TRUE(closed.splinePoints.empty());
  // Both generations fail, but the message asking for 3 points is expected just once.
  EXPECT_EQ(log.Count(
                "qvCatmullRom: a curve needs at least 3 control points and a resolution of 1 or more; none generated"),
            1);
  // A vertical tangent leaves no horizontal direction to derive a normal from.
  ExpectExactly(qvCatmullRom::NormalFromTangent(Vector3::up), Vector3::zero);
}

}  // namespace
