#pragma once
// The AI character chain's kit layers. From the bottom: the AI motor (speeds, input, locks, the
// speed control that drives the navigation agent or the body), the AI control (senses by tag,
// range, view and line of sight; waypoints; destinations), the combat control (attack distance,
// strafing) and either melee attacks through the melee manager or shots through a shooter
// weapon. A character of the chain without an animator, body, agent or behaviour controller
// stands and takes damage.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Character.h"
#include "kits/character/Ragdoll.h"

namespace kit::chr {

class WaypointArea;
class BehaviourController;
class MeleeManager;
class ShooterWeapon;
class AIShooterManager;

struct AIMovementSpeed {
  float walkSpeed = 1.5f;
  float runningSpeed = 3;
  float sprintSpeed = 4.5f;
  float crouchSpeed = 1.2f;
  float rotationSpeed = 10;  // turn rate toward the move direction, radians per second
};

class IAIMotor {
 public:
  virtual ~IAIMotor() = default;

  AIMovementSpeed freeSpeed, strafeSpeed;
  engine::Vector3 input;        // wanted move in world axes (up to 1.5 long: sprint)
  float inputMagnitude = 0;     // 0.5 walk, 1 run, above 1 sprint
  float strafeMagnitude = 0;    // the same while strafing
  bool isGrounded = true;
  bool isStrafing = false;
  bool isCrouching = false;
  bool isRolling = false;
  bool customAction = false;
  bool lockMovement = false;
  bool lockRotation = false;
  bool ragdollOnHit = true;  // every hit knocks the character down (when it has a ragdoll)
  float currentSpeed = 0;  // what the speed control last applied
  engine::Ref<engine::Rigidbody> rigidbody;

  const AIMovementSpeed& movementSpeed() const { return isStrafing ? strafeSpeed : freeSpeed; }
  // The speed for an input size: walk up to 0.5, run up to 1, sprint above; crouching after.
  float SpeedFor(float magnitude) const;
  // Drives the agent (or, without one, the body) at this speed.
  virtual void SpeedControl(float speed);
  virtual void UpdateAI() = 0;
  virtual void AnimatorMoveStep() = 0;
  virtual void AfterFrameStep() = 0;

  virtual engine::Behaviour& body() = 0;
  virtual ICharacter& character() = 0;
  virtual HealthController& health() = 0;

 protected:
  void InitAIMotor();
  // The kit's frame: speed from the input, the body turned toward the move.
  void KitUpdateAI();
  void KitAnimatorMove();
  void PauseAgentForRagdoll();
  engine::Ref<engine::NavMeshAgent> agent_;
  bool agentPaused_ = false;
};

// What an AI character senses with: the world's candidates and its line of sight. Tests give a
// character a fake one; the default asks the scene and the physics.
class IAISenses {
 public:
  virtual ~IAISenses() = default;
  virtual std::vector<engine::Ref<engine::Transform>> Candidates(const std::vector<std::string>& tags) = 0;
  // Nothing on the mask lies between the points, apart from the two characters themselves.
  virtual bool LineOfSight(const engine::Vector3& from, const engine::Vector3& to, int obstacleMask,
                           const engine::Transform* self, const engine::Transform* target) = 0;
};
IAISenses& DefaultAISenses();

class IAIControl {
 public:
  virtual ~IAIControl() = default;

  bool useNavMeshAgent = true;
  int detectionLayer = 1 << 8;                 // what may be seen: the player's layer
  std::vector<std::string> detectionTags{"Player"};
  int obstacleLayer = 1;                       // what blocks the view
  float maxDetectDistance = 15;
  float fieldOfView = 120;                     // degrees, centred on the forward
  float eyeHeight = 1.6f;
  float lostTargetDistance = 25;               // a seen target is kept until this far
  engine::Ref<engine::Transform> currentTarget;
  engine::Ref<WaypointArea> waypointArea;
  IAISenses* senses = nullptr;                 // none: the default

  virtual void SetWaypointArea(const engine::Ref<WaypointArea>& area) { waypointArea = area; }
  // Plans a path on the mesh and walks it at the given input size; false when off the mesh.
  virtual bool SetDestination(const engine::Vector3& position, float magnitude = 1);
  virtual void Stop();
  bool HasDestination() const;
  float RemainingDistance() const;
  // Sees `target` now: tag, layer, range, view and line of sight.
  virtual bool CanSee(const engine::Transform& target);
  // Looks for the nearest visible candidate; keeps a current one until it is lost.
  virtual void FindTarget();
  void ClearTarget() { currentTarget = {}; }
  float TargetDistance() const;

  engine::Ref<engine::NavMeshAgent> navAgent;
  engine::Ref<BehaviourController> behaviour;
  virtual IAIMotor& aiMotor() = 0;

 protected:
  void InitControl();
  IAISenses& Senses() { return senses ? *senses : DefaultAISenses(); }
};

template <class B>
class AIMotorLayer : public B, public IAIMotor {
  KIT_CHR_LAYER(AIMotorLayer, B)
 public:
  void Start() override {
    B::Start();
    InitAIMotor();
  }
  void Update() override {
    B::Update();
    UpdateAI();
  }
  void OnAnimatorMove() override { AnimatorMoveStep(); }
  void LateUpdate() override {
    B::LateUpdate();
    AfterFrameStep();
  }
  void TakeDamage(DamageRecord& damage) override {
    if (ragdollOnHit) damage.activeRagdoll = true;  // the health raises it; a ragdoll, if any, falls
    if (damage.activeRagdoll && this->template GetComponent<Ragdoll>()) PauseAgentForRagdoll();
    B::TakeDamage(damage);
  }
  void UpdateAI() override { KitUpdateAI(); }
  void AnimatorMoveStep() override { KitAnimatorMove(); }
  void AfterFrameStep() override {}

