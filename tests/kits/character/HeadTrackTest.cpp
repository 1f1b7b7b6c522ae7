// The head track's look angles: relative to the body, clamped to the limits, and the head's yaw
// set (never summed) while it follows the camera.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kits/character/HeadTrack.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(HeadTrack, LooksWithinItsLimitsAndSetsTheHeadsYaw) {
  engine::testing::TestEngine t;
  GameObject& body = GameObject::Create("Body");
  body.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
  GameObject& head = GameObject::Create("Head");
  head.transform().SetParent(&body.transform(), false);
  head.transform().SetLocalPosition({0, 1.7f, 0});
  auto& track = body.AddComponent<kit::chr::HeadTrack>();
  track.head = Ref<Transform>(head.transform());
  struct Case {
    Vector3 point;
    float yaw, pitch;
  };
  // Ahead, 45 degrees to the right, behind on the left (held at the limit), straight up.
  for (const Case& c : {Case{{10, 1.7f, 0}, 0, 0}, Case{{10, 1.7f, -10}, 45, 0}, Case{{-10, 1.7f, 0.1f}, -80, 0},
                        Case{{0.01f, 100, 0}, 0, -60}}) {
    const Vector2 a = track.LookAngles(c.point);
    EXPECT_NEAR(a.x, c.yaw, 0.5f);
    EXPECT_NEAR(a.y, c.pitch, 0.5f);
  }
  GameObject& cam = GameObject::Create("Camera");
  track.cameraMain = Ref<Camera>(cam.AddComponent<Camera>());
  cam.transform().SetPositionAndRotation({0, 1.7f, 0}, Quaternion::Euler(0, 45, 0));  // 45 to the left of the body
  t.Step(300);
  EXPECT_NEAR(head.transform().localEulerAngles().y, 360 - 45 * track.freeHeadWeight, 1);
}
