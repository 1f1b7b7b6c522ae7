/*
 * Drives the animal's animations and blows, and turns what it touches into damage or wrecks. Start
 * builds the hit colliders on the bones, switched off; an attack arms one of them through Strike.
 * StartAttack only raises isAttacking, which the next Update spends by playing the attack for this
 * animal. Trigger contacts attack at once: an enemy takes damage, while a traffic car is replaced
 * by a dummy that is thrown and later destroyed by a routine. heldVehicles links the throw to that
 * routine.
 */
#include "minigames/rides/BuffaloController.h"

#include <algorithm>

#include "abilities/ai/qvControlAIMelee.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Text.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"
#include "minigames/rides/FootCollider.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;

Ref<BuffaloController> BuffaloController::Instance;

namespace {

constexpr int kPlayerLayer = 8;
// Stick length above which the animal runs: (0.3, 0.4) has length 0.5 and does not, (0.4, 0.4) has
// about 0.57 and does.
constexpr float kRunning = 0.5f;
// Positions in attackAnimations, so the order of that list matters: 0 to 2 strike with the right
// hand, 3 with the right foot, 4 with the right hand and a longer time.
constexpr int kFootAttack = 3, kStrongAttack = 4;

void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// Switches the box alone; the object stays active, and so does the FootCollider beside it.
void Arm(const Ref<GameObject>& hit, bool on) {
  if (!hit) return;
  if (auto box = hit->GetComponent<BoxCollider>()) box->SetEnabled(on);
}

// The hit collider's blow, `seconds` after the attack began.
void Strike(const Ref<GameObject>& hit, float seconds) {
  if (!hit) return;
  Arm(hit, true);
  if (auto foot = hit->GetComponent<FootCollider>()) foot->EnableThis(seconds);
}

// Prefers the traffic system the skins handler holds and searches the scene only without one. The
// result can be null, so the caller has to check it.
kit::traffic::System* Traffic() {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance; skins && skins->TrafficComponenet)
    return skins->TrafficComponenet.get();
  return FindObjectOfType<kit::traffic::System>().get();
}

// Debug builds only: a desktop key that attacks without the on-screen button.
bool DebugAttackKey() {
#ifdef NDEBUG
  return false;
#else
  return Input::GetKeyDown("V");
#endif
}

}  // namespace

void BuffaloController::Reflect(TypeBuilder<BuffaloController>& t) {
  t.Op("InitializeComponents", &BuffaloController::InitializeComponents);
  t.Op("StartAttack", &BuffaloController::StartAttack);
  t.Op("PlayYellAnimation", &BuffaloController::PlayYellAnimation);
  t.Op("PlayAttackAnimation", &BuffaloController::PlayAttackAnimation);
  t.Op("PlayAttackAnimation_Gorilla", &BuffaloController::PlayAttackAnimation_Gorilla);
  t.Op("ActivateAttack", &BuffaloController::ActivateAttack);
  t.Op("DeactivateAttack", &BuffaloController::DeactivateAttack);
  t.Op("CheckAnimationState", &BuffaloController::CheckAnimationState);
  t.Op("DisableFootCollider", &BuffaloController::DisableFootCollider);
}

void BuffaloController::Awake() { Instance = Ref<BuffaloController>(*this); }

void BuffaloController::Start() {
  InitializeComponents();
  if (!Buffalo) return;
  // The yell and hit sounds need a source, so one is added when the body has none. This comes
  // after the Buffalo check because the source sits on that body.
  audioSource = Buffalo->GetComponent<AudioSource>();
  if (!audioSource) audioSource = Ref<AudioSource>(Buffalo->AddComponent<AudioSource>());
}

// The name serves the warning only. A bone outside these four is still looked up, but is logged as
// "?".
Ref<Transform> BuffaloController::SafeGetBone(const Ref<Animator>& animator, HumanBodyBones bone) {
  static constexpr const char* kNames[] = {"RightHand", "LeftHand", "RightFoot", "LeftFoot"};
  const char* name = bone == HumanBodyBones::RightHand  ? kNames[0]
                     : bone == HumanBodyBones::LeftHand ? kNames[1]
                     : bone == HumanBodyBones::RightFoot ? kNames[2]
                     : bone == HumanBodyBones::LeftFoot  ? kNames[3]
                                                         : "?";
  Ref<Transform> found = animator ? animator->GetBoneTransform(bone) : Ref<Transform>();
  if (!found) Log::Warning(Format("InitializeComponents: Bone {0} not found or invalid.", name), this);
  return found;
}

