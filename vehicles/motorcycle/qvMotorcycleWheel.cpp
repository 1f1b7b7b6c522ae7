/*
 * Runs one wheel: its collider's friction and torques, the traces its slip leaves, and its visible
 * parts. UpdateWheelCollider takes the ground hit and ground index first, since friction, marks,
 * sound and smoke all depend on them. UpdateSkidMarks then smooths the slip into totalSlip, which
 * the sound and smoke compare with the ground's threshold, so it must run before them.
 * UpdateWheelAlignment is a separate step that moves the model, suspension, axle and absorber to
 * match the collider.
 */
#include "vehicles/motorcycle/qvMotorcycleWheel.h"

#include "shell/toolkit/qvParticleEmitter.h"
#include "vehicles/motorcycle/qvMotorcycleBase.h"
#include "vehicles/motorcycle/qvMotorcycleRearAxle.h"
#include "vehicles/motorcycle/qvMotorcycleShockAbsorber.h"
#include "vehicles/wheels/qvGroundData.h"
#include "vehicles/wheels/qvSkidmarkManager.h"
#include "vehicles/wheels/qvWheelExtension.h"
#include "vehicles/wheels/qvWheelFrictionData.h"

namespace com::tarvel::games {

using namespace engine;

namespace {
// Gives null for a missing bike, missing ground data or an index outside the list, so callers need
// one check. The pointer goes into the list itself and must not be kept across a change to it.
const qvGroundData::GroundFrictions* GroundEntry(const qvMotorcycleBase* bike, int index) {
  if (!bike || !bike->groundData) return nullptr;
  auto& list = bike->groundData->groundFrictions;
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

// Wheel collider and model collider are opposites: enabling one disables the other. enableSet_
// lets the first call through even when the value equals the field's initial one.
void qvMotorcycleWheel::SetWheelColliderEnable(bool value) {
  if (enableSet_ && value == wheelColliderEnable_) return;
  enableSet_ = true;
  wheelColliderEnable_ = value;
  if (wheelCollider) wheelCollider->SetEnabled(value);
  if (wheelModelCollider) wheelModelCollider->SetEnabled(!value);
}

void qvMotorcycleWheel::Awake() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  vc = GetComponentInParent<qvMotorcycleBase>();
  wheelCollider = GetComponent<WheelCollider>();
  if (wheelModel) wheelModelCollider = wheelModel->GetComponent<Collider>();
  if (wheelCollider) wheelCollider->ConfigureVehicleSubsteps(cvs.speedThreshold, cvs.stepsBelowThreshold, cvs.stepsAboveThreshold);
  // Must follow the lookups above; a collider found later would be missed, because a repeated call
  // with the same value returns early.
  SetWheelColliderEnable(true);
  if (suspension) suspensionLocalPosition = suspension->localPosition();
}

void qvMotorcycleWheel::Start() {
  if (vc && wheelCollider && vc->rb) {
    // The wheel list lives on the motorcycle; its base only knows the body.
    const auto wheels = vc->GetComponentsInChildren<qvMotorcycleWheel>(true);
    const float count = wheels.empty() ? 1.0f : static_cast<float>(wheels.size());
    // The wheels share a fraction of the body's mass equally: a body of 200, two wheels and a
    // ratio of 0.1 give 10 each.
    wheelCollider->SetMass(vc->wheelColliderMassRatio * (vc->rb->mass() / count));
  }
  // A front wheel never keeps a handbrake, whatever was set on it before.
  if (isFrontWheel) hasHandbrake = false;
  SetWheelFrictionData();
  if (skidmarkManagerPrefab) {
    GameObject& made = Instantiate(*skidmarkManagerPrefab);
    skidmarkManager = made.GetComponent<qvSkidmarkManager>();
    if (skidmarkManager && vc) skidmarkManager->Initialize(vc->groundData);
  }
  wheelSmokeEmitterList.clear();
  if (vc && vc->groundData)
    for (auto& g : vc->groundData->groundFrictions) {
      Ref<qvParticleEmitter> emitter;
      if (g.slipSmokePrefab) {
        GameObject& smoke = Instantiate(*g.slipSmokePrefab, transform().position(), transform().rotation(), &transform());
        smoke.transform().SetLocalPosition(Vector3::zero);
        smoke.transform().SetLocalRotation(Quaternion::identity);
        emitter = smoke.GetComponent<qvParticleEmitter>();
      }
      if (emitter) emitter->EmitMultiply(0);  // no dust before the tyre slips
      wheelSmokeEmitterList.push_back(emitter);  // kept in ground order, missing or not
    }
}

// Takes the slip and value points from the bike's friction data, or from the collider when there
// is none. Either way the two curve fields end up filled, and UpdateFrictions later adjusts and
// reapplies them.
void qvMotorcycleWheel::SetWheelFrictionData() {
  if (!wheelCollider) return;
  if (vc && vc->wheelFrictionData) {
    const qvWheelFrictionData& d = *vc->wheelFrictionData;
    forwardFrictionCurve.extremumSlip = d.forwardExtremumSlip;
    forwardFrictionCurve.extremumValue = d.forwardExtremumValue;
    forwardFrictionCurve.asymptoteSlip = d.forwardAsymptoteSlip;
    forwardFrictionCurve.asymptoteValue = d.forwardAsymptoteValue;
    sidewaysFrictionCurve.extremumSlip = d.sidewaysExtremumSlip;
    sidewaysFrictionCurve.extremumValue = d.sidewaysExtremumValue;
    sidewaysFrictionCurve.asymptoteSlip = d.sidewaysAsymptoteSlip;
    sidewaysFrictionCurve.asymptoteValue = d.sidewaysAsymptoteValue;
  } else {
    forwardFrictionCurve = wheelCollider->forwardFriction();
    sidewaysFrictionCurve = wheelCollider->sidewaysFriction();
  }
  wheelCollider->SetForwardFriction(forwardFrictionCurve);
  wheelCollider->SetSidewaysFriction(sidewaysFrictionCurve);
}

void qvMotorcycleWheel::UpdateWheelCollider(float dt) {
  if (!wheelCollider) return;
  isGrounded = wheelCollider->GetGroundHit(wheelHit);
  groundIndex = vc ? qvWheelExtension::GetGroundIndex(transform(), wheelHit, vc->groundData) : 0;
  UpdateFrictions();
  UpdateSkidMarks(dt);
  UpdateAudio();
  UpdateWheelSmoke();
}

void qvMotorcycleWheel::UpdateFrictions() {
  if (!wheelCollider) return;
  // A known ground adjusts the curves and sets the damping; on an unknown one the damping rate
  // stays as it was. Drift comes after the ground's adjustment so that it works on the result.
  if (const auto* g = GroundEntry(vc.get(), groundIndex)) {
    qvWheelExtension::UpdateFrictionCurve(*g, isFrontWheel, vc->handBrakeInput, maxForwardStiffness, maxSidewaysStiffness,
                                          forwardFrictionCurve, sidewaysFrictionCurve);
    if (useExtreamDrift) UpdateDrift();
    wheelCollider->SetWheelDampingRate(g->wheelDampingRate);
  } else if (useExtreamDrift) {
    UpdateDrift();
  }
  wheelCollider->SetForwardFriction(forwardFrictionCurve);
  wheelCollider->SetSidewaysFriction(sidewaysFrictionCurve);
}

// Drift overwrites the extremum and asymptote values of both curves from the wheel's slip
// velocity, within the stiffness limits; the slip points stay as they are.
void qvMotorcycleWheel::UpdateDrift() {
  if (!vc || !vc->rb) return;
  const float r = qvWheelExtension::GetRelativeSlipVelocity(transform(), vc->rb->velocity(), wheelHit);
  qvWheelExtension::GetDriftForwardFriction(transform(), isFrontWheel, r, minForwardStiffness, maxForwardStiffness,
                                            forwardFrictionCurve.extremumValue, forwardFrictionCurve.asymptoteValue);
  qvWheelExtension::GetDriftSidewaysFriction(transform(), isFrontWheel, r, minSidewaysStiffness, maxSidewaysStiffness,
                                             sidewaysFrictionCurve.extremumValue, sidewaysFrictionCurve.asymptoteValue);
}

void qvMotorcycleWheel::UpdateSkidMarks(float dt) {
  // In the air the hit's slip is not used, so totalSlip fades toward 0.
  wheelSlipAmountForward = isGrounded ? Mathf::Abs(wheelHit.forwardSlip) : 0;
  wheelSlipAmountSideways = isGrounded ? Mathf::Abs(wheelHit.sidewaysSlip) : 0;
  // Moves a fraction of the remaining gap per step, clamped so that a long step can't overshoot.
  // With dt 0.02 the fraction is 0.1, so from 0 toward an average slip of 0.4 the first step gives
  // 0.04.
  totalSlip += Mathf::Clamp01(5 * dt) * ((wheelSlipAmountForward + wheelSlipAmountSideways) * 0.5f - totalSlip);
  const auto* g = GroundEntry(vc.get(), groundIndex);
  const Vector3 bodyVelocity = vc && vc->rb ? vc->rb->velocity() : Vector3::zero;
  if (g && totalSlip > g->slip && bodyVelocity.magnitude() > 1 && skidmarkManager) {
    // The mark is laid ahead by two steps of travel: at speed 10 and dt 0.02 that is 0.4. The
    // returned index is passed back next time as the previous mark, and -1 stands for none.
    lastSkidmark = skidmarkManager->AddSkidMark(wheelHit.point + bodyVelocity * 2 * dt, wheelHit.normal, totalSlip - g->slip,
                                                lastSkidmark, groundIndex, width);
  } else {
    // Without a manager the wheel lays no marks; its sound and smoke still go.
    lastSkidmark = -1;
  }
}

void qvMotorcycleWheel::UpdateAudio() {
  if (!audioSource) return;
  const auto* g = GroundEntry(vc.get(), groundIndex);
  if (g && totalSlip > g->slip) {
    audioClip = g->acSkid;
    audioVolume = g->volume;
    // The clip is replaced only when the ground calls for a different one, so a steady skid keeps
    // its sound running.
    if (audioClip && audioSource->clip() != audioClip) audioSource->SetClip(audioClip);
    if (!audioSource->isPlaying()) audioSource->Play();
    const float speed = vc && vc->rb ? vc->rb->velocity().magnitude() : 0;
    if (speed > 1) {
      const float volume = audioVolume * Mathf::Clamp01(totalSlip);
      audioSource->SetVolume(volume);
      // Louder skids sound lower: volume 0.5 gives pitch 0.9, and full volume gives 0.8.
      audioSource->SetPitch(1 - 0.2f * Mathf::Clamp01(volume));
    } else {
      // Slip at a speed of 1 or less, such as a wheel spinning on the spot, keeps the source
      // playing but silent.
      audioSource->SetVolume(0);
    }
  } else {
    audioSource->SetVolume(0);
    if (audioSource->isPlaying()) audioSource->Stop();
  }
}

void qvMotorcycleWheel::UpdateWheelSmoke() {
  const auto* g = GroundEntry(vc.get(), groundIndex);
  const bool slipping = g && totalSlip > g->slip;
  // An emitter's position in the list is its ground's index, so only the current ground's smoke
  // runs and the others are set to 0. With no known ground, all of them stop.
  for (std::size_t i = 0; i < wheelSmokeEmitterList.size(); ++i)
    if (auto& e = wheelSmokeEmitterList[i])
      e->EmitMultiply(slipping && static_cast<int>(i) == groundIndex ? 1.0f : 0.0f);
}

void qvMotorcycleWheel::UpdateWheelAlignment(float dt) {
  if (!wheelCollider) return;
  wheelCollider->GetWorldPose(wheelPosition, wheelRotation);
  // The model spins about its own X axis by the angle covered in this step; the pose's rotation
  // isn't copied to it. At 600 rpm and dt 0.02 that is 10 turns a second, or 72 degrees.
  if (wheelModel) wheelModel->Rotate(Vector3(wheelCollider->rpm() / 60 * 360 * dt, 0, 0), Space::Self);
  if (suspension) {
    if (wheelCollider->isGrounded()) {
      const Vector3 top = transform().TransformPoint(wheelCollider->center());
      // The reference point lies half the suspension travel below the collider's centre. With a
      // travel of 0.2 and the wheel 0.04 below the centre, the distance is 0.06, and the part
      // moves up by that from its rest height.
      const Vector3 from = top - transform().up() * (wheelCollider->suspensionDistance() * 0.5f);
      const float d = Vector3::Distance(from, wheelPosition);
      suspension->SetLocalPosition({suspensionLocalPosition.x, suspensionLocalPosition.y + d, suspensionLocalPosition.z});
    } else {
      // Off the ground the part eases back to its rest position instead of jumping there.
      suspension->SetLocalPosition(Vector3::Lerp(suspension->localPosition(), suspensionLocalPosition,
                                                 Mathf::Clamp01(suspensionExpensionSpeed * dt)));
    }
  }
  if (rearAxle) rearAxle->UpdateRotation();
  if (rearShockAbsorber) rearShockAbsorber->UpdateScale();
}

// Zero input straightens the wheel even if a non-zero angle is passed.
void qvMotorcycleWheel::ApplySteering(float steerInput, float angle, bool /*singleWheel*/) {
  if (wheelCollider) wheelCollider->SetSteerAngle(steerInput != 0 ? angle : 0);
}
void qvMotorcycleWheel::ApplyBrakeTorque(float torque) {
  if (wheelCollider) wheelCollider->SetBrakeTorque(torque);
}
void qvMotorcycleWheel::ApplyMotorTorque(float torque) {
  if (wheelCollider) wheelCollider->SetMotorTorque(torque);
}

}  // namespace com::tarvel::games
