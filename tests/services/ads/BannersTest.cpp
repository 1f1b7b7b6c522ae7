// Banners: each handler acts on its own unit's events, shows wait for the loaded event, and the
// panel components show banners while their panel is visible.
#include "services/ads/EnableMEdiumBanner.h"
#include "services/ads/ShowMediumBanner.h"
#include "support/ServicesTest.h"

using namespace servicestest;
using kit::adsB::Sdk;

namespace {

class BannersTest : public ServicesTest {
 protected:
  Ads_Manager& Manager(const std::function<void(Ads_Manager&)>& configure = {}) {
    return MakeManager([&](Ads_Manager& a) {
      Ads_Manager::firstOpen = false;
      if (configure) configure(a);
    });
  }
};

TEST_F(BannersTest, EachSmallBannerHandlerActsOnlyOnItsOwnUnit) {
  Ads_Manager& m = Manager();
  // Banner two never fills; banner one does, then fails on a later load.
  for (int i = 0; i < 3; ++i) kit::adsim::ForceNextLoad(m.LovinBanner2, kit::adsim::Error::NoFill);
  StartUp(1);
  EXPECT_TRUE(m.isBannerShowing);
  EXPECT_FALSE(m.isBanner2Showing);
  m.ShowSmallBanner();
  m.ShowSmallBanner2();  // not loaded: shown unloaded it would be a blank box
  EXPECT_TRUE(Sdk::IsBannerShowing(m.LovinBanner));
  EXPECT_FALSE(Sdk::IsBannerShowing(m.LovinBanner2));
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Applovin failed Small Banner 2: NoFill"));
  EXPECT_FALSE(t->log().Contains("Quillmarks >> Applovin failed Small Banner: NoFill"));
  EXPECT_EQ(t->log().Count("Quillmarks >> Applovin Small Banner Loaded"), 1);
  EXPECT_EQ(t->log().Count("Quillmarks >> Applovin Small Banner 2 Loaded"), 0);
}

TEST_F(BannersTest, AShowBeforeTheLoadDoesNothingUnlessBannersShowWhenLoaded) {
  for (bool showWhenLoaded : {false, true}) {
    SCOPED_TRACE(showWhenLoaded);
    TearDown();
    SetUp();
    Ads_Manager& m = Manager([showWhenLoaded](Ads_Manager& a) { a.isShowBanner = showWhenLoaded; });
    Seconds(0.1);
    m.ShowSmallBanner();
    EXPECT_FALSE(Sdk::IsBannerShowing(m.LovinBanner));
    Seconds(1);
    EXPECT_TRUE(m.isBannerShowing);
    EXPECT_EQ(Sdk::IsBannerShowing(m.LovinBanner), showWhenLoaded);
  }
}

TEST_F(BannersTest, MediumBannerFollowsItsPanelAndStaysHiddenWithoutMrecs) {
  for (bool wanted : {true, false}) {
    SCOPED_TRACE(wanted);
    TearDown();
    SetUp();
    Ads_Manager& m = Manager([wanted](Ads_Manager& a) { a.need_mrec = wanted; });
    StartUp(1);
    EXPECT_TRUE(m.isMRecShowing);  // created and loaded either way
    auto& panel = engine::GameObject::Create("ExitPanel");
    panel.SetActive(false);
    panel.AddComponent<ShowMediumBanner>();
    panel.SetActive(true);
    EXPECT_EQ(Sdk::IsMRecShowing(m.LovinMRec), wanted);
    panel.SetActive(false);
    EXPECT_FALSE(Sdk::IsMRecShowing(m.LovinMRec));
  }
}

TEST_F(BannersTest, SmallBannerPanelShowsBothBanners) {
  Ads_Manager& m = Manager();
  StartUp(1);
  auto& panel = engine::GameObject::Create("StartPanel");
  panel.AddComponent<EnableMEdiumBanner>();
  EXPECT_TRUE(Sdk::IsBannerShowing(m.LovinBanner));
  EXPECT_TRUE(Sdk::IsBannerShowing(m.LovinBanner2));
  panel.SetActive(false);
  EXPECT_TRUE(Sdk::IsBannerShowing(m.LovinBanner));  // hiding is someone else's call
}

TEST_F(BannersTest, FirstNetworkBannerIsAskedForOnceWhileItLoads) {
  Ads_Manager& m = Manager([](Ads_Manager& a) {
    a.isAdmobBanner = true;
    a.isShowBanner = true;
  });
  StartUp(0.25);  // the first network just came up and asked for its banner
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Admob Small Banner 1 Requested"));
  m.LoadAdmobSmallBanner();
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Admob Small Banner Not requested"));
  Seconds(1);
  EXPECT_TRUE(Ads_Manager::isSmallBannerLoaded);
  ASSERT_TRUE(m.banner);
  EXPECT_TRUE(m.banner->visible());
  EXPECT_EQ(m.banner->position(), kit::adsA::AdPosition::Bottom);
  // The second network's small banners are not handled at all with the first network's banner.
  EXPECT_FALSE(m.isBannerShowing);
}

}  // namespace
