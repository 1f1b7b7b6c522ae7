// Swimming: diving from the surface and off a diving trigger, oxygen and its bar, mouth bubbles
// and breaths, and drowning.
#include <string>

#include "abilities/swimming/qvMSwimmingDivingTrigger.h"
#include "abilities/swimming/qvSwimming.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/text/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "hero/qvThirdPersonInput.h"
#include "shell/toolkit/KVXMath.h"
#include "shell/toolkit/qvParticleEmitter.h"
#include "shell/toolkit/qvTime.h"

namespace com::tarvel::games {

using engine::Mathf;
using engine::Vector3;
using M = SwimModeAnimatorState;
using S = SwimStateAnimatorState;

namespace {

void PlayRandom(engine::AudioSource& source, const std::vector<engine::AudioClipPtr>& clips) {
  if (clips.empty()) return;
  // The upper end of the integer range is not drawn, so the list size gives a valid index; the
  // empty list has already been turned away.
  const auto& clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  if (clip) source.PlayOneShot(clip);
}

}  // namespace

void qvSwimming::DivingAboveWaterInput() {
  if (isOnAction || !IsInWater()) return;
  if (!divingAboveWaterInput.useInput || !divingAboveWaterInput.GetButtonDown()) return;
  if (divingAboveWaterAnimation.empty()) {
    if (debugMode) engine::Log::Warning("[DivingAboveWaterInput]DivingAboveWaterAnimation is not assigned", this);
    return;
  }
  // The mode must change before SetSwimRigidbody, which reads it and gives the dive gravity and
  // normal drag.
  EnterActionState(M::DivingAboveWater, S::Swim);
  SetSwimRigidbody();
  // Arms DivingImpulse for this dive.
  divingAboveWaterTriggered = false;
}

void qvSwimming::DivingImpulse() {
  // However often it is called during a dive, the push is given once.
  if (divingAboveWaterTriggered) return;
  divingAboveWaterTriggered = true;
  rb->AddForce(transform().forward() * divingAboveWaterForce, engine::ForceMode::Impulse);
}

void qvSwimming::StartDivingJump(qvMSwimmingDivingTrigger& divingTrigger) {
  // A jump off a trigger starts only outside the swim modes, so a second call during the jump does
  // nothing.
  if (swimMode != M::None) return;
  DebugLog("StartSwimDiving()");
  EnterActionState(M::DivingJump, S::None);
  SetSwimRigidbody();
  CrossFade(divingTrigger.swimDivingAnimation, 0.25f);
}

// Runs the oxygen and the bubbles for one frame and tells whether the hero still has air: false
// when dead or out of oxygen, true at the surface or when no tank is set up.
bool qvSwimming::BreathConsumption() {
  if (IsDead()) return false;
  const float dt = qvTime::deltaTime();
  bool breathing = true;
  // A capacity of 0 turns oxygen off; the bubbles below still come, with an amount of 1.
  if (oxygen.origin > 0) {
    if (swimMode != M::UnderWater) {
      // Out of deep water the air comes back; no bubbles at the surface.
      oxygen.current = Mathf::Lerp(oxygen.current, oxygen.origin, Mathf::Clamp01(oxygenRecoverySpeed * dt));
      if (oxygenSlider) oxygenSlider->SetValue(oxygen.current);
      return true;
    }
    // An empty tank kills, exactly empty too: otherwise a hero at 0 would hang there alive.
    if (oxygen.current <= 0) {
      oxygen.current = 0;
      Motor()->health().ChangeHealth(0);
      SetMouthBubble(false);
    } else {
      // This may go below zero; the call then returns false, and the next one sets it to 0 and
      // empties the health.
      oxygen.current -= breathAmount * dt;
    }
    if (oxygenSlider) oxygenSlider->SetValue(oxygen.current);
    breathing = oxygen.current > 0;
  }

  if (mouthBubbleEmitter) {
    mouthBubbleTimer += dt;
    if (mouthBubbleTimer >= mouthBubbleFrequency) {
      mouthBubbleTimer = 0;
      float amount = 1;
      if (oxygen.origin > 0) {
        // The share left, from 0 to 1, drives both curves and the choice of clip. With limits of
        // 0.2 and 0.5 a share of 0.35 plays the M clip; the S clip stands in for a missing B or M.
        const float share = KVXMath::Remap(oxygen.current, 0, oxygen.origin, 0, 1);
        amount = mouthBubbleAmountCurve.Evaluate(share);
        if (audioSource) {
          audioSource->SetVolume(mouthBubbleVolumeCurve.Evaluate(share));
          engine::AudioClipPtr clip;
          if (share <= lightBreathOxygenRatio.min) clip = mouthBubbleBClip ? mouthBubbleBClip : mouthBubbleSClip;
          else if (share <= lightBreathOxygenRatio.max) clip = mouthBubbleMClip ? mouthBubbleMClip : mouthBubbleSClip;
          else clip = mouthBubbleSClip;
          if (clip) audioSource->PlayOneShot(clip);
        }
      }
      if (debugMode) engine::Log::Info("MouthBubbleEmitter: " + engine::ToString(amount), this);
      mouthBubbleEmitter->Emit(amount);
    }
  }
  return breathing;
}

void qvSwimming::SurfacingBreath() {
  if (oxygen.origin <= 0 || !audioSource) return;
  const float share = oxygen.current / oxygen.origin;
  // Above the upper limit he surfaces silently, between the limits he takes a light breath and
  // from the lower limit down a deep one. An empty tank plays nothing.
  if (lightBreathOxygenRatio.min < share && share <= lightBreathOxygenRatio.max) {
    audioSource->SetVolume(1);
    PlayRandom(*audioSource, lightBreathClipList);
    OnLightBreath.Invoke();
  } else if (0 < share && share <= lightBreathOxygenRatio.min) {
    audioSource->SetVolume(1);
    PlayRandom(*audioSource, deepBreathClipList);
    OnDeepBreath.Invoke();
  }
}

void qvSwimming::SetOxygenSlider(bool enable) {
  if (oxygenSlider) oxygenSlider->gameObject().SetActive(enable);
}

void qvSwimming::SetMouthBubble(bool enable) {
  // Leaving early when nothing changes also keeps the bubble timer running instead of starting it
  // over.
  if (!mouthBubbleFX || mouthBubbleFX->activeSelf() == enable) return;
  mouthBubbleTimer = 0;
  mouthBubbleFX->SetActive(enable);
}

// The sum is capped at the capacity: 90 plus 20 in a tank of 100 gives 100.
void qvSwimming::AddOxygen(float value) { oxygen.current = Mathf::Min(oxygen.current + value, oxygen.origin); }

void qvSwimming::SetDrowning() {
  // Lets repeated calls pass without restarting the animation.
  if (swimState == S::Drown) return;
  // Mode and state come first because SetSwimRigidbody and SetSwimCapsuleCollider read them: Drown
  // turns gravity on and stands the capsule upright.
  SetSwimMode(M::UnderWater);
  SetSwimState(S::Drown);
  CrossFade(drowningAnimation, 0.2f);
  if (useDeadGravity) SetSwimRigidbody();
  SetSwimCapsuleCollider();
  tpInput->SetLockAllInput(true);
  SetMouthBubble(false);
  SetOxygenSlider(false);
}

void qvSwimming::DrownedBodyStep() {
  // On the bottom the body stays where it lies.
  if (groundCaster.isDetected && groundCaster.distance < Motor()->groundMaxDistance) {
    // A kinematic body no longer reacts to forces, so it neither slides nor sinks further.
    if (!rb->isKinematic()) rb->SetIsKinematic(true);
    return;
  }
  // The sign decides the way: a negative deadExtraGravity sinks the body and a positive one lifts
  // it, whatever its mass. At -2 a 0.02 s step adds -0.04 to its vertical speed.
  if (useDeadGravity)
    rb->AddForce(Vector3::up * (deadExtraGravity * qvTime::fixedDeltaTime()), engine::ForceMode::VelocityChange);
}

}  // namespace com::tarvel::games
