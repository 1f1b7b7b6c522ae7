// The three small motion and marker kits: the waypoint follower, the spline mover and the
// screen marker.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "kits/hud/Marker.h"
#include "kits/spline/Animate.h"
#include "kits/waypoints/Mover.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

Transform& Point(const Vector3& p) {
  GameObject& go = GameObject::Create("Waypoint");
  go.transform().SetPosition(p);
  return go.transform();
}

// Switches the mover off while it is being filled, because enabling is what starts it. If it
// stayed on from AddComponent, it would start without waypoints and with the default mode and
// speed.
kit::path::Mover& MoverOn(GameObject& go, std::initializer_list<Vector3> points, kit::path::Mover::Mode mode) {
  auto& m = go.AddComponent<kit::path::Mover>();
  m.SetEnabled(false);
  for (const Vector3& p : points) m.waypoints.emplace_back(Point(p));
  m.mode = mode;
  m.speed = 5;
  m.SetEnabled(true);
  return m;
}

}  // namespace

TEST(PathMover, OnceReachesTheEndOnGameTimeAndReportsItOnce) {
  engine::testing::TestEngine t;
  GameObject& boat = GameObject::Create("Boat");
  auto& m = MoverOn(boat, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, kit::path::Mover::Mode::Once);
  int finished = 0;
  // The mover is already running here, but no step has passed since, so the listener cannot miss
  // the end.
  m.onFinished.AddListener([&] { ++finished; });
  ASSERT_TRUE(m.isMoving);  // starts when enabled
  t.StepSeconds(1);
  // Five units a second for one second, all on the first leg, which leads along +x.
  EXPECT_NEAR(boat.transform().position().x, 5, 0.15f);
  EXPECT_NEAR(boat.transform().forward().x, 1, 1e-3f);  // faces its way
  t.StepSeconds(3.2);  // 20 m in all takes 4 s
  EXPECT_TRUE(m.finished());
  EXPECT_FALSE(m.isMoving);
  EXPECT_LT((boat.transform().position() - Vector3(10, 0, 10)).magnitude(), 1e-3f);
  // An extra second after the end would reveal a finish event that repeats while the mover rests
  // on its last point.
  t.StepSeconds(1);
  EXPECT_EQ(finished, 1);

  // Resetting returns the boat to the first waypoint and leaves it idle, so StartMoving has to
  // follow before it travels again.
  m.ResetToStart();
  EXPECT_LT(boat.transform().position().magnitude(), 1e-4f);
  EXPECT_FALSE(m.isMoving);
  EXPECT_EQ(m.targetIndex(), 0);
  m.StartMoving();
  t.StepSeconds(1);
  EXPECT_NEAR(boat.transform().position().x, 5, 0.15f);
}

TEST(PathMover, LoopAndPingPongKeepGoingAndStopHolds) {
  engine::testing::TestEngine t;
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  auto& loop = MoverOn(a, {{0, 0, 0}, {10, 0, 0}}, kit::path::Mover::Mode::Loop);
  auto& ping = MoverOn(b, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, kit::path::Mover::Mode::PingPong);
  t.StepSeconds(5);  // 25 m
  EXPECT_TRUE(loop.isMoving);
  EXPECT_TRUE(ping.isMoving);
  // PingPong: out 20 m and 5 m back.
  EXPECT_NEAR(b.transform().position().x, 15, 0.2f);
  // On the way back from the third point at x = 20 the next one is the middle waypoint, index 1.
  EXPECT_EQ(ping.targetIndex(), 0 + 1);
  ping.Stop();
  const Vector3 held = b.transform().position();
  t.StepSeconds(1);
  EXPECT_EQ(b.transform().position(), held);
  // A waypoint removed mid-run is passed over, not a crash.
  Destroy(loop.waypoints[1]->gameObject());
  t.StepSeconds(2);
  // With a single waypoint left the mover can stand right on its target. Dividing by that zero
  // distance would turn the position into NaN, which this check would catch.
  EXPECT_TRUE(std::isfinite(a.transform().position().x));
}

