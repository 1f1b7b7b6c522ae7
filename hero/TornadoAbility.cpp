/*
 * Each Update sweeps a sphere around the tornado and hands every tagged car body not yet listed to
 * a routine of its own. The vehicles list is what the sweep and the routines share: HandleCar
 * enters the body first and Forget strikes it out last, so a car still in range after its release
 * can be caught again.
 */
#include "hero/TornadoAbility.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "kits/traffic/Traffic.h"

using namespace engine;

void TornadoAbility::Update() { CatchCars(); }

bool TornadoAbility::Holds(const Rigidbody& body) const {
  return std::any_of(vehicles.begin(), vehicles.end(), [&](const Ref<Rigidbody>& v) { return v.get() == &body; });
}

void TornadoAbility::CatchCars() {
  // One car can turn up through several colliders, so the list is checked against the parent body,
  // not the collider.
  for (const Ref<Collider>& collider : Physics::OverlapSphere(transform().position(), pullRadius)) {
    if (!collider || !collider->gameObject().CompareTag(TrafficCarTag)) continue;
    Ref<Rigidbody> body = collider->GetComponentInParent<Rigidbody>();
    if (body && !Holds(*body)) StartRoutine(HandleCar(body));
  }
}

void TornadoAbility::Forget(const Ref<Rigidbody>& body) {
  // A destroyed body's entry reads missing: drop those too.
  std::erase_if(vehicles, [&](const Ref<Rigidbody>& v) { return !v || v.get() == body.get(); });
}

Routine TornadoAbility::HandleCar(Ref<Rigidbody> body) {
  vehicles.push_back(body);
  ++caught;
  if (auto traffic = FindObjectOfType<kit::traffic::System>()) traffic->StopDriving(body->gameObject());
  // Asked again after each wait, since the body may be destroyed or turn kinematic between frames;
  // the body is tested first so the other two never go through a missing reference.
  auto held = [&] { return body && !body->gameObject().IsPendingDestroy() && !body->isKinematic(); };
  while (held() && Vector3::Distance(body->position(), transform().position()) > 1) {
    const Vector3 toCentre = (transform().position() - body->position()).normalized();
    body->AddForce(toCentre * pullForce * Time::deltaTime(), ForceMode::Acceleration);
    body->AddForce(Vector3::up * liftForce * Time::deltaTime(), ForceMode::Acceleration);
    co_await NextFrame{};
  }
  const float start = Time::time();
  while (held() && Time::time() - start < spinDuration) {
    // Share of the spin done, which lifts the spin point: with spinDuration 3 and maxHeight 20,
    // 1.5 seconds in gives 0.5 and a point 10 above the tornado.
    const float t = Mathf::Clamp01((Time::time() - start) / spinDuration);
    const Vector3 toCentre = (transform().position() - body->position()).normalized();
    // Square to both the line to the centre and the up axis, so this push drives the car round
    // instead of in or out.
    const Vector3 tangent = Vector3::Cross(toCentre, Vector3::up).normalized();
    body->AddForce(tangent * spinForce * Time::deltaTime(), ForceMode::Acceleration);
    const Vector3 spinPoint = transform().position() + Vector3::up * (maxHeight * t);
    body->AddForce((spinPoint - body->position()).normalized() * pullForce * Time::deltaTime(),
                   ForceMode::Acceleration);
    co_await NextFrame{};
  }
  // The loops also end when the car is lost, hence one more check before the throw.
  if (held()) body->AddForce((body->position() - transform().position()).normalized() * pushForce, ForceMode::Impulse);
  Forget(body);
}
