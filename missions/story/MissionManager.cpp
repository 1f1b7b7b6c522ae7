/*
 * Keeps one story mission in the scene at a time and switches the rest of the game between free
 * play and mission play. LoadMission makes the mission object, which then drives itself and calls
 * back here: DoMissionStart when its opening begins, SetAction for what should happen at the next
 * mission point, DoMissionCompleteOrfailed at the end. NewMissionTrigger runs the stored step when
 * the hero or his vehicle arrives. currMission, action and IsMissionActive have to agree, so
 * removing a mission clears the first two together, and the caller settles the third.
 */
#include "missions/story/MissionManager.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/vin/VirtualInput.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/StoryMissionSteps.h"
#include "services/ads/Ads_Manager.h"
#include "services/ads/HLT_AdIDs.h"
#include "shell/SavedKeys.h"

using namespace engine;

namespace {
constexpr float kFaceLockSeconds = 3;
constexpr float kFlyReleaseSeconds = 1.5f;
}  // namespace

// RemoveTarget and Down are also started through Invoke with these same strings, so a rename has
// to be made in both places.
void MissionManager::Reflect(TypeBuilder<MissionManager>& t) {
  t.Op("LoadNextLevel", &MissionManager::LoadNextLevel)
      .Op("LoadMission", &MissionManager::LoadMission)
      .Op("JustDestroycruntmission", &MissionManager::JustDestroycruntmission)
      .Op("CancelMission", &MissionManager::CancelMission)
      .Op("DoMissionStart", &MissionManager::DoMissionStart)
      .Op("DoMissionCompleteOrfailed", &MissionManager::DoMissionCompleteOrfailed)
      .Op("HideAndShowCutSceneStartObjects", &MissionManager::HideAndShowCutSceneStartObjects)
      .Op("RemoveTarget", &MissionManager::RemoveTarget)
      .Op("DisableFlying", &MissionManager::DisableFlying)
      .Op("Down", &MissionManager::Down)
      .Op("ShowHealthBar", &MissionManager::ShowHealthBar)
      .Op("OnTrigger", &MissionManager::OnTrigger)
      .Op("CallPointerDown", &MissionManager::CallPointerDown)
      .Op("CallPointerUp", &MissionManager::CallPointerUp);
}

int MissionManager::currMissionNumber() { return SavedKeys::CurrentMissionNumber.Get(); }
void MissionManager::SetCurrMissionNumber(int number) { SavedKeys::CurrentMissionNumber.Set(number); }

void MissionManager::Awake() {
  if (!instance) instance = Ref<MissionManager>(*this);
}

void MissionManager::Start() {
  if (!instance) instance = Ref<MissionManager>(*this);
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance; skins && skins->SelectedPlayer)
    playerTrans = Ref<Transform>(skins->SelectedPlayer->transform());
}

void MissionManager::OnDestroy() {
  // A scene left mid-mission must not leave the hero's managers thinking one still runs.
  if (instance.get() == this) {
    instance.reset();
    IsMissionActive = false;
  }
}

void MissionManager::LateUpdate() {
  if (PathMaker::instance) PathMaker::instance->SetParent();
}

// Leaves IsMissionActive alone, because a load that follows wants it set and a cancel wants it
// cleared.
void MissionManager::RemoveCurrentMission() {
  if (currMission) Destroy(currMission.get());
  currMission.reset();
  action = nullptr;  // the step belonged to the mission just removed
}

void MissionManager::ShowMissionStartObjects(bool show) {
  for (const Ref<GameObject>& o : missionStartObjHide)
    if (o) o->SetActive(show);
}

