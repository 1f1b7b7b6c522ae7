/*
 * Checks how the saved hero index and gender choose the look of the boy and girl models. The saved
 * values are set before the models are built and the first frame runs, and the results are read
 * from material names, renderer states and the animator's avatar. One test calls ChangeCostume
 * directly to see which requests it refuses.
 */
#include <gtest/gtest.h>

#include "content/prefabs/hero/HeroModel.h"
#include "hero/EnableCharacterOnStart.h"
#include "shell/SavedKeys.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

std::string Wears(const CharacterCustomization::Renderer& r) { return r->sharedMaterial()->name(); }

TEST(CharacterCustomization, TheSavedHeroIndexDressesOnlyItsOwnModel) {
  // The index is not simply the costume number: 9 gives the girl body 4 and 4 gives the boy body
  // 2, and the other model stays at body 0 each time. For 12, which belongs to neither, both stay
  // at 0.
  const struct { int index; const char* boyBody; const char* girlBody; bool girlHair; } cases[] = {
      {9, "Body 0", "Body 4", true}, {4, "Body 2", "Body 0", true}, {0, "Body 0", "Body 0", true}, {12, "Body 0", "Body 0", true}};
  for (const auto& c : cases) {
    TestEngine t;
    SavedKeys::SelectedCharacterIndex.Set(c.index);
    auto boy = content::BuildHeroModel("Boy", true, nullptr, {});
    auto girl = content::BuildHeroModel("Girl", false, nullptr, {});
    t.Step();
    EXPECT_EQ(Wears(boy.costume->boyBodyRenderer), c.boyBody) << c.index;
    // substr(4) drops the word "Body" and keeps the number with its space: "Body 2" becomes " 2"
    // and so "Legs 2". Body and legs must change together.
    EXPECT_EQ(Wears(boy.costume->boyLeftLegRenderer), std::string("Legs") + std::string(c.boyBody).substr(4)) << c.index;
    EXPECT_EQ(Wears(girl.costume->girlBodyRenderer), c.girlBody) << c.index;
    EXPECT_EQ(girl.costume->girlHairRenderer->enabled(), c.girlHair) << c.index;
  }
}

TEST(CharacterCustomization, ACostumeBeyondTheShortestSetChangesNothing) {
  TestEngine t;
  auto boy = content::BuildHeroModel("Boy", true, nullptr, {});
  t.Step();
  EXPECT_FALSE(boy.costume->boyHairRenderer->enabled());  // hero 0: no hair
  // With three faces left, costumes 0 to 2 are complete. Costume 3 is refused as a whole, so the
  // hair isn't switched on either; 2 still goes through.
  boy.costume->boyFaceMaterial.resize(3);
  boy.costume->ChangeCostume(3, true, "BOY");
  EXPECT_EQ(Wears(boy.costume->boyBodyRenderer), "Body 0");
  EXPECT_FALSE(boy.costume->boyHairRenderer->enabled());
  boy.costume->ChangeCostume(2, true, "Boy");
  EXPECT_EQ(Wears(boy.costume->boyBodyRenderer), "Body 2");
  EXPECT_TRUE(boy.costume->boyHairRenderer->enabled());
  boy.costume->ChangeCostume(1, true, "robot");
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "Unknown gender: robot"));
  EXPECT_EQ(Wears(boy.costume->boyBodyRenderer), "Body 2");
}

TEST(EnableCharacterOnStart, OnlyBoyShowsTheBoy) {
  // "boy" in small letters gets the girl, so the comparison is exact, including case.
  for (const char* gender : {"Boy", "Girl", "", "boy"}) {
    TestEngine t;
    SavedKeys::Gender.Set(std::string(gender));
    GameObject& hero = GameObject::Create("Player");
    // The animator sits on the parent of both models, so it must be given the avatar of whichever
    // one is shown.
    Animator& animator = hero.AddComponent<Animator>();
    auto boy = content::BuildHeroModel("Boy", true, &hero.transform(), {});
    auto girl = content::BuildHeroModel("Girl", false, &hero.transform(), {});
    EnableCharacterOnStart& e = hero.AddComponent<EnableCharacterOnStart>();
    e.boyCharacter = Ref<GameObject>(*boy.root);
    e.girlCharacter = Ref<GameObject>(*girl.root);
    e.animator = Ref<Animator>(animator);
    e.boyAvatar = boy.avatar;
    e.girlAvatar = girl.avatar;
    t.Step();
    const bool isBoy = std::string(gender) == "Boy";
    EXPECT_EQ(boy.root->activeSelf(), isBoy) << gender;
    EXPECT_EQ(girl.root->activeSelf(), !isBoy) << gender;
    EXPECT_EQ(animator.avatar(), isBoy ? boy.avatar : girl.avatar) << gender;
  }
}

}  // namespace
