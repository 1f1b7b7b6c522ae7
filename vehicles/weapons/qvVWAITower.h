#pragma once
// A stationary enemy tower with a rocket launcher: fires at the player while he is in range, in
// front of it and, with useObscured, in sight. Damageable through its health.
#include "hero/qvHealthController.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace com::tarvel::games {

class qvVWRocketLauncher;
class qvTarget;

class qvVWAITower : public qvHealthController {
  ENGINE_COMPONENT(qvVWAITower, qvHealthController)
 public:
  qvFloatMinMax targetDistance{10, 100, 0};  // current: the last measured distance
  qvFloatOrigin targetAngle{90, 0};          // current: the last measured angle
  bool useObscured = true;                   // needs a clear line of sight
  engine::Ref<qvVWRocketLauncher> rocketLauncher;
  bool debugMode = false;
  bool isAvailable = false;
  engine::Ref<engine::Transform> tr;
  float shootTimer = 0;
  engine::Ref<qvTarget> myTarget;  // the tower's own marker below it

  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool available) { isAvailable = available; }
  bool IsOnAction() const { return isOnAction_; }
  void SetIsOnAction(bool on) {
    if (on != isOnAction_) isOnAction_ = on;
  }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  bool FindTarget();

 private:
  bool isOnAction_ = false;
};

}  // namespace com::tarvel::games
