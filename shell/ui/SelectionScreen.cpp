/*
 * Runs a browse, buy and select screen over items that a subclass supplies through ItemCount,
 * ItemAt, Fill and Target. Showing an item switches the others off, sets the stat targets and
 * picks the buttons; Update then eases the bars towards those targets frame by frame. Coins and
 * rewarded videos both end in Unlock, which saves ownership under the item's id, and the buttons
 * are refreshed from that saved state. currentIndex is shared by browsing, buying and selecting,
 * and is clamped again before it is used to fetch an item.
 */
#include "shell/ui/SelectionScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/Ads_Manager.h"
#include "shell/CoinManager.h"

namespace {

void Show(const engine::Ref<engine::Button>& button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

}  // namespace

// Must pass before an index is clamped: with no items the bounds would be 0 and -1, and std::clamp
// is undefined when they are reversed.
bool SelectionScreen::HasItems() const {
  if (ItemCount() > 0) return true;
  engine::Log::Warning(std::string(TypeName()) + ": no items to show", this);
  return false;
}

void SelectionScreen::Start() {
  ShowAllOff();
  if (HasItems()) ShowItem(0);
}

void SelectionScreen::Update() { AnimateStats(); }

void SelectionScreen::ShowAllOff() {
  for (int i = 0; i < ItemCount(); ++i)
    if (engine::GameObject* object = ItemAt(i).object) object->SetActive(false);
}

void SelectionScreen::ShowItem(int index) {
  if (!HasItems()) return;
  // Switches off every object, not just the previous one, so it works whatever was active before,
  // as on the first show.
  ShowAllOff();
  currentIndex = std::clamp(index, 0, ItemCount() - 1);
  const ItemView item = ItemAt(currentIndex);
  if (item.object) item.object->SetActive(true);
  OnItemShown(item);
  SetTargets(item);
  RefreshButtons(item);
}

void SelectionScreen::ShowNext() {
  if (!HasItems()) return;
  // Wraps round: with three items, index 2 goes on to 0.
  ShowItem(currentIndex + 1 >= ItemCount() ? 0 : currentIndex + 1);
}

void SelectionScreen::ShowPrevious() {
  if (!HasItems()) return;
  ShowItem(currentIndex - 1 < 0 ? ItemCount() - 1 : currentIndex - 1);
}

void SelectionScreen::SetTargets(const ItemView& item) {
  for (int s = 0; s < 4; ++s) Target(s) = item.stats[static_cast<std::size_t>(s)];
}

void SelectionScreen::RefreshButtons(const ItemView& item) {
  const bool owned = item.isFree || IsOwned(*item.id);
  Show(buyNowButton, !owned);
  Show(watchAdButton, !owned);
  Show(selectButton, owned);
}

bool SelectionScreen::IsOwned(std::string_view id) const { return texts().ownership(id).Get() == 1; }

void SelectionScreen::Unlock(std::string_view id) {
  texts().ownership(id).Set(1);
  SavedKeys::Flush();
}

void SelectionScreen::AnimateStats() {
  // Covers a share of the remaining gap: a 0.02 s frame at speed 6 gives 0.12, so a bar going from
  // 0 to 1 reads 0.12, then about 0.226. The clamp makes a long frame land on the target instead
  // of passing it.
  const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * fillLerpSpeed);
  for (int s = 0; s < 4; ++s) {
    engine::Ref<engine::Image>& fill = Fill(s);
    if (!fill) continue;
    fill->SetFillAmount(fill->fillAmount() + (Target(s) - fill->fillAmount()) * step);
  }
}

bool SelectionScreen::Pay(const ItemView& item) {
  if (item.price <= 0) return true;
  CoinManager* wallet = CoinManager::Instance.get();
  if (!wallet) {
    engine::Log::Warning(std::string(TypeName()) + ": no coin wallet; nothing bought", this);
    return false;
  }
  if (wallet->coins < item.price) {
    engine::Log::Info("Not enough coins for: " + *item.id, this);
    return false;
  }
  wallet->RemoveCoins(item.price);
  return true;
}

void SelectionScreen::BuyNow() {
  if (!HasItems()) return;
  const ItemView item = ItemAt(std::clamp(currentIndex, 0, ItemCount() - 1));
  engine::Log::Info(std::string(texts().buyLog) + *item.id, this);
  // Ownership is tested before Pay, so a second press on an owned item takes no coins.
  if (item.isFree || IsOwned(*item.id) || !Pay(item)) return;
  Unlock(*item.id);
  RefreshButtons(item);
}

void SelectionScreen::WatchAdToUnlock() {
  if (!Ads_Manager::Instance || !HasItems()) return;
  // The item is fixed now: the player may browse on before the reward comes.
  const std::string id = *ItemAt(std::clamp(currentIndex, 0, ItemCount() - 1)).id;
  Ads_Manager::Instance->ShowRewardedAdsInSequence(RewardUserDelegate(*this, [this, id] { GiveReward(id); }));
}

const SelectionScreen::ItemView* SelectionScreen::FindItem(std::string_view id, ItemView& out) const {
  for (int i = 0; i < ItemCount(); ++i) {
    out = ItemAt(i);
    if (*out.id == id) return &out;
  }
  return nullptr;
}

void SelectionScreen::GiveReward(const std::string& itemId) {
  ItemView rewarded;
  if (!FindItem(itemId, rewarded)) {
    engine::Log::Warning(std::string(TypeName()) + ": no item '" + itemId + "' to unlock", this);
    return;
  }
  Unlock(itemId);
  // The item on show may not be the one rewarded, so the buttons follow currentIndex.
  RefreshButtons(ItemAt(std::clamp(currentIndex, 0, ItemCount() - 1)));
}

void SelectionScreen::SelectShown() {
  if (!HasItems()) return;
  // The reference outlives the temporary view, since the view only points at the id string.
  const std::string& id = *ItemAt(std::clamp(currentIndex, 0, ItemCount() - 1)).id;
  texts().selection.Set(id);
  SavedKeys::Flush();
  engine::Log::Info(std::string(texts().selectLog) + id, this);
}
