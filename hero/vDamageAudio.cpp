/*
 * Plays one random clip when a blow lands and, on death, schedules by name the step that restores
 * the AI's health and switches the object off.
 */
#include "hero/vDamageAudio.h"

#include "abilities/ai/qvControlAIMelee.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

using namespace engine;

void vDamageAudio::Reflect(TypeBuilder<vDamageAudio>& t) {
  t.Op("OnReceiveDamage", &vDamageAudio::OnReceiveDamage).Op("Dead", &vDamageAudio::Dead).Op("DeathDelay", &vDamageAudio::DeathDelay);
}

void vDamageAudio::Start() {
  ai = GetComponent<com::tarvel::games::qvControlAIMelee>();
  collisionSource = GetComponent<AudioSource>();
}

void vDamageAudio::OnReceiveDamage() {
  // A blow that lands while the source is still playing is dropped, not queued, and an empty clip
  // list leaves before an index is drawn.
  if (!collisionSource || damageAudioClips.empty() || collisionSource->isPlaying()) return;
  const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(damageAudioClips.size())));
  collisionSource->SetClip(damageAudioClips[pick]);
  collisionSource->Play();
}

void vDamageAudio::Dead() { Invoke("DeathDelay", kDeathDelay); }

void vDamageAudio::DeathDelay() {
  if (ai) {
    ai->ResetHealth();
    ai->SetIsDead(false);
  }
  gameObject().SetActive(false);
}
