// The gameplay screen at 1280x720 on foot, on the motorcycle, in a car and on each ride: no button
// or stick shown on the screen's canvases lies over another, so every one can be pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"
#include "support/ShippedRun.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

struct Shown {
  std::string name;
  Rect rect;
};

bool OnOverlayCanvas(const GameObject& go) {
  Ref<Canvas> canvas = go.GetComponentInParent<Canvas>();
  return canvas && canvas->isActiveAndEnabled() && canvas->renderMode == RenderMode::ScreenSpaceOverlay;
}

Rect ScreenRect(Transform& t) {
  Vector3 c[4];
  AsRect(&t)->GetWorldCorners(c);
  Vector2 a = RectTransformUtility::WorldToScreenPoint(c[0]), b = RectTransformUtility::WorldToScreenPoint(c[2]);
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Every pressable button shown: the on-screen controls and the canvas buttons.
std::vector<Shown> ShownButtons() {
  std::vector<Shown> out;
  auto add = [&](GameObject& go) {
    if (!go.activeInHierarchy() || !OnOverlayCanvas(go) || !AsRect(&go.transform())) return;
    for (auto& s : out)
      if (s.name == go.name() && s.rect == ScreenRect(go.transform())) return;
    out.push_back({go.name(), ScreenRect(go.transform())});
  };
  for (auto& b : FindObjectsOfType<kit::vin::Button>()) add(b->gameObject());
  for (auto& j : FindObjectsOfType<kit::vin::Joystick>()) add(j->gameObject());
  for (auto& b : FindObjectsOfType<Button>())
    if (b->isActiveAndEnabled()) add(b->gameObject());
  // Not a button, but nothing may lie on the bike's gauge.
  if (Ref<GameObject> gauge = GameObject::Find("Speedometer BG")) add(*gauge);
  return out;
}

void ExpectApart(const char* state) {
  SCOPED_TRACE(state);
  const auto shown = ShownButtons();
  ASSERT_GT(shown.size(), 10u);
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Rect& a = shown[i].rect;
      const Rect& b = shown[j].rect;
      // A pixel of touching edges is not an overlap.
      const bool over = a.xMin() < b.xMax() - 1 && b.xMin() < a.xMax() - 1 && a.yMin() < b.yMax() - 1 && b.yMin() < a.yMax() - 1;
      EXPECT_FALSE(over) << shown[i].name << " (" << a.xMin() << "," << a.yMin() << " " << a.width << "x" << a.height
                         << ") over " << shown[j].name << " (" << b.xMin() << "," << b.yMin() << " " << b.width << "x"
                         << b.height << ")";
    }
}

TEST(GameplayHudLayout, NoButtonOverAnotherOnFootOnTheBikeAndInACar) {
  {
    testsupport::ShippedRun run;
    run.Load();
    run.Step(50);
    ExpectApart("on foot");
    auto skins = RQ_HeroPlayerSkinsHandler::Instance;
    ASSERT_TRUE(skins && skins->ThrowRopeButton);
    skins->ThrowRopeButton->SetActive(true);  // as an armed rope shows it
    ExpectApart("on foot, the rope armed");
    skins->ThrowRopeButton->SetActive(false);
    auto hero = RQ_CharacterController::instance;
    ASSERT_TRUE(hero);
    auto rider = hero->GetComponent<qvMotorcycleRider>();
    ASSERT_TRUE(rider);
    run.Play("motorcycle_ride.txt");
    bool riding = false;
    run.Step(15 * 50, [&] {
      if (!riding && rider->RiderState() == MotorcycleRidingState::Riding) {
        riding = true;
        ExpectApart("on the motorcycle");
      }
    });
    EXPECT_TRUE(riding);
  }
  // The shipped car run starts from the splash (its menu steps), as a player does.
  testsupport::ShippedRunOptions o;
  o.scene = 0;
  o.attachKits = true;
  testsupport::ShippedRun run(o);
  run.Load();
  run.Play("hero_rides.txt");
  bool driving = false;
  run.Step(56 * 50, [&] {
    auto ui = RQ_HeroUIManager::instance;
    if (!driving && ui && ui->EnterCarBool && ui->CPCCarExitButton && ui->CPCCarExitButton->activeInHierarchy()) {
      driving = true;
      ExpectApart("in a car");
    }
  });
  EXPECT_TRUE(driving);
}

