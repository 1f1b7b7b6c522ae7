/*
 * Blends looping engine layers by engine speed and plays single sounds through a separate source.
 * UpdateSound changes only volume and pitch, so the loops are heard only between StartEngineSound
 * and StopEngineSound. Sources that are not set are skipped.
 */
#include "vehicles/wheels/qvEngineSound.h"

#include "engine/math/Mathf.h"

namespace com::tarvel::games {

using engine::Mathf;

void qvEngineSound::StartEngineSound() {
  // Loops already playing are left alone, so a repeated start does not jump them back to the
  // beginning.
  for (auto* source : {&idleAudioSource, &lowAudioSource, &midAudioSource, &highAudioSource})
    if (*source && !(*source)->isPlaying()) (*source)->Play();
}

void qvEngineSound::StopEngineSound() {
  for (auto* source : {&idleAudioSource, &lowAudioSource, &midAudioSource, &highAudioSource})
    if (*source) (*source)->Stop();
}

void qvEngineSound::UpdateSound(float r, bool listenerInside) {
  const float t = Mathf::Clamp01(r);
  // Volume rises from 0.5 at rest to 1.2 at full speed and pitch from 0.8 to 1.5; the volume is
  // scaled by each layer's weight afterwards.
  volumeLevel = 0.5f + 0.7f * t;
  pitchLevel = 0.8f + 0.7f * t;
  float low, mid;
  if (r < 0.5f) {
    const float u = Mathf::Clamp01(r * 0.5f);
    low = u;
    mid = 1.5f * u - 0.5f;
  } else {
    low = 1 - 0.75f * t;
    mid = 1 - 0.5f * t;
  }
  // Negative below half speed, which the clamp turns into silence; it reaches 0.5 at three
  // quarters and 1 at full speed.
  const float high = 2 * t - 1;
  const float v = listenerInside ? inSidevolume : outSidevolume;
  lowRPM = Mathf::Clamp01(low) * v;
  midRPM = Mathf::Clamp01(mid) * v;
  highRPM = Mathf::Clamp01(high) * v;
  const std::pair<engine::Ref<engine::AudioSource>*, float> layers[] = {
      {&lowAudioSource, lowRPM}, {&midAudioSource, midRPM}, {&highAudioSource, highRPM}};
  for (const auto& [source, weight] : layers) {
    if (!*source) continue;
    (*source)->SetVolume(volumeLevel * weight);
    (*source)->SetPitch(pitchLevel);
  }
  if (idleAudioSource) {
    // Idle fades out as speed rises and does not use volumeLevel: at a quarter of the range, heard
    // from outside at scale 1, it plays at 0.75.
    idleAudioSource->SetVolume(v * (1 - t));
    idleAudioSource->SetPitch(pitchLevel);
  }
}

void qvEngineSound::PlaySound(AudioSourceType type, bool play) {
  if (type != AudioSourceType::ReverseSound || !reverseAudioSource) return;
  const bool playing = reverseAudioSource->isPlaying();
  // Acts only on a change, so calling this every frame does not restart the loop.
  if (play && !playing) reverseAudioSource->Play();
  else if (!play && playing) reverseAudioSource->Stop();
}

void qvEngineSound::PlayOneShot(AudioSourceType type) {
  engine::AudioClipPtr clip;
  switch (type) {
    case AudioSourceType::EngineStart: clip = acEngineStart; break;
    case AudioSourceType::EngineStop: clip = acEngineStop; break;
    case AudioSourceType::Brake: clip = acBrake; break;
    case AudioSourceType::GearShifting: clip = acGearShift; break;
    default: return;
  }
  // A sound without a clip is silently left out.
  if (clip && nonSpatialSource) nonSpatialSource->PlayOneShot(clip);
}

}  // namespace com::tarvel::games
