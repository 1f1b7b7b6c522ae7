/*
 * Sorts trigger contacts by tag, switches the matching enter button of UiHandler and stores what
 * was touched. The first instance to wake holds the static reference. Without a UiHandler,
 * contacts are ignored.
 */
#include "hero/PlayerDetection.h"

#include "engine/physics/Collider.h"
#include "kits/carphysics/Controller.h"
#include "shell/UiHandler.h"
#include "vehicles/game/BikeIndicationViaIndex.h"

using namespace engine;

Ref<PlayerDetection> PlayerDetection::instance;

void PlayerDetection::Awake() {
  if (!instance) instance = Ref<PlayerDetection>(*this);
}

void PlayerDetection::OnDestroy() {
  // A later duplicate does not hold the reference, so its destruction must not clear the first
  // one's.
  if (instance.get() == this) instance.reset();
}

void PlayerDetection::OnTriggerEnter(Collider& other) {
  UiHandler* ui = UiHandler::instance.get();
  if (!ui) return;
  if (other.CompareTag("DummyCar")) {
    if (ui->carInBtn) ui->carInBtn->SetActive(true);
    detectedCar = other.GetComponentInParent<kit::car::Controller>();
  } else if (other.CompareTag("MotorCycle")) {
    if (ui->bikeInBtn) ui->bikeInBtn->SetActive(true);
    auto link = other.GetComponent<BikeIndicationViaIndex>();
    detectedBike = link ? Ref<GameObject>(link->gameObject()) : Ref<GameObject>{};
  }
}

void PlayerDetection::OnTriggerExit(Collider& other) {
  UiHandler* ui = UiHandler::instance.get();
  if (!ui) return;
  if (other.CompareTag("DummyCar")) {
    // Leaving hides the button but keeps detectedCar, so a set reference does not prove the car is
    // still near.
    if (ui->carInBtn) ui->carInBtn->SetActive(false);
  } else if (other.CompareTag("MotorCycle")) {
    if (ui->bikeInBtn) ui->bikeInBtn->SetActive(false);
  }
}
