/*
 * Flies a camera by mouse and keyboard, working from a stored yaw and pitch instead of adding
 * turns to the transform. Start and each jump read the two angles back from the rotation. Within a
 * frame jumps come first, then looking, then moving, so a step follows the newest view.
 */
#include "content/town/FreeCamera.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "shell/WeatherManager.h"

namespace content {

using namespace engine;

void FreeCamera::Start() { ReadAngles(); }

void FreeCamera::ReadAngles() {
  const Vector3 e = transform().eulerAngles();
  yaw_ = e.y;
  // A pitch read as 350 becomes -10; left at 350, the clamp in Update would snap the view to 89.
  pitch_ = e.x > 180 ? e.x - 360 : e.x;
}

void FreeCamera::JumpTo(int index) {
  if (index < 0 || index >= static_cast<int>(viewpoints.size()) || !viewpoints[index]) return;
  const Transform& v = *viewpoints[index];
  transform().SetPositionAndRotation(v.position(), v.rotation());
  // Without this the next mouse look would swing back to the angles held before the jump.
  ReadAngles();
  Log::Info("Free camera: " + v.gameObject().name());
}

void FreeCamera::Update() {
  for (int i = 0; i < 9; ++i)
    if (Input::GetKeyDown("Alpha" + std::to_string(i + 1))) JumpTo(i);
  const char* weather[] = {"F5", "F6", "F7"};
  for (int mode = 0; mode < 3; ++mode)
    if (Input::GetKeyDown(weather[mode]))
      if (Ref<WeatherManager> w = FindObjectOfType<WeatherManager>()) w->ChangeWeather(mode);

  // Real time: looking round works the same whatever the game clock does.
  const float dt = Time::unscaledDeltaTime();
  if (Input::GetMouseButton(1)) {
    yaw_ += Input::GetAxisRaw("Mouse X") * lookSpeed;
    pitch_ = Mathf::Clamp(pitch_ - Input::GetAxisRaw("Mouse Y") * lookSpeed, -89, 89);
    transform().SetRotation(Quaternion::Euler(pitch_, yaw_, 0));
  }
  Vector3 move;
  if (Input::GetKey("W")) move += Vector3::forward;
  if (Input::GetKey("S")) move += Vector3::back;
  if (Input::GetKey("D")) move += Vector3::right;
  if (Input::GetKey("A")) move += Vector3::left;
  Vector3 lift;
  if (Input::GetKey("E")) lift += Vector3::up;
  if (Input::GetKey("Q")) lift += Vector3::down;
  if (move.sqrMagnitude() == 0 && lift.sqrMagnitude() == 0) return;
  const float v = speed * (Input::GetKey("LeftShift") ? fastFactor : 1) * dt;
  // Normalizing keeps W+D no faster than W alone; the move follows the camera's tilt, while lift
  // stays on the world's vertical.
  transform().SetPosition(transform().position() + transform().TransformDirection(move.normalized()) * v + lift * v);
}

}  // namespace content
