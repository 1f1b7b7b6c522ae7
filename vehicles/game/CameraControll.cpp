/*
 * Turns scroll and drag into distance, yaw and pitch, limits them, then eases the position towards
 * Goal while the rotation is set at once. Start takes the angles from the placed camera, so the
 * first drag carries on from there.
 */
#include "vehicles/game/CameraControll.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void CameraControll::Start() {
  const Vector3 e = transform().eulerAngles();
  x = e.y;
  y = e.x;
  if (auto body = GetComponent<Rigidbody>()) body->SetFreezeRotation(true);
}

Vector3 CameraControll::Goal() const {
  // The turn acts on the offset only, so the camera circles the target, not the world origin.
  return target->position() + Quaternion::Euler(y, x, 0) * Vector3(0, 0, -distance);
}

void CameraControll::Update() {
  if (!target || !cam) return;
  // Zoom is proportional: an axis value of 0.1 takes 1 off a distance of 10 and 2 off 20.
  distance -= Input::GetAxis("Mouse ScrollWheel") * distance;
  distance = Mathf::Clamp(distance, static_cast<float>(minDistance), static_cast<float>(maxDistance));
  if (Input::GetMouseButton(0)) {
    x += Input::GetAxis("Mouse X") * xSpeed * 0.02f;
    y -= Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
  }
  if (y < -360) y += 360;
  if (y > 360) y -= 360;
  y = Mathf::Clamp(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  const Quaternion r = Quaternion::Euler(y, x, 0);
  // The clamp keeps a long frame from overshooting the goal.
  const float f = Mathf::Clamp01(Time::deltaTime() * static_cast<float>(cameraSpeed));
  transform().SetPositionAndRotation(Vector3::Lerp(transform().position(), Goal(), f), r);
}
