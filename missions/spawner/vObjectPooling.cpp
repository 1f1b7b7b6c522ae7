/*
 * Runs the life of a spawned member for two kinds of owner, a spawner and a zone, through twin
 * classes that share the helpers at the top. Update polls an AI's health, and at zero OnDead
 * settles the owner's count, disables the AI, drops loot and starts the delayed clean-up. A
 * collected pickup takes another path: the action event hooked in Start calls DesactivateItem. The
 * onDeadAI flag keeps one death from being handled twice, and EnableAI(true) clears it for the
 * next life.
 */
#include "missions/spawner/vObjectPooling.h"

#include "abilities/ai/qvControlAI.h"
#include "abilities/ai/qvControlAIShooter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "kits/character/AIShooterManager.h"
#include "kits/character/BehaviourController.h"
#include "kits/character/DestroyAfterTime.h"
#include "kits/character/GenericAction.h"
#include "kits/character/HealthController.h"
#include "kits/character/ItemCollection.h"
#include "kits/character/Ragdoll.h"
#include "missions/spawner/vSpawnerSettings.h"
#include "missions/spawner/vZonePosition.h"

using namespace engine;
using com::tarvel::games::qvControlAI;

namespace Corvalix {

namespace {

// The shared half of the twins: what the package's AI and pickups are asked to do.
void Arm(GameObject& g, vTypeSpawner type, bool pooling, engine::Event<>*& hook, std::function<void()> collected) {
  // An AI loses its timed self-destruction; a pickup gets `collected` attached to its action
  // trigger, and `hook` hands the event's address back to the caller's field. A pooled pickup must
  // not destroy itself after use, or there would be nothing left to reuse.
  if (type == vTypeSpawner::FSM_AI) {
    // A dead member stays whole: its owner removes or reuses it.
    if (auto d = g.GetComponent<kit::chr::DestroyAfterTime>()) Destroy(d.get());
  } else if (auto items = g.GetComponent<kit::chr::ItemCollection>()) {
    auto trigger = g.GetComponent<kit::chr::ActionTrigger>();
    if (trigger) {
      trigger->onPressActionInput.AddListener(std::move(collected));
      hook = &trigger->onPressActionInput;
    }
    if (pooling && items->destroyAfterUse) items->destroyAfterUse = false;
  }
}

bool DiedNow(GameObject& g, bool already) {
  // The flag passed in is onDeadAI, which OnDead sets, so this turns true once per life.
  if (already) return false;
  auto health = g.GetComponent<kit::chr::HealthController>();
  return health && g.GetComponent<qvControlAI>() && health->currentHealth() <= 0;
}

void Fall(GameObject& g) {
  if (auto control = g.GetComponent<qvControlAI>()) {
    if (control->animator) control->animator->SetBool("isDead", true);
    control->SetEnabled(false);
  }
}

// Brings back the control component and the ragdoll before the member is put away; health,
// behaviour and target wait for Refresh.
void Rise(GameObject& g) {
  if (auto control = g.GetComponent<qvControlAI>()) control->SetEnabled(true);
  if (auto ragdoll = g.GetComponent<kit::chr::Ragdoll>()) ragdoll->ResetRagdoll();
}

void Refresh(GameObject& g) {
  auto control = g.GetComponent<qvControlAI>();
  // Pickups have no AI control and need none of this reset.
  if (!control) return;
  control->ResetHealth();
  if (auto ragdoll = g.GetComponent<kit::chr::Ragdoll>()) ragdoll->ResetRagdoll();
  if (auto fsm = g.GetComponent<kit::chr::BehaviourController>()) fsm->ResetFSM();
  control->ClearTarget();
  if (auto shooter = g.GetComponent<kit::chr::AIShooterManager>()) {
    shooter->ReloadWeapon();
    shooter->UpdateWeaponAim();
  }
}

// Members of a waves or instantiating owner are not reused: destroyed once their record is gone.
bool Removes(const vSpawnerSettings& s) {
  return s.DestroyGameObject || s.UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects;
}

}  // namespace

void vObjectPooling::Start() {
  if (Pool) transform().SetParent(Pool.get(), true);
  if (!AISpawner) return;
  // The callback tests its reference first, so an action that arrives after the member is gone
  // does nothing.
  Arm(gameObject(), AISpawner->SpawnType, AISpawner->UsePoolingsystem == vGenerationSystem::Object_Pooling,
      onFinishActionInput, [self = Ref<vObjectPooling>(*this)] {
        if (self) self->DesactivateItem();
      });
}

void vObjectPooling::Update() {
  if (AISpawner && AISpawner->SpawnType == vTypeSpawner::FSM_AI && DiedNow(gameObject(), onDeadAI)) OnDead();
}

void vObjectPooling::OnDead() {
  onDeadAI = true;
  vSpawnerSettings* s = AISpawner.get();
  // The count is lowered only while above zero, so it cannot go negative here. A boss is let in
  // even at zero, because it was never part of the count.
  if (s && (s->spawned > 0 || Boss)) {
    if (Boss) {
      if (s->DeactivateGeneratorKillingBoss) s->MaxSpawn = 0;
      // Living AI siblings under Pool have their health set to 0 rather than being handled here;
      // each one's own Update then notices the death and settles the count. The boss's own health
      // is already at or below zero, so the loop passes over it.
      if (ControlWave >= 0 && ControlWave < static_cast<int>(s->Waves.size()) &&
          s->Waves[ControlWave].KillAllAiByKillingTheBoss && Pool)
        for (int i = 0; i < Pool->childCount(); ++i) {
          GameObject& child = Pool->GetChild(i).gameObject();
          auto h = child.GetComponent<kit::chr::HealthController>();
          if (h && child.GetComponent<qvControlAI>() && h->currentHealth() > 0) h->ChangeHealth(0);
        }
    } else {
      --s->spawned;
    }
  }
  Fall(gameObject());
  if (Pool) transform().SetParent(Pool.get(), true);
  // Loot falls at the moment of death, at the body's place, not after the wait.
  if (s && s->EnableLootsystem) SpawnLoot(gameObject());
  StartRoutine(DisableAIOnDead());
}

Routine vObjectPooling::DisableAIOnDead() {
  co_await WaitForSeconds{5};
  Rise(gameObject());
  // The owner is tested again because it may have gone during the wait; without one the member is
  // just switched off.
  if (AISpawner && Removes(*AISpawner))
    Destroy(gameObject());
  else
    gameObject().SetActive(false);
}

void vObjectPooling::EnableAI(bool enable) {
  if (!enable) {
    gameObject().SetActive(false);
    return;
  }
  // This resets the member's state but does not activate its object, which is left to the caller.
  onDeadAI = false;
  Refresh(gameObject());
}

void vObjectPooling::DesactivateItem() {
  onDeadAI = true;
  EnableAI(false);
  if (Pool) transform().SetParent(Pool.get(), true);
  // A boss leaves the count alone, and the test above zero keeps it from going negative.
  if (AISpawner && AISpawner->spawned > 0 && !Boss) --AISpawner->spawned;
  if (AISpawner && Removes(*AISpawner)) Destroy(gameObject());
}

void vObjectPooling::SpawnLoot(GameObject& dead) {
  if (AISpawner) DropLoot(*AISpawner, dead);
}

// Each table entry is rolled on its own, so one death can yield several items or none. They share
// a container that is created at the first success, so an unlucky roll leaves no empty one behind.
void DropLoot(vSpawnerSettings& s, GameObject& dead) {
  Ref<kit::chr::ItemCollection> container;
  for (const vLootType& entry : s.table) {
    // A roll below dropRate drops the item: at a rate of 30, a roll of 29 passes and 30 does not.
    if (Random::Range(0, 100) >= entry.dropRate) continue;
    if (!entry.item) continue;
    if (!container) {
      // Without a container no later entry could be stored either, so the whole drop ends.
      if (!s.collectionObject) return;
      GameObject& c = Instantiate(*s.collectionObject, dead.transform().position(), Quaternion::identity);
      c.SetActive(true);
      container = c.GetComponent<kit::chr::ItemCollection>();
      s.onCreate.Invoke();
      if (!container) return;
    }
    // Range is called only for a real span; min 2 with max 2 gives exactly 2.
    const int count = entry.min >= entry.max ? entry.min : Random::Range(entry.min, entry.max);
    // Three of a stackable item become one entry with count 3; three of any other become three
    // entries with count 1.
    if (entry.item->stackable) {
      container->items.push_back({entry.item->id, count, false});
    } else {
      for (int i = 0; i < count; ++i) container->items.push_back({entry.item->id, 1, false});
    }
  }
}

// ---- vObjectPoolingZone ------------------------------------------------------------------

void vObjectPoolingZone::Start() {
  if (Pool) transform().SetParent(Pool.get(), true);
  if (!AISpawner) return;
  Arm(gameObject(), AISpawner->SpawnType, AISpawner->UsePoolingsystem == vGenerationSystem::Object_Pooling,
      onFinishActionInput, [self = Ref<vObjectPoolingZone>(*this)] {
        if (self) self->DesactivateItem();
      });
}

void vObjectPoolingZone::Update() {
  if (AISpawner && AISpawner->SpawnType == vTypeSpawner::FSM_AI && DiedNow(gameObject(), onDeadAI)) OnDead();
}

void vObjectPoolingZone::OnDead() {
  onDeadAI = true;
  vZonePosition* z = AISpawner.get();
  if (z && (z->spawned > 0 || Boss)) {
    // Unlike the spawner's twin, a zone's boss takes no siblings with it; its death can only set
    // the zone's MaxSpawn to 0.
    if (Boss) {
      if (z->DeactivateGeneratorKillingBoss) z->MaxSpawn = 0;
    } else {
      --z->spawned;
    }
  }
  Fall(gameObject());
  if (Pool) transform().SetParent(Pool.get(), true);
  // The loot table and its switch belong to the main spawner behind the zone, so both links must
  // be set for a drop.
  if (z && z->AISpawner && z->AISpawner->EnableLootsystem) DropLoot(*z->AISpawner, gameObject());
  StartRoutine(DisableAIOnDead());
}

Routine vObjectPoolingZone::DisableAIOnDead() {
  co_await WaitForSeconds{5};
  Rise(gameObject());
  // The choice between destroying and reusing also comes from the main spawner; if either link is
  // missing, the member is switched off and kept.
  if (AISpawner && AISpawner->AISpawner && Removes(*AISpawner->AISpawner))
    Destroy(gameObject());
  else
    gameObject().SetActive(false);
}

void vObjectPoolingZone::EnableAI(bool enable) {
  if (!enable) {
    gameObject().SetActive(false);
    return;
  }
  onDeadAI = false;
  Refresh(gameObject());
}

void vObjectPoolingZone::DesactivateItem() {
  onDeadAI = true;
  // Switching off comes before the count and the parent change, and destruction comes last, after
  // everything that still uses this object.
  EnableAI(false);
  if (AISpawner && AISpawner->spawned > 0 && !Boss) --AISpawner->spawned;
  if (Pool) transform().SetParent(Pool.get(), true);
  if (AISpawner && AISpawner->AISpawner && Removes(*AISpawner->AISpawner)) Destroy(gameObject());
}

}  // namespace Corvalix
