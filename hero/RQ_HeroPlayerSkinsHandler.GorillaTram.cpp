// The gorilla's attack button, which arms the hand or foot hit collider for one blow, and the
// tram ride, boarded at the tram station and left at its exit point.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/rides/FootCollider.h"

using namespace engine;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

// Index into attackAnimations: the one attack that arms the foot collider instead of the hand.
constexpr int kFootAttack = 3;
// Still a hand attack; it differs from the others only in its longer hit time.
constexpr int kStrongHandAttack = 4;

// Empty references are skipped, so the tram and rig switches below work in scenes that lack some
// of the objects.
void Show(const Self::GO& o, bool on) {
  if (o) o->SetActive(on);
}

// How long the blow counts, sent with the EnableThis message: index 3 gives 0.25, index 4 gives
// 0.5, and all others, such as 0 or 7, give 0.35.
float HitTime(int attack) {
  if (attack == kFootAttack) return 0.25f;
  if (attack == kStrongHandAttack) return 0.5f;
  return 0.35f;
}

// Switches the BoxCollider component only; the hand or foot object itself stays active, and a
// missing object or box is skipped without a log.
void ArmCollider(const Self::GO& hit, bool on) {
  if (!hit) return;
  if (auto box = hit->GetComponent<BoxCollider>()) box->SetEnabled(on);
}

// Hero, hero camera and gameplay canvas go on and off together, so that EnterTram and ExitTram
// cannot leave one of them behind.
void ShowHeroRig(Self& s, bool on) {
  Show(s.SelectedPlayer, on);
  if (s._HeroCamera) s._HeroCamera->gameObject().SetActive(on);
  Show(s.PlayerCanvas, on);
}

}  // namespace

void Self::ReflectGorillaTram(Builder& t) {
  t.Op("GorillaAttack", &Self::GorillaAttack);
  t.Op("PlayAttackAnimation_Gorilla", &Self::PlayAttackAnimation_Gorilla);
  t.Op("HandleAnimations", &Self::HandleAnimations);
  t.Op("AttackComplete", &Self::AttackComplete);
  t.Op("DisableFootCollider", &Self::DisableFootCollider);
  t.Op("EnterTram", &Self::EnterTram);
  t.Op("ExitTram", &Self::ExitTram);
  t.Op("StopShootingCar", &Self::StopShootingCar);
}

// GorillaAttackBool stays up until AttackComplete lowers it; this method does not wait for the
// blow.
void Self::GorillaAttack() {
  GorillaAttackBool = true;
  if (_SuperHeroController) _SuperHeroController->StopSprint();
  PlayAttackAnimation_Gorilla();
}

// Plays an attack without raising GorillaAttackBool or stopping the sprint, unlike GorillaAttack.
void Self::HandleAnimations() { PlayAttackAnimation_Gorilla(); }

// Picks a random attack, arms the matching collider, tells its FootCollider how long to hit, then
// plays the animation.
void Self::PlayAttackAnimation_Gorilla() {
  static constexpr const char* kAborted = "❌ PlayAttackAnimation_Gorilla aborted because of missing references.";
  if (!_SuperHeroController) {
    Log::Error("❌ _SuperHeroController is NULL", this);
    Log::Error(kAborted, this);
    return;
  }
  auto& hero = *_SuperHeroController;
  // Each missing collider is logged on its own before the abort. Both are required although one
  // blow uses one of them, because the attack is picked only afterwards.
  if (!hero.RightHandCollider) Log::Error("❌ RightHandCollider is NULL", this);
  if (!hero.RightFootCollider) Log::Error("❌ RightFootCollider is NULL", this);
  if (!hero.RightHandCollider || !hero.RightFootCollider) {
    Log::Error(kAborted, this);
    return;
  }
  // Kept in a member, not a local, because DisableFootCollider reads it later to find the collider
  // this attack armed.
  randomIndex = random.Next(0, static_cast<int>(attackAnimations.size()));
  // Index 3 takes the foot; 0, 4 and 5 all take the hand.
  const GO& hit = randomIndex == kFootAttack ? hero.RightFootCollider : hero.RightHandCollider;
  if (hit->GetComponent<BoxCollider>()) ArmCollider(hit, true);
  else Log::Error("❌ BoxCollider missing on " + hit->name(), this);
  // The punch routine of the hit component disarms it again through DisableFootCollider.
  if (auto foot = hit->GetComponent<FootCollider>()) foot->gameObject().SendMessage("EnableThis", HitTime(randomIndex));
  else Log::Error("❌ FootCollider missing on " + hit->name(), this);
  auto animator = hero.GetComponent<Animator>();
  // Only the animation is skipped here: the collider is already armed and EnableThis already sent.
  if (!animator) {
    Log::Error("❌ Animator missing on _SuperHeroController", this);
    return;
  }
  // With an empty attackAnimations no index can pass this test, so nothing is played and no
  // element is read.
  if (randomIndex >= 0 && randomIndex < static_cast<int>(attackAnimations.size()))
    animator->Play(attackAnimations[static_cast<std::size_t>(randomIndex)]);
}

// Ends what GorillaAttack began, and brings the joystick back even if no attack was under way.
void Self::AttackComplete() {
  Show(PlayerJoystick, true);
  GorillaAttackBool = false;
}

// Serves the hand as well as the foot. It relies on randomIndex still being that of the attack to
// be ended, so it has to run before another attack is picked.
void Self::DisableFootCollider() {
  if (!_SuperHeroController) return;
  // Whatever the index, the collider the last attack armed goes off: attacks past 4 arm the hand.
  ArmCollider(randomIndex == kFootAttack ? _SuperHeroController->RightFootCollider
                                         : _SuperHeroController->RightHandCollider,
              false);
}

// The hero is only hidden, not moved; ExitTram places him.
void Self::EnterTram() {
  ShowHeroRig(*this, false);
  Show(TramBoy, true);
  Show(TramCamera, true);
  Show(TramExit, true);
  Show(TramEnter, false);
  DeActiveMobilePannel();
}

// The hero is moved to the exit point while still hidden, so he does not show up for a moment
// where he boarded. Without an exit point he reappears where he was.
void Self::ExitTram() {
  if (SelectedPlayer && TramExitPosition)
    SelectedPlayer->transform().SetPositionAndRotation(TramExitPosition->position(), TramExitPosition->rotation());
  ShowHeroRig(*this, true);
  Show(TramBoy, false);
  Show(TramCamera, false);
  Show(TramExit, false);
  // TramEnter stays off after the ride as well; leaving the tram does not offer it again.
  Show(TramEnter, false);
  DeActiveMobilePannel();
}

// Fires at once and then about five times a second. isShooting is read again only after each wait,
// so clearing it ends the routine within roughly 0.2 seconds and not in the middle of a step.
Routine Self::ShootContinuously() {
  while (isShooting) {
    if (_UIManager) _UIManager->StartShooting();
    co_await WaitForSeconds{0.2f};
  }
}
