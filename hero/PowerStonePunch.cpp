/*
 * Runs the stone punch as a timed chain. A crosshair ray picks an object, ExecutePunch stores its
 * position and plays the animation and sound, SpawnStone creates the stone after a delay, and the
 * Impact routine lowers it and crushes what lies around the spot. targetPosition links these
 * steps: it is taken at the punch and does not follow a target that moves on.
 */
#include "hero/PowerStonePunch.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "hero/RQ_CharacterController.h"
#include "missions/world/PedestrianManager.h"

using namespace engine;

namespace {
// The approach only ever closes a fraction of the gap; this near counts as landed.
constexpr float kLandedWithin = 0.05f;
#ifdef NDEBUG
constexpr bool kDebugKeys = false;
#else
constexpr bool kDebugKeys = true;
#endif
}  // namespace

void PowerStonePunch::Reflect(TypeBuilder<PowerStonePunch>& t) {
  t.Op("SpawnStone", &PowerStonePunch::SpawnStone).Op("PunchAtCrosshair", &PowerStonePunch::PunchAtCrosshair);
}

void PowerStonePunch::Start() {
  // A component of the same object only fills a reference left empty; an assigned one stays.
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  if (!animator) animator = GetComponent<Animator>();
}

void PowerStonePunch::Update() {
  if (kDebugKeys && Input::GetKeyDown("F3")) PunchAtCrosshair();  // tester keys: F1, F3, F4, Y; unbound
}

void PowerStonePunch::PunchAtCrosshair() {
  auto hero = RQ_CharacterController::instance;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  auto camera = Camera::main();
  if (!hero || !camera || !skins || !skins->crosshair) return;
  RaycastHit hit;
  const Ray ray = camera->ScreenPointToRay(skins->crosshair->position());
  if (!Physics::Raycast(ray, hit, hero->maxLockDistance, hero->targetLayer)) return;
  Log::Info("On Button DOwnnnnnnnnnnnnnnnn", this);
  ExecutePunch(hit.collider->gameObject());
}

void PowerStonePunch::ExecutePunch(GameObject& target) {
  Log::Info("On ExecutePunchhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh", this);
  targetPosition = target.transform().position();
  if (animator && punchAnimation) animator->Play(punchAnimation->name);
  if (audioSource && punchSound) audioSource->PlayOneShot(punchSound);
  // Invoke goes by name, so this string must match the name registered in Reflect.
  Invoke("SpawnStone", stoneFallDelay);
}

void PowerStonePunch::SpawnStone() {
  if (!stonePrefab) return;
  GameObject& stone =
      Instantiate(*stonePrefab, targetPosition + Vector3::up * stoneHeightAboveTarget, Quaternion::identity);
  stone.SetActive(true);
  StartRoutine(Impact(Ref<GameObject>(stone)));
}

Routine PowerStonePunch::Impact(Ref<GameObject> stone) {
  while (stone && stone->transform().position().y > targetPosition.y + kLandedWithin) {
    // Each frame closes a fraction of the gap: at a frame time of 0.02 s, t is 0.1 and a height of
    // 10 becomes 9, then 8.1. The gap never quite reaches zero, hence the loop's kLandedWithin
    // margin.
    const float t = Mathf::Clamp(5 * Time::deltaTime(), 0, 1);
    const Vector3 at = stone->transform().position();
    stone->transform().SetPosition(Vector3::Lerp(at, targetPosition, t));
    co_await NextFrame{};
  }
  // The loop also ends when the stone is destroyed during a wait; then there is no impact.
  if (!stone) co_return;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(targetPosition, 1)) {
    if (!collider) continue;
    GameObject& object = collider->gameObject();
    // An object with several colliders can appear more than once in the overlap. After its first
    // Crush it is pending destruction or inactive, so this check keeps it from being crushed
    // again.
    if (object.IsPendingDestroy() || !object.activeInHierarchy()) continue;
    if (!object.CompareTag("Vehicle") && !object.CompareTag("Pedestrian")) continue;
    if (stoneObjectPrefab) {
      // Placed before Crush, while the target's own position can still be read.
      GameObject& left = Instantiate(*stoneObjectPrefab, object.transform().position(), Quaternion::identity);
      left.SetActive(true);
      Destroy(left, stoneDestroyDelay);
    }
    Crush(object);
    if (stoneHitEffectPrefab) {
      GameObject& fx = Instantiate(*stoneHitEffectPrefab, targetPosition, Quaternion::identity);
      fx.SetActive(true);
      Destroy(fx, impactEffectDestroyDelay);
    }
    if (audioSource && hitSound) audioSource->PlayOneShot(hitSound);
  }
  Destroy(*stone);
}

void PowerStonePunch::Crush(GameObject& crushed) {
  // A pooled walker goes back to its pool, which places switched-off members again.
  if (auto pool = PedestrianManager::instance) {
    // The collider may sit on a child of the walker, so the hierarchy is tested and the whole
    // member is switched off. The return keeps a pooled walker from reaching Destroy below.
    const auto& members = pool->pooledPedestrians;
    for (const auto& member : members)
      if (member && crushed.transform().IsChildOf(member->transform())) {
        member->SetActive(false);
        return;
      }
  }
  Destroy(crushed);
}
