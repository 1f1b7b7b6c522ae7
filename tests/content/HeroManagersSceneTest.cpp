// The skins handler in the real gameplay scenes: its hero records, the followers it points at
// the hero, the SPRINT button going through it, and the panels that drop the minimap under them.
#include "content/TagsAndLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/minimap/Minimap.h"
#include "shell/SavedKeys.h"
#include "tests/content/HeroInTownFixture.h"

namespace herotown_test {
namespace {

using Skins = RQ_HeroPlayerSkinsHandler;

// Checks how the gameplay scenes wire the skins handler: the saved slot to a hero, the followers
// to that hero's transform, and the screen buttons to the handler's actions. The tests load a
// scene first and then take the handler from its static Instance. Buttons are pressed through the
// components the scene attached, so a missing connection fails as surely as a wrong effect.
class HeroManagersScene : public HeroInTown {};

TEST_F(HeroManagersScene, ThePlayedSlotIsTheOnlyHeroAwakeAndEveryRecordHasItsSkinsAndHair) {
  for (int slot : {0, 1, 2, 7}) {
    // The callback stores the slot as part of the load, and the handler is expected to wake the
    // matching hero. Slot 1 is tried in scene 3, the other slots in scene 2.
    Load(slot == 1 ? 3 : 2, 1, [slot] { SavedKeys::CharacterCounter.Set(slot); });
    Skins& skins = *Skins::Instance;
    ASSERT_EQ(skins._PlayerHandler.size(), 3u);
    // Slot 7 lies outside the three records and is expected to fall back to the first hero.
    const int played = slot == 7 ? 0 : slot;
    for (int i = 0; i < 3; ++i) {
      const auto& record = skins._PlayerHandler[static_cast<std::size_t>(i)];
      ASSERT_TRUE(record.Players) << slot;
      EXPECT_EQ(record.Players->activeSelf(), i == played) << slot << " " << i;
      EXPECT_GE(record.Skins.size(), 24u);
      EXPECT_EQ(record.Hair.size(), 1u);
    }
    EXPECT_EQ(skins.SelectedPlayer.get(), skins._PlayerHandler[static_cast<std::size_t>(played)].Players.get());
    EXPECT_EQ(skins.SelectedPlayer.get(), &hero->gameObject());
  }
}

TEST_F(HeroManagersScene, TheTrafficTheMinimapAndTheCameraFollowTheHero) {
  Load(2);
  Skins& skins = *Skins::Instance;
  // The followers are compared by address, so another hero's transform would fail even if it stood
  // in the same place.
  const Transform* at = &hero->transform();
  ASSERT_TRUE(skins.TrafficComponenet);
  EXPECT_EQ(skins.TrafficComponenet->player.get(), at);
  ASSERT_TRUE(skins._MiniMap);
  EXPECT_EQ(skins._MiniMap->target.get(), at);
  EXPECT_EQ(skins._MiniMapCanvas.get(), skins._MiniMap->canvas.get());
  EXPECT_EQ(skins._HeroCamera->currentTarget.get(), at);
  EXPECT_TRUE(skins.itemManager);
  EXPECT_EQ(skins.GunPrice.size(), 17u);
}

TEST_F(HeroManagersScene, TheSprintButtonRunsTheSprintPowerOnlyThroughTheHandler) {
  Load(2);
  Skins& skins = *Skins::Instance;
  Ref<Transform> button = GameObject::Find("Gameplay Canvas")->transform().Find("SprintButton");
  ASSERT_TRUE(button);
  auto trigger = button->gameObject().GetComponent<EventTrigger>();
  ASSERT_TRUE(trigger);
  // Invokes the PointerDown entries found on the button itself, so the test covers the scene's
  // wiring and not just the handler's method.
  const auto press = [&] {
    for (auto& entry : trigger->triggers)
      if (entry.eventID == EventTriggerType::PointerDown) entry.action.Invoke();
  };
  press();
  EXPECT_EQ(t->log().Count("✅ StartSprint called"), 1);
  // Without the handler's hero the button reaches nobody: it has no way round the handler.
  skins._SuperHeroController = {};
  // The log count is cumulative, so a count still at 1 after this second press means that it
  // started no sprint.
  press();
  EXPECT_EQ(t->log().Count("✅ StartSprint called"), 1);
}

TEST_F(HeroManagersScene, APanelOverTheMinimapDropsItUnderAndBackWhenClosed) {
  Load(2);
  Skins& skins = *Skins::Instance;
  ASSERT_TRUE(skins._MiniMapCanvas);
  // The order is read before the panel opens, so closing must restore the scene's own value and
  // not merely some positive one.
  const int before = skins._MiniMapCanvas->sortingOrder;
  skins.AbilityPannelOpen();
  EXPECT_LT(skins._MiniMapCanvas->sortingOrder, 0);
  skins.AbilityPannelClose();
  EXPECT_EQ(skins._MiniMapCanvas->sortingOrder, before);
}

TEST_F(HeroManagersScene, ThePowerButtonComesBackWhenTheGunsPanelClosesOrTheGunIsPutAway) {
  Load(2);
  Skins& skins = *Skins::Instance;
  ASSERT_TRUE(skins.weaponWheel && skins.PlayerGunsButton && skins.UnequipWeapnsButton);
  Transform& wheel = skins.weaponWheel->transform();
  // An ASSERT leaves only the lambda it stands in, so a missing button is recorded as a failure
  // while the test body goes on.
  const auto press = [](const GameObject* at) {
    ASSERT_TRUE(at);
    at->GetComponent<Button>()->Press();
  };
  const auto in = [&](const char* name) { Ref<Transform> at = wheel.Find(name); return at ? &at->gameObject() : nullptr; };
  // Reads AbilityCounter at the time of the call, so it follows the power that is selected then.
  const auto power = [&] { return skins._AbilitiesButon.AbilititesButtons[static_cast<std::size_t>(skins.AbilityCounter)]; };
  ASSERT_TRUE(power());
  ASSERT_TRUE(power()->activeInHierarchy());

  press(skins.PlayerGunsButton.get());
  // activeSelf reads the button's own flag, so false means that the button itself was switched
  // off. The activeInHierarchy checks also need its parents to be on.
  EXPECT_FALSE(power()->activeSelf());
  press(in("CloseButton"));
  EXPECT_FALSE(skins.weaponWheel->activeSelf());
  EXPECT_TRUE(power()->activeInHierarchy());

  // Armed, the power stays away; holstered, it is back.
  skins.GunPrice[10] = 0;
  press(skins.PlayerGunsButton.get());
  press(in("Gun 10"));
  // Half a second of play passes between picking the gun and reading EquipGunBool.
  t->StepSeconds(0.5f);
  ASSERT_TRUE(skins.EquipGunBool);
  EXPECT_FALSE(power()->activeSelf());
  press(skins.UnequipWeapnsButton.get());
  EXPECT_FALSE(skins.EquipGunBool);
  EXPECT_TRUE(power()->activeInHierarchy());
}

}  // namespace
}  // namespace herotown_test
