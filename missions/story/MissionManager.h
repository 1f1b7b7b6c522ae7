#pragma once
// Runs the story missions: makes the chosen mission from its template at the origin, remembers
// the mission reached, hides the town's pieces a mission or its cut-scenes must not show, and
// offers the steps every mission shares (face a point, put the hero on a spot, leave flying, run
// the pending step when the hero reaches a mission point).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class EventTrigger;
class Rigidbody;
}  // namespace engine
namespace com::tarvel::games {
class qvThirdPersonCamera;
class qvSoftFlying;
}  // namespace com::tarvel::games
class DummyRobots;

class MissionManager : public engine::Behaviour {
  ENGINE_COMPONENT(MissionManager, engine::Behaviour)
 public:
  static inline bool IsMissionActive = false;  // a mission runs
  static inline engine::Ref<MissionManager> instance;

  // Mission templates by number: names of registered prefabs; an empty or unregistered name is a
  // missing template. The missions panel's buttons stand in the same order.
  std::vector<std::string> missionPrefabs;
  engine::Ref<engine::Transform> playerTrans;  // the skins handler's SelectedPlayer, at start
  engine::Ref<engine::Transform> PickedParent;  // where a carried person hangs on the hero
  engine::Ref<engine::Rigidbody> playerRb;
  engine::Ref<engine::Animator> playerAnimator;
  engine::Vector3 arrowPosInAir{0, 4, 0};  // the arrow's local place over a flying hero
  engine::Vector3 arrowOriginalPos;        // recorded at each load; nothing reads it
  engine::Ref<engine::GameObject> currMission;  // the mission object in the scene, or none
  std::vector<engine::Ref<engine::GameObject>> cutSceneStartObjHide;  // hidden while a cut-scene plays
  std::vector<engine::Ref<engine::GameObject>> missionStartObjHide;   // hidden while a mission runs
  engine::Ref<engine::GameObject> ferrisWheel;   // the town's "FerrisWheel"
  engine::Ref<engine::GameObject> bankBuilding;  // the town's "Bank"
  engine::Ref<com::tarvel::games::qvSoftFlying> qvSoftFlying;  // the hero's soft flying, switched off and on by the sky-wheel rescue
  std::function<void()> action;  // the pending step: runs when the hero reaches the mission point
  engine::Ref<engine::EventTrigger> eventTrigger;
  engine::Ref<engine::Transform> originalBoatTrans;
  engine::Ref<DummyRobots> dummyRobots;
  // The hero's third-person camera, switched off while a mission's cut-scenes own the view.
  engine::Ref<com::tarvel::games::qvThirdPersonCamera> thirdPersonCamera;
  engine::Ref<engine::GameObject> healthSlider;  // the character kit's on-screen health slider
  engine::Ref<engine::GameObject> fadeEffect;    // the screen fade's object (StartEffect, StartFastEffect)

  // The saved "Current Mission Number".
  static int currMissionNumber();
  static void SetCurrMissionNumber(int number);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void LoadMission(int Index);
  void LoadNextLevel();
  // Removes the current mission without loading another.
  void JustDestroycruntmission();
  void CancelMission();
  void DoMissionStart();
  void DoMissionCompleteOrfailed(bool keepHidden);
  void HideAndShowCutSceneStartObjects(bool isShow);
  void FacePlayerAndCamera(engine::Transform* target);
  void SetPlayerTransform(engine::Transform* targetTransform);
  void RemoveTarget();
  void DisableFlying();
  void Down();
  void ShowHealthBar(bool IsShow);
  void SetAction(std::function<void()> step) { action = std::move(step); }
  void OnTrigger();
  void CallPointerDown();
  void CallPointerUp();

  // The fades, when the scene has one: slow (5 s) and fast (2 s).
  void StartFade();
  void StartFastFade();

  static void Reflect(engine::TypeBuilder<MissionManager>& t);

 private:
  void RemoveCurrentMission();
  void ShowMissionStartObjects(bool show);
};

// On every mission point: the hero (any collider under an object tagged or layered "Player")
// entering it runs the manager's pending step. The step stays pending.
class NewMissionTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(NewMissionTrigger, engine::Behaviour)
 public:
  bool isFlyingDisable = false;  // not read

  void OnTriggerEnter(engine::Collider& other) override;
  // The collider's own object or the first of its parents that is the player's, if any.
  static bool IsPlayer(engine::Transform* t);
};