// The checks come before any change, so a refused call leaves a running mission as it is. With 5
// templates the indexes 0 to 4 pass and 5 is turned away.
void MissionManager::LoadMission(int Index) {
  const int count = static_cast<int>(missionPrefabs.size());
  if (count == 0) {
    Log::Info("LoadMission skipped: missionPrefabs list is empty or null.");
    return;
  }
  if (Index < 0 || Index >= count) {
    Log::Info("LoadMission skipped: Index " + std::to_string(Index) + " is out of range. Total missions: " +
              std::to_string(count));
    return;
  }
  const std::string& prefab = missionPrefabs[static_cast<std::size_t>(Index)];
  if (prefab.empty() || !Engine::Current().HasPrefab(prefab)) {
    Log::Info("LoadMission skipped: missionPrefab at index " + std::to_string(Index) + " is null.");
    return;
  }
  if (!PlayerNavigation::instance) {
    Log::Info("LoadMission skipped: PlayerNavigation.instance is null.");
    return;
  }
  // A mission chosen while another runs replaces it rather than leaving it alive unreferenced.
  if (currMission) RemoveCurrentMission();

  // Set before the template is made, so code that runs while the mission is being created already
  // sees it active.
  IsMissionActive = true;
  arrowOriginalPos = PlayerNavigation::instance->transform().localPosition();
  try {
    currMission = Ref<GameObject>(Instantiate(prefab, Vector3::zero, Quaternion::identity));
  } catch (const std::exception& e) {
    Log::Error(e.what());
    currMission.reset();
    IsMissionActive = false;  // nothing runs: the car-exit button and the advert wait come back
    return;
  }
  try {
    HideAndShowCutSceneStartObjects(false);
  } catch (const std::exception&) {
    Log::Info("HideAndShowCutSceneStartObjects failed but continuing...");
  }
  // Saved last, so a mission that could not be created does not replace the number reached.
  SetCurrMissionNumber(Index);
  Log::Info("Mission Loaded Safely: " + std::to_string(Index));
}

void MissionManager::LoadNextLevel() {
  RemoveCurrentMission();
  const int next = currMissionNumber() + 1;
  SetCurrMissionNumber(next);
  ShowMissionStartObjects(false);
  LoadMission(next);
  // With 5 templates, going on from mission 4 gives next = 5: LoadMission refuses it, 5 stays
  // saved, and this branch ends mission play.
  if (next >= static_cast<int>(missionPrefabs.size())) {
    // Nothing comes after the last: free play again, with the town's pieces back.
    IsMissionActive = false;
    ShowMissionStartObjects(true);
  }
  if (MissionUiManager::instance) {
    MissionUiManager::instance->UpdateButtonsUI(next);
    MissionUiManager::instance->HideCompletePanel();
  }
}

void MissionManager::JustDestroycruntmission() {
  // Read before the removal, which clears currMission.
  const bool hadMission = static_cast<bool>(currMission);
  RemoveCurrentMission();
  ShowMissionStartObjects(false);
  if (hadMission) IsMissionActive = false;
  if (HLT_AdIDs::IfUseInterinsidegameplay && Ads_Manager::Instance) Ads_Manager::Instance->ShowInterstitial();
}

void MissionManager::CancelMission() {
  RemoveCurrentMission();
  DoMissionCompleteOrfailed(false);
}

void MissionManager::DoMissionStart() {
  IsMissionActive = true;
  if (thirdPersonCamera) thirdPersonCamera->gameObject().SetActive(false);
  ShowMissionStartObjects(false);
}

void MissionManager::DoMissionCompleteOrfailed(bool keepHidden) {
  IsMissionActive = false;
  if (thirdPersonCamera) thirdPersonCamera->gameObject().SetActive(true);
  // A caller passing true leaves the town's pieces off while the camera and the flag still go
  // back.
  if (!keepHidden) ShowMissionStartObjects(true);
  ShowHealthBar(false);
}

void MissionManager::HideAndShowCutSceneStartObjects(bool isShow) {
  for (const Ref<GameObject>& o : cutSceneStartObjHide)
    if (o) o->SetActive(isShow);
  // The cancel button follows the cut-scene objects, so a caller that wants it hidden must hide it
  // after this call.
  if (MissionUiManager::instance) MissionUiManager::instance->MissionCancelButton(isShow);
}

void MissionManager::FacePlayerAndCamera(Transform* target) {
  if (!target || !playerTrans) return;
  Vector3 direction = target->position() - playerTrans->position();
  // Dropping the height keeps the hero upright: from (0, 0, 0) to (3, 5, 4) the direction is (3,
  // 0, 4), normalized to (0.6, 0, 0.8). Closer than about 0.03 units on the ground he keeps his
  // facing, since a zero direction gives no rotation.
  direction.y = 0;
  if (direction.sqrMagnitude() > 0.001f) playerTrans->SetRotation(Quaternion::LookRotation(direction.normalized()));
  StartFade();
  if (thirdPersonCamera) thirdPersonCamera->SetLockTarget(Ref<Transform>(*target), 0, 2);
  // Each call schedules its own release; an earlier one also ends a later lock.
  Invoke("RemoveTarget", kFaceLockSeconds);
}

