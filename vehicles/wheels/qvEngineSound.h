#pragma once
// A vehicle's engine: four looping layers (idle, low, mid, high) mixed by engine speed, a
// reverse loop, and one-shots for start, stop, brake and gear shift.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "shell/toolkit/qvBehaviour.h"

namespace com::tarvel::games {

enum class AudioSourceType {
  EngineStart = 0, EngineStop, IdleSound, LowSound, MidSound, HighSound, ReverseSound, Brake, GearShifting
};

class qvEngineSound : public qvBehaviour {
  ENGINE_COMPONENT(qvEngineSound, qvBehaviour)
 public:
  float inSidevolume = 0.5f;  // layer scale with the listener inside the vehicle
  float outSidevolume = 1;
  engine::AudioClipPtr acEngineStart, acEngineStop, acBrake, acGearShift;
  engine::Ref<engine::AudioSource> idleAudioSource, lowAudioSource, midAudioSource, highAudioSource;
  engine::Ref<engine::AudioSource> reverseAudioSource;
  engine::Ref<engine::AudioSource> nonSpatialSource;  // plays the one-shots
  bool isReversing = false;
  float volumeLevel = 0, pitchLevel = 0;  // last master volume and pitch
  float lowRPM = 0, midRPM = 0, highRPM = 0;  // last layer weights

  void StartEngineSound();
  void StopEngineSound();
  // `engineSpeed`: revolutions as a share of the range, 0..1.
  void UpdateSound(float engineSpeed, bool listenerInside);
  // Only the reverse loop starts and stops here.
  void PlaySound(AudioSourceType type, bool play);
  void PlayOneShot(AudioSourceType type);

  static void Reflect(engine::TypeBuilder<qvEngineSound>& t) {
    t.Op("StartEngineSound", &qvEngineSound::StartEngineSound).Op("StopEngineSound", &qvEngineSound::StopEngineSound);
  }
};

}  // namespace com::tarvel::games
