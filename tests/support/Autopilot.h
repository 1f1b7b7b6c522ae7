#pragma once
// A player for game tests: drives the running game only through the player's controls (the
// on-screen joystick's axes, virtual buttons, keys, clicks at the screen points of panel
// buttons), never through the game's own operations. It can walk or drive to a point or to the
// navigation arrow's target, fly up, fight the nearest enemy, and write what it fed as a
// content/input script that replays the same run.
//
// Each command is fed as a script line due in the next frame and recorded by frame number, so
// `herotown --scene N --input <the script>` plays the same frames.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "support/TestEngine.h"

namespace testsupport {

class Autopilot {
 public:
  explicit Autopilot(engine::testing::TestEngine& t) : t_(t) {}

  // The controls, one script line each.
  void Axis(const std::string& name, float value);
  void Key(const std::string& key, bool down);
  void Tap(const std::string& button);
  void Click(engine::Vector2 screenPoint);
  // Clicks the active button object named `name` (its screen point); false when none is showing.
  bool ClickButton(const std::string& name);
  // Clicks child `index` of the active object named `parent` (a list's button by its place).
  bool ClickChild(const std::string& parent, int index);
  // Clicks this UI object (when names repeat across panels); false when it is not showing.
  bool ClickObject(const engine::GameObject* o);
  // The screen point of the active UI object named `name`; false when none is showing.
  static bool ScreenPoint(const std::string& name, engine::Vector2& at);

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Steps until `done`; false when it did not come within `seconds`.
  bool WaitUntil(const std::function<bool()>& done, double seconds);
  // Waits until the button named `name` shows, then clicks it.
  bool WaitAndClick(const std::string& name, double seconds);

  // Pushes the stick toward the point each frame (in the camera's frame, as a thumb would) until
  // the controlled body is within `arrive` of it on the ground plane; the stick is let go at the
  // end. `body` is what moves (the hero, or the car he drives).
  bool GoTo(const std::function<engine::Vector3()>& point, const std::function<engine::Transform*()>& body, float arrive,
            double seconds);
  // The same toward the navigation arrow's target; arrived too when the arrow loses its target
  // (the mission took the point).
  bool FollowArrow(const std::function<engine::Transform*()>& body, float arrive, double seconds);
  // Faces the nearest live figure tagged "Enemy" within `range` and punches (key Z) until `done`.
  bool Fight(const std::function<engine::Transform*()>& body, const std::function<bool()>& done, float range,
             double seconds);
  // Lets go of the stick.
  void Release();

  // Aiming and shooting (AutopilotAim.cpp). Works the look axes ("Mouse X", "Mouse Y") until the
  // camera's view lies within `tolerance` degrees of the target (read again each frame); false
  // if it did not within `seconds`. The look axes are left at 0.
  bool AimAt(const std::function<engine::Vector3()>& target, float tolerance, double seconds);
  // Holds the fire key (Mouse0, the "Shoot" button: the wrist guns) for `seconds`, keeping the aim on the target
  // meanwhile, and lets go; stops early when `done`.
  bool FireAt(const std::function<engine::Vector3()>& target, const std::function<bool()>& done, double seconds);

  // Driving (AutopilotDrive.cpp): the stick's axes are the car's pedals and steering, as the
  // car's controls canvas reads them. Walks to the drivable car's door (or up to a parked car)
  // and presses its ENTER button; true once the hero sits in it (or in the parked car's copy).
  bool EnterCar(const std::function<engine::GameObject*()>& car, double seconds);
  // Drives the car toward the point along the town's lanes (straight at it once near), slowing
  // into bends and below `kmh`, backing out when it stands stuck against something; stops
  // (brakes to a stand) within `arrive` on the ground.
  bool DriveTo(const std::function<engine::Vector3()>& point, const std::function<engine::Transform*()>& car,
               float arrive, float kmh, double seconds);
  // Chases the target car along the lanes and drives into it, aiming ahead of it by its speed;
  // after each contact (`hit` turns true) drops back and comes again, until `done`.
  bool Ram(const std::function<engine::Transform*()>& target, const std::function<engine::Transform*()>& car,
           const std::function<bool()>& hit, const std::function<bool()>& done, double seconds);
  // Brakes until the car stands (under 2 km/h) or `seconds` pass.
  bool Brake(const std::function<engine::Transform*()>& car, double seconds);

