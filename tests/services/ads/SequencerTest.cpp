// The advert sequencer over both networks: the order through each list, the once-only price
// tiers, "empty", and the fallback from one network to the other.
#include "support/ServicesTest.h"

using namespace servicestest;

namespace {

class SequencerTest : public ServicesTest {
 protected:
  // The caller's settings run last, so a test can override the two opening-advert switches set
  // here.
  Ads_Manager& Manager(const std::function<void(Ads_Manager&)>& configure = {}) {
    Ads_Manager& m = MakeManager([&](Ads_Manager& a) {
      Ads_Manager::firstOpen = false;  // no opening advert in the way
      a.need_app_open = false;
      if (configure) configure(a);
    });
    return m;
  }
  // What one call put on screen ("A Interstitial", "B Rewarded", "none"), the card's unit, and
  // how often the reward ran, with the card watched to its end and closed.
  struct Outcome {
    std::string shown;
    std::string unit;
    int rewards = 0;
  };
  // The delegate counts into a local of this function, so a reward has to arrive before Run
  // returns. The first network pays half a second after its card closes, which the last second of
  // waiting covers.
  Outcome Run(const std::function<void(RewardUserDelegate)>& call) {
    Outcome o;
    call(RewardUserDelegate([&o] { ++o.rewards; }));
    // Read straight after the call with no frame in between, so an advert must come up within the
    // call itself to be counted; otherwise this is "none".
    o.shown = Showing();
    if (auto card = kit::adsim::ShowingCard()) {
      o.unit = card->details().unit;
      CloseCardAfter(card->rewarded() ? 6 : 3.1);
    }
    Seconds(1);  // reloads come back
    return o;
  }
};

TEST_F(SequencerTest, ParsesSequencesIntoTrimmedEntriesWithBlanksAsTheSecondNetwork) {
  struct Case {
    const char* text;
    std::vector<std::string> entries;
  };
  // The text is split at commas, each piece is trimmed, and a blank piece becomes "max". " admob ,
  // ,max" gives three pieces, the middle one blank, hence admob, max, max. Empty text still yields
  // one entry, so the list has something to index. Case is kept, which matters because entries are
  // matched exactly.
  const Case cases[] = {
      {"", {"max"}},
      {" admob , ,max", {"admob", "max", "max"}},
      {"empty,admobri", {"empty", "admobri"}},
      {",", {"max", "max"}},
      {"Max", {"Max"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Ads_Manager::ParseNames(c.text), c.entries) << "'" << c.text << "'";
}

TEST_F(SequencerTest, GameplayListWalksItsEntriesAndWraps) {
  Ads_Manager& m = Manager([](Ads_Manager& a) { a.gameplay_interstitial_sequence = "admob, empty,max,bogus"; });
  StartUp();
  std::vector<std::string> shown;
  std::vector<int> cursors;
  // The cursor read after each call is the index of the next entry. "empty" and the unknown
  // "bogus" show nothing but still use up a turn, so the fourth call wraps 3 to 0 and the fifth
  // plays "admob" again. That repeat relies on the reload time inside Run.
  for (int i = 0; i < 5; ++i) {
    shown.push_back(Run([&](RewardUserDelegate) { m.ShowGameplayAdsInSequence(); }).shown);
    cursors.push_back(m.gameplayAdIndex);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"A Interstitial", "none", "B Interstitial", "none", "A Interstitial"}));
  EXPECT_EQ(cursors, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(SequencerTest, CursorOutsideTheListStartsAgainAndAOneEntryListStaysAtZero) {
  Ads_Manager& m = Manager([](Ads_Manager& a) {
    a.gameplay_interstitial_sequence = "empty,empty,empty";
    a.selection_screens_ad_sequence = "empty";
  });
  // A tenth of a second is enough here, as "empty" entries need no loaded advert.
  StartUp(0.1);
  // 7 lies outside the three entries, so the call plays index 0 and leaves 1. Taking 7 modulo 3
  // would have played index 1 and left 2.
  m.gameplayAdIndex = 7;
  m.ShowGameplayAdsInSequence();
  EXPECT_EQ(m.gameplayAdIndex, 1);
  m.selectionAdIndex = -3;
  m.ShowSelectionScreenAdsInSequence();
  EXPECT_EQ(m.selectionAdIndex, 0);
  m.ShowSelectionScreenAdsInSequence();
  EXPECT_EQ(m.selectionAdIndex, 0);
}

// There is no StartUp between making the manager and calling it. The calls must neither pay the
// reward nor move a cursor.
TEST_F(SequencerTest, ACallBeforeTheManagerStartedDoesNothing) {
  Ads_Manager& m = Manager([](Ads_Manager& a) { a.gameplay_interstitial_sequence = "max"; });
  int rewards = 0;
  m.ShowGameplayAdsInSequence();
  m.ShowRewardedAdsInSequence(RewardUserDelegate([&] { ++rewards; }));
  EXPECT_EQ(m.gameplayAdIndex, 0);
  EXPECT_EQ(m.rewardedAdIndex, 0);
  EXPECT_EQ(rewards, 0);
}

TEST_F(SequencerTest, SelectionListSpendsEachPriceTierOnceOnItsFirstVisit) {
  Ads_Manager& m = Manager([](Ads_Manager& a) {
    a.need_high_ecpm_ads = true;
    a.selection_screens_ad_sequence = "admob,max,admob";
  });
  StartUp(4);  // the tier units are asked for 3 s after the first network is ready
  std::vector<std::string> units;
  // Position 0 holds the high tier's chance and position 1 the medium tier's, each ahead of the
  // configured entry. So call 2 serves the medium unit although the list says "max", call 3 plays
  // "admob" normally, and call 4 is back at position 0 with the high tier spent and gets the
  // ordinary unit.
  for (int i = 0; i < 4; ++i) units.push_back(Run([&](RewardUserDelegate) { m.ShowSelectionScreenAdsInSequence(); }).unit);
  const AdmobId& ids = m.ADMOB_ID;
  EXPECT_EQ(units, (std::vector<std::string>{ids.ADMOB_INTERSTITIAL_AD_ID_HIGH_ECPM, ids.ADMOB_INTERSTITIAL_AD_ID_MEDIUM_ECPM,
                                             ids.ADMOB_INTERSTITIAL_AD_ID, ids.ADMOB_INTERSTITIAL_AD_ID}));
  EXPECT_TRUE(m.onlyOnceInterstitialHighECPM && m.onlyOnceInterstitialMediumECPM);
}

// Tiers belong to positions, not to the order in which adverts are shown. An "empty" at position 0
// leaves the high flag unset, and position 1 still serves the medium unit rather than the unspent
// high one.
TEST_F(SequencerTest, AnEmptyFirstSelectionEntryNeverSpendsTheHighTier) {
  Ads_Manager& m = Manager([](Ads_Manager& a) {
    a.need_high_ecpm_ads = true;
    a.selection_screens_ad_sequence = "empty,admob";
  });
  StartUp(4);
  EXPECT_EQ(Run([&](RewardUserDelegate) { m.ShowSelectionScreenAdsInSequence(); }).shown, "none");
  EXPECT_FALSE(m.onlyOnceInterstitialHighECPM);
  EXPECT_EQ(Run([&](RewardUserDelegate) { m.ShowSelectionScreenAdsInSequence(); }).unit,
            m.ADMOB_ID.ADMOB_INTERSTITIAL_AD_ID_MEDIUM_ECPM);
}

TEST_F(SequencerTest, RewardedListGrantsByEntryAndWraps) {
  Ads_Manager& m = Manager([](Ads_Manager& a) { a.rewarded_sequence = "empty,maxrv,admobri,admobint,maxint,Maxrv"; });
  StartUp();
  struct Expect {
    const char* shown;
    int rewards;
  };
  const Expect expected[] = {
      {"none", 1},                   // "empty": at once, no advert
      {"B Rewarded", 1},             // watched to the end
      {"A Rewarded interstitial", 1},
      {"A Interstitial", 1},         // "admobint": granted with the call
      {"B Interstitial", 1},         // "maxint"
      {"none", 0},                   // differs in case only: nothing at all
      {"none", 1},                   // wrapped to "empty"
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.shown);
    // Taken before the call, because the call moves the cursor. With six entries index 5 wraps to
    // 0, and the unknown "Maxrv" advances it like the others.
    int before = m.rewardedAdIndex;
    Outcome o = Run([&](RewardUserDelegate r) { m.ShowRewardedAdsInSequence(std::move(r)); });
    EXPECT_EQ(o.shown, e.shown);
    EXPECT_EQ(o.rewards, e.rewards);
    EXPECT_EQ(m.rewardedAdIndex, before == 5 ? 0 : before + 1);
  }
  // Both flags are set once positions 0 and 1 have been visited, even though the configured
  // entries were what played there. The selection list differs: its "empty" first entry leaves the
  // high flag unset.
  EXPECT_TRUE(m.onlyOnceRewardedHighECPM && m.onlyOnceRewardedMediumECPM);
}

TEST_F(SequencerTest, RewardedTiersServeTheirUnitsOnceThenTheConfiguredEntries) {
  Ads_Manager& m = Manager([](Ads_Manager& a) {
    a.need_high_ecpm_ads = true;
    a.rewarded_sequence = "admobrv,maxrv";
  });
  StartUp(4);
  const AdmobId& ids = m.ADMOB_ID;
  // The first two calls replace "admobrv" and "maxrv" with the high and medium units. The third
  // wraps to position 0 and, with that tier spent, plays "admobrv" with its ordinary unit; the
  // fourth reaches "maxrv" on the second network.
  Outcome first = Run([&](RewardUserDelegate r) { m.ShowRewardedAdsInSequence(std::move(r)); });
  Outcome second = Run([&](RewardUserDelegate r) { m.ShowRewardedAdsInSequence(std::move(r)); });
  Outcome third = Run([&](RewardUserDelegate r) { m.ShowRewardedAdsInSequence(std::move(r)); });
  Outcome fourth = Run([&](RewardUserDelegate r) { m.ShowRewardedAdsInSequence(std::move(r)); });
  EXPECT_EQ(first.unit, ids.ADMOB_REWARDED_AD_ID_HIGH_ECPM);
  EXPECT_EQ(second.unit, ids.ADMOB_REWARDED_AD_ID_MEDIUM_ECPM);  // asked for at start-up with the high tier
  EXPECT_EQ(third.unit, ids.ADMOB_REWARDED_AD_ID);
  EXPECT_EQ(fourth.shown, "B Rewarded");
  for (const Outcome* o : {&first, &second, &third, &fourth}) EXPECT_EQ(o->rewards, 1);
}

TEST_F(SequencerTest, ARewardThatAsksAgainInsideItsDispatchFindsTheTierChanceStillOpen) {
  Ads_Manager& m = Manager([](Ads_Manager& a) {
    a.need_high_ecpm_ads = true;  // so the tier units load
    a.rewarded_sequence = "maxint,maxrv";
  });
  StartUp(4);
  // The high tier advert has to be loaded before the switch goes off, since the inner call needs
  // it ready.
  ASSERT_TRUE(m.rewardedAdHighECPM);
  // With the switch off the outer call passes over the tier and plays "maxint", which pays inside
  // the call. That is what makes the second request run while the first is still on the stack.
  m.need_high_ecpm_ads = false;
  std::vector<bool> spentWhenPaid;
  std::vector<int> cursorWhenPaid;
  m.ShowRewardedAdsInSequence(RewardUserDelegate([&] {
    spentWhenPaid.push_back(m.onlyOnceRewardedHighECPM);
    cursorWhenPaid.push_back(m.rewardedAdIndex);
    // Paid at once by "maxint": the player is offered the next video straight away.
    m.need_high_ecpm_ads = true;
    m.ShowRewardedAdsInSequence(RewardUserDelegate([] {}));
  }));
  // The reward runs before the outer call marks the tier spent or moves the cursor, so the
  // delegate sees false and 0.
  EXPECT_EQ(spentWhenPaid, std::vector<bool>{false});
  EXPECT_EQ(cursorWhenPaid, std::vector<int>{0});
  // The inner call took position 0's tier chance; both calls leave the cursor at 1.
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Admob Reward Ad High Ecpm Showing"));
  EXPECT_TRUE(m.onlyOnceRewardedHighECPM);
  // The outer call must not advance from the value the inner call left: in a list of two, 1 would
  // wrap to 0.
  EXPECT_EQ(m.rewardedAdIndex, 1);
}

class FallbackTest : public SequencerTest {};

TEST_F(FallbackTest, EachNetworkFallsBackToTheOtherAndNeverLoops) {
  struct Case {
    bool aFills, bFills;
    bool admobFirst;
    const char* shown;
  };
  const Case cases[] = {
      {true, false, false, "A Interstitial"},  // ShowInterstitial: B not ready, A shows
      {false, true, true, "B Interstitial"},   // ShowAdmobInterstitial: A not ready, B shows
      {false, false, false, "none"},
      {false, false, true, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.admobFirst ? "admob first, " : "max first, ") + (c.aFills ? "A fills " : "") +
                 (c.bFills ? "B fills" : ""));
    TearDown();  // each case on a fresh engine
    SetUp();
    // Fetched anew for each case, as the previous manager went with the engine that was torn down.
    Ads_Manager& m = Manager();
    // Each forced failure is used up by one load of that unit, so three leave some in hand for the
    // loads that the show call asks for after the start-up one.
    for (int i = 0; i < 3; ++i) {
      if (!c.aFills) kit::adsim::ForceNextLoad(m.ADMOB_ID.ADMOB_INTERSTITIAL_AD_ID, kit::adsim::Error::NoFill);
      if (!c.bFills) kit::adsim::ForceNextLoad(m.LovinInterstitial, kit::adsim::Error::NoFill);
    }
    // Stops short of the 2 s after which a failed load is first retried, so no retry is mixed into
    // what follows.
    StartUp(1.5);
    // From here the log holds only what the show call writes, because no frame runs before the
    // counts.
    t->log().Clear();
    if (c.admobFirst) m.ShowAdmobInterstitial();
    else m.ShowInterstitial();
    EXPECT_EQ(Showing(), c.shown);
    if (std::string(c.shown) == "none") {
      // Neither ready: both networks asked for a new one, once each.
      EXPECT_EQ(t->log().Count("Quillmarks >> Loading Applovin Interstitial"), 1);
      EXPECT_EQ(t->log().Count("Quillmarks >> Admob Interstitial Ad Request"), 1);
    }
  }
}

TEST_F(FallbackTest, LoadFailuresRetryAfter2To64SecondsAndALoadResetsTheCount) {
  Ads_Manager& m = Manager();
  // Eight failures per unit are queued before any load starts, so the ninth load is the first to
  // fill.
  for (int i = 0; i < 8; ++i) {
    kit::adsim::ForceNextLoad(m.LovinInterstitial, kit::adsim::Error::NoFill);
    kit::adsim::ForceNextLoad(m.LovinRewarded, kit::adsim::Error::Timeout);
  }
  struct Stamp {
    std::string text;
    double time;
  };
  std::vector<Stamp> stamps;
  // The observer appends to a local vector by reference, so it has to be removed before this test
  // ends.
  int observer = engine::Log::AddObserver([&](const engine::LogEntry& e) {
    if (e.text.rfind("Quillmarks >> Applovin", 0) == 0 || e.text.rfind("Quillmarks >> Loading Applovin Interstitial", 0) == 0)
      stamps.push_back({e.text, engine::Time::timeAsDouble()});
  });
  // The eight waits add up to 254 s (62 up to the first 64, then three of 64), which leaves 6 s
  // for the loads themselves and the ninth request.
  Seconds(260);
  engine::Log::RemoveObserver(observer);
  // Pairs each failure with the first matching load line after it and returns the gaps in whole
  // seconds. Rounding absorbs the frame time by which a retry can run late. Both advert kinds
  // share the one list, so the two texts must name the same kind.
  auto delays = [&](const std::string& failed, const std::string& loading) {
    std::vector<int> out;
    for (std::size_t i = 0; i < stamps.size(); ++i) {
      if (stamps[i].text.rfind(failed, 0) != 0) continue;
      for (std::size_t j = i + 1; j < stamps.size(); ++j)
        if (stamps[j].text == loading) {
          out.push_back(static_cast<int>(std::lround(stamps[j].time - stamps[i].time)));
          break;
        }
    }
    return out;
  };
  // The wait doubles with each failure in a row, from 2 to the power 1 up to the power 6, and then
  // stays at 64.
  const std::vector<int> expected{2, 4, 8, 16, 32, 64, 64, 64};
  EXPECT_EQ(delays("Quillmarks >> Applovin Interstitial failed to load: NoFill",
                   "Quillmarks >> Loading Applovin Interstitial"),
            expected);
  EXPECT_EQ(delays("Quillmarks >> Applovin Rewarded failed to load: Timeout", "Quillmarks >> Applovin Rewarded loading"),
            expected);
  // The ninth load filled.
  EXPECT_EQ(m.interstitialRetryAttempt, 0);
  // With the count back at zero, the next failure waits 2 s again instead of 64.
  EXPECT_EQ(m.rewardedRetryAttempt, 0);
}

}  // namespace
