// The power buttons: six powers with saved uses (an empty one opens its refill offer instead),
// the hold, throw and drop buttons with their events, and the ability, attack and mission panels.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "shell/SavedKeys.h"

using Self = RQ_HeroPlayerSkinsHandler;

namespace {

// A reference that is not set is skipped, so the panel methods below can switch a whole group
// without testing each member.
void Show(const Self::GO& object, bool on) {
  if (object) object->SetActive(on);
}

// With no analytics handler present the event is dropped and the button still does its work.
void Event(const std::string& name) {
  if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent(name);
}

// The six counted powers: their saved uses, their index (refill, sprite) and the power.
// By power index (refill and sprite number).
struct CountedPower {
  // These are member pointers, not addresses, so one constant table serves whichever handler and
  // hero exist when a button is pressed. UseCountedPower binds the first to this and the second to
  // _SuperHeroController.
  int Self::*counter;
  void (RQ_CharacterController::*power)();
};
// Row order is a contract. The row number picks the sprite and is stored as the power to refill,
// and AbiltitesRecount_Reward lists the same six counters in the same order. Moving a row here
// alone would refill a different power from the one that ran out.
constexpr CountedPower kCountedPowers[] = {
    {&Self::ThunderClapCounter, &RQ_CharacterController::ApplyForwardForceToNearbyVehiclesButton},
    {&Self::AtomicRushCounter, &RQ_CharacterController::ForceAppliedUpwardDirectionButton},
    {&Self::AreaRageCounter, &RQ_CharacterController::ApplyForForceToNearbyVehiclesButton},
    {&Self::ThrowStoneCounter, &RQ_CharacterController::PickUpStone},
    {&Self::ThrowVehicleCounter, &RQ_CharacterController::PicVehicleFollow},
    {&Self::PunchFollowCounter, &RQ_CharacterController::PunchBoolFollow},
};

}  // namespace

// Registers the button methods under string names. The pause code's Invoke("RestartLoading", ...)
// calls by such a string, so a method can have callers that a search for its C++ symbol will not
// find.
void Self::ReflectPowerButtons(Builder& t) {
  t.Op("ApplyForwardForceToNearbyVehiclesButton", &Self::ApplyForwardForceToNearbyVehiclesButton);
  t.Op("ForceAppliedUpwardDirectionButton", &Self::ForceAppliedUpwardDirectionButton);
  t.Op("ApplyForForceToNearbyVehiclesButton", &Self::ApplyForForceToNearbyVehiclesButton);
  t.Op("PickUpStone", &Self::PickUpStone);
  t.Op("PicVehicleFollow", &Self::PicVehicleFollow);
  t.Op("PunchBoolFollow", &Self::PunchBoolFollow);
  t.Op("DropVehicleWithDrag", &Self::DropVehicleWithDrag);
  t.Op("ThrowVehcileButton", &Self::ThrowVehcileButton);
  t.Op("CancelVehiclePick", &Self::CancelVehiclePick);
  t.Op("DropStoneWithDrag", &Self::DropStoneWithDrag);
  t.Op("ThrowStone", &Self::ThrowStone);
  t.Op("StartSprint", &Self::StartSprint);
  t.Op("StopSprint", &Self::StopSprint);
  t.Op("CancelPunchVehicle", &Self::CancelPunchVehicle);
  t.Op("ChekMovmentDelay", &Self::ChekMovmentDelay);
  t.Op("AbilityPannelOpen", &Self::AbilityPannelOpen);
  t.Op("AbilityPannelClose", &Self::AbilityPannelClose);
  t.Op("AttackPannelOpen", &Self::AttackPannelOpen);
  t.Op("AttackPannelClose", &Self::AttackPannelClose);
  t.Op("NewMissionPannelOpen", &Self::NewMissionPannelOpen);
  t.Op("MissionPannelClose", &Self::MissionPannelClose);
  t.Op("EnableMissionPanel", &Self::EnableMissionPanel);
  t.Op("AbiltitesScroller", &Self::AbiltitesScroller);
  t.Op("AttacksScroller", &Self::AttacksScroller);
  t.Op("EnableWeaponsPannel", &Self::EnableWeaponsPannel);
  t.Op("ShowSelectedPowerButton", &Self::ShowSelectedPowerButton);
  t.Op("DisableGamePlayButtons", &Self::DisableGamePlayButtons);
  t.Op("DisableAbilityIntraction", &Self::DisableAbilityIntraction);
  t.Op("EnableAbilityIntracton", &Self::EnableAbilityIntracton);
  t.Op("DisableAbilityAnimator", &Self::DisableAbilityAnimator);
  t.Op("EnableAbilityAnimator", &Self::EnableAbilityAnimator);
}

