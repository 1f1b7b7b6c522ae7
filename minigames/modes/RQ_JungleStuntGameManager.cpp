/*
 * Drives a course round through routines and outcome flags. StartLevel clears the last round,
 * makes the car and starts two routines side by side: LoadLevel lays out the course and the
 * counter, HandleLevelCamera runs the cameras and then hands over the car. Course triggers then
 * report jumps and the landing, and isGameFinalized, isObstacleFinalized and isSucced hold the
 * outcome until StartLevel clears them. CleanUpLevel is the shared teardown for restart, next and
 * leave. Courses are parked for reuse, while the car is destroyed and made anew.
 */
#include "minigames/modes/RQ_JungleStuntGameManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Controller.h"
#include "minigames/modes/JungleStuntGroundTrigger.h"
#include "missions/levels/CoinCollector.h"
#include "shell/SavedKeys.h"

using namespace engine;
using Self = RQ_JungleStuntGameManager;

Ref<Self> Self::Instance;

namespace {

// The load routine holds the loading panel this long after the course is laid out.
constexpr float kLoadingHold = 3;
// The car camera shows the car this long before the course camera takes over.
constexpr float kCarCameraLead = 3;
// Skip and reset come this long after the car is handed over.
constexpr float kButtonsDelay = 3;
constexpr float kCounterHold = 1;

std::string CounterText(int jumped, int total) {
  return "Jumped: " + std::to_string(jumped) + " / " + std::to_string(total);
}

}  // namespace

void Self::Reflect(TypeBuilder<Self>& t) {
  t.Op("AcceptLevel", &Self::AcceptLevel);
  t.Op("StartLevel", &Self::StartLevel);
  t.Op("NextLevelJungleStunt", &Self::NextLevelJungleStunt);
  t.Op("RestartJungleStunt", &Self::RestartJungleStunt);
  t.Op("LeaveJungleStunt", &Self::LeaveJungleStunt);
  t.Op("PlayObstacleSound", &Self::PlayObstacleSound);
  t.Op("PlayStuntCompleteEffect", &Self::PlayStuntCompleteEffect);
  t.Op("PlayStuntFailSound", &Self::PlayStuntFailSound);
  t.Op("ShowSuccessPanel", &Self::ShowSuccessPanel);
  t.Op("ShowFailPanel", &Self::ShowFailPanel);
  t.Op("OnLevelComplete", &Self::OnLevelComplete);
  t.Op("SkipCurrentStunt", &Self::SkipCurrentStunt);
  t.Op("ResetCurrentStunt", &Self::ResetCurrentStunt);
  t.Op("OnStuntCompleted", &Self::OnStuntCompleted);
  t.Op("FinalizeGame", &Self::FinalizeGame);
  t.Op("HideInstructionPanel", &Self::HideInstructionPanel);
  t.Op("ConfigureStuntButtons", &Self::ConfigureStuntButtons);
  t.Op("DisableStuntButtons", &Self::DisableStuntButtons);
  t.Op("EnableStuntButtons", &Self::EnableStuntButtons);
}

void Self::Awake() {
  if (Instance && Instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  Instance = Ref<Self>(*this);
}

void Self::OnDestroy() {
  // A duplicate destroyed by Awake also ends here, and must not clear the reference to the manager
  // that stays.
  if (Instance.get() == this) Instance = {};
}

bool Self::ReportActive() const {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  // LoadLevel sets this flag once the course is laid out and LeaveJungleStunt clears it;
  // CleanUpLevel leaves it alone, so a restart does not end the report.
  return skins && skins->JungleStuntBool;
}

int Self::ReportLevel() const { return SavedKeys::CurrentLevelIndexStunt.Get(); }

int Self::LevelTotal() const {
  if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(totalContainersPerLevel.size())) return 0;
  return totalContainersPerLevel[static_cast<std::size_t>(currentLevelIndex)];
}

// --- Levels.