  engine::Behaviour& body() override { return *this; }
  ICharacter& character() override { return *this; }
  HealthController& health() override { return *this; }
};

template <class B>
class AIControlLayer : public B, public IAIControl {
  KIT_CHR_LAYER(AIControlLayer, B)
 public:
  void Start() override {
    B::Start();
    InitControl();
  }
  void UpdateAI() override {
    if (this->ragdolled) {
      Stop();
    } else {
      FindTarget();
    }
    B::UpdateAI();
  }
  IAIMotor& aiMotor() override { return *this; }
};

// Attack distance and strafing round the target; what an attack is, the layers above say.
class IAICombat {
 public:
  virtual ~IAICombat() = default;
  float attackDistance = 1.6f;
  float attackRate = 1.2f;   // seconds between attacks
  float minStrafeDistance = 0;  // closer than this a fighter strafes instead of closing in
  bool strafeInCombat = false;
  bool isAttacking = false;
  int attacks = 0;  // attacks made
  virtual bool CanAttack() const { return cooldown_ <= 0; }
  virtual void Attack() = 0;
  // One combat step toward the current target: close in, then attack at the rate.
  virtual void Combat();

 protected:
  float cooldown_ = 0;
  virtual IAIControl& control() = 0;
};

template <class B>
class AICombatLayer : public B, public IAICombat {
  KIT_CHR_LAYER(AICombatLayer, B)
 public:
  void UpdateAI() override {
    cooldown_ -= engine::Time::deltaTime();
    B::UpdateAI();
  }
  void Attack() override {}

 protected:
  IAIControl& control() override { return *this; }
};

// Attacks through the melee manager: its hit boxes open for a short window.
class IAIMelee {
 public:
  virtual ~IAIMelee() = default;
  int meleeDamage = 10;
  float hitWindow = 0.25f;  // seconds the hit boxes stay open
  engine::Ref<MeleeManager> meleeManager;

 protected:
  void InitMelee(engine::Behaviour& self);
  void MeleeAttack(engine::Behaviour& self);
  void CloseMelee();
};

template <class B>
class AIMeleeLayer : public B, public IAIMelee {
  KIT_CHR_LAYER(AIMeleeLayer, B)
 public:
  void Start() override {
    B::Start();
    InitMelee(*this);
  }
  void Attack() override {
    MeleeAttack(*this);
    ++this->attacks;
  }
  static void Reflect(engine::TypeBuilder<AIMeleeLayer>& t) { t.Op("CloseHitBoxes", &AIMeleeLayer::CloseHitBoxes); }
  void CloseHitBoxes();
};

// Shoots through the shooter manager's weapon in bursts: shooting for a while, then waiting.
class IAIShooter {
 public:
  virtual ~IAIShooter() = default;
  float minTimeShooting = 1, maxTimeShooting = 2.5f;
  float minShotWaiting = 1, maxShotWaiting = 2;
  bool canAiming = false;
  bool isAiming = false;
  bool aimEnabled = false;   // the weapon's aim-enable event has been raised
  bool isReloading = false, isEquipping = false;
  bool debugAim = false;     // aims whatever the strafe state
  engine::Vector3 aimTarget;
  float aimTurnAngle = 60;   // degrees: a wider target turns the body
  float armAlignmentWeight = 1;
  float armsOnlyWeight = 0;
  int upperBodyLayer = 1, armsOnlyLayer = 2;  // looked up by the names below when the animator has them
  std::string upperBodyLayerName = "UpperBody", armsOnlyLayerName = "OnlyArms";
  engine::Ref<AIShooterManager> shooterManager;
  int shots = 0;

  // The animator's aim parameters and the arms-only layer's weight.
  virtual void UpdateShooterAnimator();
  // Whether the character may aim now.
  virtual void CheckCanAiming();
  ShooterWeapon* CurrentWeapon() const;

 protected:
  void InitShooter(engine::Behaviour& self, IAIMotor& motor, IAIControl& control, ICharacter& character);
  // Aims at a seen target, and shoots in bursts while in range.
  void ShooterStep();
  void ShooterAttack();
  engine::Behaviour* self_ = nullptr;
  IAIMotor* motor_ = nullptr;
  IAIControl* control_ = nullptr;
  ICharacter* character_ = nullptr;
  float shootTimer_ = 0, waitTimer_ = 0;
};

template <class B>
class AIShooterLayer : public B, public IAIShooter {
  KIT_CHR_LAYER(AIShooterLayer, B)
 public:
  // A shooter fights from afar, strafing, and fires at its weapon's own rate.
  AIShooterLayer() {
    this->attackDistance = 12;
    this->attackRate = 0;
    this->strafeInCombat = true;
  }
  AIShooterLayer(const AIShooterLayer&) = default;
  void Start() override {
    B::Start();
    InitShooter(*this, *this, *this, *this);
  }
  void UpdateAI() override {
    B::UpdateAI();
    ShooterStep();
    CheckCanAiming();
    UpdateShooterAnimator();
  }
  void Attack() override {
    ShooterAttack();
    ++this->attacks;
  }
};

template <class B>
void AIMeleeLayer<B>::CloseHitBoxes() {
  CloseMelee();
}

}  // namespace kit::chr