void MissionManager::SetPlayerTransform(Transform* targetTransform) {
  if (!playerRb) {
    Log::Info("SetPlayerTransform: playerRb is NULL!");
    return;
  }
  if (!playerTrans) {
    Log::Info("SetPlayerTransform: playerTrans is NULL!");
    return;
  }
  if (!targetTransform) {
    Log::Info("SetPlayerTransform: targetTransform is NULL!");
    return;
  }
  try {
    // Kinematic for the moment of the move, so physics does not act on the body while its place is
    // written.
    playerRb->SetIsKinematic(true);
    // Missions stand at the origin unrotated, so a spot under a mission's root has equal local
    // and world places.
    playerTrans->SetLocalPosition(targetTransform->localPosition());
    playerRb->SetIsKinematic(false);
  } catch (const std::exception& e) {
    Log::Info(std::string("SetPlayerTransform Exception: ") + e.what());
  }
}

void MissionManager::RemoveTarget() {
  if (thirdPersonCamera) thirdPersonCamera->RemoveLockTarget();
}

void MissionManager::DisableFlying() {
  // Acts as a press of the virtual button; Down releases it after 1.5 s, so the input is held for
  // that long.
  kit::vin::SetButtonDown("Fly");
  Invoke("Down", kFlyReleaseSeconds);
}

void MissionManager::Down() {
  if (RQ_HeroPlayerSkinsHandler::Instance) RQ_HeroPlayerSkinsHandler::Instance->EnableFlying();
  kit::vin::SetButtonUp("Fly");
}

void MissionManager::ShowHealthBar(bool IsShow) {
  if (healthSlider) healthSlider->SetActive(IsShow);
}

void MissionManager::OnTrigger() {
  if (action) action();
}

namespace {
// Runs the first entry of the wanted kind, both its callback and its action, then stops; further
// entries of that kind are passed over.
void FirePointer(const Ref<EventTrigger>& trigger, EventTriggerType kind) {
  if (!trigger) return;
  for (EventTrigger::Entry& entry : trigger->triggers) {
    if (entry.eventID != kind) continue;
    PointerEventData data;
    entry.callback.Invoke(data);
    entry.action.Invoke();
    return;
  }
}
}  // namespace

void MissionManager::CallPointerDown() { FirePointer(eventTrigger, EventTriggerType::PointerDown); }
void MissionManager::CallPointerUp() { FirePointer(eventTrigger, EventTriggerType::PointerUp); }

void MissionManager::StartFade() {
  if (fadeEffect) fadeEffect->SendMessage("StartEffect");
}
void MissionManager::StartFastFade() {
  if (fadeEffect) fadeEffect->SendMessage("StartFastEffect");
}

// Climbs through the parents because the collider that entered may sit on a limb deep under the
// hero's root. A null start gives false.
bool NewMissionTrigger::IsPlayer(Transform* t) {
  const int playerLayer = LayerMask::NameToLayer("Player");
  for (; t; t = t->parentRaw()) {
    GameObject& o = t->gameObject();
    // A negative number stands for no Player layer; it is then left out of the comparison and the
    // tag decides alone.
    if (o.CompareTag("Player") || (playerLayer >= 0 && o.layer() == playerLayer)) return true;
  }
  return false;
}

// The step is not cleared after it ran, so leaving the point and entering again runs it again; a
// step that must happen once has to guard itself.
void NewMissionTrigger::OnTriggerEnter(Collider& other) {
  // The hero is hidden while he drives: the car or boat he drives arrives for him.
  if (!IsPlayer(&other.transform()) && !story::IsDrivenVehicle(other.transform())) return;
  // Copied first: the step may replace itself.
  if (MissionManager::instance && MissionManager::instance->action) {
    std::function<void()> step = MissionManager::instance->action;
    step();
  }
}
