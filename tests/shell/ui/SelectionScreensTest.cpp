/*
 * Checks the selection screens for characters, dogs, helicopters, vehicles and weapons, together
 * with the turntable and the garage camera that show the items. The character screen is tested in
 * depth: browsing, ownership, coins and stat bars. One table then runs the five screens through
 * the same next, buy and select steps, by operation name, and compares their saved keys and log
 * texts. Screens are filled before their first step, and results are read from the shown objects,
 * the settings store and the log. The camera and turntable tests feed queued touches, with a step
 * after each so that it reaches the component in a frame of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Settings.h"
#include "engine/ui/UI.h"
#include "shell/CoinManager.h"
#include "shell/SavedKeys.h"
#include "shell/ui/CharacterSelectionManager.h"
#include "shell/ui/DogSelectionManager.h"
#include "shell/ui/GarageCameraTouchRotate.h"
#include "shell/ui/GunDisplayRotate.h"
#include "shell/ui/HelicopterSelectionManager.h"
#include "shell/ui/VehicleSelectionManager.h"
#include "shell/ui/WeaponSelectionManager.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

Button& MakeButton(const char* name) { return GameObject::CreateWith<RectTransform>(name).AddComponent<Button>(); }

// A character screen with three items, of which Hero is free. No price is set, and there is no
// coin wallet until a test adds one.
class CharacterScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& host = GameObject::Create("Character Selection");
    // Held inactive while the list, bars and buttons are filled in, so that the screen does not
    // start on an empty list.
    host.SetActive(false);
    screen = &host.AddComponent<CharacterSelectionManager>();
    const char* ids[] = {"Hero", "Ninja", "Robot"};
    for (int i = 0; i < 3; ++i) {
      GameObject& model = GameObject::Create(ids[i]);
      models.push_back(&model);
      Character c;
      c.characterId = ids[i];
      c.characterObject = Ref<GameObject>(model);
      // Health is 0.2, 0.4 and 0.6, so the target value tells which item is loaded. Power, height
      // and age are the same for the three.
      c.health = 0.2f * (i + 1);
      c.power = 0.9f;
      c.height = 0.5f;
      c.age = 1;
      c.isFree = i == 0;
      screen->characters.push_back(c);
    }
    // Pointers to the screen's own fields, so the loop can assign a new image to each of the four
    // bars.
    for (Ref<Image>* fill : {&screen->healthFill, &screen->powerFill, &screen->heightFill, &screen->ageFill}) {
      Image& image = GameObject::CreateWith<RectTransform>("Fill").AddComponent<Image>();
      image.SetFillAmount(0);
      *fill = Ref<Image>(image);
    }
    buy = &MakeButton("Buy");
    ad = &MakeButton("Watch Ad");
    select = &MakeButton("Select");
    screen->buyNowButton = Ref<Button>(*buy);
    screen->watchAdButton = Ref<Button>(*ad);
    screen->selectButton = Ref<Button>(*select);
    // From here the screen runs. The step lets it load the first item before a test body begins.
    host.SetActive(true);
    t.Step();
  }
  // Which of buy, watch-ad and select are shown.
  std::string Buttons() const {
    // Each button has a fixed place in the text: "BA-" offers buying and the advert for a locked
    // item, "--S" offers selecting an owned one.
    std::string s;
    s += buy->gameObject().activeSelf() ? "B" : "-";
    s += ad->gameObject().activeSelf() ? "A" : "-";
    s += select->gameObject().activeSelf() ? "S" : "-";
    return s;
  }
  // The index of the one visible model, or -2 when none or several are visible. A screen that
  // forgets to hide the previous model therefore fails the index check.
  int Shown() const {
    int shown = -1, count = 0;
    for (std::size_t i = 0; i < models.size(); ++i)
      if (models[i]->activeSelf()) {
        shown = static_cast<int>(i);
        ++count;
      }
    return count == 1 ? shown : -2;
  }

  engine::testing::TestEngine t;
  CharacterSelectionManager* screen = nullptr;
  std::vector<GameObject*> models;
  Button *buy = nullptr, *ad = nullptr, *select = nullptr;
};

TEST_F(CharacterScreen, BrowsingWrapsAndShowsOneItemWithItsButtons) {
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Buttons(), "--S");  // free: only select
  // Wraps below zero from 0 to 2, and the next call wraps back from 2 to 0.
  screen->PreviousCharacter();
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(Buttons(), "BA-");
  screen->NextCharacter();
  EXPECT_EQ(Shown(), 0);
  // Three steps through three items come back to Hero, whose health of 0.2 must then be the bar's
  // target.
  screen->NextCharacter();
  screen->NextCharacter();
  screen->NextCharacter();
  EXPECT_EQ(Shown(), 0);
  EXPECT_FLOAT_EQ(screen->targetHealth, 0.2f);

  // A free item stays free whatever its key says.
  Settings::SetInt("CHARACTER_Hero", 0);
  // Writing the key does not refresh the buttons, so the item is loaded again to have its
  // ownership worked out afresh.
  screen->LoadCharacter(0);
  EXPECT_EQ(Buttons(), "--S");
}

TEST_F(CharacterScreen, UnlockingAndSelectingSaveAndFlushTheirKeys) {
  screen->NextCharacter();
  EXPECT_EQ(Buttons(), "BA-");
  const int saves = Settings::Current().saveCount();
  // With no price set the purchase goes through without a wallet. The save count must rise as
  // well, since a value that was set but not flushed could be lost when the game closes.
  screen->BuyNow();
  EXPECT_EQ(Settings::GetInt("CHARACTER_Ninja"), 1);
  EXPECT_GT(Settings::Current().saveCount(), saves);
  EXPECT_EQ(Buttons(), "--S");
  EXPECT_TRUE(t.log().Contains("Buy Now pressed for: Ninja"));

  screen->SelectCharacter();
  EXPECT_EQ(Settings::GetString("SelectedCharacter"), "Ninja");
  EXPECT_TRUE(t.log().Contains("Character Selected: Ninja"));
  // The menu wrote an int under the same key earlier: the string replaces it.
  Settings::SetInt("SelectedCharacter", 4);
  // Both writers share one key with different types, so the later string has to win over the int.
  screen->SelectCharacter();
  EXPECT_EQ(Settings::GetString("SelectedCharacter"), "Ninja");

  // Bound by name, as the scene's buttons call them.
  engine::detail::InvokeOperation(*screen, "UnlockCharacter", std::string("Robot"));
  EXPECT_TRUE(screen->IsOwned("Robot"));
}

// Follows one wallet: 1000 - 600 leaves 400 after Ninja, which is too little for Robot at 600. The
// coins and the saved balance must change together, and a refused purchase changes neither
// ownership nor coins.
TEST_F(CharacterScreen, BuyingTakesTheCoinsAndTooFewCoinsBuyNothing) {
  screen->characters[1].price = 600;
  screen->characters[2].price = 600;
  screen->NextCharacter();
  screen->BuyNow();  // no wallet in the scene: nothing is bought
  EXPECT_FALSE(screen->IsOwned("Ninja"));
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "CharacterSelectionManager: no coin wallet; nothing bought"));

  auto& wallet = GameObject::Create("Coin Manager").AddComponent<CoinManager>();
  // The wallet takes its starting coins when it first runs, so a step is needed before the balance
  // is read.
  t.Step();
  ASSERT_EQ(wallet.coins, 1000);  // a first start's wallet
  screen->BuyNow();
  EXPECT_TRUE(screen->IsOwned("Ninja"));
  EXPECT_EQ(wallet.coins, 400);
  EXPECT_EQ(SavedKeys::Coins.Get(), 400);
  EXPECT_EQ(Buttons(), "--S");
  screen->BuyNow();  // already owned: not charged again
  EXPECT_EQ(wallet.coins, 400);

  screen->NextCharacter();
  screen->BuyNow();
  EXPECT_FALSE(screen->IsOwned("Robot"));
  EXPECT_EQ(wallet.coins, 400);
  EXPECT_EQ(Buttons(), "BA-");
  EXPECT_TRUE(t.log().Contains("Not enough coins for: Robot"));
  // Instance is static and is not a member of the fixture, so it is cleared here for later tests
  // that expect no wallet.
  CoinManager::Instance.reset();
}

// The bars ease towards their target by a tenth of what is left: 0, 0.1, 0.19, 0.271 and so on.
// The frame length is set to 1/60 s because the tenth holds for that rate.
TEST_F(CharacterScreen, StatBarsCloseTenPercentOfTheGapPerFrameAtSixtyFps) {
  t.SetFrameDelta(1.0 / 60);
  screen->LoadCharacter(1);  // health 0.4, age 1
  Image& age = *screen->ageFill;
  // The step in SetUp has already moved this bar, so it is put back to zero for a known start.
  age.SetFillAmount(0);
  float before = 0;
  for (int i = 0; i < 5; ++i) {
    t.Step();
    EXPECT_NEAR(age.fillAmount() - before, (1 - before) * 0.1f, 1e-4f);
    before = age.fillAmount();
  }
  // After 180 more frames the gap has shrunk by 0.9 to the power 180, far below the tolerance.
  t.StepSeconds(3);
  EXPECT_NEAR(screen->healthFill->fillAmount(), 0.4f, 1e-3f);
  EXPECT_NEAR(screen->powerFill->fillAmount(), 0.9f, 1e-3f);
}

// Each screen's own names: ownership and selection keys, log texts, operations.
TEST(SelectionScreens, EachScreenHasItsOwnKeysTextsAndOperations) {
  // One row for each screen type. make adds the component and fills its own typed list with items
  // "a" and "b", then returns it as the shared base, so the loop below needs no knowledge of the
  // concrete type.
  struct Case {
    std::function<SelectionScreen&(GameObject&)> make;
    const char *next, *select, *ownership, *selection, *buyLog, *selectLog;
  } cases[] = {
      {[](GameObject& go) -> SelectionScreen& {
         auto& s = go.AddComponent<CharacterSelectionManager>();
         s.characters = {{"a"}, {"b"}};
         return s;
       },
       "NextCharacter", "SelectCharacter", "CHARACTER_b", "SelectedCharacter", "Buy Now pressed for: b",
       "Character Selected: b"},
      {[](GameObject& go) -> SelectionScreen& {
         auto& s = go.AddComponent<DogSelectionManager>();
         s.dogs = {{"a"}, {"b"}};
         return s;
       },
       "NextDog", "SelectDog", "DOG_b", "SelectedDog", "Buy Dog: b", "Dog Selected: b"},
      {[](GameObject& go) -> SelectionScreen& {
         auto& s = go.AddComponent<HelicopterSelectionManager>();
         s.helicopters = {{"a"}, {"b"}};
         return s;
       },
       "NextHelicopter", "SelectHelicopter", "HELI_b", "SelectedHelicopter", "Buy Now pressed for Helicopter: b",
       "Helicopter Selected: b"},
      {[](GameObject& go) -> SelectionScreen& {
         auto& s = go.AddComponent<VehicleSelectionManager>();
         s.vehicles = {{"a"}, {"b"}};
         return s;
       },
       "NextVehicle", "SelectVehicle", "VEHICLE_b", "SelectedVehicle", "Buy Now pressed for: b", "Vehicle Selected: b"},
      {[](GameObject& go) -> SelectionScreen& {
         auto& s = go.AddComponent<WeaponSelectionManager>();
         s.weapons = {{"a"}, {"b"}};
         return s;
       },
       "NextWeapon", "SelectWeapon", "WEAPON_b", "SelectedWeapon", "Buy Weapon: b", "Weapon Selected: b"},
  };
  for (const Case& c : cases) {
    // A new engine for each row gives it a log of its own. The character and vehicle screens write
    // the same buy text, so with a shared log one could pass on the other's line.
    engine::testing::TestEngine t;
    GameObject& go = GameObject::Create("Screen");
    SelectionScreen& screen = c.make(go);
    t.Step();
    // Moves from "a" to "b", the item that the keys and texts in the table name. The order
    // matters: the purchase and the selection act on the item shown.
    engine::detail::InvokeOperation(screen, c.next, {});
    engine::detail::InvokeOperation(screen, "BuyNow", {});
    engine::detail::InvokeOperation(screen, c.select, {});
    EXPECT_EQ(Settings::GetInt(c.ownership), 1) << c.ownership;
    EXPECT_EQ(Settings::GetString(c.selection), "b") << c.selection;
    EXPECT_TRUE(t.log().Contains(c.buyLog)) << c.buyLog;
    EXPECT_TRUE(t.log().Contains(c.selectLog)) << c.selectLog;
    // The items have no price, so buying without a wallet must not warn here, unlike in the coin
    // test above.
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 0) << t.log().Dump();
  }
}

// With no items there is no valid index, so browsing, buying and asking for a video must each
// return without touching the list.
TEST(SelectionScreens, AnEmptyListIsReportedNotACrash) {
  engine::testing::TestEngine t;
  auto& screen = GameObject::Create("Dogs").AddComponent<DogSelectionManager>();
  t.Step();
  screen.NextDog();
  screen.BuyNow();
  screen.WatchAdToUnlock();
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "DogSelectionManager: no items to show"));
}

TEST(SelectionScreens, TheWeaponShownGoesOnTheTurntable) {
  engine::testing::TestEngine t;
  GameObject& table = GameObject::Create("Turntable");
  auto& spin = table.AddComponent<GunDisplayRotate>();
  GameObject& pistol = GameObject::Create("Pistol");
  GameObject& rifle = GameObject::Create("Rifle");
  // Given a turn of 70 degrees so that the identity check at the end shows that the screen reset
  // it.
  rifle.transform().SetLocalRotation(Quaternion::Euler({0, 70, 0}));
  GameObject& host = GameObject::Create("Weapons");
  host.SetActive(false);
  auto& screen = host.AddComponent<WeaponSelectionManager>();
  screen.gunDisplayRotate = Ref<GunDisplayRotate>(spin);
  screen.weapons = {{"pistol", Ref<GameObject>(pistol)}, {"rifle", Ref<GameObject>(rifle)}};
  host.SetActive(true);
  t.Step();
  EXPECT_EQ(spin.gunRoot.get(), &pistol.transform());
  // Lets the turntable spin away from zero first. Without this wait the zero check after the
  // switch would pass even if nothing was reset.
  t.StepSeconds(1);
  screen.NextWeapon();
  EXPECT_EQ(spin.gunRoot.get(), &rifle.transform());
  EXPECT_EQ(spin.currentYRotation, 0);
  EXPECT_TRUE(rifle.transform().localRotation() == Quaternion::identity);
}

// Follows targetYRotation, which the spin and the drag change, and currentYRotation, which trails
// it and turns the gun.
TEST(Turntable, SpinsOnItsOwnAndFollowsADrag) {
  engine::testing::TestEngine t;
  auto& spin = GameObject::Create("Turntable").AddComponent<GunDisplayRotate>();
  GameObject& gun = GameObject::Create("Gun");
  spin.SetGunRoot(&gun.transform());
  t.StepSeconds(2);
  EXPECT_NEAR(spin.targetYRotation, 20, 0.25f);  // 10 degrees a second
  Input::QueueTouch(1, TouchPhase::Began, 100, 300);
  t.Step();
  EXPECT_TRUE(spin.isDragging);
  // Taken after the touch has begun, when the free spin has stopped, so the difference below comes
  // from the drag alone.
  const float start = spin.targetYRotation;
  Input::QueueTouch(1, TouchPhase::Moved, 200, 300);
  t.Step();
  EXPECT_NEAR(spin.targetYRotation, start + 30, 1e-3f);  // 100 px at 0.3 degrees each, no spin while held
  Input::QueueTouch(1, TouchPhase::Ended, 200, 300);
  t.Step();
  EXPECT_FALSE(spin.isDragging);
  t.StepSeconds(2);
  // The target is still spinning, so the shown angle stays a little behind it and is compared
  // loosely.
  EXPECT_NEAR(spin.currentYRotation, spin.targetYRotation, 2);
  // Euler angles read back within one turn while currentYRotation can grow past 360, hence the
  // remainder. Here it is near 70: 20 from the first spin, 30 from the drag and about 20 from the
  // second spin.
  EXPECT_NEAR(gun.transform().localEulerAngles().y, std::fmod(spin.currentYRotation, 360.0f), 1e-2f);
}

// Checks the pitch range of -10 to 40 degrees, the distance kept from the item and the turn that
// starts by itself after a pause.
TEST(GarageCamera, PitchStaysInItsLimitsAndIdleTurnsAfterTheDelay) {
  engine::testing::TestEngine t;
  GameObject& item = GameObject::Create("Car");
  item.transform().SetPosition({0, 0, 10});
  GameObject& cam = GameObject::Create("Garage Camera");
  auto& orbit = cam.AddComponent<GarageCameraTouchRotate>();
  orbit.target = Ref<Transform>(item.transform());
  t.Step();
  // Drags up and down far past the limits.
  for (float dy : {-2000.0f, 4000.0f}) {
    Input::QueueTouch(1, TouchPhase::Began, 300, 300);
    t.Step();
    Input::QueueTouch(1, TouchPhase::Moved, 300, 300 + dy);
    t.Step();
    // The shown pitch eases towards its target over many frames, so the limits are checked on the
    // way and not just at the end.
    for (int i = 0; i < 100; ++i) {
      t.Step();
      EXPECT_GE(orbit.currentY, -10.0f - 1e-4f);
      EXPECT_LE(orbit.currentY, 40.0f + 1e-4f);
    }
    Input::QueueTouch(1, TouchPhase::Ended, 300, 300 + dy);
    t.Step();
  }
  EXPECT_FLOAT_EQ(orbit.targetY, -10);  // dragged up last: the pitch goes down to its floor
  // The camera orbits, so even at the lowest pitch it must stay 5 units from the item.
  EXPECT_NEAR((cam.transform().position() - item.transform().position()).magnitude(), 5, 1e-3f);
  // Left alone: nothing for 2.5 s, then 8 degrees a second.
  orbit.idleTimer = 0;
  const float yaw = orbit.targetX;
  t.StepSeconds(2.4);
  EXPECT_FLOAT_EQ(orbit.targetX, yaw);
  t.StepSeconds(1.1);
  // 2.4 + 1.1 = 3.5 s have passed, and 2.5 s of that was waiting. One second of turning at 8
  // degrees a second remains.
  EXPECT_NEAR(orbit.targetX - yaw, 8 * 1.0f, 0.2f);
}

}  // namespace
