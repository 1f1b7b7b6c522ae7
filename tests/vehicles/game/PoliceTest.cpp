// The siren's red-blue cycle and the saved police officer choice.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "shell/SavedKeys.h"
#include "support/TestEngine.h"
#include "vehicles/game/PoliceEnabler.h"
#include "vehicles/game/PoliceSirenLights.h"

using namespace engine;

namespace {

// The car stays inactive while its lamps and interval are set, so the cycle starts only when a
// test activates it, with every field in place. A test can still change the wiring before that, as
// the missing lamp case does.
struct Siren : ::testing::Test {
  engine::testing::TestEngine t;
  Ref<Light> red, blue;
  Ref<PoliceSirenLights> siren;
  void SetUp() override {
    red = GameObject::Create("Red").AddComponent<Light>();
    blue = GameObject::Create("Blue").AddComponent<Light>();
    auto& car = GameObject::Create("Police Car");
    car.SetActive(false);
    siren = car.AddComponent<PoliceSirenLights>();
    siren->redLight = red;
    siren->blueLight = blue;
    siren->flashInterval = 0.1f;  // five frames a phase
  }
  // Red comes first and a dash means dark, so "-B" is blue alone and "--" is both off.
  std::string Lamps() const { return std::string(red->enabled() ? "R" : "-") + (blue->enabled() ? "B" : "-"); }
};

}  // namespace

TEST_F(Siren, TakesTurnsOnePhasePerIntervalAndEndsDark) {
  siren->gameObject().SetActive(true);
  // No step has run yet: activation itself lights the first phase, and the frame counts below
  // start from here.
  EXPECT_EQ(Lamps(), "R-");
  t.Step(5);
  EXPECT_EQ(Lamps(), "-B");
  t.Step(5);
  EXPECT_EQ(Lamps(), "R-");
  EXPECT_FLOAT_EQ(red->intensity(), 5);
  siren->SetEnabled(false);
  EXPECT_EQ(Lamps(), "--");
  // Ten frames are two whole phases, enough to show that a disabled siren doesn't light a lamp
  // again.
  t.Step(10);
  EXPECT_EQ(Lamps(), "--");
}

TEST_F(Siren, ReEnablingRestartsAtPhaseAAndTogetherFlashesBoth) {
  siren->gameObject().SetActive(true);
  t.Step(5);
  siren->SetEnabled(false);
  // The siren was in its blue phase when it was disabled, so red here proves that the cycle
  // restarts instead of resuming.
  siren->SetEnabled(true);
  EXPECT_EQ(Lamps(), "R-");
  // The flag is read when a cycle begins. The running cycle still plays its blue phase, and the
  // next one lights both lamps and then neither.
  siren->alternate = false;
  t.Step(5);
  EXPECT_EQ(Lamps(), "-B");  // the change waits for the next cycle
  t.Step(5);
  EXPECT_EQ(Lamps(), "RB");
  t.Step(5);
  EXPECT_EQ(Lamps(), "--");
}

TEST_F(Siren, AMissingLampIsSkipped) {
  siren->redLight = {};
  siren->gameObject().SetActive(true);
  // The empty red phase still takes its five frames, so blue comes on at the usual time and goes
  // off one phase later.
  t.Step(5);
  EXPECT_TRUE(blue->enabled());
  t.Step(5);
  EXPECT_FALSE(blue->enabled());
}

TEST(PoliceSirenLights, DefaultCycleLastsPointThreeSeconds) {
  engine::testing::TestEngine t;
  auto& red = GameObject::Create("Red").AddComponent<Light>();
  auto& siren = GameObject::Create("Car").AddComponent<PoliceSirenLights>();
  siren.redLight = Ref<Light>(red);
  int reds = 0;
  bool was = false;
  for (int i = 0; i < 150; ++i) {  // 3 s
    t.Step();
    // Red stays lit for many frames, so only the change from dark to lit is counted. A cycle of
    // 0.3 s fits ten times into 3 s.
    if (red.enabled() && !was) ++reds;
    was = red.enabled();
  }
  EXPECT_EQ(reds, 10);
}

