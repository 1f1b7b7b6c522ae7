/*
 * Switches by turning the whole set off and then one bike on. NextBike and PreviousBike step
 * bikeCount round the list and pass it to CurrentBikeActive, which Start also uses for the initial
 * bike.
 */
#include "vehicles/game/BikeSwitch.h"

#include "kits/bike/BikeCamera.h"
#include "kits/bike/BikeControl.h"

using namespace engine;

void BikeSwitch::Reflect(TypeBuilder<BikeSwitch>& t) {
  t.Op("NextBike", &BikeSwitch::NextBike)
      .Op("PreviousBike", &BikeSwitch::PreviousBike)
      .Op("CurrentBikeActive", &BikeSwitch::CurrentBikeActive);
}

void BikeSwitch::Start() { CurrentBikeActive(bikeCount); }

void BikeSwitch::CurrentBikeActive(int index) {
  const int n = static_cast<int>(Bikes.size());
  // Checked before anything is turned off, so a bad index leaves the present bike running.
  if (n == 0 || index < 0 || index >= n) return;
  for (auto& bike : Bikes) {
    if (!bike) continue;
    bike->SetActive(false);
    if (auto control = bike->GetComponent<BikeControl>()) control->activeControl = false;
  }
  auto& chosen = Bikes[static_cast<std::size_t>(index)];
  if (!chosen) return;
  chosen->SetActive(true);
  auto control = chosen->GetComponent<BikeControl>();
  if (control) control->activeControl = true;
  if (!MyCamera) return;
  if (auto cam = MyCamera->GetComponent<BikeCamera>()) {
    cam->target = Ref<Transform>(chosen->transform());
    // The view index restarts because the new bike brings its own list of view points.
    cam->viewSwitchCount = 0;
    if (control) {
      cam->viewPoints = control->bikeSettings.viewPoints;
      cam->rider = control->bikeSettings.riderTransform;
    }
  }
}

void BikeSwitch::NextBike() {
  const int n = static_cast<int>(Bikes.size());
  if (n == 0) return;
  bikeCount = (bikeCount + 1) % n;
  CurrentBikeActive(bikeCount);
}

void BikeSwitch::PreviousBike() {
  const int n = static_cast<int>(Bikes.size());
  if (n == 0) return;
  // Adding n keeps the operand from going negative: with 4 bikes, 0 becomes (0 + 4 - 1) % 4 = 3.
  bikeCount = (bikeCount + n - 1) % n;
  CurrentBikeActive(bikeCount);
}
