#pragma once
// The scene's one lock-on target manager: keeps the registered targets, measures them against
// the camera and the hero at each search, picks the current target (by itself or by the
// player's cycling) and places the markers on screen or at its border. The lock-on drives it;
// the swim dash and the vehicle weapons read its current target and the player's eye point.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "kits/character/Behaviour.h"

namespace engine {
class RectTransform;
}

namespace com::tarvel::games {

class qvTarget;
enum class TargetType;

// None: each target's own useObscured decides; Ignore: nothing is obscured; Obscure: all are tested.
enum class ForceObscuredMode { None = 0, Ignore = 1, Obscure = 2 };

class qvTargetManager : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvTargetManager, kit::chr::Behaviour)
 public:
  static engine::Ref<qvTargetManager> instance;
  // The stored manager, else the first one in the scene; may be none.
  static engine::Ref<qvTargetManager> Instance();

  bool autoLockOn = false;  // false: the player locks and cycles
  bool useSortByDistance = true;
  ForceObscuredMode forceObscuredMode = ForceObscuredMode::None;
  float backFacingAngle = 90;
  float angleThreshold = 5;            // an unlocked current target yields only to a clearly better one
  float maxDistance = 50;              // 0 or less: no limit
  float maxHorizontalTargetAngle = 90; // 0 or less: no limit
  engine::Ref<engine::RectTransform> indicatorContainer;
  float minDisplayDistance = 3;        // nearer than this the distance label hides
  bool debugMode = false;
  engine::Ref<engine::Transform> playerTransform;
  engine::Vector3 playerOffset;        // eye point, local to playerTransform

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  virtual bool IsOnAction() const { return isOnAction; }
  virtual void SetIsOnAction(bool on) { isOnAction = on; }
  bool AutoLockOn() const { return autoLockOn; }
  void SetAutoLockOn(bool on);
  bool UseIndicator() const { return useIndicator; }
  void SetUseIndicator(bool on) { useIndicator = on; }
  const engine::Ref<engine::Camera>& LockOnCamera() const { return mainCamera; }
  void SetLockOnCamera(const engine::Ref<engine::Camera>& camera) { mainCamera = camera; }
  const engine::Ref<qvTarget>& CurrentTarget() const { return currentTarget; }
  int EnemyCount() const { return static_cast<int>(enemyList.size()); }
  int NonEnemyCount() const { return static_cast<int>(noneEnemyList.size()); }
  float HalfBackFacingAngle() const { return halfBackFacingAngle; }
  const std::vector<engine::Ref<qvTarget>>& TargetList() const { return targetList; }
  const std::vector<engine::Ref<qvTarget>>& TargetIndicatorList() const { return targetIndicatorList; }

  virtual void SetPlayer(const engine::Ref<engine::Transform>& player, const engine::Vector3& eyeOffset);
  virtual void Register(qvTarget& target);
  virtual void Deregister(qvTarget& target);
  virtual void FindTarget();
  // Measures every target from the camera (or the character) and orders them by angle.
  virtual std::vector<engine::Ref<qvTarget>> SortByAngle(const engine::Ref<engine::Transform>& character,
                                                         const std::vector<engine::Ref<qvTarget>>& list, bool useCamera);
  virtual std::vector<engine::Ref<qvTarget>> SortByDistance(const std::vector<engine::Ref<qvTarget>>& list);
  // The lock-on button: locks the current target, then moves the lock on and wraps.
  virtual engine::Ref<qvTarget> ChangeLockOnTarget();
  virtual void UpdateIndicators();
  virtual void UpdateIndicators(TargetType type);
  virtual void ClearAllTargetList();
  virtual void SetIndicatorVisible(bool visible);

 protected:
  virtual void AssignTargetDirectionByAngle(qvTarget& target);
  void UpdateIndicators(const std::vector<engine::Ref<qvTarget>>& list);
  void Measure(qvTarget& target, const engine::Transform& from, const engine::Transform& character);

  bool isOnAction = true;
  std::vector<engine::Ref<qvTarget>> enemyList, noneEnemyList;
  std::vector<engine::Ref<qvTarget>> targetList;           // lock candidates of the last search, best first
  std::vector<engine::Ref<qvTarget>> targetIndicatorList;  // enemies whose markers show
  engine::Ref<qvTarget> currentTarget;
  bool useIndicator = false;
  engine::Ref<engine::Camera> mainCamera;

 private:
  float halfBackFacingAngle = 90;
};

inline engine::Ref<qvTargetManager> qvTargetManager::instance;

}  // namespace com::tarvel::games
