// The selection screens' watch-video button against the real advertising manager and networks.
#include "engine/store/Settings.h"
#include "engine/ui/UI.h"
#include "shell/ui/CharacterSelectionManager.h"
#include "support/ServicesTest.h"

using namespace servicestest;
using engine::Settings;

namespace {

class SelectionAds : public ServicesTest {
 protected:
  CharacterSelectionManager& MakeScreen() {
    auto& screen = engine::GameObject::Create("Character Selection").AddComponent<CharacterSelectionManager>();
    for (const char* id : {"Hero", "Ninja", "Robot"}) {
      Character c;
      c.characterId = id;
      screen.characters.push_back(c);
    }
    return screen;
  }
  Ads_Manager& Manager(const char* rewarded) {
    return MakeManager([rewarded](Ads_Manager& a) {
      Ads_Manager::firstOpen = false;
      a.need_app_open = false;
      a.rewarded_sequence = rewarded;
    });
  }
};

TEST_F(SelectionAds, ALateRewardUnlocksTheItemShownWhenTheVideoWasAskedFor) {
  Manager("admobrv");  // the first network pays half a second after the advert closes
  CharacterSelectionManager& screen = MakeScreen();
  StartUp(2);
  screen.NextCharacter();  // Ninja
  screen.WatchAdToUnlock();
  ASSERT_EQ(Showing(), "A Rewarded");
  Seconds(6);
  ASSERT_TRUE(kit::adsim::ShowingCard()->Close());
  Seconds(0.1);
  screen.NextCharacter();  // the player has moved on to Robot before the reward comes
  Seconds(2);
  EXPECT_EQ(Settings::GetInt("CHARACTER_Ninja"), 1);
  EXPECT_EQ(Settings::GetInt("CHARACTER_Robot"), 0);
  EXPECT_EQ(screen.currentIndex, 2);
}

TEST_F(SelectionAds, NoRewardWithoutAFinishedVideoOrWithoutTheManager) {
  CharacterSelectionManager& screen = MakeScreen();
  t->Step();
  screen.NextCharacter();
  screen.WatchAdToUnlock();  // no advertising manager: nothing happens
  Seconds(1);
  EXPECT_EQ(Settings::GetInt("CHARACTER_Ninja"), 0);

  Manager("maxrv");
  StartUp(2);
  screen.WatchAdToUnlock();
  ASSERT_EQ(Showing(), "B Rewarded");
  Seconds(2);
  ASSERT_TRUE(kit::adsim::ShowingCard()->Close());  // closed before the reward
  Seconds(2);
  EXPECT_EQ(Settings::GetInt("CHARACTER_Ninja"), 0);
  EXPECT_FALSE(screen.IsOwned("Ninja"));
}

}  // namespace
