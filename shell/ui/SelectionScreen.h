#pragma once
// What the five selection screens (characters, dogs, helicopters, vehicles, weapons) share:
// browse the items, fill four stat bars towards the shown item's stats, unlock it with coins
// from the wallet (or a rewarded video), and save it as selected. Each screen keeps its own item record, field names,
// saved keys, texts and operation names.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "services/ads/RewardUserDelegate.h"
#include "shell/SavedKeys.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class SelectionScreen : public engine::Behaviour {
  ENGINE_COMPONENT(SelectionScreen, engine::Behaviour)
 public:
  engine::Ref<engine::Button> buyNowButton;
  engine::Ref<engine::Button> watchAdButton;
  engine::Ref<engine::Button> selectButton;
  float fillLerpSpeed = 6.0f;
  int currentIndex = 0;

  // Owned: its ownership key holds 1.
  bool IsOwned(std::string_view id) const;
  void AnimateStats();
  void BuyNow();
  void WatchAdToUnlock();
  // The reward of a video asked for by WatchAdToUnlock: unlocks the item that was shown when
  // the video was asked for, whatever is shown by the time the reward comes.
  void GiveReward(const std::string& itemId);

  void Start() override;
  void Update() override;

 protected:
  // One item as the shared code sees it.
  struct ItemView {
    const std::string* id = nullptr;
    engine::GameObject* object = nullptr;
    std::array<float, 4> stats{};
    bool isFree = false;
    int price = 0;
  };
  struct Texts {
    const IdKey& ownership;         // + item id: 1 = owned
    const StringKey& selection;     // id of the selected item
    const char* buyLog;             // + id, when the unlock button is pressed
    const char* selectLog;          // + id
  };

  virtual int ItemCount() const = 0;
  virtual ItemView ItemAt(int index) const = 0;
  virtual engine::Ref<engine::Image>& Fill(int stat) = 0;
  virtual float& Target(int stat) = 0;
  virtual const Texts& texts() const = 0;
  // After an item is shown (the weapon screen puts it on the turntable).
  virtual void OnItemShown(const ItemView& item) {}

  // The numbered steps every screen's named operations run.
  void ShowAllOff();
  void ShowItem(int index);
  void ShowNext();
  void ShowPrevious();
  void SetTargets(const ItemView& item);
  void RefreshButtons(const ItemView& item);
  void Unlock(std::string_view id);
  void SelectShown();

 private:
  bool HasItems() const;
  const ItemView* FindItem(std::string_view id, ItemView& out) const;
  bool Pay(const ItemView& item);
};
