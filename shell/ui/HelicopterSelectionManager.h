/*
 * Gives the shared selection screen its helicopter data and its helicopter-named operations. The
 * public methods forward to SelectionScreen, and the overrides hand back items, bars, targets and
 * texts on request.
 */
#pragma once
// The helicopter selection screen. Choices are saved; gameplay does not read them.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "shell/ui/SelectionScreen.h"

struct Helicopter {
  std::string heliId;
  engine::Ref<engine::GameObject> heliObject;
  float speed = 0, armor = 0, firePower = 0, handling = 0;
  bool isFree = false;
  int price = 0;  // coins the unlock button takes; 0: it unlocks at once
};

class HelicopterSelectionManager : public SelectionScreen {
  ENGINE_COMPONENT(HelicopterSelectionManager, SelectionScreen)
 public:
  // An entry's position is the index that LoadHelicopter takes. Views point into these entries, so
  // one taken before entries are added or removed must not be used afterwards.
  std::vector<Helicopter> helicopters;
  engine::Ref<engine::Image> speedFill, armorFill, firePowerFill, handlingFill;
  // Target returns these by reference, so the base class can write them by stat number.
  float targetSpeed = 0, targetArmor = 0, targetFirePower = 0, targetHandling = 0;

  void DisableAllHelicopters() { ShowAllOff(); }
  void LoadHelicopter(int index) { ShowItem(index); }
  void NextHelicopter() { ShowNext(); }
  void PreviousHelicopter() { ShowPrevious(); }
  void UnlockHelicopter(const std::string& id) { Unlock(id); }
  void SelectHelicopter() { SelectShown(); }
  void UpdateButtons(const Helicopter& item) { RefreshButtons(View(item)); }
  void SetTargetStats(const Helicopter& item) { SetTargets(View(item)); }

  static void Reflect(engine::TypeBuilder<HelicopterSelectionManager>& t);

 protected:
  int ItemCount() const override { return static_cast<int>(helicopters.size()); }
  // The index is not checked here: it must lie between 0 and ItemCount() - 1, which rules out any
  // call on an empty list.
  ItemView ItemAt(int index) const override { return View(helicopters[static_cast<std::size_t>(index)]); }
  engine::Ref<engine::Image>& Fill(int stat) override;
  float& Target(int stat) override;
  const Texts& texts() const override;

 private:
  static ItemView View(const Helicopter& item);
};
