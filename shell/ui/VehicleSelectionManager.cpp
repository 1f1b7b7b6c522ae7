/*
 * Fits vehicle records to the shared selection screen: View turns a record into the common item
 * form, and Fill and Target map stat numbers 0 to 3 onto the named bars and values. Reflect
 * registers the operations by name.
 */
#include "shell/ui/VehicleSelectionManager.h"

void VehicleSelectionManager::Reflect(engine::TypeBuilder<VehicleSelectionManager>& t) {
  t.Op("DisableAllCars", &VehicleSelectionManager::DisableAllCars)
      .Op("LoadVehicle", &VehicleSelectionManager::LoadVehicle)
      .Op("NextVehicle", &VehicleSelectionManager::NextVehicle)
      .Op("PreviousVehicle", &VehicleSelectionManager::PreviousVehicle)
      .Op("UnlockVehicle", &VehicleSelectionManager::UnlockVehicle)
      .Op("SelectVehicle", &VehicleSelectionManager::SelectVehicle)
      .Op("BuyNow", &VehicleSelectionManager::BuyNow)
      .Op("WatchAdToUnlock", &VehicleSelectionManager::WatchAdToUnlock)
      .Op("GiveReward", &VehicleSelectionManager::GiveReward)
      .Op("AnimateStats", &VehicleSelectionManager::AnimateStats);
}

SelectionScreen::ItemView VehicleSelectionManager::View(const Vehicle& item) {
  ItemView v;
  // Points into the record, so the view is valid only while that record stays where it is.
  v.id = &item.vehicleId;
  v.object = item.carObject.get();
  // Same order as in Fill and Target; a swap in one place would drive a bar with another stat's
  // value.
  v.stats = {item.speed, item.handling, item.power, item.brake};
  v.isFree = item.isFree;
  v.price = item.price;
  return v;
}

engine::Ref<engine::Image>& VehicleSelectionManager::Fill(int stat) {
  engine::Ref<engine::Image>* fills[4] = {&speedFill, &handlingFill, &powerFill, &brakeFill};
  return *fills[stat];
}

float& VehicleSelectionManager::Target(int stat) {
  float* targets[4] = {&targetSpeed, &targetHandling, &targetPower, &targetBrake};
  return *targets[stat];
}

const SelectionScreen::Texts& VehicleSelectionManager::texts() const {
  static const Texts kTexts{SavedKeys::VehicleOwned, SavedKeys::SelectedVehicle, "Buy Now pressed for: ", "Vehicle Selected: "};
  return kTexts;
}
