/*
 * Runs the ridden bike. UpdateInput turns the rider's input into throttle, brake, steering angle
 * and gear, and UpdateMotor uses them in a fixed order: speed first, then lean and wheel torques,
 * then ground, slip, down force and jump. EnterActionState and ExitActionState open and close a
 * ride, with the engine switched on or off once its clip has played. A hard sideways hit goes
 * through Crash, which frees the body, and StandUpWhenAtRest, which restores it; isCrashed keeps
 * the upright hold and the ground check off in between.
 */
#include "vehicles/motorcycle/qvMotorcycle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "shell/toolkit/KVXTransform.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/motorcycle/qvMotorcycleWheel.h"
#include "vehicles/motorcycle/qvSpeedometer.h"
#include "vehicles/weapons/qvVWLauncher.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"
#include "vehicles/wheels/qvEngineSound.h"

namespace com::tarvel::games {

using namespace engine;

void qvMotorcycle::Reflect(TypeBuilder<qvMotorcycle>& t) {
  t.Op("EngineOn", &qvMotorcycle::EngineOn)
      .Op("EngineOff", &qvMotorcycle::EngineOff)
      .Op("AutoRecoverOverturned", &qvMotorcycle::AutoRecoverOverturned);
}

void qvMotorcycle::Awake() {
  qvMotorcycleBase::Awake();
  wheelieAngle.current = 0;
  wheelCount_ = static_cast<int>(wheelList.size());
  // Crash and CheckHealth clear these constraints; StandUpWhenAtRest needs the saved copy to hold
  // the bike upright again. The base Awake must run first, as it finds the body.
  if (rb) standConstraints_ = rb->constraints();
}

void qvMotorcycle::Start() {
  qvMotorcycleBase::Start();
  if (!useSpeedometer) return;
  speedometer = GetComponentInChildren<qvSpeedometer>(true);
  if (!speedometer) return;
  speedometer->InitilaizeMaxHealth(static_cast<float>(maxHealth));
  speedometer->InitilaizeMaxStamina(maxStamina.origin);
  speedometer->InitilaizeEngineRPM(engineRPM.min, engineRPM.max);
  speedometer->ResetRPMNeedle();
  Ref<qvSpeedometer> gauge = speedometer;
  onChangeMaxHealth.AddListener([gauge](float v) { if (gauge) gauge->OnChangeMaxHealth(v); });
  onChangeHealth.AddListener([gauge](float v) { if (gauge) gauge->OnChangedHealth(v); });
  onChangeMaxStamina.AddListener([gauge](float v) { if (gauge) gauge->OnChangeMaxStamina(v); });
  onChangeStamina.AddListener([gauge](float v) { if (gauge) gauge->OnChangeStamina(v); });
}

void qvMotorcycle::UpdateMotor(float dt) {
  if (!IsAvailable()) return;
  // Comes before the engine test, so a bike that tips over with its engine off still throws its
  // rider.
  CheckOverturned();
  if (!isEngineOn) return;
  CheckHealth();
  UpdateBoostStamina(dt);
  UpdateEngine(dt);
  for (auto& w : wheelList)
    if (w) w->UpdateWheelCollider(dt);
  UpdateWheel(dt);
  CheckGround();
  CheckESP();
  UpdateDownForce(dt);
  UpdateAirControl(dt);
  UpdateStaminaRecovery(dt);
}

void qvMotorcycle::CheckOverturned() {
  // overturnedAngle is a scaled cosine, not degrees: a value of 50 gives a limit of -0.5, passed
  // when the bike's up axis leans more than 120 degrees from the vertical.
  const bool overturned = static_cast<double>(overturnedAngle) * -0.01 > static_cast<double>(transform().up().y);
  if (overturned && !isOverturned && rider) {
    // The rider leaving may clear the member, so a local handle carries the second call. Testing
    // the old isOverturned makes this happen once per overturn, not in each step.
    Ref<qvMotorcycleRider> thrown = rider;
    thrown->ExitEntry(true);
    if (thrown) thrown->ExitActionState(true);
  }
  isOverturned = overturned;
}

void qvMotorcycle::CheckHealth() {
  if (!isDead()) return;
  if (rb) {
    rb->SetConstraints(RigidbodyConstraints::None);
    rb->SetCenterOfMass(Vector3::zero);
  }
  SetGear(0);
  // With the engine off UpdateMotor returns before this check, so the death handling is not
  // repeated in the following steps.
  EngineOff();
  OnActiveRagdoll(nullptr);
}

void qvMotorcycle::UpdateEngine(float dt) {
  if (!rb) return;
  const Vector3 v = rb->velocity();
  velocityMagnitude = v.magnitude();
  // From m/s to km/h: 10 m/s becomes 36. The limits compared with this value are in km/h too.
  maxSpeed.current = velocityMagnitude * 3.6f;
  localVelocityZ = Vector3::Dot(v, transform().forward());
  // Moving forward is measured against max, standing or rolling back against min. At 36 km/h with
  // a limit of 120 the proportion is 0.3; a zero limit gives 0 instead of a division by zero.
  const float limit = localVelocityZ > 0 ? maxSpeed.max : maxSpeed.min;
  speedProportion = limit != 0 ? Mathf::Clamp01(maxSpeed.current / limit) : 0;
  if (isEngineOn) {
    // In reverse the throttle is negative, so it is negated to make the revs rise with it;
    // throttle against the gear clamps to idle.
    const float t = Mathf::Clamp01(gear == -1 ? -throttleInputSmooth : throttleInputSmooth);
    engineRPM.current = engineRPM.min + (engineRPM.max - engineRPM.min) * t;
    rpmProportion = engineRPM.max != engineRPM.min ? (engineRPM.current - engineRPM.min) / (engineRPM.max - engineRPM.min) : 0;
  } else {
    engineRPM.current += (0 - engineRPM.current) * Mathf::Clamp01(engineRPMInertia * dt);
    rpmProportion = engineRPM.max != 0 ? Mathf::Clamp01(engineRPM.current / engineRPM.max) : 0;
  }
}

void qvMotorcycle::UpdateWheel(float dt) {
  // The body leans against the steering angle in proportion to speed: 30 degrees at half the top
  // speed aims for -15, and a standing bike does not lean. A leaningSpeed of 5 with 0.02 s steps
  // closes a tenth of the gap per step.
  leaningAngle = Mathf::LerpAngle(leaningAngle, -steeringAngle.current * speedProportion, leaningSpeed * dt);
  // A fallen or dead bike must not be turned upright by the code below while it lies there.
  if (isDead() || isCrashed) return;
  const float roll = transform().eulerAngles().z;
  // Picks the nearer of the two level poses. Without a parent, a roll of 10 is corrected by -10 to
  // 0, while a roll of 170 is corrected by 10 to 180, so a bike on its back is not flipped over
  // here.
  leaningRotate = roll > 90 && roll < 270 ? 180.0f : 0.0f;
  wheelieAngle.current = Mathf::Clamp(wheelieAngle.current, 0.0f, wheelieAngle.origin);
  const float localRoll = transform().localEulerAngles().z;
  leaningRotateRigidbody = Quaternion::Euler(0, 0, leaningRotate - localRoll);
  if (rb) rb->MoveRotation(rb->rotation() * leaningRotateRigidbody);
  // Lean and wheelie go to the body transform alone; the rigid body turned above gets neither, so
  // it stays level in roll.
  leaningRotateBody = Quaternion::Euler(-wheelieAngle.current, 0, leaningAngle + leaningRotate - localRoll);
  if (bodyTransform) bodyTransform->SetLocalRotation(leaningRotateBody);
  for (auto& w : wheelList) {
    if (!w) continue;
    w->SetWheelColliderEnable(true);
    if (w->hasSteer) w->ApplySteering(input.x, steeringAngle.current, false);
    else w->ApplySteering(0, 0, false);
    w->UpdateWheelAlignment(dt);
    ApplyWheelTorques(*w, dt);
  }
  // Recomputed in each step because the marker may move relative to the bike.
  if (rb && centerOfMass) rb->SetCenterOfMass(transform().InverseTransformPoint(centerOfMass->position()));
}

void qvMotorcycle::ApplyWheelTorques(qvMotorcycleWheel& w, float dt) {
  auto stopDrive = [&] {
    if (w.hasPower) w.ApplyMotorTorque(0);
  };
  // Hand brake comes before foot brake, and foot brake before drive. Each braking branch returns
  // with the motor torque at zero, so a powered wheel is never driven and braked together.
  if (handBrakeInput && w.hasHandbrake) {
    w.ApplyBrakeTorque(w.hasBrake ? maxBrakeTorque : 0);
    stopDrive();
    return;
  }
  if (brakeInput >= 0.2f && w.hasBrake) {
    w.ApplyBrakeTorque(brakeInput * maxBrakeTorque);
    stopDrive();
    return;
  }
  w.ApplyBrakeTorque(0);
  if (!w.hasPower) return;
  const float speed = maxSpeed.current;
  // Boost strengthens the drive on wheels other than the front one. The sign of input.z stays in,
  // so reverse throttle gives negative torque.
  const float drive = input.z * (boostInput && !w.isFrontWheel ? boostMultiplier : 1.0f) * maxMotorTorque;
  // Above the limit the motor is cut and the velocity is drawn towards the allowed one by a share
  // of engineRPMInertia * dt: 5 and 0.02 s remove a tenth of the excess per step. During a jump
  // the velocity is left alone.
  auto limiter = [&](float limitKmh) {
    w.ApplyMotorTorque(0);
    if (isJumping || !rb) return;
    const Vector3 v = rb->velocity();
    rb->SetVelocity(Vector3::Lerp(v, ClampMaxVelocityBySpeed(v, limitKmh), engineRPMInertia * dt));
  };
  // Without boost the velocity limit acts above maxSpeed.max. With boost that test is skipped and
  // the drive goes on up to boostSpeed.max, where a slight counter-torque of -10 replaces it.
  if (gear == 1 && !boostInput) {
    if (speed > maxSpeed.max) limiter(maxSpeed.max);
    else if (speed > boostSpeed.max) w.ApplyMotorTorque(-10);
    else w.ApplyMotorTorque(drive);
  } else if (gear == 1) {
    if (speed > boostSpeed.max) w.ApplyMotorTorque(-10);
    else w.ApplyMotorTorque(drive);
  } else if (gear == -1) {
    if (speed > maxSpeed.min) limiter(maxSpeed.min);
    else if (speed > boostSpeed.min) w.ApplyMotorTorque(-10);
    else w.ApplyMotorTorque(drive);
  } else {
    w.ApplyMotorTorque(drive);
  }
}

void qvMotorcycle::CheckGround() {
  // Down after a crash it is not on its wheels, whatever they last saw: the stabiliser waits.
  if (isCrashed && !isDead()) {
    isGrounded = false;
    return;
  }
  // A dead bike counts as grounded whatever its wheels report, so VehicleStabilizer can still
  // bring it to rest. heightReached follows the present height meanwhile.
  if (isDead() || isDisabledCheckGround) {
    isGrounded = true;
    heightReached = transform().position().y;
    return;
  }
  // Grounded means that all wheels touch: a wheelie counts as airborne, and so does a bike with no
  // wheels or with a wheel lacking its collider.
  bool all = !wheelList.empty();
  for (auto& w : wheelList)
    if (!w || !w->wheelCollider || !w->wheelCollider->isGrounded()) all = false;
  isGrounded = all;
}

void qvMotorcycle::CheckESP() {
  // A missing wheel counts as no slip. Slip to the left or right counts alike, as the threshold is
  // compared with the absolute value.
  frontSlip = wheelList.size() > 0 && wheelList[0] ? wheelList[0]->wheelHit.sidewaysSlip : 0;
  rearSlip = wheelList.size() > 1 && wheelList[1] ? wheelList[1]->wheelHit.sidewaysSlip : 0;
  IsUnderSteering = Mathf::Abs(frontSlip) >= ESPThreshold;
  IsOverSteering = Mathf::Abs(rearSlip) >= ESPThreshold;
  isESPWorking = IsUnderSteering || IsOverSteering;
}

void qvMotorcycle::AutoRecoverOverturned() {
  Ref<Transform> me(transform());
  KVXTransform::SetLocalEulerX(me, 0);
  KVXTransform::SetLocalEulerZ(me, 0);
}

void qvMotorcycle::UpdateInput(const Vector3& in, float dt) {
  if (!IsAvailable() || isDead()) return;
  input = in;
  throttleInputAbs = Mathf::Abs(in.z);
  // Closes a share of the gap per call; the clamp keeps a long frame from overshooting the input.
  throttleInputSmooth += (in.z - throttleInputSmooth) * Mathf::Clamp01(throttleSmoothDamp * dt);
  steerInputAbs = Mathf::Abs(in.x);
  // Throttle against the direction of travel brakes first and drives once the bike has nearly
  // stopped: full reverse at 3 m/s gives brakeInput 1, at 0.4 m/s it gives 0 and the wheels may
  // drive backwards.
  if (in.z < -0.2f) brakeInput = localVelocityZ > 0.5f ? Mathf::Abs(in.z) : 0;
  else if (in.z > 0.2f) brakeInput = localVelocityZ < -0.5f ? Mathf::Abs(in.z) : 0;
  moveDirection = transform().right() * in.x + transform().forward() * in.z;
  const float f = handBrakeInput ? steeringSmoothDamp.max : steeringSmoothDamp.min;
  // f is the share of the remaining angle closed per call, and the hand brake selects the other
  // end of its range.
  steeringAngle.current = Mathf::LerpAngle(steeringAngle.current, in.x * steeringAngle.origin, f);
  UpdateSteeringWheel();
  UpdateGear(dt);
  UpdateUI();
  if (isEngineOn && engineSound) {
    if (gear == -1) {
      engineSound->PlaySound(AudioSourceType::ReverseSound, true);
    } else {
      engineSound->UpdateSound(rpmProportion, false);
      engineSound->PlaySound(AudioSourceType::ReverseSound, false);
    }
  }
}

void qvMotorcycle::UpdateSteeringWheel() {
  if (!steeringWheel) return;
  Vector3 axis = steeringWheelAxis == Axis::X ? Vector3::right : steeringWheelAxis == Axis::Y ? Vector3::up : Vector3::forward;
  // Turned from the rest pose saved in Start, so the angle does not add up from call to call.
  steeringWheel->SetLocalRotation(steeringWheelRest_ * Quaternion::AngleAxis(steeringAngle.current, axis));
}

void qvMotorcycle::UpdateUI() {
  if (useSpeedometer && isEngineOn && speedometer)
    speedometer->SetSpeed(static_cast<int>(maxSpeed.current), engineRPM.current, gear);
}

void qvMotorcycle::EngineOn() {
  if (isEngineOn) return;
  isEngineOn = true;
  if (engineSound) engineSound->StartEngineSound();
  if (useSpeedometer && speedometer) speedometer->DisplaySpeedometer(true);
}

void qvMotorcycle::EngineOff() {
  if (!isEngineOn) return;
  isEngineOn = false;
  if (engineSound) engineSound->StopEngineSound();
  if (useSpeedometer && speedometer) speedometer->DisplaySpeedometer(false);
  // An engine that is off drives nothing, and a bike left alone stands on its brake: the last
  // step's torques would roll it away for good and the stabiliser would never see it rest.
  for (auto& w : wheelList)
    if (w) {
      w->ApplyMotorTorque(0);
      if (w->hasBrake) w->ApplyBrakeTorque(maxBrakeTorque);
    }
}

void qvMotorcycle::EnterActionState(qvMotorcycleRider* who) {
  triggerActionState = true;
  // Listeners run before rider and isOnAction are set, so they must take the rider from the
  // argument.
  OnStartAction.Invoke(who ? &who->gameObject() : nullptr);
  isOnAction = true;
  rider = who ? Ref<qvMotorcycleRider>(*who) : Ref<qvMotorcycleRider>();
  // A stabiliser left over from the last ride would make the body kinematic under the new rider.
  if (stabilizerRoutine) StopRoutine(stabilizerRoutine);
  stabilizerRoutine = {};
  if (rb) rb->SetIsKinematic(false);
  // A stop clip still sounding from the last ride must not switch the new ride's engine off.
  CancelInvoke("EngineOff");
  if (engineSound && engineSound->acEngineStart) {
    engineSound->PlayOneShot(AudioSourceType::EngineStart);
    Invoke("EngineOn", engineSound->acEngineStart->length());
  } else {
    EngineOn();
  }
  if (vehicleGlassPanel) vehicleGlassPanel->SetActive(true);
  EnableLaunchers(&transform(), true);
}

void qvMotorcycle::ExitActionState(bool /*byRagdoll*/) {
  // Several ways off the bike lead here; the flag lets the first one through and ignores the rest
  // until the next ride.
  if (!triggerActionState) return;
  triggerActionState = false;
  // Must come before rider is cleared, as the listeners are given its object.
  OnFinishAction.Invoke(rider ? &rider->gameObject() : nullptr);
  isOnAction = false;
  rider = {};
  if (!stabilizerRoutine) stabilizerRoutine = StartRoutine(VehicleStabilizer());
  // Off inside the start clip: the engine must not come on afterwards on a parked bike.
  CancelInvoke("EngineOn");
  if (engineSound && engineSound->acEngineStop) {
    engineSound->PlayOneShot(AudioSourceType::EngineStop);
    Invoke("EngineOff", engineSound->acEngineStop->length());
  } else {
    EngineOff();
  }
  // Every way off hands the hero's screen back to the on-foot controls.
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->CrashMotorCycle();
  if (vehicleGlassPanel) vehicleGlassPanel->SetActive(false);
  EnableLaunchers(&transform(), false);
}

void qvMotorcycle::OnCollisionEnter(const Collision& collision) {
  // The mass test protects the division below, and a kinematic body is parked.
  if (isCrashed || isDead() || !rb || rb->isKinematic() || rb->mass() <= 0) return;
  if (!rider || rider->RiderState() != MotorcycleRidingState::Riding) return;
  const Vector3 up = transform().up();
  // Impulse over mass is the change of speed. For 200 kg an impulse of 1600 gives 8 m/s; if 6 of
  // that lie along the bike's up, about 5.3 remain across it, below the default limit of 7, and
  // the rider stays on.
  Vector3 across = collision.impulse / rb->mass();
  across -= up * Vector3::Dot(across, up);
  if (across.magnitude() >= crashImpact) Crash();
}

void qvMotorcycle::Crash() {
  if (isCrashed || isDead()) return;
  // Set before anything else so that UpdateWheel stops righting the body. It also blocks a second
  // crash, which would save the crash drag as the normal one.
  isCrashed = true;
  if (rb) {
    rb->SetConstraints(RigidbodyConstraints::None);
    // Its weight on the body's axis: once down it lies as it fell instead of rocking back up.
    if (capsuleCollider) rb->SetCenterOfMass(capsuleCollider->center());
    // And it does not roll along the road on its round body like a log.
    standAngularDrag_ = rb->angularDrag();
    rb->SetAngularDrag(crashAngularDrag);
  }
  OnActiveRagdoll(nullptr);
  StartRoutine(StandUpWhenAtRest());
}

Routine qvMotorcycle::StandUpWhenAtRest() {
  float still = 0;
  while (still < crashRestTime) {
    co_await WaitForFixedUpdate{};
    if (!rb) co_return;
    // Down on its side or back the suspension rays would start inside the ground and fling it
    // about: off until it stands again.
    if (transform().up().y < 0.5f)
      for (auto& w : wheelList)
        if (w) w->SetWheelColliderEnable(false);
    const bool resting = rb->velocity().magnitude() < 0.1f && rb->angularVelocity().magnitude() < 0.5f;
    // Rest has to be unbroken: a single moving step starts the count again. With 0.02 s steps the
    // default of one second takes about 50 still steps in a row.
    still = resting ? still + Time::fixedDeltaTime() : 0;
  }
  if (isDead()) co_return;  // a wreck stays where it fell
  // Back on its wheels, a little above the ground, and on its stand again for the stabiliser.
  // Only its heading kept (the Euler resets cannot right a bike lying on its back).
  Vector3 heading = transform().forward();
  heading.y = 0;
  // With the nose pointing straight up or down nothing level is left of forward, but the bike's up
  // axis then lies level and gives a heading.
  if (heading.sqrMagnitude() < 1e-6f) heading = Vector3(transform().up().x, 0, transform().up().z);
  if (heading.sqrMagnitude() < 1e-6f) heading = Vector3::forward;
  const Vector3 at = transform().position() + Vector3::up * 0.3f;
  const Quaternion upright = Quaternion::LookRotation(heading.normalized());
  transform().SetPositionAndRotation(at, upright);
  // Transform and body get the same pose, so that neither carries the fallen one over to the
  // other.
  rb->SetPosition(at);
  rb->SetRotation(upright);
  rb->SetVelocity(Vector3::zero);
  rb->SetAngularVelocity(Vector3::zero);
  // Put back only after the upright pose is set, since the constraints would otherwise hold the
  // bike in its fallen attitude.
  rb->SetConstraints(standConstraints_);
  rb->SetAngularDrag(standAngularDrag_);
  if (centerOfMass) rb->SetCenterOfMass(transform().InverseTransformPoint(centerOfMass->position()));
  for (auto& w : wheelList)
    if (w) w->SetWheelColliderEnable(true);
  // Cleared last: from here CheckGround trusts the wheels again and UpdateWheel resumes the
  // upright hold.
  isCrashed = false;
}

}  // namespace com::tarvel::games
