// The selection screens as the menu builds them: opened from the main view with the mouse,
// their items, bars and buttons, buying with the menu's coins, and back.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "shell/CoinManager.h"
#include "shell/SavedKeys.h"
#include "shell/ui/SelectionScreen.h"
#include "shell/ui/WeaponSelectionManager.h"
#include "support/GameFixture.h"

using namespace engine;
using shelltest::GameFixture;

namespace {

// Drives the menu with played mouse input instead of calling button handlers, so a test passes
// only if the click lands on the widget. OpenMenu comes before any Click, and each Click runs the
// game on before the next check.
class SelectionScreensMenu : public GameFixture {
 public:
  void OpenMenu() {
    Start(1);
    t.Step();
    for (const char* panel : {"Start Reward Panel", "Daily Reward Panel"}) GameObject::Find(panel)->SetActive(false);
    t.StepSeconds(1);  // the garage column has slid in
  }
  // Clicks the middle of a widget, found by "Root/Child/..." path, with the mouse.
  void Click(const std::string& path) {
    // "Menu Canvas/Main Menu Panel" looks up "Menu Canvas" in the scene and the rest beneath it. A
    // path without a slash clicks the root itself.
    const auto slash = path.find('/');
    Ref<GameObject> root = GameObject::Find(path.substr(0, slash));
    // A failed assert leaves only Click, not the test that called it, so later checks still run;
    // the path in the message tells which click was lost.
    ASSERT_TRUE(root) << path;
    Transform* t0 = &root->transform();
    if (slash != std::string::npos) t0 = t0->Find(path.substr(slash + 1)).get();
    ASSERT_TRUE(t0) << path;
    Vector3 c[4];
    AsRect(t0)->GetWorldCorners(c);
    // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 40) and (300, 100) give
    // (200, 70).
    const Vector2 p = RectTransformUtility::WorldToScreenPoint((c[0] + c[2]) * 0.5f);
    std::ostringstream line;
    // The script takes a point in time, not a delay, so the click is set just ahead of now: at 12
    // s the line reads "at 12.05s click 200 70". The casts drop any fraction of a pixel.
    line << "at " << Time::unscaledTimeAsDouble() + 0.05 << "s click " << static_cast<int>(p.x) << " " << static_cast<int>(p.y);
    InputModule::Get().Play(InputScript::Parse(line.str(), "test"));
    // Must outlast the 0.05 s lead above; the remaining 0.25 s lets the menu react.
    t.StepSeconds(0.3);
  }
  // A missing object counts as not shown, just like one switched off itself or through a parent.
  static bool Shown(const char* name) {
    Ref<GameObject> go = GameObject::Find(name);
    return go && go->activeInHierarchy();
  }
};

TEST_F(SelectionScreensMenu, EachScreenOpensFromTheMenuWithItsItemsBarsAndButtons) {
  OpenMenu();
  // The screen's name is also the stem of its canvas and camera: "Dog Selection" leads to "Dog
  // Selection Canvas" and "Dog Selection Camera", so renaming one means renaming all three.
  const struct {
    const char* button;
    const char* screen;
    const char* firstItem;
    const char* heading;
  } screens[] = {{"Characters Button", "Character Selection", "hero", "CHOOSE YOUR HERO"},
                 {"Dogs Button", "Dog Selection", "husky", "CHOOSE YOUR DOG"},
                 {"Helicopters Button", "Helicopter Selection", "scout", "CHOOSE YOUR HELICOPTER"},
                 {"Vehicles Button", "Vehicle Selection", "hatch", "CHOOSE YOUR CAR"},
                 {"Weapons Button", "Weapon Selection", "pistol", "CHOOSE YOUR WEAPON"}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.screen);
    Click(std::string("Menu Canvas/Main Menu Panel/Safe Area/Garage/") + s.button);
    const std::string canvas = std::string(s.screen) + " Canvas";
    ASSERT_TRUE(Shown(s.screen));
    EXPECT_TRUE(Shown(canvas.c_str()));
    EXPECT_FALSE(Shown("Main Menu Panel"));
    EXPECT_FALSE(Shown("Main Menu Camera"));
    ASSERT_TRUE(Camera::main());
    EXPECT_EQ(Camera::main()->gameObject().name(), std::string(s.screen) + " Camera");
    // The first item is free: on show, with only the select button.
    EXPECT_TRUE(Shown(s.firstItem));
    EXPECT_TRUE(Shown("Select Button"));
    EXPECT_FALSE(Shown("Buy Button"));
    // The heading is typed out after the screen opens, each time it opens.
    Text* heading = GameObject::Find(canvas)->transform().Find("Safe Area/Heading")->GetComponent<Text>().get();
    // Has to stay ahead of the wait below, while the typing has not yet begun.
    EXPECT_TRUE(!heading->enabled() || heading->text.empty()) << heading->text;  // never flashed in full
    t.StepSeconds(1.5);
    EXPECT_EQ(heading->text, s.heading);
    auto stats = GameObject::Find(canvas)->transform().Find("Safe Area/Stats");
    int filled = 0;
    // Exactly four rows must be filled past a tenth, so a bar left near empty fails the count, and
    // so does a fifth filled one.
    for (Transform* row : stats->childrenRaw())
      if (row->Find("Fill")->GetComponent<Image>()->fillAmount() > 0.1f) ++filled;
    EXPECT_EQ(filled, 4);
    // The next one is locked.
    Click(canvas + "/Safe Area/Next Button");
    EXPECT_FALSE(Shown(s.firstItem));
    EXPECT_TRUE(Shown("Buy Button"));
    EXPECT_TRUE(Shown("Watch Ad Button"));
    EXPECT_FALSE(Shown("Select Button"));
    // Each pass must end on the main menu, because the next one starts by clicking in its garage
    // column.
    Click(canvas + "/Safe Area/Back Button");
    EXPECT_FALSE(Shown(s.screen));
    EXPECT_TRUE(Shown("Main Menu Panel"));
    EXPECT_TRUE(Shown("Main Menu Camera"));
  }
}