namespace {

// Five officers, their avatars and the accessories, wired the way PoliceEnabler reads them. Call
// Make only after the saved index is set, because its last line activates the group and the choice
// is applied at once, without a step.
struct Officers {
  std::vector<Ref<GameObject>> people;
  Ref<PoliceEnabler> enabler;
  Ref<MeshRenderer> skin;
  // Two separate materials, so comparing pointers tells which skin was applied.
  std::shared_ptr<Material> third = std::make_shared<Material>(), fifth = std::make_shared<Material>();
  Ref<GameObject> hat1, hat2, glasses;
  void Make() {
    auto& group = GameObject::Create("Police Officers");
    // While the group is inactive the enabler can be added and filled in without acting on
    // half-set fields.
    group.SetActive(false);
    for (int i = 0; i < 5; ++i) {
      auto& p = GameObject::Create("Officer " + std::to_string(i));
      p.transform().SetParent(&group.transform(), false);
      people.emplace_back(p);
    }
    skin = people[0]->AddComponent<MeshRenderer>();
    hat1 = GameObject::Create("Hat1");
    hat2 = GameObject::Create("Hat2");
    glasses = GameObject::Create("Glasses");
    hat2->SetActive(false);
    glasses->SetActive(false);
    auto& e = group.AddComponent<PoliceEnabler>();
    e.policeCharacters = people;
    e.playerAnimator = group.AddComponent<Animator>();
    for (int i = 0; i < 5; ++i) e.policeAvatars.push_back(std::make_shared<Avatar>());
    e.skinRenderer = skin;
    e.thirdPlayeMaterial = third;
    e.fifthPlayerMatarial = fifth;
    e.fifthPlayerHat1 = hat1;
    e.fifthPlayerHat2 = hat2;
    e.fifthPlayerGlasses = glasses;
    enabler = Ref<PoliceEnabler>(e);
    group.SetActive(true);
  }
};

}  // namespace

TEST(PoliceEnabler, TheSavedChoiceShowsThatOfficerAndIndicesTwoAndFourChangeTheSkin) {
  for (int index : {0, 1, 2, 3, 4}) {
    engine::testing::TestEngine t;
    // The static instance outlives each TestEngine, so it is cleared before the next enabler is
    // made.
    PoliceEnabler::instance = {};
    SavedKeys::SelectedPoliceCharacter.Set(index);
    Officers o;
    o.Make();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(o.people[i]->activeSelf(), i == index) << index;
    // The chosen officer is moved to the front of the group: officer 3 is created fourth and ends
    // at sibling index 0.
    EXPECT_EQ(o.people[index]->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(o.enabler->playerAnimator->avatar(), o.enabler->policeAvatars[index]);
    // Comparing against the index also proves the opposite: the other four choices must not get
    // this material.
    EXPECT_EQ(o.skin->sharedMaterial() == o.third, index == 2) << index;
    EXPECT_EQ(o.skin->sharedMaterial() == o.fifth, index == 4) << index;
    EXPECT_EQ(o.hat2->activeSelf(), index == 4);
    EXPECT_EQ(o.hat1->activeSelf(), index != 4);
  }
}

TEST(PoliceEnabler, AnOutOfRangeSavedIndexFallsBackToTheFirstOfficer) {
  // One index past the end and one below zero, so both sides of the range check run. The warning
  // names the saved number, while policeIndex holds the corrected 0.
  for (int index : {7, -1}) {
    engine::testing::TestEngine t;
    PoliceEnabler::instance = {};
    SavedKeys::SelectedPoliceCharacter.Set(index);
    Officers o;
    o.Make();
    EXPECT_EQ(o.enabler->policeIndex, 0);
    EXPECT_TRUE(o.people[0]->activeSelf());
    EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "PoliceEnabler: saved police character " + std::to_string(index) +
                                                        " is out of range (5 characters); using 0"));
  }
}
