// The menu scene laid out on a landscape, a wide and a portrait screen: every control on
// screen, none over another, titles and the coin counter clear of the top banners, the start
// reward's pulse clear of its heading and buttons, no text cut off, and the garage models
// clear of the panels beside them however the camera turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ui/ScreenFit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "shell/DailyRewardManager.h"
#include "support/GameFixture.h"
#include "shell/ui/GarageCameraTouchRotate.h"
#include "shell/ui/GunDisplayRotate.h"
#include "shell/ui/RQ_MainMenu.h"

using namespace engine;

namespace {

// Loads the menu scene once for each of three screen sizes and compares the screen rectangles of
// named widgets. A test opens the menu, brings the wanted panel into view, then looks widgets up
// by root and name; the Expect helpers turn their rectangles into checks. Lookups see only active
// objects as they stand at that moment, so a panel must be open and settled before it is measured.
// The garage test goes further and holds the panels against the projected vertices of each model.
struct ScreenSize {
  int width, height;
};

engine::testing::TestEngineOptions SizedAs(ScreenSize s) {
  engine::testing::TestEngineOptions o;
  o.screenWidth = s.width;
  o.screenHeight = s.height;
  return o;
}

class MenuLayout : public shelltest::GameFixture, public ::testing::WithParamInterface<ScreenSize> {
 public:
  // GetParam is static and gtest sets the parameter before it constructs the fixture, so it can be
  // read here, ahead of the base class that offers it.
  MenuLayout() : GameFixture(SizedAs(GetParam())) {}

  float W() const { return static_cast<float>(GetParam().width); }
  float H() const { return static_cast<float>(GetParam().height); }

