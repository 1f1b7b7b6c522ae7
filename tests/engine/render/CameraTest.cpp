// Camera projection helpers in null mode (from the screen size alone) and Camera::main.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "support/MathExpect.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

// One camera set-up for the round-trip table; the label goes into the failure trace, and rect is
// the viewport in fractions of the screen.
struct Pose {
  const char* label;
  Vector3 position;
  Vector3 euler;
  bool orthographic;
  Rect rect;
};

// Builds a camera in the current engine, which keeps owning it. The orthographic size is set for
// both kinds of camera but matters only for the orthographic ones.
Camera& MakeCamera(const Pose& pose) {
  auto& go = GameObject::Create("cam");
  go.transform().SetPosition(pose.position);
  go.transform().SetEulerAngles(pose.euler);
  auto& cam = go.AddComponent<Camera>();
  cam.SetOrthographic(pose.orthographic);
  cam.SetOrthographicSize(6);
  cam.SetRect(pose.rect);
  return cam;
}

// Distance from a point to the infinite line of a ray.
float DistanceToLine(const Ray& ray, const Vector3& p) {
  const Vector3 d = p - ray.origin;
  // Removing the part of d that runs along the ray leaves the perpendicular part, which needs a
  // direction of unit length. For a ray from the origin along +Z and p = (3,4,10), that leaves
  // (3,4,0), a distance of 5. Points behind the origin count as well.
  return (d - ray.direction * Vector3::Dot(d, ray.direction)).magnitude();
}

TEST(CameraProjection, WorldToScreenAndScreenToRayAreInverse) {
  TestEngine t;  // 1280 x 720
  const Pose poses[] = {
      {"perspective at origin", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}},
      {"perspective turned and raised", {5, 12, -30}, {20, 35, 0}, false, {0, 0, 1, 1}},
      {"perspective rolled, half viewport", {-3, 2, 4}, {-10, 200, 15}, false, {0.5f, 0.25f, 0.5f, 0.5f}},
      {"orthographic", {1, 20, 0}, {90, 0, 0}, true, {0, 0, 1, 1}},
      {"orthographic turned, viewport", {4, 3, -8}, {15, -60, 0}, true, {0.1f, 0.1f, 0.6f, 0.8f}},
  };
  // Depths run from 1 to 300, and z is also the expected screen depth. Some points, such as (-40,
  // 15, 120) for the orthographic cameras of size 6, fall outside the picture; they must survive
  // the round trip too, so the helpers may not clamp.
  const Vector3 points[] = {{0, 0, 10}, {3, -2, 25}, {-40, 15, 120}, {0.5f, 0.5f, 1}, {10, 0, 40}, {-7, 8, 300}};
  for (const Pose& pose : poses) {
    SCOPED_TRACE(pose.label);
    Camera& cam = MakeCamera(pose);
    for (const Vector3& local : points) {
      // The table is in front of each camera: place it in the camera's frame.
      const Vector3 p = cam.transform().TransformPoint(local);
      const Vector3 s = cam.WorldToScreenPoint(p);
      // Screen z is the distance along the camera's forward axis, not along the line to the point.
      // The error allowed grows with depth, as float error does.
      EXPECT_NEAR(s.z, local.z, 1e-3f * local.z);
      EXPECT_TRUE(Near(cam.ScreenToWorldPoint(s), p, 2e-3f * local.z));
      const Ray ray = cam.ScreenPointToRay(s);
      // The ray starts on the near plane, not at the camera's position.
      EXPECT_NEAR(cam.WorldToScreenPoint(ray.origin).z, cam.nearClipPlane(), 1e-3f);
      EXPECT_LT(DistanceToLine(ray, p), 2e-3f * local.z);
      // The line test above accepts a ray that points the wrong way, so the direction is checked
      // separately.
      EXPECT_GT(Vector3::Dot(ray.direction, p - ray.origin), 0);
      const Vector3 v = cam.WorldToViewportPoint(p);
      const Rect r = cam.pixelRect();
      // Viewport coordinates run from 0 to 1 inside the camera's own rectangle. For the half
      // viewport that rectangle is 640 x 360 pixels starting at (640, 180), so v = (0.5, 0.5) is
      // pixel (960, 360).
      EXPECT_NEAR(s.x, r.x + v.x * r.width, 1e-2f);
      EXPECT_NEAR(s.y, r.y + v.y * r.height, 1e-2f);
      EXPECT_TRUE(Near(cam.ViewportToWorldPoint(v), p, 2e-3f * local.z));
    }
  }
}