// index must be 0 to 5: it goes into the table unchecked, and the six handlers below pass
// constants. Example: PickUpStone passes 3. If ThrowStoneCounter is 0, RewardCount becomes 6,
// AbiltitesRecount becomes 3 and the offer opens; accepting it runs case 6 of ShowRewardVideo,
// which sets ThrowStoneCounter to 5. If the counter is 2, the hero's PickUpStone runs and nothing
// is lowered here.
void Self::UseCountedPower(int index) {
  const CountedPower& p = kCountedPowers[index];
  // The test is for zero or less, so a negative count also leads to the offer and not to the
  // power.
  if (this->*p.counter <= 0) {
    // RewardCount tells ShowRewardVideo which grant to give, and AbiltitesRecount tells that grant
    // which power. Both have to be set before the player can answer the panel.
    RewardCount = 6;
    AbiltitesRecount = index;
    Show(AbilitiesRecountPannel, true);
    AbilityCounter = index;
    // Only the upper bound needs a test, since index is never negative here. A sprite list that is
    // too short leaves the previous picture in place.
    if (AbiltiesRecountImage && index < static_cast<int>(AbiltiesSprite.size()))
      AbiltiesRecountImage->sprite = AbiltiesSprite[static_cast<std::size_t>(index)];
  } else if (_SuperHeroController) {
    // The hero controller spends the use, saves it and updates the label.
    ((*_SuperHeroController).*p.power)();
  }
  Event("AbilititesButton" + std::to_string(AbilityCounter));
}

// This handler and the next five differ only in the row number they pass, which must match the row
// in kCountedPowers that holds their power.
void Self::ApplyForwardForceToNearbyVehiclesButton() {
  UseCountedPower(0);
}
void Self::ForceAppliedUpwardDirectionButton() {
  UseCountedPower(1);
}
void Self::ApplyForForceToNearbyVehiclesButton() {
  UseCountedPower(2);
}
void Self::PickUpStone() { UseCountedPower(3); }
void Self::PicVehicleFollow() {
  UseCountedPower(4);
}
void Self::PunchBoolFollow() {
  UseCountedPower(5);
}

// DropWhatTheHeroHolds calls this too, so the event counts automatic drops as well as button
// presses. It is also sent when there is no hero controller.
void Self::DropVehicleWithDrag() {
  if (_SuperHeroController) _SuperHeroController->DropVehicleWithDrag();
  Event("DragVehicle");
}
void Self::ThrowVehcileButton() {
  if (_SuperHeroController) _SuperHeroController->ThrowVehcileButton();
  Event("ThrowVehicle");
}
void Self::CancelVehiclePick() {
  if (_SuperHeroController) _SuperHeroController->CancelVehiclePick();
  Event("CancelVehicle");
}
void Self::DropStoneWithDrag() {
  if (_SuperHeroController) _SuperHeroController->DropStoneWithDrag();
  Event("DropVehicle");
}

void Self::ThrowStone() {
  if (_SuperHeroController) _SuperHeroController->ThrowStone();
}
void Self::StartSprint() {
  if (_SuperHeroController) _SuperHeroController->StartSprint();
}
void Self::StopSprint() {
  if (_SuperHeroController) _SuperHeroController->StopSprint();
}
void Self::CancelPunchVehicle() {
  if (_SuperHeroController) _SuperHeroController->CancelPunchVehicle();
}
void Self::ChekMovmentDelay() {
  if (_SuperHeroController) _SuperHeroController->ChekMovmentDelay();
}

// Overwrites the prices in memory with the saved ones and keeps the length of the list. An ability
// unlocked through case 5 of ShowRewardVideo was saved as 0, so it comes back as 0 here.
void Self::ReloadAbilityPrices() {
  std::vector<int>& prices = _AbilitiesButon.AbilititesPrice;
  for (std::size_t i = 0; i < prices.size(); ++i) prices[i] = SavedKeys::AbilityPrice(static_cast<int>(i)).Get();
}

// The ability and attack panels share the screen, so opening one closes the other. The opening
// button hides while its panel is up, and AbilityPannelClose brings it back.
void Self::AbilityPannelOpen() {
  Show(PlayerAbilitiesPannel, true);
  Show(PlayerAttackPannel, false);
  Show(PlayerAbilititesButton, false);
  ReloadAbilityPrices();
}
void Self::AbilityPannelClose() {
  Show(PlayerAbilitiesPannel, false);
  Show(PlayerAttackPannel, false);
  Show(PlayerAbilititesButton, true);
}
void Self::AttackPannelOpen() {
  Show(PlayerAttackPannel, true);
  Show(PlayerAbilitiesPannel, false);
}
void Self::AttackPannelClose() {
  Show(PlayerAttackPannel, false);
  Show(PlayerAbilitiesPannel, false);
  Show(PlayerAttackButton, true);
}
// The mission version of AbilityPannelOpen: it has its own panel and button but uses the same
// attack panel and the same price list.
void Self::NewMissionPannelOpen() {
  Show(MissionAbilitiesPannel, true);
  Show(PlayerAttackPannel, false);
  Show(MissionAbilititesButton, false);
  ReloadAbilityPrices();
}
void Self::MissionPannelClose() {
  Show(MissionAbilitiesPannel, false);
  Show(PlayerAttackPannel, false);
  Show(MissionAbilititesButton, true);
}
void Self::EnableMissionPanel() {
  Show(Missionpanel, true);
  Show(MissionBtn, false);
}