  // Screen rect of a widget, found by name under an object found by name (both active).
  static Rect ScreenRect(const Transform& t) {
    // Corners 0 and 2 are diagonal opposites, enough for the whole box; the min and max below keep
    // the rect well formed whichever corner lands lower.
    Vector3 c[4];
    AsRect(const_cast<Transform*>(&t))->GetWorldCorners(c);
    Vector2 a = RectTransformUtility::WorldToScreenPoint(c[0]), b = RectTransformUtility::WorldToScreenPoint(c[2]);
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  }
  // Takes the first active match, parent before children, so of two widgets with one name the
  // earlier wins. A name missing under a found root is recorded as a failure and the root stands
  // in, which lets the remaining checks run.
  static Transform& Part(const char* root, const char* name) {
    Ref<GameObject> go = GameObject::Find(root);
    EXPECT_TRUE(go) << root;
    Transform* found = nullptr;
    if (go) Walk(go->transform(), [&](Transform& t) {
        if (!found && t.gameObject().name() == name && t.gameObject().activeInHierarchy()) found = &t;
      });
    EXPECT_TRUE(found) << root << " / " << name;
    return found ? *found : go->transform();
  }
  static void Walk(Transform& t, const std::function<void(Transform&)>& f) {
    f(t);
    for (Transform* child : t.childrenRaw()) Walk(*child, f);
  }
  // Rects must intrude by more than a pixel on both axes. With one spanning x 0 to 100, a
  // neighbour starting at 99 is clear (99 < 99 is false), while one starting at 98 overlaps if
  // their heights meet too.
  static bool Overlap(const Rect& a, const Rect& b) {
    // A pixel of touching edges is not an overlap.
    return a.xMin() < b.xMax() - 1 && b.xMin() < a.xMax() - 1 && a.yMin() < b.yMax() - 1 && b.yMin() < a.yMax() - 1;
  }
  void ExpectOnScreen(const char* root, const std::vector<const char*>& names) {
    for (const char* n : names) {
      const Rect r = ScreenRect(Part(root, n));
      EXPECT_TRUE(r.xMin() >= -1 && r.yMin() >= -1 && r.xMax() <= W() + 1 && r.yMax() <= H() + 1)
          << n << " at " << r.xMin() << "," << r.yMin() << " - " << r.xMax() << "," << r.yMax();
    }
  }
  // Compares each pair once, so 14 names make 91 checks. List only widgets that lie beside each
  // other: a container would count as overlapping its own contents.
  void ExpectApart(const char* root, const std::vector<const char*>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
      for (std::size_t j = i + 1; j < names.size(); ++j)
        EXPECT_FALSE(Overlap(ScreenRect(Part(root, names[i])), ScreenRect(Part(root, names[j]))))
            << names[i] << " over " << names[j];
  }
  // Below the strip the small banners take along the top edge.
  void ExpectBelowBanners(const char* root, const std::vector<const char*>& names) {
    // Screen y grows upwards, so yMax is the widget's top edge and the banner strip is taken off
    // the screen height.
    for (const char* n : names)
      EXPECT_LE(ScreenRect(Part(root, n)).yMax(), H() - content::ui::BannerInset::kBannerPixels + 1) << n;
  }
  // Every text shown under `root` has the room its lines need.
  static void ExpectTextsWhole(const char* root) {
    // An ASSERT in a helper leaves only the helper; the calling test carries on after it.
    Ref<GameObject> go = GameObject::Find(root);
    ASSERT_TRUE(go) << root;
    Walk(go->transform(), [](Transform& t) {
      Ref<Text> text = t.GetComponent<Text>();
      // Hidden and empty texts are passed over, so a panel has to be showing for its texts to be
      // measured.
      if (!text || !t.gameObject().activeInHierarchy() || text->text.empty()) return;
      EXPECT_LE(text->preferredHeight(), AsRect(&t)->rect().height + 1) << "cut off: " << text->text;
    });
  }
  void OpenMenu() {
    Start(1);
    t.Step(2);
  }
  // The daily panels come up with the menu by themselves, and TheDailyDialogs relies on that.
  // Tests of the views behind them hide them here directly; one that is not found is simply
  // skipped.
  void CloseDailyPanels() {
    for (const char* panel : {"Start Reward Panel", "Daily Reward Panel"})
      if (Ref<GameObject> go = GameObject::Find(panel)) go->SetActive(false);
    t.StepSeconds(1);  // the garage column has slid in
  }
};

TEST_P(MenuLayout, TheMainViewAndTheHeroSelection) {
  OpenMenu();
  CloseDailyPanels();
  const std::vector<const char*> main = {"Title",           "Score Panel",  "Characters Button", "Dogs Button",
                                         "Helicopters Button", "Vehicles Button", "Weapons Button", "Play Button",
                                         "Daily Reward Button", "Settings Button", "Privacy Button", "More Games Button",
                                         "Rate Us Button",  "Quit Button"};
  ExpectOnScreen("Main Menu Panel", main);
  ExpectApart("Main Menu Panel", main);
  ExpectBelowBanners("Main Menu Panel", {"Title"});
  ExpectBelowBanners("Coins Area", {"Coins Panel"});
  // The coin counter hangs under another root, out of reach of ExpectApart, which searches a
  // single one.
  for (const char* n : main)
    EXPECT_FALSE(Overlap(ScreenRect(Part("Main Menu Panel", n)), ScreenRect(Part("Coins Area", "Coins Panel")))) << n;
  ExpectTextsWhole("Main Menu Panel");

  RQ_MainMenu& m = *RQ_MainMenu::instance;
  m.PlayButton();
  // Game time for the change of view to finish: the selection panel's widgets can be found only
  // once they are active.
  t.StepSeconds(13.2);
  m.SelectCharacter(5);  // a locked girl: the unlock button and the longest line show
  t.Step();
  const std::vector<const char*> selection = {"Heading", "Heroes", "Get Now Button", "Hero Hint", "Hero Slots",
                                              "Start Button", "Back Button"};
  ExpectOnScreen("Character Selection Panel", selection);
  ExpectApart("Character Selection Panel", selection);
  ExpectBelowBanners("Character Selection Panel", {"Heading"});
  for (const char* n : selection)
    EXPECT_FALSE(Overlap(ScreenRect(Part("Character Selection Panel", n)), ScreenRect(Part("Coins Area", "Coins Panel"))))
        << n;
  ExpectTextsWhole("Character Selection Panel");
}

TEST_P(MenuLayout, TheDailyDialogs) {
  OpenMenu();
  ExpectOnScreen("Daily Reward Panel", {"Box"});
  ExpectApart("Daily Reward Panel", {"Day 1", "Day 4", "Day 7", "Claim Button", "Close Button"});
  ExpectTextsWhole("Daily Reward Panel");

  ExpectOnScreen("Start Reward Panel", {"Box"});
  Ref<DailyRewardManager> manager = FindObjectOfType<DailyRewardManager>();
  // With no rewards the loop below would pass without checking anything.
  ASSERT_TRUE(manager && !manager->rewards.empty());
  // Each reward at the top of its pulse stays between the heading and the buttons.
  for (const Reward& r : manager->rewards) {
    Transform& content = r.rewardContentGameObject->transform();
    // Remembered and put back after measuring, so the text check at the end sees the panel as the
    // game left it.
    const bool was = r.rewardContentGameObject->activeSelf();
    r.rewardContentGameObject->SetActive(true);
    // The peak is set by hand and measured with no step between, so the running pulse cannot
    // change it first. At a pulseScale of 1.2, content 100 pixels wide would measure 120.
    content.SetLocalScale(Vector3::one * manager->pulseScale);
    const Rect peak = ScreenRect(content);
    for (const char* n : {"Heading", "Claim Button", "Later Button"})
      EXPECT_FALSE(Overlap(peak, ScreenRect(Part("Start Reward Panel", n)))) << r.rewardId << " over " << n;
    // Guards the checks above: content lying somewhere off the box would clear the heading and
    // buttons too.
    EXPECT_TRUE(ScreenRect(Part("Start Reward Panel", "Box")).Overlaps(peak));
    content.SetLocalScale(Vector3::one);
    r.rewardContentGameObject->SetActive(was);
  }
  ExpectTextsWhole("Start Reward Panel");
}

// Screen rect of everything a model draws, from its meshes' vertices.
Rect ModelOnScreen(const Camera& camera, GameObject& model) {
  // Starts inside out, so the first vertex sets all four edges.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Ref<MeshFilter>& filter : model.GetComponentsInChildren<MeshFilter>()) {
    if (!filter->gameObject().activeInHierarchy() || !filter->sharedMesh()) continue;
    for (const Vector3& v : filter->sharedMesh()->vertices()) {
      // Real vertices give the drawn outline; the corners of a bounding box would reach beyond it
      // once the model turns.
      const Vector3 p = camera.WorldToScreenPoint(filter->transform().TransformPoint(v));
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

TEST_P(MenuLayout, GarageModelsStayClearOfThePanels) {
  OpenMenu();
  CloseDailyPanels();
  const struct {
    const char* button;
    const char* screen;
    std::vector<const char*> items;
  } screens[] = {{"Helicopters Button", "Helicopter Selection", {"scout", "gunship", "rescue"}},
                 {"Vehicles Button", "Vehicle Selection", {"hatch", "muscle", "pickup", "sports"}},
                 {"Dogs Button", "Dog Selection", {"husky", "bulldog", "shepherd"}},
                 {"Characters Button", "Character Selection", {"hero", "titan"}},
                 {"Weapons Button", "Weapon Selection", {"pistol", "shotgun", "rifle", "launcher"}}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.screen);
    Part("Main Menu Panel", s.button).GetComponent<Button>()->Press();
    t.Step(2);
    Ref<GameObject> stage = GameObject::Find(s.screen);
    // The stage and its panels are separate objects tied by name: "Dog Selection" goes with "Dog
    // Selection Canvas".
    const std::string canvasName = std::string(s.screen) + " Canvas";
    ASSERT_TRUE(stage && GameObject::Find(canvasName));
    Ref<Camera> camera = stage->GetComponentInChildren<Camera>();
    // The garage camera turns round the model, or the turntable turns the weapon.
    Ref<GarageCameraTouchRotate> orbit = stage->GetComponentInChildren<GarageCameraTouchRotate>();
    Ref<GunDisplayRotate> turntable = stage->GetComponentInChildren<GunDisplayRotate>();
    // One of the two must exist, or nothing would turn the model and the else branch below would
    // have no turntable to set.
    ASSERT_TRUE(camera && (orbit || turntable));
    // Measured once per screen, as the panels stay put while the model turns. The failure message
    // gives an index into this list, so panel 3 is the Watch Ad Button Slot.
    std::vector<Rect> panels;
    for (const char* n : {"Stats", "Previous Button", "Next Button", "Watch Ad Button Slot", "Buy Button Slot", "Heading"})
      panels.push_back(ScreenRect(Part(canvasName.c_str(), n)));
    for (const char* item : s.items) {
      Transform* found = nullptr;
      // Unlike Part, this search accepts inactive objects, because the model wanted may not be the
      // one on show.
      Walk(stage->transform(), [&](Transform& tr) {
        if (!found && tr.gameObject().name() == item) found = &tr;
      });
      ASSERT_TRUE(found) << item;
      GameObject& model = found->gameObject();
      const bool was = model.activeSelf();
      model.SetActive(true);
      // The turntable must be handed the weapon under test, or it would go on turning another.
      if (turntable) turntable->SetGunRoot(&model.transform());
      // Twelve yaws from 0 to 330 by three pitches make 36 poses; a turntable takes only the yaw.
      for (float yaw = 0; yaw < 360; yaw += 30)
        for (float pitch : {-10.0f, 12.0f, 40.0f}) {
          if (orbit) {
            // Target and current are set together, so the camera has nothing left to ease towards
            // and one step reaches the pose.
            orbit->targetX = orbit->currentX = yaw;
            orbit->targetY = orbit->currentY = pitch;
            // Cleared for each pose, so idle time cannot build up over the steps and start the
            // camera moving by itself.
            orbit->idleTimer = 0;
          } else {
            turntable->targetYRotation = turntable->currentYRotation = yaw;
          }
          t.Step();
          const Rect drawn = ModelOnScreen(*camera, model);
          for (std::size_t i = 0; i < panels.size(); ++i)
            EXPECT_FALSE(Overlap(drawn, panels[i])) << item << " at yaw " << yaw << " pitch " << pitch << " under panel " << i;
        }
      model.SetActive(was);
    }
    // Back to the main menu, where the next pass looks for its button.
    Part(canvasName.c_str(), "Back Button").GetComponent<Button>()->Press();
    t.Step(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                           // Joined by a letter because gtest allows only letters, digits and
                           // underscores in these names, as in 1280x720.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
