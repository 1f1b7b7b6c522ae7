#pragma once
// Aims and fires as a player does: works the look axes ("Mouse X", "Mouse Y") frame by frame
// until the hero camera's view lies on a point (or a moving target), then taps the fire button
// ("Shoot"). Every change of an axis or press of a button is kept as a scripted-input line
// ("at 1234f axis "Mouse X" 0.5"), so a run the helper played can be shipped as a script.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "kits/character/ThirdPersonCamera.h"
#include "support/TestEngine.h"

namespace testsupport {

class AimHelper {
 public:
  AimHelper(engine::testing::TestEngine& t, engine::Ref<kit::chr::ThirdPersonCamera> rig) : t_(t), rig_(std::move(rig)) {}

  // Degrees between the camera's look (its yaw and pitch) and the way to the point.
  float ErrorTo(const engine::Vector3& point) const;
  // Steps frames working the axes until the look is within `tolerance` degrees of the target
  // (read again each frame); false if it is not within `maxFrames`. The axes are left at 0.
  bool AimAt(const std::function<engine::Vector3()>& target, float tolerance = 0.4f, int maxFrames = 400);
  bool AimAt(const engine::Vector3& point, float tolerance = 0.4f, int maxFrames = 400) {
    return AimAt([point] { return point; }, tolerance, maxFrames);
  }
  // Holds the fire button down `frames` frames, then lets go and steps a frame.
  void Fire(int frames = 2);
  // Holds or lets go of the aim button (the right mouse button): the guns fire only while
  // aiming. Steps a frame.
  void SetAiming(bool on);
  // Taps an on-screen button by name and steps a frame.
  void Tap(const std::string& button);
  // Clicks the middle of a UI control with the mouse (press, a frame, release, a frame); false
  // when the object is no UI rect.
  bool Click(engine::GameObject& control);
  // Holds a key down for `frames` frames, then lets go and steps a frame.
  void Key(const std::string& key, int frames = 5);

  // The lines so far, by frame, in the scripted-input form.
  const std::vector<std::string>& script() const { return script_; }

 private:
  void SetLook(float x, float y);
  std::string At() const;

  engine::testing::TestEngine& t_;
  engine::Ref<kit::chr::ThirdPersonCamera> rig_;
  float x_ = 0, y_ = 0;
  std::vector<std::string> script_;
};

}  // namespace testsupport
