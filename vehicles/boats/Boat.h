#pragma once
// A boat's hull: its livery colours, a view that widens with speed, and its reset.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

class Engine;
class Boat;

struct BoatLivery {
  engine::Color primaryColor{0, 0, 0, 0}, trimColor{0, 0, 0, 0};
};

struct BoatData {
  std::string boatName;
  BoatLivery livery;
  bool human = false;
  engine::Ref<Boat> boat;
  engine::Ref<engine::GameObject> BoatObject;
  void SetController(engine::GameObject& object, Boat& b);
};

class Boat : public engine::Behaviour {
  ENGINE_COMPONENT(Boat, engine::Behaviour)
 public:
  static constexpr const char* LiveryPrimary = "_Color1";
  static constexpr const char* LiveryTrim = "_Color2";

  engine::Ref<engine::Renderer> boatRenderer, engineRenderer;  // their materials take the livery
  engine::Ref<Engine> engine;
  engine::Matrix4x4 _spawnPosition;
  int Place = 0;
  float LapPercentage = 0;
  int LapCount = 0;
  bool MatchComplete = false;
  int _wpCount = -1;
  std::vector<float> SplitTimes;
  engine::Ref<engine::Camera> cam;  // optional: its view widens with speed
  float _camFovVel = 0;
  engine::Ref<engine::GameObject> _controller;
  int _playerIndex = 0;
  bool debugControl = false;

  void Awake() override;
  void LateUpdate() override;
  void Setup(int player, bool isHuman, const BoatLivery& livery);
  void Colorize(const BoatLivery& livery);
  void Colorize(const engine::Color& primary, const engine::Color& trim);
  void ColorizeInvoke() { Colorize(RandomLivery()); }
  void ResetPosition();
  void EnteredWaypoint(int index, int checkpoint);
  static BoatLivery RandomLivery() { return {}; }
  void SetupController() {}
  // The view the camera heads for at a squared speed.
  static float TargetFieldOfView(float velocityMag);
  static void Reflect(engine::TypeBuilder<Boat>& t);
};

// Kept for the boat kinds that name it; it does nothing.
class BoatController : public engine::Behaviour {
  ENGINE_COMPONENT(BoatController, engine::Behaviour)
};
