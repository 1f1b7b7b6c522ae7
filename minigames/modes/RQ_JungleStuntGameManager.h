#pragma once
// The jungle stunt course: level by level a course is laid out and a random stunt car given, with
// its top speed per level; after the course camera's fly-over the player jumps the containers and
// lands on the finish ground, where the count decides success or failure. The course's container,
// ground and obstacle triggers and its coins report here.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "minigames/modes/ModeControllerBase.h"

class RQ_JungleStuntGameManager : public ModeControllerBase {
  ENGINE_COMPONENT(RQ_JungleStuntGameManager, ModeControllerBase)
 public:

  static engine::Ref<RQ_JungleStuntGameManager> Instance;

  engine::Ref<engine::Transform> specificPosition;  // where the car is made and put back
  std::vector<GO> vehicles;                         // car templates, one picked at random per level
  GO playerVehicle;                                 // the live car
  std::vector<GO> levelPrefabs;                     // course templates, one per level
  engine::Ref<engine::Transform> levelSpawnPoint;   // where a course is made
  GO currentLevel;                                  // the live course
  GO instructionPanel, containerJumpUI, successPanel, failPanel, loadingPanel, levelCountUI;
  engine::Ref<engine::Text> levelText;
  GO skipStuntButton, resetStuntButton;
  GO levelCamera;  // shows the course before the drive
  engine::Ref<engine::Text> containerJumpText;  // faded in and out at each jump
  float instructionDisplayTime = 5;
  float levelCameraDuration = 3;
  float fadeDuration = 1;
  int completedStunts = 0;  // completed or skipped
  int currentLevelIndex = 0;
  int jumpedContainers = 0;
  std::vector<int> totalContainersPerLevel;
  std::vector<float> levelMaxSpeeds;  // km/h, per level
  GO stuntCompleteParticle;
  engine::AudioClipPtr stuntCompleteSound, stuntFailSound, containerJumpSound, obstacleSound;
  GO coinParticle;  // template of the coins' effect
  engine::AudioClipPtr coinSound;
  std::vector<GO> extraUIComponents;  // open-world UI hidden during the course
  bool isGameFinalized = false;       // the landing's outcome is decided
  bool isObstacleFinalized = false;   // an obstacle was hit: no container counts any more
  bool isSucced = false;              // a success or fail panel came for this level

  void Awake() override;
  void OnDestroy() override;

  void AcceptLevel();
  void StartLevel(int levelIndex);
  void NextLevelJungleStunt();
  void RestartJungleStunt();
  void LeaveJungleStunt();

  // From the course's triggers. A container counts once per level however often it is entered.
  void OnContainerJumped(const GO& container);
  void PlayObstacleSound();
  void PlayStuntCompleteEffect();
  void PlayStuntFailSound();
  void ShowSuccessPanel();
  void ShowFailPanel();
  void OnLevelComplete();

  void SkipCurrentStunt();
  void ResetCurrentStunt();
  void OnStuntCompleted();
  void FinalizeGame();
  void HideInstructionPanel();
  void ConfigureStuntButtons();
  void DisableStuntButtons();
  void EnableStuntButtons();

  // The level's container total, 0 outside the table.
  int LevelTotal() const;
  int levelCount() const { return static_cast<int>(levelPrefabs.size()); }

  const char* ReportName() const override { return "stunt"; }
  bool ReportActive() const override;
  int ReportLevel() const override;

  static void Reflect(engine::TypeBuilder<RQ_JungleStuntGameManager>& t);

 private:
  engine::Routine LoadLevel();
  engine::Routine HandleLevelCamera();
  engine::Routine FadeInAndOut();
  void CreatePlayerVehicle();
  // The level's course: its parked copy from an earlier round, set up as new, or a new copy.
  engine::GameObject& TakeCourse(int index, const engine::Vector3& at, const engine::Quaternion& facing);
  // The live course is put away for its level's next round.
  void ParkCourse();
  void SetUpLevel();
  void RefreshCounter();
  void StopLevelRoutines();
  void CleanUpLevel();
  void CarCameraToThirdPerson(bool orbit);

  // Kept so that leaving, restarting or going on stops them: a fly-over left running would bring
  // the driving controls back over the open world.
  engine::RoutineHandle cameraRoutine_, fadeRoutine_;
  std::vector<GO> countedContainers_;
  // Courses put away, by level; making one anew cost the switch frame its copy and, later, its
  // destruction.
  std::vector<GO> parkedCourses_;
  int courseLevel_ = -1;  // the live course's level
};
