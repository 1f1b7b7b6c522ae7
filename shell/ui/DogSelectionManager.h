/*
 * Adapts the shared SelectionScreen to a list of dogs: the public methods forward to base
 * operations under dog names, and the protected overrides supply the items, images, goal values
 * and texts.
 */
#pragma once
// The dog selection screen. Choices are saved; gameplay does not read them.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "shell/ui/SelectionScreen.h"

struct Dog {
  std::string dogId;
  engine::Ref<engine::GameObject> dogObject;
  float health = 0, speed = 0, power = 0, stamina = 0;
  bool isFree = false;
  int price = 0;  // coins the unlock button takes; 0: it unlocks at once
};

class DogSelectionManager : public SelectionScreen {
  ENGINE_COMPONENT(DogSelectionManager, SelectionScreen)
 public:
  std::vector<Dog> dogs;
  engine::Ref<engine::Image> healthFill, speedFill, powerFill, staminaFill;
  // Written through the references that Target returns, so each needs its partner in the image
  // list above: stat 1 is speedFill and targetSpeed.
  float targetHealth = 0, targetSpeed = 0, targetPower = 0, targetStamina = 0;

  void DisableAllDogs() { ShowAllOff(); }
  void LoadDog(int index) { ShowItem(index); }
  void NextDog() { ShowNext(); }
  void PreviousDog() { ShowPrevious(); }
  void UnlockDog(const std::string& id) { Unlock(id); }
  void SelectDog() { SelectShown(); }
  void UpdateButtons(const Dog& item) { RefreshButtons(View(item)); }
  void SetTargetStats(const Dog& item) { SetTargets(View(item)); }

  static void Reflect(engine::TypeBuilder<DogSelectionManager>& t);

 protected:
  int ItemCount() const override { return static_cast<int>(dogs.size()); }
  // No bounds check: valid indexes run from 0 to ItemCount() - 1, and an empty list has none.
  ItemView ItemAt(int index) const override { return View(dogs[static_cast<std::size_t>(index)]); }
  engine::Ref<engine::Image>& Fill(int stat) override;
  float& Target(int stat) override;
  const Texts& texts() const override;

 private:
  static ItemView View(const Dog& item);
};