void Self::AcceptLevel() {
  NoteUse();
  currentLevelIndex = SavedKeys::CurrentLevelIndexStunt.Get();
  ConfigureStuntButtons();
  if (levelText) levelText->text = "Level: " + std::to_string(currentLevelIndex + 1);
  Show(stuntCompleteParticle, false);
  if (containerJumpText) containerJumpText->gameObject().SetActive(false);
  StartLevel(currentLevelIndex);
  // StartLevel has just switched orbiting on, so this has to come after it. A level begun here
  // runs without orbit, while restart and next leave it on.
  if (auto ui = RQ_HeroUIManager::instance; ui && ui->CPC_Camera) ui->CPC_Camera->useOrbitInThirdPerson = false;
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->ShowAdd();
}

void Self::StartLevel(int levelIndex) {
  // A bad index is turned away before anything is torn down, so the running round goes on
  // untouched.
  if (levelIndex < 0 || levelIndex >= levelCount()) {
    Log::Error("Invalid level index.", this);
    return;
  }
  StopLevelRoutines();
  currentLevelIndex = levelIndex;
  jumpedContainers = 0;
  Show(loadingPanel, true);
  Show(successPanel, false);
  Show(failPanel, false);
  StartLoad(LoadLevel());
  Show(containerJumpUI, false);
  Show(instructionPanel, false);
  ShowExtraUI(extraUIComponents, false);
  Show(stuntCompleteParticle, false);
  ParkCourse();
  // The car has to exist before HandleLevelCamera starts, because that routine aims the car camera
  // at it.
  CreatePlayerVehicle();
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->AbilititesButtonGameobject(false);
  if (levelCamera) cameraRoutine_ = StartRoutine(HandleLevelCamera());
  isGameFinalized = isObstacleFinalized = isSucced = false;
  countedContainers_.clear();
  CarCameraToThirdPerson(true);
}

void Self::CreatePlayerVehicle() {
  if (vehicles.empty()) {
    Log::Error("No vehicles available.", this);
    return;
  }
  if (playerVehicle) Destroy(*playerVehicle);
  playerVehicle = {};
  const GO& pick = vehicles[static_cast<std::size_t>(Random::Range(0, static_cast<int>(vehicles.size())))];
  if (!pick) return;
  const Vector3 at = specificPosition ? specificPosition->position() : Vector3::zero;
  const Quaternion facing = specificPosition ? specificPosition->rotation() : Quaternion::identity;
  GameObject& car = Instantiate(*pick, at, facing);
  car.SetActive(true);
  playerVehicle = GO(car);
  if (auto controller = car.GetComponent<kit::car::Controller>()) {
    // Held until HandleLevelCamera enables it after the fly-over, so the car is not driven during
    // it.
    controller->SetEnabled(false);
    const auto level = static_cast<std::size_t>(currentLevelIndex);
    // A level beyond the table keeps the template's own speed: with three entries, the level at
    // index 3 is the first to do so.
    if (level < levelMaxSpeeds.size()) controller->maxSpeed = levelMaxSpeeds[level];
  }
  if (auto ui = RQ_HeroUIManager::instance) Show(ui->CPCCarExitButton, false);
}

GameObject& Self::TakeCourse(int index, const Vector3& at, const Quaternion& facing) {
  const auto slot = static_cast<std::size_t>(index);
  if (slot < parkedCourses_.size() && parkedCourses_[slot]) {
    GameObject& course = *parkedCourses_[slot];
    // Emptied so that a course is either live or parked, not both; ParkCourse fills the slot
    // again.
    parkedCourses_[slot] = {};
    course.transform().SetPositionAndRotation(at, facing);
    // Everything a round used up comes back: the coins taken and the finish's landing.
    for (auto& coin : course.GetComponentsInChildren<CoinCollector>(true)) coin->gameObject().SetActive(true);
    course.SetActive(true);
    for (auto& finish : course.GetComponentsInChildren<JungleStuntGroundTrigger>(true)) finish->Rearm();
    // Remembered apart from currentLevelIndex, which OnLevelComplete moves on while this course is
    // still live: after finishing index 2 of a longer list the index reads 3, but the course must
    // go back to slot 2.
    courseLevel_ = index;
    return course;
  }
  GameObject& course = Instantiate(*levelPrefabs[slot], at, facing);
  course.SetActive(true);
  courseLevel_ = index;
  return course;
}

