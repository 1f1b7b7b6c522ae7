#pragma once
// One fish of a qvSimpleDemoFlock: swims along its forward axis, turns back into the flock's
// box when it leaves it, now and then steers with its neighbours toward the flock's target,
// drives its swim animation, flinches when hit, and on death drops as a body and may leave a
// reward behind. It takes damage like any character.
#include <vector>

#include "engine/anim/Animator.h"
#include "hero/qvHealthController.h"
#include "shell/toolkit/KVXMath.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace engine {
class Animator;
}

namespace com::tarvel::games {

class qvSimpleDemoFlock;

class qvSimpleDemoFish : public qvHealthController {
  ENGINE_COMPONENT(qvSimpleDemoFish, qvHealthController)
 public:
  float areaThreshold = 1;  // sphere radius of the box test, and the avoidance distance
  qvFloatMinMax speed{0.5f, 2, 0};
  qvFloatMinMax turnSpeed{0.2f, 0.5f, 0};
  float neighborDistance = 3;
  float deadMass = 1, deadDrag = 0.8f, deadAngularDrag = 0.8f;
  std::vector<engine::Ref<engine::GameObject>> deadRewardPrefabList;
  float animatorSmooth = 0.4f;
  float rotationSmooth = 0.05f;
  engine::Ref<qvSimpleDemoFlock> flock;

  bool isTurning = false;  // outside the box, turning back
  float inputMagnitude = 0, rotationMagnitude = 0;
  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Animator> animator;
  KVXAABB areaAABB;
  engine::Vector3 lastAngle;
  int inputMagnitudeHash = engine::Animator::StringToHash("InputMagnitude");
  int rotationMagnitudeHash = engine::Animator::StringToHash("RotationMagnitude");
  int getHitHash = engine::Animator::StringToHash("GetHit");

  void Start() override;
  void Update() override;
  // Bound to the health events: damage received, death.
  void GetHit();
  void OnDead();

  static void Reflect(engine::TypeBuilder<qvSimpleDemoFish>& t);

 private:
  void Flocking(float dt);
  void UpdateRotationMagnitude();
};

}  // namespace com::tarvel::games