// Builds a trigger box that sits at the bone's origin and moves with it. It is returned switched
// off, so touching something between attacks lands no blow; Strike switches it on.
GameObject& BuffaloController::HitCollider(Transform& bone, const char* name, const Vector3& size) {
  GameObject& hit = GameObject::Create(name);
  hit.transform().SetParent(&bone, false);
  hit.transform().SetLocalPosition(Vector3::zero);
  hit.SetLayer(kPlayerLayer);
  BoxCollider& box = hit.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  box.SetEnabled(false);
  hit.AddComponent<FootCollider>();
  return hit;
}

// Every call that gets past the checks builds new hit colliders and does not look for earlier
// ones, so it is meant to run once per animal. A missing bone is logged and its collider left
// empty, which Strike and Arm accept.
void BuffaloController::InitializeComponents() {
  joystick = kit::vin::Joystick::Instance;
  if (!Buffalo) return Log::Error("InitializeComponents: Buffalo is null.", this);
  if (!BuffaloAnimator) return Log::Error("InitializeComponents: BuffaloAnimator is null.", this);
  // The hit colliders hang on humanoid bones only.
  if (!BuffaloAnimator->isHuman())
    return Log::Warning("InitializeComponents: the avatar is not humanoid; the bone set-up is skipped.", this);
  RightHand = SafeGetBone(BuffaloAnimator, HumanBodyBones::RightHand);
  LeftHand = SafeGetBone(BuffaloAnimator, HumanBodyBones::LeftHand);
  RightFoot = SafeGetBone(BuffaloAnimator, HumanBodyBones::RightFoot);
  LeftFoot = SafeGetBone(BuffaloAnimator, HumanBodyBones::LeftFoot);
  if (BuffaloBool) {
    if (headTransform) {
      headTransform->gameObject().AddComponent<FootCollider>();
      HeadCollider = Ref<GameObject>(HitCollider(*headTransform, "HeadCollider", Vector3::one));
    } else {
      Log::Error("InitializeComponents: headTransform is null.", this);
    }
  }
  if (GorillaBool) {
    constexpr Vector3 kFist(0.7f, 0.5f, 0.7f);
    if (RightHand) RightHandCollider = Ref<GameObject>(HitCollider(*RightHand, "RightHandCollider", kFist));
    else Log::Error("InitializeComponents: RightHand bone is null.", this);
    if (RightFoot) RightFootCollider = Ref<GameObject>(HitCollider(*RightFoot, "RightFootCollider", kFist));
    else Log::Error("InitializeComponents: RightFoot bone is null.", this);
  }
  Show(attackParticleSystem, false);
  Log::Info("InitializeComponents: Completed safely.", this);
}

void BuffaloController::Update() {
  const float h = kit::vin::GetAxis("Horizontal"), v = kit::vin::GetAxis("Vertical");
  isMoving = h != 0 || v != 0;
  if (BuffaloAnimator) BuffaloAnimator->SetBool("isWalking", isMoving);
  isRunning = Vector2(h, v).magnitude() > kRunning;
  // While the yell plays, the idle time is held at zero, so the wait for the next yell starts when
  // this one has ended.
  const bool yelling = BuffaloAnimator && BuffaloAnimator->GetCurrentAnimatorStateInfo(0).IsName("Yell");
  if (isRunning || yelling) {
    isIdle = false;
    idleTimer = 0;
  } else if (!isIdle) {
    // The first idle frame only starts the count. With a threshold of 2.5 and frames of 0.5 s, the
    // yell comes on the fifth frame after it.
    isIdle = true;
    idleTimer = 0;
  } else {
    idleTimer += Time::deltaTime();
    if (idleTimer >= idleTimeThreshold) {
      PlayYellAnimation();
      idleTimer = 0;
    }
  }

  // The flag is a request for one attack and is cleared as soon as it is served; left on, it would
  // restart the animation every frame. Clearing isIdle as well makes the wait for a yell begin
  // anew.
  if (isAttacking) {
    Attack();
    isIdle = false;
    isAttacking = false;
  }
  // Read after the request is served, so a key press attacks in the next Update.
  if (DebugAttackKey()) StartAttack();
  CheckAnimationState();
}

