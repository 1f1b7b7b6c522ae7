/*
 * Turns the bike's throttle or speed into the rate, start speed and start size of the smoke. Start
 * collects the child emitters and hooks OnUpdate to the input component's update event; OnUpdate
 * derives one factor from 0 to 1 and passes it through the three ranges. The emitting flags match
 * exhaustEmitters by index, so the two must change size together.
 */
#include "vehicles/motorcycle/qvExhaustManager.h"

#include "engine/math/Mathf.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

namespace com::tarvel::games {

using engine::Mathf;

void qvExhaustManager::Start() {
  exhaustEmitters = GetComponentsInChildren<qvParticleEmitter>(true);
  emitting.assign(exhaustEmitters.size(), false);
  vcInput = GetComponentInParent<qvMotorcycleInput>();
  if (!vcInput) return;
  vcInput->onUpdate.Remove(this, &qvExhaustManager::OnUpdate);
  vcInput->onUpdate.Add(this, &qvExhaustManager::OnUpdate);
}

void qvExhaustManager::EmitRate(qvParticleEmitter& emitter, float rate) {
  for (std::size_t i = 0; i < emitter.particleSystems.size(); ++i) {
    auto& ps = emitter.particleSystems[i];
    if (!ps) continue;
    particles::SetEmission(*ps, rate != 0);
    if (rate != 0) particles::SetRate(ps->emission().rateOverTime, rate);
  }
}

void qvExhaustManager::OnUpdate(float) {
  const bool running = vcInput && vcInput->vc && vcInput->vc->isEngineOn;
  float t = 0;
  if (running) {
    const qvMotorcycle& bike = *vcInput->vc;
    // With the default limits a throttle of 0.2 gives t = 0.2 and a rate of 5 + 45 * 0.2 = 14.
    // Reverse throttle lies below the threshold, so its absolute amount counts.
    t = Mathf::Clamp01(bike.input.z >= throttleInputThreshold ? bike.speedProportion : bike.throttleInputAbs);
  }
  for (std::size_t i = 0; i < exhaustEmitters.size(); ++i) {
    auto& emitter = exhaustEmitters[i];
    if (!emitter) continue;
    if (!running) {
      EmitRate(*emitter, 0);
      emitting[i] = false;
      continue;
    }
    emitter->SetStartSpeed(Mathf::Lerp(speedMinMax.min, speedMinMax.max, t));
    emitter->SetStartSize(Mathf::Lerp(sizeMinMax.min, sizeMinMax.max, t));
    const float rate = Mathf::Lerp(emissionMinMax.min, emissionMinMax.max, t);
    EmitRate(*emitter, rate);
    const bool on = rate != 0;
    if (on && !emitting[i]) emitter->PlayOneShot();
    emitting[i] = on;
  }
}

}  // namespace com::tarvel::games
