#include "kits/traffic/Traffic.h"

#include "engine/core/Engine.h"

namespace kit::traffic {

bool System::RemoveVehicle(engine::GameObject& vehicle) {
  auto marker = vehicle.GetComponent<Vehicle>();
  if (!marker || vehicle.IsPendingDestroy()) return false;
  marker->isDriving = false;
  engine::Destroy(vehicle);
  ++removed_;
  return true;
}

void System::StopDriving(engine::GameObject& vehicle) {
  if (auto marker = vehicle.GetComponent<Vehicle>()) marker->isDriving = false;
}

}  // namespace kit::traffic