void BuffaloController::Attack() {
  if (GorillaBool) PlayAttackAnimation_Gorilla();
  else PlayAttackAnimation();
}

void BuffaloController::StartAttack() {
  isAttacking = true;
  Show(attackParticleSystem, true);
}

void BuffaloController::PlayYellAnimation() {
  if (BuffaloAnimator) BuffaloAnimator->Play("Yell");
  if (yellClip && audioSource) audioSource->PlayOneShot(yellClip);
}

void BuffaloController::PlayAttackAnimation() {
  // CheckAnimationState looks for these same two state names to end the attack. A state renamed in
  // one place only would leave the particles and the head collider on.
  if (BuffaloAnimator) BuffaloAnimator->Play(isRunning ? "RunAttack" : "IdleAttack");
  if (HitClip && audioSource) audioSource->PlayOneShot(HitClip);
  if (HeadCollider) Strike(HeadCollider, 1);
}

void BuffaloController::PlayAttackAnimation_Gorilla() {
  const int count = static_cast<int>(attackAnimations.size());
  // Kept in a member because DisableFootCollider later works out from it which limb to switch off.
  randomIndex = random.Next(0, count);
  if (randomIndex >= 0 && randomIndex < kFootAttack) Strike(RightHandCollider, 0.7f);
  else if (randomIndex == kFootAttack) Strike(RightFootCollider, 0.5f);
  else if (randomIndex == kStrongAttack) Strike(RightHandCollider, 1);
  // The bound matters for an empty list: an index of 0 is not below a count of 0, so no state is
  // played.
  if (BuffaloAnimator && randomIndex < count) BuffaloAnimator->Play(attackAnimations[static_cast<std::size_t>(randomIndex)]);
  if (yellClip && audioSource) audioSource->PlayOneShot(yellClip);
}

void BuffaloController::ActivateAttack() { Show(attackParticleSystem, true); }

void BuffaloController::DeactivateAttack() {
  Show(attackParticleSystem, false);
  // Only the head is switched off here; the gorilla's limbs are left to DisableFootCollider.
  Arm(HeadCollider, false);
  isAttacking = false;
}

void BuffaloController::CheckAnimationState() {
  if (!BuffaloAnimator) return;
  const AnimatorStateInfo state = BuffaloAnimator->GetCurrentAnimatorStateInfo(0);
  // normalizedTime counts plays of the state: 0.5 is half-way and 1 the end, so the attack is
  // closed once its animation has run through.
  if ((state.IsName("RunAttack") || state.IsName("IdleAttack")) && state.normalizedTime >= 1) DeactivateAttack();
}

void BuffaloController::DisableFootCollider() { Arm(randomIndex == kFootAttack ? RightFootCollider : RightHandCollider, false); }

void BuffaloController::OnTriggerEnter(Collider& other) {
  GameObject& struck = other.gameObject();
  if (BuffaloBool) {
    if (struck.tag() == "Enemy") {
      if (auto ai = struck.GetComponent<com::tarvel::games::qvControlAIMelee>()) {
        kit::chr::DamageRecord damage(static_cast<int>(kEnemyDamage));
        damage.sender = Ref<Transform>(transform());
        // The enemy's own position stands for the point of impact, as a trigger contact brings no
        // contact point.
        damage.hitPosition = struck.transform().position();
        ai->TakeDamage(damage);
        StartAttack();
        Attack();
      }
    }
    // For the buffalo the tag and the Vehicle are looked for on the parent, so the struck collider
    // must sit directly under the car's object.
    Ref<Transform> parent = struck.transform().parent();
    if (parent && parent->gameObject().tag() == "TrafficCar" && parent->GetComponent<kit::traffic::Vehicle>())
      ChargeCar(parent->gameObject(), other);
  }
  if (GorillaBool && struck.tag() == "TrafficCar")
    if (auto vehicle = struck.GetComponentInParent<kit::traffic::Vehicle>()) {
      // The car itself: our traffic cars carry this collider on their root.
      SelectedPlayer = Ref<GameObject>(vehicle->gameObject());
      Log::Info("Selected Player = " + SelectedPlayer->name(), this);
    }
}