TEST(SplineAnimate, OnceRunsAtConstantSpeedAndEndsExactlyOnItsDuration) {
  engine::testing::TestEngine t;
  GameObject& bullet = GameObject::Create("Bullet");
  auto& s = bullet.AddComponent<kit::spline::Animate>();
  // Uneven spacing: a uniform curve would rush the long leg and crawl the short ones.
  s.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {30, 0, 0}};
  s.duration = 3;
  t.Step();
  ASSERT_TRUE(s.IsPlaying());
  const float total = s.length();
  EXPECT_NEAR(total, 30, 0.05f);
  float last = bullet.transform().position().x;
  for (int i = 0; i < 10; ++i) {
    t.StepSeconds(0.2);
    const float x = bullet.transform().position().x;
    // Thirty units in three seconds make 2 units per 0.2 s, whichever leg the bullet is on.
    EXPECT_NEAR(x - last, total / 3 * 0.2f, 0.15f) << "step " << i;
    last = x;
  }
  // Two seconds of sampling and two more pass the duration of 3, so the time has to stop at
  // exactly that value.
  t.StepSeconds(2);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.elapsedTime(), s.duration);
  EXPECT_LT((bullet.transform().position() - Vector3(30, 0, 0)).magnitude(), 1e-3f);
  // Setting the time places it at once, and clamps.
  s.elapsedTime(1.5f);
  // Half of the duration is half of the length, 15 of 30, and the object is there without a step
  // in between.
  EXPECT_NEAR(bullet.transform().position().x, 15, 0.1f);
  s.elapsedTime(99);
  EXPECT_EQ(s.elapsedTime(), s.duration);
}

TEST(SplineAnimate, CurveStaysBetweenItsPointsAndPingPongComesBack) {
  engine::testing::TestEngine t;
  GameObject& car = GameObject::Create("Car");
  auto& s = car.AddComponent<kit::spline::Animate>();
  s.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0.2f}, {0, 0, 0.2f}};  // a tight hairpin
  s.loop = kit::spline::Animate::LoopMode::PingPong;
  s.duration = 2;
  for (int i = 0; i <= 100; ++i) {
    // Samples the curve directly at 101 fractions from 0 to 1, without moving the car.
    const Vector3 p = s.PointAt(i / 100.0f);
    // Centripetal: no loop or overshoot beyond the hairpin's end.
    EXPECT_LT(p.x, 10.6f);
    EXPECT_GT(p.x, -0.01f);
  }
  t.Step();
  t.StepSeconds(3);  // out in 2 s and half way back
  EXPECT_TRUE(s.IsPlaying());
  // Three seconds into a two-second run is one second on the way back, the middle of the curve
  // again.
  EXPECT_NEAR((car.transform().position() - s.PointAt(0.5f)).magnitude(), 0, 0.3f);
}

TEST(HudMarker, OnScreenAtTheTargetAndOnTheEdgeWithAnArrowOtherwise) {
  engine::testing::TestEngine t;
  GameObject& eye = GameObject::Create("Main Camera");
  // The marker is never handed a camera. The tag makes this one the main camera.
  eye.SetTag("MainCamera");
  Camera& cam = eye.AddComponent<Camera>();
  GameObject& killer = GameObject::Create("Killer");
  killer.transform().SetPosition({0, 0, 123.4f});
  GameObject& nav = GameObject::Create("Killer Navigation");
  auto& m = nav.AddComponent<kit::hud::Marker>();
  m.target = Ref<Transform>(killer.transform());
  t.Step();
  EXPECT_TRUE(m.onScreen());
  EXPECT_FALSE(m.arrowShown());
  const Vector3 expect = cam.WorldToScreenPoint(killer.transform().position());
  EXPECT_NEAR(m.screenPoint().x, expect.x, 0.5f);
  EXPECT_NEAR(m.screenPoint().y, expect.y, 0.5f);
  // The camera stands at the origin, so the distance is 123.4 and the text drops the fraction.
  EXPECT_EQ(m.distanceText(), "123 m");
  ASSERT_TRUE(m.canvasObject());
  EXPECT_TRUE(m.canvasObject()->activeSelf());

  // A point behind the camera has no usable place on the screen, so the marker has to move to the
  // edge and show its arrow.
  killer.transform().SetPosition({0, 0, -50});  // behind the camera
  t.Step();
  EXPECT_FALSE(m.onScreen());
  EXPECT_TRUE(m.arrowShown());
  const Rect px = cam.pixelRect();
  const Vector2 p = m.screenPoint();
  // True when the point is within one pixel of a line that runs margin pixels inside one of the
  // four sides.
  const bool onEdge = std::abs(p.x - px.x - m.margin) < 1 || std::abs(p.x - (px.x + px.width - m.margin)) < 1 ||
                      std::abs(p.y - px.y - m.margin) < 1 || std::abs(p.y - (px.y + px.height - m.margin)) < 1;
  EXPECT_TRUE(onEdge) << p.x << ", " << p.y;

  nav.SetActive(false);  // the game switches the marker's object off
  t.Step();
  // The canvas object's own active flag goes off although only the marker's object was
  // deactivated, so the marker has to switch its canvas itself.
  EXPECT_FALSE(m.canvasObject()->activeSelf());
  // Cleared while the marker is off, so that the step after reactivating it already runs without a
  // target.
  m.target = {};
  nav.SetActive(true);
  t.Step();
  EXPECT_FALSE(m.canvasObject()->activeSelf());  // no target: nothing drawn
}