void Self::ParkCourse() {
  if (!currentLevel) return;
  GameObject& course = *currentLevel;
  currentLevel = {};
  if (courseLevel_ < 0 || courseLevel_ >= levelCount()) {
    Destroy(course);
    return;
  }
  course.SetActive(false);
  // The finish's pending camera and outcome steps go with the round, as they did with the copy.
  for (auto& finish : course.GetComponentsInChildren<JungleStuntGroundTrigger>(true)) finish->Disarm();
  // Grown before the reference to the slot is taken, because a resize can move the elements and
  // leave the reference dangling.
  if (parkedCourses_.size() < static_cast<std::size_t>(levelCount())) parkedCourses_.resize(static_cast<std::size_t>(levelCount()));
  GO& slot = parkedCourses_[static_cast<std::size_t>(courseLevel_)];
  // A different copy already in the slot would lose its handle when overwritten, so it is
  // destroyed first.
  if (slot && slot.get() != &course) Destroy(*slot);
  slot = GO(course);
  courseLevel_ = -1;
}

Routine Self::LoadLevel() {
  // Puts the rest off until StartLevel has run to its end. Otherwise ParkCourse there would put
  // away the course just made, and its Show calls would hide the panel and counter that SetUpLevel
  // opens.
  co_await WaitForSeconds{0};
  const auto index = static_cast<std::size_t>(currentLevelIndex);
  if (index < levelPrefabs.size() && levelPrefabs[index]) {
    const Vector3 at = levelSpawnPoint ? levelSpawnPoint->position() : Vector3::zero;
    const Quaternion facing = levelSpawnPoint ? levelSpawnPoint->rotation() : Quaternion::identity;
    currentLevel = GO(TakeCourse(static_cast<int>(index), at, facing));
  }
  SetUpLevel();
  SavedKeys::CurrentLevelIndexStunt.Set(currentLevelIndex);
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->JungleStuntBool = true;
  co_await WaitForSeconds{kLoadingHold};
  Show(loadingPanel, false);
}

void Self::SetUpLevel() {
  completedStunts = 0;
  if (currentLevelIndex >= 0 && currentLevelIndex < static_cast<int>(totalContainersPerLevel.size()))
    jumpedContainers = 0;
  if (levelText) levelText->text = "Level: " + std::to_string(currentLevelIndex + 1);
  Show(instructionPanel, true);
  // A hide still pending from the round before would close the new panel early: with a display
  // time of 5 and a restart 3 seconds in, about 2 seconds after it opened.
  CancelInvoke("HideInstructionPanel");
  Invoke("HideInstructionPanel", instructionDisplayTime);
  Show(containerJumpUI, true);
  RefreshCounter();
}

void Self::RefreshCounter() {
  if (containerJumpText) containerJumpText->text = CounterText(jumpedContainers, LevelTotal());
}

// With levelCameraDuration at 3 the steps fall at 0 s for the car camera, 3 s for the course
// camera, 6 s for handing over the car and 9 s for the buttons. The UI manager is fetched again
// and the car checked again after the waits, as either may have gone meanwhile.
Routine Self::HandleLevelCamera() {
  auto ui = RQ_HeroUIManager::instance;
  if (ui && ui->CPC_Camera) {
    ui->CPC_Camera->gameObject().SetActive(true);
    if (playerVehicle) ui->CPC_Camera->SetTarget(*playerVehicle);
  }
  co_await WaitForSeconds{kCarCameraLead};
  ui = RQ_HeroUIManager::instance;
  if (ui && ui->CPC_Camera) ui->CPC_Camera->gameObject().SetActive(false);
  Show(levelCamera, true);
  co_await WaitForSeconds{levelCameraDuration};
  Show(levelCamera, false);
  ui = RQ_HeroUIManager::instance;
  if (!ui) co_return;
  Show(ui->CPC_Canvas, true);
  if (ui->CPC_Camera) {
    ui->CPC_Camera->gameObject().SetActive(true);
    if (playerVehicle) ui->CPC_Camera->SetTarget(*playerVehicle);
  }
  Show(levelCountUI, true);
  if (playerVehicle) {
    // StuntController ignores a car that is kinematic or has its controller disabled, so these
    // steps also let its mid-air rotation begin.
    if (auto body = playerVehicle->GetComponent<Rigidbody>()) body->SetIsKinematic(false);
    if (auto controller = playerVehicle->GetComponent<kit::car::Controller>()) {
      controller->SetEnabled(true);
      // Our car kit drives only a car with its engine running that has the player's controls.
      controller->StartEngine();
      controller->SetCanControl(true);
    }
  }
  co_await WaitForSeconds{kButtonsDelay};
  EnableStuntButtons();
}