// The on-foot controls shown, by name: what a ride must give back as it found it.
std::vector<std::string> OnFootShown(const RQ_HeroPlayerSkinsHandler& skins) {
  std::vector<std::string> out;
  std::vector<Ref<GameObject>> all = skins.OnFootControls;
  all.push_back(skins.PlayerJoystick);
  all.push_back(skins.ThirdPersonControls);
  for (const auto& go : all)
    if (go && go->activeInHierarchy()) out.push_back(go->name());
  return out;
}

// Each ride taken and left by each way out: while it is the player body nothing of the on-foot
// screen lies under its own controls, and afterwards exactly the on-foot set from before is back.
TEST(GameplayHudLayout, EachRideShowsOnlyItsOwnControlsAndGivesTheOnFootSetBack) {
  testsupport::ShippedRun run;
  run.Load();
  run.Step(50);
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(skins);
  ASSERT_FALSE(skins->OnFootControls.empty());
  RQ_HeroPlayerSkinsHandler& s = *skins;

  struct Ride {
    const char* name;
    std::function<void()> take;
    bool* riding;
  };
  const Ride rides[] = {
      {"helicopter", [&] { s.SpawnHelicopter(); }, &s.HelicopterSpawnBool},
      {"dolphin", [&] { s.CrocodileCount = 0, s.RewardVideo_SpawnCrocodile = true, s.SpawnCrocodile(); },
       &s.CrocodileSpawnBool},
      {"crocodile", [&] { s.CrocodileCount = 1, s.RewardVideo_SpawnCrocodile = true, s.SpawnCrocodile(); },
       &s.CrocodileSpawnBool},
      {"shark", [&] { s.CrocodileCount = 2, s.RewardVideo_SpawnCrocodile = true, s.SpawnCrocodile(); },
       &s.CrocodileSpawnBool},
      {"boat", [&] { s.BoatCount = 0, s.RewardVideo_SpawnBoat = true, s.SpawnBoat(); }, &s.BoatSpawnBool},
  };
  const auto pressExit = [&] {
    kit::vin::SetButtonDown("ExitCreature");
    run.Step(1);
    kit::vin::SetButtonUp("ExitCreature");
    run.Step(2);
  };
  struct Way {
    const char* name;
    std::function<void()> leave;
  };
  const Way ways[] = {
      {"its exit button", pressExit},
      {"a teleport on the ride, then its exit button",
       [&] {
         s.Teleport(2);
         run.Step(5);
         ExpectApart("after a teleport on the ride");
         pressExit();
       }},
      {"the jungle stunt, back on the ride, then its exit button",
       [&] {
         s.StartJungleStunt();
         run.Step(5);
         s.EndJungleStunt();
         run.Step(5);
         ExpectApart("back on the ride after the stunt");
         pressExit();
       }},
      {"a bottle shooting start", [&] { s.StartBottleShooting(), run.Step(2), s.EndBottleShooting(); }},
      {"the warzone's start", [&] { s.StartWarZone(), run.Step(2), s.EndWarZone(); }},
  };
  for (const Ride& ride : rides)
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(ride.name) + ", left by " + way.name);
      const std::vector<std::string> before = OnFootShown(s);
      ASSERT_FALSE(before.empty());
      ride.take();
      run.Step(10);
      ASSERT_TRUE(*ride.riding);
      ExpectApart("riding");
      way.leave();
      run.Step(10);
      EXPECT_FALSE(*ride.riding);
      EXPECT_EQ(OnFootShown(s), before);
      ExpectApart("back on foot");
    }
}

}  // namespace