// Swaps the traffic car for its dummy and throws that. The attack starts before the spawner is
// checked, so a car without a dummy still sets off the animation but stays in traffic.
void BuffaloController::ChargeCar(GameObject& car, Collider& struck) {
  StartAttack();
  Attack();
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (skins && skins->_SuperHeroController) skins->_SuperHeroController->currentTarget = Ref<GameObject>(car);
  Log::Info("Original car: " + car.name(), this);
  auto spawner = car.GetComponent<TrafficCarSpawner>();
  if (!spawner || !spawner->DummyCar) return Log::Error("TrafficCarSpawner or DummyCar is null", this);
  const Transform& at = car.transform();
  // The dummy takes its place from the car's transform, so it has to be made before the car is
  // handed to RemoveVehicle.
  GameObject& dummy = Instantiate(*spawner->DummyCar, at.position(), at.rotation());
  dummy.SetActive(true);
  heldVehicle = Ref<GameObject>(dummy);
  // The routine destroys only what it finds in this list, so the dummy must be entered before the
  // fuse starts.
  heldVehicles.push_back(heldVehicle);
  if (auto outline = car.GetComponent<kit::outline::Outline>()) outline->SetEnabled(false);
  if (kit::traffic::System* traffic = Traffic()) traffic->RemoveVehicle(car);
  if (auto body = dummy.GetComponent<Rigidbody>()) {
    // Points from the animal to the struck collider. For one straight ahead along z this is (0, 0,
    // 1), which makes the impulse (0, 1000, 15000): far more forward than up.
    const Vector3 away = (struck.transform().position() - transform().position()).normalized();
    body->AddForce(away * kThrowForce + Vector3::up * kThrowLift, ForceMode::Impulse);
  }
  StartRoutine(DestroyHeldVehicleAfterSeconds(heldVehicle, kWreckFuse));
}

// The Ref is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine BuffaloController::DestroyHeldVehicleAfterSeconds(Ref<GameObject> dummy, float seconds) {
  co_await WaitForSeconds{seconds};
  auto held = std::find_if(heldVehicles.begin(), heldVehicles.end(),
                           [&](const Ref<GameObject>& v) { return dummy && v.get() == dummy.get(); });
  if (held != heldVehicles.end()) {
    if (auto dead = dummy->GetComponent<com::tarvel::games::qvVWDeadExplosion>(); dead && dead->explosionFx) {
      // The explosion copies the dummy's position and rotation, so it comes before Destroy.
      GameObject& fx = Instantiate(*dead->explosionFx, dummy->transform().position(), dummy->transform().rotation());
      fx.SetActive(true);
    }
    heldVehicles.erase(held);
    Destroy(*dummy);
  }
  // Done even when the dummy was not found, so the enter buttons do not stay on screen after the
  // fuse.
  if (auto ui = RQ_HeroUIManager::instance) {
    Show(ui->TraficCarEnterButton, false);
    Show(ui->CPCCarEnterButton, false);
  }
}

Routine BuffaloController::CameraShake() {
  if (!cameraTransform) co_return;
  const Vector3 rest = cameraTransform->localPosition();
  float elapsed = 0;
  // The camera is tested again on every pass, since it can go away while the routine waits for the
  // next frame.
  while (elapsed < shakeDuration && cameraTransform) {
    cameraTransform->SetLocalPosition(
        Vector3(Random::Range(-1.0f, 1.0f) * shakeMagnitude, Random::Range(-1.0f, 1.0f) * shakeMagnitude, rest.z));
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  // Puts back the position saved before the first shake, so no offset is left behind.
  if (cameraTransform) cameraTransform->SetLocalPosition(rest);
}