void Self::StopLevelRoutines() {
  CancelPendingSteps();
  StopRoutine(cameraRoutine_);
  cameraRoutine_ = {};
  // Stopping the routine during the fly-over would otherwise leave the course camera on.
  Show(levelCamera, false);
}

// --- Counting.

void Self::OnContainerJumped(const GO& container) {
  if (isGameFinalized || isObstacleFinalized) return;
  // Without an object to remember there is nothing to compare, so an empty container counts at
  // each call.
  if (container) {
    if (std::find(countedContainers_.begin(), countedContainers_.end(), container) != countedContainers_.end()) return;
    countedContainers_.push_back(container);
  }
  ++jumpedContainers;
  RefreshCounter();
  if (containerJumpText) {
    // A jump during an earlier fade restarts it; two routines at once would both write the text's
    // alpha.
    StopRoutine(fadeRoutine_);
    fadeRoutine_ = StartRoutine(FadeInAndOut());
  }
  PlayOnHeroMusic(containerJumpSound);
}

Routine Self::FadeInAndOut() {
  Ref<Text> text = containerJumpText;
  text->gameObject().SetActive(true);
  Color colour = text->color;
  // Keeps the divisions below from dividing by zero when fadeDuration is 0.
  const float fade = std::max(fadeDuration, 1e-4f);
  for (float elapsed = 0; elapsed < fade; elapsed += Time::deltaTime()) {
    colour.a = std::clamp(elapsed / fade, 0.0f, 1.0f);
    if (!text) co_return;
    text->color = colour;
    co_await NextFrame{};
  }
  if (!text) co_return;
  // The loop ends on the first frame at or past the fade time, so the last alpha written is below
  // 1 and full opacity is set here.
  colour.a = 1;
  text->color = colour;
  co_await WaitForSeconds{kCounterHold};
  for (float elapsed = 0; elapsed < fade; elapsed += Time::deltaTime()) {
    colour.a = std::clamp(1 - elapsed / fade, 0.0f, 1.0f);
    if (!text) co_return;
    text->color = colour;
    co_await NextFrame{};
  }
  if (!text) co_return;
  colour.a = 0;
  text->color = colour;
  text->gameObject().SetActive(false);
}

void Self::PlayObstacleSound() {
  if (isGameFinalized || isObstacleFinalized) return;
  // Set before the sound is checked, so a missing clip or music source still ends the counting.
  isObstacleFinalized = true;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!obstacleSound || !skins || !skins->backgroundMusic) {
    Log::Warning("Obstacle sound or background music AudioSource is missing.", this);
    return;
  }
  skins->backgroundMusic->PlayOneShot(obstacleSound);
}

void Self::PlayStuntCompleteEffect() {
  if (isGameFinalized) return;
  // Shared with PlayStuntFailSound and FinalizeGame: whichever comes first decides the landing,
  // and a later effect or sound is dropped.
  isGameFinalized = true;
  Show(stuntCompleteParticle, true);
  PlayOnHeroMusic(stuntCompleteSound);
}

void Self::PlayStuntFailSound() {
  if (isGameFinalized) return;
  isGameFinalized = true;
  PlayOnHeroMusic(stuntFailSound);
}

void Self::FinalizeGame() { isGameFinalized = true; }

void Self::OnStuntCompleted() { ++completedStunts; }

// --- Outcome.

