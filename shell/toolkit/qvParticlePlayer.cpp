/*
 * Plays an effect and its sound together and, when useAutoDestroy is set, watches for its end.
 * OnEnable remembers each system's emission and switches it off; Play switches it on, emits at the
 * configured strength and picks a random clip. CheckIfAlive then polls until particles and, if
 * wanted, audio are done.
 */
#include "shell/toolkit/qvParticlePlayer.h"

#include "engine/math/Random.h"

namespace com::tarvel::games {

void qvParticlePlayer::Reflect(engine::TypeBuilder<qvParticlePlayer>& t) {
  t.Op("Play", &qvParticlePlayer::Play).Op("Emit", &qvParticlePlayer::Emit).Op("Stop", &qvParticlePlayer::Stop);
}

void qvParticlePlayer::OnEnable() {
  particleSystems = GetComponentsInChildren<engine::ParticleSystem>(true);
  particleCount = static_cast<int>(particleSystems.size());
  emissons.clear();
  for (auto& ps : particleSystems) {
    emissons.push_back(Emission::Of(*ps));
    ps->emission().enabled = false;
  }
  audioSource = GetComponent<engine::AudioSource>();
}

void qvParticlePlayer::Play() {
  for (auto& ps : particleSystems) {
    if (!ps) continue;
    ps->emission().enabled = true;
    ps->Play(false);
  }
  Emit(1);
  if (audioSource && !audioClipList.empty()) {
    audioSource->SetClip(audioClipList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(audioClipList.size())))]);
    audioSource->Play();
  }
  if (!useAutoDestroy) return;
  // A replay replaces the running check, so only one at a time can end the object.
  if (endCheckRoutine) StopRoutine(endCheckRoutine);
  endCheckRoutine = StartRoutine(CheckIfAlive());
}

// Works from the values remembered in OnEnable, so calls do not compound, and leaves the emission
// switch to Play and Stop.
void qvParticlePlayer::Emit(float multiplier) {
  for (std::size_t i = 0; i < particleSystems.size(); ++i) {
    auto& ps = particleSystems[i];
    if (!ps) continue;
    const Emission& e = emissons[i];
    if (!e.bursts.empty()) {
      for (const Burst& b : e.bursts)
        if (int n = particles::BurstCount(b, multiplier); n > 0) ps->Emit(n);
    } else {
      particles::SetRate(ps->emission().rateOverTime, e.rateOverTimeMultiplier * multiplier);
      particles::SetRate(ps->emission().rateOverDistance, e.rateOverDistanceMultiplier * multiplier);
    }
  }
}

// A running end check is not cancelled here, so it can still finish and deactivate or destroy the
// object.
void qvParticlePlayer::Stop() {
  for (auto& ps : particleSystems) {
    if (!ps) continue;
    ps->emission().enabled = false;
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  }
  if (audioSource) audioSource->Stop();
}

engine::Routine qvParticlePlayer::CheckIfAlive() {
  // Systems are waited for one after another, and each reference is tested again after every wait
  // because the system may be gone by then.
  for (auto& ps : particleSystems)
    while (ps && ps->IsAlive(true)) co_await engine::WaitForSeconds{kEndCheckInterval};
  if (waitForAudio)
    while (audioSource && audioSource->isPlaying()) co_await engine::WaitForSeconds{kEndCheckInterval};
  // Cleared before the event, so a listener that calls Play does not make it stop the routine it
  // is being called from.
  endCheckRoutine = {};
  OnFinishAction.Invoke();
  if (onlyDeactivate) gameObject().SetActive(false);
  else engine::Destroy(gameObject());
}

}  // namespace com::tarvel::games
