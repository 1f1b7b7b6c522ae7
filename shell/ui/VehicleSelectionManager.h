/*
 * Holds the vehicle list, bars and stat targets, and offers the shared screen's operations under
 * vehicle names. Those operations forward to the base class, which reaches back through ItemCount,
 * ItemAt, Fill and Target for the data kept here.
 */
#pragma once
// The vehicle selection screen. Choices are saved; gameplay does not read them.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "shell/ui/SelectionScreen.h"

struct Vehicle {
  std::string vehicleId;
  engine::Ref<engine::GameObject> carObject;
  float speed = 0, handling = 0, power = 0, brake = 0;
  bool isFree = false;
  int price = 0;  // coins the unlock button takes; 0: it unlocks at once
};

class VehicleSelectionManager : public SelectionScreen {
  ENGINE_COMPONENT(VehicleSelectionManager, SelectionScreen)
 public:
  std::vector<Vehicle> vehicles;
  engine::Ref<engine::Image> speedFill, handlingFill, powerFill, brakeFill;
  // Written through Target when an item is shown and read by AnimateStats each frame; the record's
  // stats arrive here unscaled.
  float targetSpeed = 0, targetHandling = 0, targetPower = 0, targetBrake = 0;

  void DisableAllCars() { ShowAllOff(); }
  void LoadVehicle(int index) { ShowItem(index); }
  void NextVehicle() { ShowNext(); }
  void PreviousVehicle() { ShowPrevious(); }
  void UnlockVehicle(const std::string& id) { Unlock(id); }
  void SelectVehicle() { SelectShown(); }
  void UpdateButtons(const Vehicle& item) { RefreshButtons(View(item)); }
  void SetTargetStats(const Vehicle& item) { SetTargets(View(item)); }

  static void Reflect(engine::TypeBuilder<VehicleSelectionManager>& t);

 protected:
  int ItemCount() const override { return static_cast<int>(vehicles.size()); }
  // The index is not checked: a -1 would become a huge unsigned number, so callers clamp or loop
  // within ItemCount first.
  ItemView ItemAt(int index) const override { return View(vehicles[static_cast<std::size_t>(index)]); }
  engine::Ref<engine::Image>& Fill(int stat) override;
  float& Target(int stat) override;
  const Texts& texts() const override;

 private:
  static ItemView View(const Vehicle& item);
};