void Self::OnLevelComplete() {
  Log::Info("Level Complete! All stunts completed.", this);
  // A repeated report would otherwise advance and save the level twice.
  if (isSucced) return;
  isSucced = true;
  // Wraps after the last level: with 5 levels, index 4 goes to 0. NextLevelJungleStunt then starts
  // this index as it stands, without adding to it.
  currentLevelIndex = levelCount() > 0 ? (currentLevelIndex + 1) % levelCount() : 0;
  SavedKeys::CurrentLevelIndexStunt.Set(currentLevelIndex);
  SavedKeys::Flush();
  Show(levelCountUI, false);
  DisableStuntButtons();
  Show(stuntCompleteParticle, false);
}

void Self::ShowSuccessPanel() {
  NoteResultPanel(true);
  Show(successPanel, true);
  Show(stuntCompleteParticle, true);
}

void Self::ShowFailPanel() {
  // The same flag as in OnLevelComplete, so a failure after a success, or a second failure, is
  // ignored. The level index is not moved here, so a restart after a failure plays the same level.
  if (isSucced) return;
  isSucced = true;
  NoteResultPanel(false);
  Show(failPanel, true);
  DisableStuntButtons();
}

void Self::HideInstructionPanel() { Show(instructionPanel, false); }

// --- Buttons.

void Self::SkipCurrentStunt() {
  Log::Info("Skipping current stunt...", this);
  OnStuntCompleted();
  Show(stuntCompleteParticle, false);
}

// Moves only the car: the jumps counted, the containers remembered and the outcome flags stay as
// they are. Without a car or a start position nothing is moved.
void Self::ResetCurrentStunt() {
  Log::Info("Resetting current stunt...", this);
  if (playerVehicle && specificPosition) {
    playerVehicle->transform().SetPositionAndRotation(specificPosition->position(), specificPosition->rotation());
    // Put back at rest, or it carries the crash's speed into the restart.
    if (auto body = playerVehicle->GetComponent<Rigidbody>(); body && !body->isKinematic()) {
      body->SetVelocity(Vector3::zero);
      body->SetAngularVelocity(Vector3::zero);
    }
  }
  Show(stuntCompleteParticle, false);
}

void Self::ConfigureStuntButtons() { DisableStuntButtons(); }

void Self::DisableStuntButtons() {
  Show(skipStuntButton, false);
  Show(resetStuntButton, false);
}

void Self::EnableStuntButtons() {
  Show(skipStuntButton, true);
  Show(resetStuntButton, true);
}

void Self::CleanUpLevel() {
  // Stopped before the car and course go, since the camera routine works on the car and would show
  // the buttons later.
  StopLevelRoutines();
  ShowEach({instructionPanel, containerJumpUI, failPanel, successPanel, loadingPanel}, false);
  ParkCourse();
  if (playerVehicle) Destroy(*playerVehicle);
  playerVehicle = {};
  ShowExtraUI(extraUIComponents, true);
  DisableStuntButtons();
  Show(levelCountUI, false);
}

void Self::CarCameraToThirdPerson(bool orbit) {
  auto ui = RQ_HeroUIManager::instance;
  if (!ui || !ui->CPC_Camera) return;
  ui->CPC_Camera->mode = kit::car::Camera::Mode::ThirdPerson;
  ui->CPC_Camera->useCinematic = false;
  ui->CPC_Camera->useOrbitInThirdPerson = orbit;
}

void Self::RestartJungleStunt() {
  CleanUpLevel();
  StartLevel(currentLevelIndex);
  Show(stuntCompleteParticle, false);
}

void Self::NextLevelJungleStunt() {
  Show(stuntCompleteParticle, false);
  CleanUpLevel();
  Show(stuntCompleteParticle, false);
  CarCameraToThirdPerson(true);
  StartLevel(currentLevelIndex);
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->ShowAdd();
}

// The saved level index is left alone, so the next AcceptLevel resumes from it.
void Self::LeaveJungleStunt() {
  Log::Info("Leaving Game...", this);
  CleanUpLevel();
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (skins) {
    skins->JungleStuntBool = false;
    skins->EndJungleStunt();
  }
  Show(levelCountUI, false);
  DisableStuntButtons();
  Show(stuntCompleteParticle, false);
  CarCameraToThirdPerson(true);
  // EndJungleStunt has shown this Leave's interstitial: a second one would stack on it.
}
