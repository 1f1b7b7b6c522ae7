// The networks' test card, banners and consent form as the player sees them on the top overlay.
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "sdk/adsim/AdOverlay.h"
#include "support/ServicesTest.h"

using namespace servicestest;

namespace {

// Steps the whole engine and feeds it made-up pointer and key input, so clicks travel through the
// real UI raycast to the overlay.
class AdOverlayTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Each frame takes its pointers from the test's own vector. The base SetUp has to come first,
    // because it provides the engine that is queried next.
    engine::EventSystem::SetInputSource([this](engine::UIInput& in) { in.pointers = pointers; });
    overlay = t->engine().GetModule<kit::adsim::AdOverlay>();
    ASSERT_NE(overlay, nullptr);
  }
  // Where the player sees a widget: the centre of its drawn rectangle.
  engine::Vector2 CentreOf(engine::GameObject* go) {
    // Brings the drawn rectangles up to date, since objects may have been added or moved since the
    // last step.
    engine::UIModule::Get().Refresh();
    for (const auto& n : engine::UIModule::Get().nodes())
      if (&n.graphic->gameObject() == go) return n.screenRect.center();
    ADD_FAILURE() << "not drawn";
    return {};
  }
  void Click(engine::GameObject* go) {
    engine::Vector2 p = CentreOf(go);
    // Hover, press and release each need their own step, because the UI recognises a click from
    // the change between frames.
    for (bool down : {false, true, false}) {
      pointers = {engine::PointerSample{-1, p, down, {}}};
      t->Step();
    }
    pointers.clear();
  }
  // The final step lets the overlay build its objects for the new card before a test looks at
  // them.
  std::shared_ptr<kit::adsim::Card> ShowInterstitial() {
    kit::adsB::Sdk::LoadInterstitial("901d7ab578e2a703");
    Seconds(0.5);
    kit::adsB::Sdk::ShowInterstitial("901d7ab578e2a703");
    t->Step();
    return kit::adsim::ShowingCard();
  }

  kit::adsim::AdOverlay* overlay = nullptr;
  std::vector<engine::PointerSample> pointers;
};

// The same click on Play is made under the card and again after it has gone. The second one must
// count, which shows that the card, and not a badly placed button, swallowed the first.
TEST_F(AdOverlayTest, TheCardTakesAllInputAndItsCloseButtonComesAfterTheCountdown) {
  // A game button under the card.
  auto& canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Menu");
  canvasObject.AddComponent<engine::Canvas>();
  canvasObject.AddComponent<engine::GraphicRaycaster>();
  auto& play = engine::GameObject::CreateWith<engine::RectTransform>("Play");
  auto& rt = static_cast<engine::RectTransform&>(play.transform());
  rt.SetParent(&canvasObject.transform(), false);
  rt.SetSizeDelta({400, 200});
  play.AddComponent<engine::Image>();
  int plays = 0;
  play.AddComponent<engine::Button>().onClick.AddListener([&] { ++plays; });

  auto card = ShowInterstitial();
  ASSERT_TRUE(card);
  ASSERT_NE(overlay->cardObject(), nullptr);
  EXPECT_TRUE(engine::UIModule::Get().OverlayCapturesInput());
  EXPECT_FALSE(overlay->closeButton()->activeSelf());
  Click(&play);  // lands on the card: a click on the advert, not on the game
  EXPECT_EQ(plays, 0);
  Seconds(3);
  ASSERT_TRUE(overlay->closeButton()->activeSelf());
  engine::GameObject* closeImage = overlay->closeButton();
  Click(closeImage);
  EXPECT_FALSE(card->open());
  // The card closes on the click itself, while the overlay removes its objects during a later
  // step.
  Seconds(0.1);
  EXPECT_EQ(overlay->cardObject(), nullptr);
  EXPECT_FALSE(engine::UIModule::Get().OverlayCapturesInput());
  Click(&play);
  EXPECT_EQ(plays, 1);
}

