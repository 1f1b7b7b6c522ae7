// The start reward's video claim against the real advertising manager: the claim is paid once
// for a watched advert however late its reward comes, and given back, unpaid, for an advert
// that closed early or never showed.
#include "engine/ui/RectTransform.h"
#include "shell/AudioManager.h"
#include "shell/DailyRewardManager.h"
#include "shell/SavedKeys.h"
#include "support/ServicesTest.h"

using namespace servicestest;
using engine::GameObject;
using engine::Ref;

namespace {

class StartRewardAdvert : public ServicesTest {
 protected:
  // The panel offering "B", the reward that needs a video, with the advert list `sequence`.
  void Open(const std::string& sequence) {
    SavedKeys::StartRewardCurrentIndex.Set(1);
    ads = &MakeManager([&](Ads_Manager& a) {
      Ads_Manager::firstOpen = false;
      a.need_app_open = false;
      a.rewarded_sequence = sequence;
    });
    GameObject::Create("Audio").AddComponent<AudioManager>();
    panel = Ref<GameObject>(GameObject::Create("Panel"));
    panel->SetActive(false);
    manager = &GameObject::Create("Start Reward").AddComponent<DailyRewardManager>();
    for (const char* id : {"A", "B", "C"})
      manager->rewards.push_back({id, Ref<GameObject>(GameObject::Create(id)), std::string(id) == "B"});
    manager->panelRoot = panel;
    paid = 0;
    manager->onRewardGranted.AddListener([this](int index) {
      EXPECT_EQ(index, 1);
      ++paid;
    });
    manager->claimButton = Ref<engine::Button>(GameObject::CreateWith<engine::RectTransform>("Claim").AddComponent<engine::Button>());
    StartUp();
    ASSERT_TRUE(manager->selectedReward.requiresAd);
  }
  void Claim() { manager->claimButton->Press(); }
  bool ButtonBack() const { return manager->claimButton->interactable() && !manager->claiming; }
  // Every grant logged is paid once through the grant event, and nothing else is.
  int Grants() const {
    const int logged = t->log().Count("Start Reward Claimed: B");
    EXPECT_EQ(paid, logged);
    return logged;
  }
  void CloseCard() {
    auto card = kit::adsim::ShowingCard();
    ASSERT_TRUE(card) << "no advert on screen";
    ASSERT_TRUE(card->Close());
  }

  Ads_Manager* ads = nullptr;
  DailyRewardManager* manager = nullptr;
  Ref<GameObject> panel;
  int paid = 0;
};

TEST_F(StartRewardAdvert, AWatchedAdvertPaysOnceHoweverLateItsRewardComes) {
  struct Case {
    const char* sequence;
    bool suspends;  // the game is suspended behind the advert
  };
  // The second network pays while the card is up, the first network 0.5 s after it closes;
  // without a suspension nothing on our side can tell that an advert is up at all.
  for (const Case& c : {Case{"maxrv", true}, Case{"maxrv", false}, Case{"admobrv", true}, Case{"admobrv", false}}) {
    SCOPED_TRACE(std::string(c.sequence) + (c.suspends ? ", game suspended" : ", game running"));
    TearDown();
    SetUp();
    kit::Knobs::Set("adsim.pauseGameWhileShowing", c.suspends);
    Open(c.sequence);
    Claim();
    ASSERT_NE(Showing(), "none");
    Seconds(4.5);  // a long look at the advert, its reward not yet earned
    EXPECT_FALSE(ButtonBack());
    Claim();  // a second tap cannot stack a second advert
    Seconds(1.5);
    CloseCard();
    Seconds(0.3);
    EXPECT_FALSE(ButtonBack());
    Seconds(3);
    EXPECT_EQ(Grants(), 1);
    EXPECT_FALSE(ButtonBack());  // paid: the panel is done
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(SavedKeys::StartRewardCurrentIndex.Get(), 2);
  }
}

TEST_F(StartRewardAdvert, AnAdvertThatClosesEarlyOrNeverShowsGivesTheClaimBackUnpaid) {
  struct Case {
    const char* name;
    const char* sequence;
    bool closeEarly;  // the card comes up and is closed after 2 s
    const char* knob;
    double value;
  };
  const Case cases[] = {
      {"second network closed early", "maxrv", true, nullptr, 0},
      {"first network closed early", "admobrv", true, nullptr, 0},
      {"rewarded interstitial closed early", "admobri", true, nullptr, 0},
      {"failed to show", "maxrv", false, "adsim.showFailRate", 1},
      {"no advert loaded", "admobrv", false, "adsim.fillRate", 0},
      {"an entry nobody knows", "maxRV", false, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    std::string name = c.name;
    if (c.knob) kit::Knobs::Set(c.knob, c.value);
    Open(c.sequence);
    Claim();
    if (c.closeEarly) {
      ASSERT_NE(Showing(), "none");
      Seconds(2);
      CloseCard();
    }
    Seconds(1.5);
    EXPECT_EQ(Grants(), 0);
    EXPECT_TRUE(ButtonBack());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(SavedKeys::StartRewardCurrentIndex.Get(), 1);
    // Claiming again works, and pays once when the advert can be watched.
    if (name == "failed to show" || name == "an entry nobody knows") continue;
    if (name == "no advert loaded") {
      kit::Knobs::Set("adsim.fillRate", 1.0);
      Seconds(70);  // the retries come round
    }
    Claim();
    Seconds(6);
    CloseCard();
    Seconds(1.5);
    EXPECT_EQ(Grants(), 1);
    EXPECT_FALSE(panel->activeSelf());
  }
}

TEST_F(StartRewardAdvert, EntriesThatPayAtOnceCloseTheClaimInTheSameCall) {
  for (const char* sequence : {"empty", "maxint", "admobint"}) {
    SCOPED_TRACE(sequence);
    TearDown();
    SetUp();
    Open(sequence);
    Claim();
    EXPECT_EQ(Grants(), 1);
    EXPECT_FALSE(panel->activeSelf());
    Seconds(5);
    EXPECT_EQ(Grants(), 1);
  }
}

}  // namespace
