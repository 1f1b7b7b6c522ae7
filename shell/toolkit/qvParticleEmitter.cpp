/*
 * Remembers how each child particle system was set up to emit, then lets an owner drive emission
 * from those remembered values. OnEnable fills particleSystems and emissons in step, so index i
 * means the same system in both, and switches emission off until EmitMultiply or Emit is called.
 * Systems with bursts are fired by hand through Emit on the system, while the others have their
 * rates rewritten. The helpers in particles are shared with qvParticlePlayer.
 */
#include "shell/toolkit/qvParticleEmitter.h"

#include "engine/math/Random.h"

namespace com::tarvel::games {

using engine::ParticleSystem;
using engine::ParticleSystemCurveMode;

Emission Emission::Of(const ParticleSystem& system) {
  Emission e;
  const auto& emission = system.emission();
  e.rateOverTimeMultiplier = particles::RateOf(emission.rateOverTime);
  e.rateOverDistanceMultiplier = particles::RateOf(emission.rateOverDistance);
  for (const auto& b : emission.bursts) {
    Burst burst;
    burst.mode = b.count.mode;
    burst.burstConstant = b.count.constant();
    burst.burstConstantMin = b.count.constantMin;
    burst.burstConstantMax = b.count.constantMax;
    e.bursts.push_back(burst);
  }
  return e;
}

namespace particles {

// For a two-constant range the upper end stands for the whole, which matches SetRate: it writes
// the rate there, so reading back after a set gives the same number.
float RateOf(const engine::MinMaxCurve& curve) {
  return curve.mode == ParticleSystemCurveMode::Curve ? curve.curveMultiplier : curve.constantMax;
}

// A range of 10 to 20 set to 40 becomes 20 to 40. The ratio has to be taken before constantMax is
// overwritten, and a maximum of 0 uses ratio 1, which avoids dividing by zero and makes both ends
// equal to the rate.
void SetRate(engine::MinMaxCurve& curve, float rate) {
  switch (curve.mode) {
    case ParticleSystemCurveMode::Constant: curve.constantMin = curve.constantMax = rate; break;
    case ParticleSystemCurveMode::TwoConstants: {
      // Keep the range's shape.
      const float ratio = curve.constantMax != 0 ? curve.constantMin / curve.constantMax : 1;
      curve.constantMax = rate;
      curve.constantMin = rate * ratio;
      break;
    }
    case ParticleSystemCurveMode::Curve: curve.curveMultiplier = rate; break;
  }
}

// The cast drops the fraction: a burst of 5 at multiplier 0.5 gives 2, and small products give 0,
// which callers skip. A two-constant burst draws a new random count on each call.
int BurstCount(const Burst& burst, float multiplier) {
  switch (burst.mode) {
    case ParticleSystemCurveMode::Constant: return static_cast<int>(burst.burstConstant * multiplier);
    case ParticleSystemCurveMode::TwoConstants:
      return static_cast<int>(engine::Random::Range(burst.burstConstantMin, burst.burstConstantMax) * multiplier);
    default: return 0;
  }
}

void SetEmission(ParticleSystem& system, bool on) {
  system.emission().enabled = on;
  // An effect placed stopped starts once its owner turns it on.
  if (on && system.isStopped()) system.Play(false);
}

}  // namespace particles

void qvParticleEmitter::Reflect(engine::TypeBuilder<qvParticleEmitter>& t) {
  t.Op("PlayOneShot", &qvParticleEmitter::PlayOneShot)
      .Op("SetStartSpeed", &qvParticleEmitter::SetStartSpeed)
      .Op("SetStartSize", &qvParticleEmitter::SetStartSize)
      .Op("SetRateOverTime", &qvParticleEmitter::SetRateOverTime)
      .Op("EmitMultiply", &qvParticleEmitter::EmitMultiply)
      .Op("Emit", &qvParticleEmitter::Emit);
}

void qvParticleEmitter::OnEnable() {
  particleSystems = GetComponentsInChildren<ParticleSystem>(true);
  emissons.clear();
  for (auto& ps : particleSystems) {
    // Both lists must keep the same length and order, because the methods below pair them by
    // index. That is also why a system that has gone is skipped there and not removed.
    emissons.push_back(Emission::Of(*ps));
    ps->emission().enabled = false;
  }
  audioSource = GetComponent<engine::AudioSource>();
}

void qvParticleEmitter::PlayOneShot() {
  if (!audioSource || audioClipList.empty()) return;
  // The index relies on the integer Range leaving out its upper bound; the size itself would be
  // one past the last clip.
  audioSource->SetClip(audioClipList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(audioClipList.size())))]);
  audioSource->SetPitch(engine::Random::Range(1 - randomPitchRange, 1 + randomPitchRange));
  audioSource->Play();
}

void qvParticleEmitter::SetStartSpeed(float speed) {
  for (auto& ps : particleSystems)
    if (ps) ps->main().startSpeed = engine::MinMaxCurve(speed);
}

void qvParticleEmitter::SetStartSize(float size) {
  for (auto& ps : particleSystems)
    if (ps) ps->main().startSize = engine::MinMaxCurve(size);
}

void qvParticleEmitter::SetRateOverTime(float multiplier) {
  // Scales the remembered rate and not the current one, so repeated calls do not compound: a
  // configured 20 at 0.5 is 10 however often it is called.
  for (std::size_t i = 0; i < particleSystems.size(); ++i)
    if (auto& ps = particleSystems[i]) particles::SetRate(ps->emission().rateOverTime, emissons[i].rateOverTimeMultiplier * multiplier);
}

// Zero only switches emission off. Any other multiplier switches it on, then either emits each
// remembered burst at once, scaled, or scales both rates. Burst systems keep their rates
// unchanged, and each further call emits their bursts again.
void qvParticleEmitter::EmitMultiply(float multiplier) {
  for (std::size_t i = 0; i < particleSystems.size(); ++i) {
    auto& ps = particleSystems[i];
    if (!ps) continue;
    if (multiplier == 0) {
      particles::SetEmission(*ps, false);
      continue;
    }
    particles::SetEmission(*ps, true);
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

// Unlike EmitMultiply, the value is absolute. A value of 3.7 becomes a rate over time of 3.7, or 3
// particles for each burst that is not a curve, so a system with two such bursts emits 6. The
// configured burst sizes are ignored, and the sound is started once per call, not per system.
void qvParticleEmitter::Emit(float value) {
  for (std::size_t i = 0; i < particleSystems.size(); ++i) {
    auto& ps = particleSystems[i];
    if (!ps) continue;
    if (value == 0) {
      particles::SetEmission(*ps, false);
      continue;
    }
    particles::SetEmission(*ps, true);
    const Emission& e = emissons[i];
    if (!e.bursts.empty()) {
      for (const Burst& b : e.bursts)
        if (b.mode != engine::ParticleSystemCurveMode::Curve && static_cast<int>(value) > 0) ps->Emit(static_cast<int>(value));
    } else {
      particles::SetRate(ps->emission().rateOverTime, value);
    }
  }
  PlayOneShot();
}

}  // namespace com::tarvel::games