// The first press comes during the countdown and must be ignored. It is released so that the press
// after 3 s counts as a new one.
TEST_F(AdOverlayTest, EscClosesTheCardOnceClosingIsAllowed) {
  auto card = ShowInterstitial();
  ASSERT_TRUE(card);
  engine::Input::QueueKey("Escape", true);
  t->Step();
  engine::Input::QueueKey("Escape", false);
  t->Step();
  EXPECT_TRUE(card->open());
  Seconds(3);
  engine::Input::QueueKey("Escape", true);
  t->Step();
  engine::Input::QueueKey("Escape", false);
  t->Step();
  EXPECT_FALSE(card->open());
}

TEST_F(AdOverlayTest, ShownBannersAreDrawnAtTheirPlacesAndTakeNoInputFromTheGame) {
  kit::adsB::Sdk::CreateBanner("608cb4a841e60557", kit::adsB::BannerPosition::TopCenter);
  kit::adsB::Sdk::SetBannerWidth("608cb4a841e60557", 300);
  kit::adsB::Sdk::CreateMRec("027ffe804001a717", kit::adsB::AdViewPosition::BottomLeft);
  Seconds(0.5);
  EXPECT_TRUE(overlay->bannerObjects().empty());  // loaded, not shown
  kit::adsB::Sdk::ShowBanner("608cb4a841e60557");
  kit::adsB::Sdk::ShowMRec("027ffe804001a717");
  t->Step();
  // The checks below rely on the order of this list: the banner first, then the medium rectangle.
  auto shown = overlay->bannerObjects();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(engine::UIModule::Get().OverlayCapturesInput());
  engine::UIModule::Get().Refresh();
  std::vector<engine::Rect> rects;
  for (auto* go : shown)
    for (const auto& n : engine::UIModule::Get().nodes())
      if (&n.graphic->gameObject() == go) rects.push_back(n.screenRect);
  ASSERT_EQ(rects.size(), 2u);
  // Top centre, 300 x 50; the medium rectangle bottom left, 300 x 250 (pixels from the bottom-left).
  EXPECT_FLOAT_EQ(rects[0].width, 300);
  // These numbers assume a 1280 x 720 screen: 720 is its top edge and 640 half its width.
  EXPECT_FLOAT_EQ(rects[0].yMax(), 720);
  EXPECT_FLOAT_EQ(rects[0].center().x, 640);
  EXPECT_FLOAT_EQ(rects[1].width, 300);
  EXPECT_FLOAT_EQ(rects[1].height, 250);
  EXPECT_FLOAT_EQ(rects[1].x, 0);
  EXPECT_FLOAT_EQ(rects[1].y, 0);
  kit::adsB::Sdk::HideBanner("608cb4a841e60557");
  t->Step();
  EXPECT_EQ(overlay->bannerObjects().size(), 1u);
}

// The stored answer is deleted first and the knob set, so that a form is required whatever ran
// before. It is deleted again at the end, so the acceptance does not carry over.
TEST_F(AdOverlayTest, TheConsentFormIsAnsweredWithItsButtons) {
  engine::Settings::DeleteKey("kit.consent");
  kit::Knobs::Set("adsA.consentRequired", true);
  std::optional<kit::adsA::ConsentStatus> answer;
  kit::adsA::Consent::RequestInfoUpdate([](auto) {});
  Seconds(0.3);
  kit::adsA::Consent::ShowForm([&](kit::adsA::ConsentStatus s) { answer = s; });
  t->Step();
  ASSERT_NE(overlay->consentObject(), nullptr);
  EXPECT_TRUE(engine::UIModule::Get().OverlayCapturesInput());
  Click(overlay->acceptButton());
  Seconds(0.1);
  EXPECT_EQ(answer, kit::adsA::ConsentStatus::Obtained);
  EXPECT_EQ(overlay->consentObject(), nullptr);
  engine::Settings::DeleteKey("kit.consent");
}

}  // namespace