// One wallet serves both screens: 1000 coins less 500 for the ninja leave 500, which cannot cover
// the gunship's 1500.
TEST_F(SelectionScreensMenu, BuyingTakesTheMenusCoinsAndTooFewBuyNothing) {
  OpenMenu();
  CoinManager& wallet = *CoinManager::Instance;
  ASSERT_EQ(wallet.coins, 1000);
  Click("Menu Canvas/Main Menu Panel/Safe Area/Garage/Characters Button");
  Click("Character Selection Canvas/Safe Area/Next Button");
  Click("Character Selection Canvas/Safe Area/Buy Button Slot/Buy Button");
  // Ownership, the live wallet and the saved coins are checked apart, since a purchase has to
  // change all three.
  EXPECT_EQ(SavedKeys::CharacterOwned("ninja").Get(), 1);
  EXPECT_EQ(wallet.coins, 500);
  EXPECT_EQ(SavedKeys::Coins.Get(), 500);
  EXPECT_TRUE(Shown("Select Button"));
  Click("Character Selection Canvas/Safe Area/Select Button Slot/Select Button");
  // Buying and selecting are separate steps with separate keys; this one is checked only after the
  // select button is clicked.
  EXPECT_EQ(SavedKeys::SelectedCharacterId.Get(), "ninja");
  EXPECT_EQ(GameObject::Find("Coins Panel")->transform().Find("Amount")->GetComponent<Text>()->text, "500");
  Click("Character Selection Canvas/Safe Area/Back Button");

  Click("Menu Canvas/Main Menu Panel/Safe Area/Garage/Helicopters Button");
  Click("Helicopter Selection Canvas/Safe Area/Next Button");
  Click("Helicopter Selection Canvas/Safe Area/Buy Button Slot/Buy Button");  // 1500 with 500 in the wallet
  // A refused purchase must leave ownership, coins and the buy button as they were, and say why in
  // the log.
  EXPECT_EQ(SavedKeys::HeliOwned("gunship").Get(), 0);
  EXPECT_EQ(wallet.coins, 500);
  EXPECT_TRUE(Shown("Buy Button"));
  EXPECT_TRUE(t.log().Contains("Not enough coins for: gunship"));
}

TEST_F(SelectionScreensMenu, TheWeaponScreenTurnsTheWeaponShown) {
  OpenMenu();
  Click("Menu Canvas/Main Menu Panel/Safe Area/Garage/Weapons Button");
  auto screen = GameObject::Find("Weapon Selection")->GetComponent<WeaponSelectionManager>();
  ASSERT_TRUE(screen && screen->gunDisplayRotate);
  EXPECT_EQ(screen->gunDisplayRotate->gunRoot.get(), &GameObject::Find("pistol")->transform());
  // Read after the screen has opened, so only the turning in the next two seconds counts. The
  // angle must rise by more than 5, which also fixes the direction.
  const float before = screen->gunDisplayRotate->currentYRotation;
  t.StepSeconds(2);
  EXPECT_GT(screen->gunDisplayRotate->currentYRotation, before + 5);
}

}  // namespace
