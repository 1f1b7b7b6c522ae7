#include "minigames/modes/Bottle.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "minigames/modes/BrokenBottle.h"
#include "minigames/modes/RQ_BottleShootingGameManager.h"

using namespace engine;

void Bottle::Reflect(TypeBuilder<Bottle>& t) { t.Op("Explode", &Bottle::Explode); }

void Bottle::Update() {
#ifndef NDEBUG
  // A tester's shortcut (F1, F3, F4 and Y are the tester keys, bound to nothing in the key map); it reports
  // nothing, so a level shattered this way never completes.
  if (Input::GetKeyDown("F4")) Explode();
#endif
}

void Bottle::TakeDamage(kit::chr::DamageRecord&) {
  if (exploded_) return;
  if (auto game = RQ_BottleShootingGameManager::Instance) {
    game->TriggerBottleDestructionEffects(transform().position(), transform().rotation());
    game->OnBottleDestroyed(Ref<GameObject>(gameObject()));
  }
  Explode();
}

void Bottle::Explode() {
  if (exploded_) return;
  exploded_ = true;
  if (brokenBottlePrefab) {
    GameObject& broken = Instantiate(*brokenBottlePrefab, transform().position(), Quaternion::identity);
    broken.SetActive(true);
    if (auto pieces = broken.GetComponent<BrokenBottle>()) pieces->RandomVelocities();
  }
  Destroy(gameObject());
}
