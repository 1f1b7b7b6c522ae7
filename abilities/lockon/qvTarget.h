#pragma once
// A lockable character's aim point: sits on a child of the character, makes its screen marker,
// follows its health and death, and registers with the scene's target manager.
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "kits/character/Behaviour.h"
#include "kits/character/Damage.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace kit::chr {
class HealthController;
}

namespace com::tarvel::games {

class qvIndicator;
enum class IndicatorType;

enum class TargetType { Enemy = 0, NoneEnemy = 1 };
enum class TargetDirection { Front = 0, Back = 1, Left = 2, Right = 3, All = 4 };

class qvTarget : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvTarget, kit::chr::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<qvTarget>& t);

  bool useWithPoolingSystem = false;  // a pooled character keeps its target on death
  bool useManualRegister = false;     // the owner calls Initialize itself
  std::string targetName;
  TargetType targetType = TargetType::Enemy;
  engine::Ref<engine::GameObject> indicatorPrefab;  // inactive marker template holding a qvIndicator
  engine::Ref<qvIndicator> indicator;
  bool useOnSelectedIndicator = true, useOnScreenIndicator = true, useOffScreenIndicator = true;
  bool useObscured = false;  // dropped from the candidates while hidden behind scenery
  bool debugMode = true;
  bool isLocked = false;
  float angle = 0;        // from the camera's forward, last search
  float signedAngle = 0;  // positive to the left
  float distance = 0;     // hero to trRoot
  bool isOnScreen = false;
  bool isObscured = false;
  TargetDirection targetDirection = TargetDirection::Front;
  engine::Vector3 screenPosition;  // pixels (z depth), or the border point when off screen
  engine::Ref<engine::Transform> tr;      // the aim point
  engine::Ref<engine::Transform> trRoot;  // the character's root

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  // A target removed without dying (a soldier cleared at a mode's exit) takes its marker along.
  void OnDestroy() override;

  virtual void Initialize();
  void ToggleIndicator(IndicatorType type);
  void SetName(const std::string& name);
  void SetDistance(float minimum);
  void OnDamage(const kit::chr::DamageRecord& damage);
  void ChangeTargetType(TargetType type);
  void ChangeTargetType(int type) { ChangeTargetType(static_cast<TargetType>(type)); }
  void RemoveTarget(engine::GameObject* dead);
  const engine::Ref<kit::chr::HealthController>& HealthController() const { return healthController; }

 protected:
  virtual void SetHealth();

 private:
  engine::Routine FirstRun();
  void ListenToDamage(bool listen);
  void DebugLog(const char* text) const;
  engine::Ref<kit::chr::HealthController> healthController;
  int deadListener_ = 0, damageListener_ = 0;
};

}  // namespace com::tarvel::games