TEST(CameraProjection, KnownPixelsAndPointsBehind) {
  TestEngine t;
  Camera& cam = MakeCamera({"front", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}});
  EXPECT_EQ(cam.pixelWidth(), 1280);
  EXPECT_EQ(cam.pixelHeight(), 720);
  EXPECT_NEAR(cam.aspect(), 1280.0f / 720.0f, 1e-6f);
  EXPECT_TRUE(Near(cam.WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-3f));
  // 60 degrees vertical: the top edge at distance 10 is tan(30) * 10 up.
  const float top = std::tan(30 * Mathf::Deg2Rad) * 10;
  // Screen y counts upwards from the bottom, so the top edge is 720 and not 0.
  EXPECT_NEAR(cam.WorldToScreenPoint({0, top, 10}).y, 720, 1e-2f);
  EXPECT_TRUE(Near(cam.WorldToViewportPoint({0, -top, 10}), {0.5f, 0, 10}, 1e-4f));
  // Behind: negative distance, and x, y mirrored through the centre.
  const Vector3 front = cam.WorldToScreenPoint({2, 1, 10});
  // Dividing by a negative depth flips both signs, so the point opposite (2, 1, 10) through the
  // camera lands on the same pixel. The sign of z is what tells the two apart.
  const Vector3 behind = cam.WorldToScreenPoint({-2, -1, -10});
  EXPECT_NEAR(behind.z, -10, 1e-4f);
  EXPECT_NEAR(behind.x, front.x, 1e-2f);
  EXPECT_NEAR(behind.y, front.y, 1e-2f);
  EXPECT_LT(cam.WorldToScreenPoint({2, 1, -10}).x, 640);
  // Screen size follows Screen.
  Screen::SetSize(800, 600);
  // The centre moves to (400, 300) without touching the camera: the size is looked up when the
  // helper is called.
  EXPECT_TRUE(Near(cam.WorldToScreenPoint({0, 0, 10}), {400, 300, 10}, 1e-3f));
}

TEST(CameraProjection, SettingsStayUsable) {
  TestEngine t;
  Camera& cam = MakeCamera({"front", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}});
  EXPECT_EQ(cam.fieldOfView(), 60);
  EXPECT_EQ(cam.nearClipPlane(), 0.3f);
  EXPECT_EQ(cam.farClipPlane(), 1000);
  // At 180 degrees the tangent of the half angle has no finite value, so the angle is held at 179.
  cam.SetFieldOfView(500);
  EXPECT_EQ(cam.fieldOfView(), 179);
  cam.SetNearClipPlane(-1);
  EXPECT_GT(cam.nearClipPlane(), 0);
  cam.SetFarClipPlane(0);  // inside the near plane: the projection still inverts
  const Vector3 s = cam.WorldToScreenPoint({0, 0, 0.5f});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
  cam.SetRect({0.75f, 0.5f, 0.5f, 0.5f});  // hangs off the screen: clipped to it
  // The rectangle asks for 0.75 to 1.25 of the width. What remains on the screen is 0.25 * 1280 =
  // 320 pixels, starting at 0.75 * 1280 = 960.
  EXPECT_EQ(cam.pixelWidth(), 320);
  EXPECT_EQ(cam.pixelRect().x, 960);
}

TEST(CameraMain, FirstEnabledTaggedCameraOnAnActiveObject) {
  TestEngine t;
  EXPECT_FALSE(Camera::main());
  auto& untagged = GameObject::Create("untagged");
  untagged.AddComponent<Camera>();
  EXPECT_FALSE(Camera::main());
  EXPECT_EQ(Camera::allCamerasCount(), 1);

  auto& first = GameObject::Create("first");
  first.SetTag("MainCamera");
  Camera& firstCam = first.AddComponent<Camera>();
  auto& second = GameObject::Create("second");
  second.SetTag("MainCamera");
  Camera& secondCam = second.AddComponent<Camera>();
  EXPECT_EQ(Camera::main().get(), &firstCam);
  EXPECT_EQ(Camera::allCameras().size(), 3u);
  // The list keeps creation order and includes untagged cameras, so the first tagged one is at
  // index 1.
  EXPECT_EQ(Camera::allCameras()[1].get(), &firstCam);

  firstCam.SetEnabled(false);
  EXPECT_EQ(Camera::main().get(), &secondCam);
  firstCam.SetEnabled(true);
  EXPECT_EQ(Camera::main().get(), &firstCam);  // creation order, not enable order
  // Deactivating the object hides its camera just as disabling the component does.
  first.SetActive(false);
  EXPECT_EQ(Camera::main().get(), &secondCam);
  second.SetTag("Untagged");  // tags are read at the call
  EXPECT_FALSE(Camera::main());
  untagged.SetTag("MainCamera");
  EXPECT_EQ(Camera::main()->gameObject().name(), "untagged");

  Destroy(untagged);
  EXPECT_TRUE(Camera::main());  // still present until the frame's cleanup
  // The step runs the cleanup that really removes the object.
  t.Step();
  EXPECT_FALSE(Camera::main());
  // Of the three cameras one is destroyed and one sits on an inactive object, which does not
  // count. The one left has lost its tag, so there is still no main camera.
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

}  // namespace