// Called before the selection or the weapon set changes, so the hero does not go into it still
// carrying something. The flags are tested first, so with empty hands neither a drop nor its event
// happens.
void Self::DropWhatTheHeroHolds() {
  if (!_SuperHeroController) return;
  if (_SuperHeroController->isStonePickedUp) DropStoneWithDrag();
  // The reference is tested again because the stone drop has run controller code in between.
  if (_SuperHeroController && _SuperHeroController->isVehiclePickedUp) DropVehicleWithDrag();
}

// Selects an ability and makes it the subject of the next reward. Example: index 2 sets
// AbilityCounter to 2 and RewardCount to 5, leaves only button 2 visible, closes the panel and
// logs "Abilitites2". Case 5 of ShowRewardVideo calls back into this method after clearing the
// price, so it must not start a grant itself.
void Self::AbiltitesScroller(int Index) {
  AbilityCounter = Index;
  RewardCount = 5;
  // An index outside the list keeps the old picture, while ShowOnly below then hides all the
  // buttons.
  if (AbiltiesImage && Index >= 0 && Index < static_cast<int>(AbiltiesSprite.size()))
    AbiltiesImage->sprite = AbiltiesSprite[static_cast<std::size_t>(Index)];
  DropWhatTheHeroHolds();
  ShowOnly(_AbilitiesButon.AbilititesButtons, AbilityCounter);
  AbilityPannelClose();
  if (_SuperHeroController) _SuperHeroController->StopDelayStonePick();
  UnequipWeapon();
  Unequip();
  Event("Abilitites" + std::to_string(AbilityCounter));
}

// Works on the attack button list and AttackCounter only, so the selected ability and RewardCount
// stay as they were.
void Self::AttacksScroller(int Index) {
  DropWhatTheHeroHolds();
  AttackCounter = Index;
  ShowOnly(_AttacksButon.AbilititesButtons, AttackCounter);
  AttackPannelClose();
}

// Hiding everything first means the old selection need not be known. With six buttons, index 2
// leaves just the third visible; -1 or 6 leaves none, which is a valid way to clear the row.
void Self::ShowOnly(const std::vector<GO>& buttons, int index) {
  for (const GO& b : buttons) Show(b, false);
  if (index >= 0 && index < static_cast<int>(buttons.size())) Show(buttons[static_cast<std::size_t>(index)], true);
}

// Hides the buttons but leaves AbilityCounter alone, so ShowSelectedPowerButton can bring the same
// one back later.
void Self::EnableWeaponsPannel() {
  DropWhatTheHeroHolds();
  for (const GO& b : _AbilitiesButon.AbilititesButtons) Show(b, false);
}

// Undoes DisableGamePlayButtons from the stored AbilityCounter, so callers need not remember which
// button was showing.
void Self::ShowSelectedPowerButton() {
  if (EquipGunBool) return;  // armed: the shooting set has no power button
  ShowOnly(_AbilitiesButon.AbilititesButtons, AbilityCounter);
}

void Self::DisableGamePlayButtons() {
  for (const GO& b : _AbilitiesButon.AbilititesButtons) Show(b, false);
}

// The buttons stay visible and only stop or start accepting presses. Empty entries and objects
// without a Button component are passed over.
void Self::SetAbilityButtonsInteractable(bool on) {
  for (const GO& b : _AbilitiesButon.AbilititesButtons)
    if (b)
      if (auto button = b->GetComponent<engine::Button>()) button->SetInteractable(on);
}
void Self::DisableAbilityIntraction() { SetAbilityButtonsInteractable(false); }
void Self::EnableAbilityIntracton() { SetAbilityButtonsInteractable(true); }

// Switches only the animator component; visibility and interactability are handled separately by
// the methods above.
void Self::SetAbilityAnimatorsEnabled(bool on) {
  for (const GO& b : _AbilitiesButon.AbilititesButtons)
    if (b)
      if (auto animator = b->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}
void Self::DisableAbilityAnimator() { SetAbilityAnimatorsEnabled(false); }
void Self::EnableAbilityAnimator() { SetAbilityAnimatorsEnabled(true); }
