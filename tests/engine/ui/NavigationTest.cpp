// Keyboard use of menus: arrows move the selection by position, Enter presses, Escape
// cancels up the hierarchy, held arrows repeat; the top overlay takes every key and pointer
// while it captures input, and is the only thing that works while the game is suspended.
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace engine;

namespace {

using engine::testing::UiFixture;

class NavigationTest : public UiFixture {
 protected:
  void SetUp() override {
    Canvas& canvas = MakeCanvas("Menu");
    menu = &canvas;
    play = &MakeButton(canvas, "Play", {0, 100}, {200, 50}, &playClicks);
    options = &MakeButton(canvas, "Options", {0, 0}, {200, 50}, &optionClicks);
    quit = &MakeButton(canvas, "Quit", {0, -100}, {200, 50});
    shop = &MakeButton(canvas, "Shop", {300, 0}, {100, 50});
    t.Step();
  }
  GameObject* selected() { return EventSystem::current().selectedObject(); }

  Canvas* menu = nullptr;
  Button *play = nullptr, *options = nullptr, *quit = nullptr, *shop = nullptr;
  int playClicks = 0, optionClicks = 0;
};

TEST_F(NavigationTest, ArrowsMoveTheSelectionByPositionAndEnterPresses) {
  Tap(&NavigationSample::down);  // nothing selected: the first key picks the top control
  EXPECT_EQ(selected(), &play->gameObject());
  Tap(&NavigationSample::down);
  EXPECT_EQ(selected(), &options->gameObject());
  Tap(&NavigationSample::right);
  EXPECT_EQ(selected(), &shop->gameObject());
  Tap(&NavigationSample::left);
  Tap(&NavigationSample::up);
  EXPECT_EQ(selected(), &play->gameObject());
  Tap(&NavigationSample::up);  // nothing above: stays
  EXPECT_EQ(selected(), &play->gameObject());
  Tap(&NavigationSample::submit);
  EXPECT_EQ(playClicks, 1);
  // Explicit neighbours win over positions.
  play->navigation.mode = Navigation::Mode::Explicit;
  play->navigation.selectOnDown = Ref<Selectable>(quit);
  Tap(&NavigationSample::down);
  EXPECT_EQ(selected(), &quit->gameObject());
  // Controls that cannot be used are skipped.
  options->SetInteractable(false);
  Tap(&NavigationSample::up);
  EXPECT_EQ(selected(), &play->gameObject());
}

TEST_F(NavigationTest, AHeldArrowRepeatsAfterADelay) {
  EventSystem::current().SetSelectedGameObject(&play->gameObject());
  keys.down = true;
  t.Step();  // moves at once
  EXPECT_EQ(selected(), &options->gameObject());
  t.StepSeconds(0.3);
  EXPECT_EQ(selected(), &options->gameObject());
  t.StepSeconds(0.3);  // past the 0.5 s delay
  EXPECT_EQ(selected(), &quit->gameObject());
}

// Closes its dialog on Escape.
class Dialog : public Behaviour, public ICancelHandler {
  ENGINE_COMPONENT(Dialog, Behaviour)
 public:
  int cancels = 0;
  void OnCancel(BaseEventData&) override { ++cancels; }
};

TEST_F(NavigationTest, EscapeBubblesFromTheSelectionToItsDialog) {
  Dialog& dialog = menu->gameObject().AddComponent<Dialog>();
  Tap(&NavigationSample::cancel);
  EXPECT_EQ(dialog.cancels, 1);
  EventSystem::current().SetSelectedGameObject(&quit->gameObject());
  Tap(&NavigationSample::cancel);
  EXPECT_EQ(dialog.cancels, 2);
}

TEST_F(NavigationTest, SliderTakesArrowsAlongItsAxis) {
  RectTransform& rt = MakeRect(*menu, "Volume", {0, -200}, {200, 20});
  Slider& slider = rt.gameObject().AddComponent<Slider>();
  slider.SetValue(0.5f);
  EventSystem::current().SetSelectedGameObject(&slider.gameObject());
  Tap(&NavigationSample::right);
  EXPECT_NEAR(slider.value(), 0.6f, 1e-5f);
  EXPECT_EQ(selected(), &slider.gameObject());
  Tap(&NavigationSample::up);  // across its axis: navigation
  EXPECT_EQ(selected(), &quit->gameObject());
}

class OverlayTest : public NavigationTest {
 protected:
  Button& MakeAdvert(int* closes) {
    Canvas& overlay = UIModule::Get().Overlay();
    RectTransform& card = MakeRect(overlay, "Advert", {0, 0}, {300, 200});
    card.SetAnchorMin({0, 0});
    card.SetAnchorMax({0, 0});
    card.SetPivot({0, 0});
    card.SetAnchoredPosition({0, 0});  // the bottom-left corner, clear of the menu
    card.gameObject().AddComponent<Canvas>().capturesInput = true;
    card.gameObject().AddComponent<Image>();
    return MakeButton(card, "Close", {0, 0}, {80, 40}, closes);
  }
};

TEST_F(OverlayTest, ACapturingWidgetTakesAllPointersAndKeys) {
  int closes = 0;
  Button& close = MakeAdvert(&closes);
  EventSystem::current().SetSelectedGameObject(&options->gameObject());
  t.Step();
  EXPECT_TRUE(UIModule::Get().OverlayCapturesInput());
  Click(ScreenPoint(*play));  // the menu is not covered, but gets nothing
  EXPECT_EQ(playClicks, 0);
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
  Tap(&NavigationSample::submit);
  EXPECT_EQ(optionClicks, 0);
  EXPECT_EQ(selected(), &close.gameObject());  // Enter picked the overlay's control
  Tap(&NavigationSample::submit);
  EXPECT_EQ(closes, 1);
  Click(ScreenPoint(close));
  EXPECT_EQ(closes, 2);

  close.transform().parentRaw()->gameObject().SetActive(false);  // the advert closes
  t.Step();
  EXPECT_FALSE(UIModule::Get().OverlayCapturesInput());
  Click(ScreenPoint(*play));
  EXPECT_EQ(playClicks, 1);
}

TEST_F(OverlayTest, AnOverlayWidgetWithoutCaptureBlocksOnlyWhatItCovers) {
  int taps = 0;
  Canvas& overlay = UIModule::Get().Overlay();
  Button& banner = MakeButton(overlay, "Banner", {0, 100}, {400, 60}, &taps);  // over Play
  t.Step();
  EXPECT_FALSE(UIModule::Get().OverlayCapturesInput());
  Click(ScreenPoint(*play));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(playClicks, 0);
  Click(ScreenPoint(*options));
  EXPECT_EQ(optionClicks, 1);
  // The overlay outlives scene loads.
  EXPECT_EQ(banner.gameObject().scene(), &t.engine().keptScene());
}

TEST_F(OverlayTest, WhileSuspendedOnlyTheOverlayTakesEvents) {
  int closes = 0;
  Button& close = MakeAdvert(&closes);
  close.transform().parentRaw()->GetComponent<Canvas>()->capturesInput = false;
  Application::SetSuspended(true);
  t.Step();
  Click(ScreenPoint(*play));
  EXPECT_EQ(playClicks, 0);
  Click(ScreenPoint(close));
  EXPECT_EQ(closes, 1);
  Application::SetSuspended(false);
  t.Step();
  Click(ScreenPoint(*play));
  EXPECT_EQ(playClicks, 1);
}

TEST_F(OverlayTest, APressInProgressEndsWithoutAClickWhenTheOverlayTakesOver) {
  const Vector2 p = ScreenPoint(*play);
  Mouse(p, true);
  EXPECT_TRUE(play->isPressed());
  int closes = 0;
  MakeAdvert(&closes);
  Mouse(p, true);
  EXPECT_FALSE(play->isPressed());
  Mouse(p, false);
  EXPECT_EQ(playClicks, 0);
}

}  // namespace