  // --- Rides of the hunts (tests/support/AutopilotHunts.cpp) ---
  // Steers a ride that reads the stick in its own frame and turns toward it (the crocodile)
  // until `body` is within `arrive` of the point on the ground plane (or `done` holds); the
  // stick is let go.
  bool SwimTo(const std::function<engine::Vector3()>& point, const std::function<engine::Transform*()>& body,
              float arrive, double seconds, const std::function<bool()>& done = {});
  // Drives a car-kit vehicle (the boat) through the point: steering on the horizontal axis,
  // throttle and brake on the vertical one, held near `topSpeed` (m/s; half that in a sharp
  // turn), backing off with the rudder the other way when nosed into something. True once `body`
  // came within `arrive` of it (or `done` holds); the stick is let go.
  bool DriveThrough(const std::function<engine::Vector3()>& point, const std::function<engine::Transform*()>& body,
                    float arrive, double seconds, float topSpeed, const std::function<bool()>& done = {});
  // The same through each point in turn, within `seconds` in all; false when they were not all
  // passed (or `done` never came).
  bool SteerBoat(const std::vector<engine::Vector3>& points, const std::function<engine::Transform*()>& boat,
                 float arrive, double seconds, float topSpeed, const std::function<bool()>& done = {});
  // Flight (the hero's soft flying), in AutopilotFlight.cpp.
  // Holds or lets go of a virtual button ("button <name> press|release").
  void Press(const std::string& button, bool down);
  // The fly button pressed for a moment; true once the hero is up and flying.
  bool TakeOff(double seconds = 5);
  // Flies the hero at the point: the stick yaws and pitches him toward it, a fast turn for a
  // wide turn, a boost on a long open leg, over the roofs (`cruise` metres, above the tallest
  // towers) while still far. True
  // within `arrive` of it (in space) or once `done`.
  bool FlyTo(const std::function<engine::Vector3()>& point, float arrive, double seconds,
             const std::function<bool()>& done = {}, float cruise = 80);
  // The fly button again: down to the ground; true once he stands.
  bool Land(double seconds = 15);
  // True while the hero's flight is on.
  static bool Flying();

  // The motorcycle (tests/support/AutopilotBike.cpp): its stick is the bars and the throttle
  // (back to brake, then reverse). Points every few metres along the town's lanes from `from`
  // the way `heading` points, `length` metres long, taking the first turn off a junction once
  // `straightFor` metres lie behind (straight on before that).
  static std::vector<engine::Vector3> LaneRoute(const engine::Vector3& from, const engine::Vector3& heading,
                                                float length, float straightFor);
  // Rides the bike along the route at up to `kmh`, slowing into bends, calling `each` every
  // frame with the metres covered on the ground; stops (brakes to a stand) at its end. False
  // when the end was not reached within `seconds`.
  bool RideRoute(const std::vector<engine::Vector3>& route, const std::function<engine::Transform*()>& bike, float kmh,
                 double seconds, const std::function<void(float)>& each = {});
  // --- The ridden helicopter (tests/support/AutopilotHeli.cpp) ---
  // Works UP and DOWN until the helicopter holds `height` (world y); false if not within `seconds`.
  bool HeliRise(const std::function<engine::Transform*()>& heli, float height, double seconds);
  // Hunts with the helicopter's guns, fixed under its nose: holds `height`, turns it and flies it
  // (the nose's tilt moves the guns' line nearer or farther) so the line falls on the nearest of
  // `targets` ahead of it by the shots' flight, and holds "Shoot" while it does, until `done`.
  // The stick and buttons are let go at the end.
  bool HeliHunt(const std::function<engine::Transform*()>& heli,
                const std::function<std::vector<engine::Transform*>()>& targets, float height,
                const std::function<bool()>& done, double seconds);

  // What was fed, in the form of content/input/walkabout.txt, after `header` (comment lines).
  std::string Script(const std::string& header) const;
  bool WriteScript(const std::string& path, const std::string& header) const;
  // With HEROTOWN_RECORD=1, writes the script as content/input/<file>; true when not asked.
  bool RecordIfAsked(const std::string& file, const std::string& header) const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void Feed(const std::string& action);
  void Stick(float x, float y);
  // The water rides' loop: each frame `steer` works the stick given the body and the level way
  // to the point, until the body is within `arrive` of it (true) or `done` (true); false after
  // `seconds`. The stick is let go.
  bool Ride(const std::function<engine::Vector3()>& point, const std::function<engine::Transform*()>& body,
            float arrive, double seconds, const std::function<bool()>& done,
            const std::function<void(const engine::Transform&, const engine::Vector3&)>& steer);

  void HeliButtons(bool up, bool down, bool fire);
  void HeliHeight(engine::Transform& heli, float height);

  engine::testing::TestEngine& t_;
  std::vector<std::string> lines_;
  float stickX_ = 0, stickY_ = 0;
  float lookX_ = 0, lookY_ = 0;
  int clickFrame_ = -10;
  std::string pending_;  // this frame's commands
  int pendingFrame_ = -1;
  bool heliUp_ = false, heliDown_ = false, heliFire_ = false;
  float heliLastY_ = -1e9f;
};

}  // namespace testsupport
