#pragma once
// The sniper: reach the sniper's roof before the timer runs out and beat him; when it runs out
// his bullet flies to the victim and the mission fails.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class PlayableDirector;
class Rigidbody;
}  // namespace engine
namespace kit::spline {
class Animate;
}
namespace kit::hud {
class Marker;
}

class KillSniperShooter : public engine::Behaviour {
  ENGINE_COMPONENT(KillSniperShooter, engine::Behaviour)
 public:
  std::vector<engine::Ref<kit::spline::Animate>> vehiclesSplines;
  engine::Ref<engine::PlayableDirector> firstCutScene;
  bool isCutSceneSkip = false;  // the briefing has been shown
  float missionDuration = 30;   // seconds left
  std::string levelsStartInstruction;
  engine::Ref<engine::Transform> killerTrans;
  float detectionRange = 0;                              // not read
  engine::Ref<engine::PlayableDirector> fightingCutScene;  // not read
  engine::Ref<engine::Transform> playerPosNearKiller;
  engine::Ref<kit::hud::Marker> killerNavigation;
  float waitAfterKillerDeath = 1;
  engine::Ref<engine::GameObject> killerForFighting, killerForCutScene;
  engine::Ref<engine::Rigidbody> killerRb;
  engine::Ref<engine::GameObject> targetNearTrigger;  // the mission point on the sniper's roof
  engine::Ref<engine::GameObject> collidersParent;    // the fight's walls, on at arrival
  engine::Ref<engine::GameObject> showPanels;
  engine::Ref<engine::Transform> player;
  bool isPlayerKillSuspect = false;
  bool IsStartMission = false, isStopTimer = false;
  engine::Ref<engine::GameObject> bullet;
  engine::Ref<kit::spline::Animate> bulletSplineAnimate;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowMissionStartPanel();
  void StartMission();
  void PlayerNearKiller();
  void ShooterKillThePerson();
  void MissionIsComplete();
  void SetActiveForAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool state);
  void Gun1();
  void Gun2();
  void Gun3();
  void Gun4();
  void Gun5();
  void Fun1();
  void Fun2();
  void Fun3();
  static void Reflect(engine::TypeBuilder<KillSniperShooter>& t);

  bool failed() const { return failed_; }

 private:
  void TimerStep();
  void BulletStep();
  void ShowFerrisWheel();
  engine::Routine Success();
  bool failed_ = false, succeeded_ = false;
};
