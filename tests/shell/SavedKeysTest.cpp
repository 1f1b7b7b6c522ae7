/*
 * Pins down the names the saved-value keys produce and what a read gives when nothing, or a value
 * of another type, is stored.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/SavedKeys.h"
#include "support/TestEngine.h"

namespace {

TEST(SavedKeys, NumberedKeysPutTheNumberWhereTheWordWantsIt) {
  // The number is part of the stored name, in front for skin and hair keys and behind for ability
  // and gun keys.
  EXPECT_EQ(SavedKeys::SkinCounter(0).name(), "0SkinCounter");
  EXPECT_EQ(SavedKeys::SkinPrice(17).name(), "17SkinPrice");
  EXPECT_EQ(SavedKeys::HairCounter(2).name(), "2HairCounter");
  EXPECT_EQ(SavedKeys::AbilityPrice(3).name(), "AbilityPrice3");
  EXPECT_EQ(SavedKeys::GunPrice(10).name(), "GunPrice10");
}

TEST(SavedKeys, OneRowPerKeyAndTheMissingValuesReadersGet) {
  engine::testing::TestEngine t;
  std::set<std::string> names;
  // insert().second is false for a repeated name, so two rows sharing a key fail here with that
  // name printed.
  for (const auto& row : SavedKeys::Table()) EXPECT_TRUE(names.insert(row.name).second) << row.name;
  EXPECT_EQ(SavedKeys::Score.Get(), 1000);
  EXPECT_EQ(SavedKeys::Coins.Get(), 0);
  EXPECT_EQ(SavedKeys::Gender.Get(), "");
  // The argument to Get replaces the key's own default for that one read.
  EXPECT_EQ(SavedKeys::Gender.Get("Boy"), "Boy");
  EXPECT_FALSE(SavedKeys::HasStartedBefore.Exists());
  EXPECT_EQ(SavedKeys::HeroUnlock(0).name(), "Boy1");
  EXPECT_EQ(SavedKeys::HeroUnlock(9).name(), "Girl5");
  EXPECT_EQ(SavedKeys::StartRewardCurrentIndex.name(), "START_REWARD_CURRENT_INDEX");
  EXPECT_EQ(SavedKeys::SelectedPoliceCharacter.name(), "Selected_Police_Character");
}

TEST(SavedKeys, ASetOfAnotherTypeTakesTheKeyOver) {
  engine::testing::TestEngine t;
  SavedKeys::SelectedCharacter.Set(4);
  StringKey asText("SelectedCharacter", "");
  asText.Set("hero_7");
  EXPECT_EQ(asText.Get(), "hero_7");
  EXPECT_EQ(SavedKeys::SelectedCharacter.Get(), 0);  // read as an integer it is missing
}

}  // namespace
