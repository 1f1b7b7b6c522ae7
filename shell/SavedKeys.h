#pragma once
// Every saved key of the game in one table: its text, its type and what a reader gets when it
// is missing. Readers and writers go through these objects, so a key is never spelt or typed
// two ways. Keys made of a number and a word ("0SkinCounter", "AbilityPrice3") come from
// NumberedKey, the only place that builds such names.
#include <string>
#include <string_view>
#include <vector>

enum class SavedKeyType { Int, Float, String };

template <class T>
class SavedKey {
 public:
  SavedKey(std::string name, T missing) : name_(std::move(name)), missing_(std::move(missing)) {}

  const std::string& name() const { return name_; }
  const T& missing() const { return missing_; }

  // The table's missing value, or one the reader names for itself.
  T Get() const { return Get(missing_); }
  T Get(const T& missing) const;
  // Committed before it returns; a key saved earlier with another type takes this one.
  void Set(const T& value) const;
  bool Exists() const;

 private:
  std::string name_;
  T missing_;
};

using IntKey = SavedKey<int>;
using FloatKey = SavedKey<float>;
using StringKey = SavedKey<std::string>;

// A family of integer keys named by a number before or after a fixed word. The number is
// plain decimal without leading zeros.
class NumberedKey {
 public:
  enum class Place { Before, After };
  NumberedKey(std::string word, Place place, int missing = 0) : word_(std::move(word)), place_(place), missing_(missing) {}

  std::string NameOf(int number) const;
  IntKey operator()(int number) const { return IntKey(NameOf(number), missing_); }
  const std::string& word() const { return word_; }
  Place place() const { return place_; }

 private:
  std::string word_;
  Place place_;
  int missing_;
};

// A family of integer keys named by a fixed word followed by an item's text id
// ("CHARACTER_" + "ninja").
class IdKey {
 public:
  explicit IdKey(std::string word, int missing = 0) : word_(std::move(word)), missing_(missing) {}

  std::string NameOf(std::string_view id) const { return word_ + std::string(id); }
  IntKey operator()(std::string_view id) const { return IntKey(NameOf(id), missing_); }
  const std::string& word() const { return word_; }

 private:
  std::string word_;
  int missing_;
};

// One row of the table, for tools and tests.
struct SavedKeyInfo {
  std::string name;  // for a family: the word, with "#" where the number goes
  SavedKeyType type;
  std::string missing;
};

namespace SavedKeys {

// Values of "Gender".
inline constexpr std::string_view kBoy = "Boy";
inline constexpr std::string_view kGirl = "Girl";

// Shell.
extern const IntKey FirstSession;
extern const FloatKey SoundVolume;
extern const FloatKey MusicVolume;
extern const StringKey Gender;  // no table default: each reader names its own
extern const IntKey SelectedCharacterIndex;
extern const IntKey SelectedCharacter;
extern const IntKey CharacterCounter;
extern const IntKey StartGame;
extern const NumberedKey SkinCounter;   // slot + "SkinCounter"
extern const NumberedKey SkinPrice;     // skin + "SkinPrice"
extern const NumberedKey HairCounter;   // slot + "HairCounter"
extern const IntKey SelectedPoliceCharacter;
extern const IntKey Score;
extern const IntKey HasStartedBefore;
extern const IntKey Coins;
extern const IntKey StartRewardCurrentIndex;
extern const IntKey CurrentDayIndex;
extern const StringKey LastClaimTime;
extern const StringKey ClaimedRewards;
extern const IntKey CurrLevelNumber;

// Unlock keys of the ten-hero selection, heroes 0-9: "Boy1", "Girl1", ... "Girl5".
const IntKey& HeroUnlock(int hero);

// Hero.
extern const IntKey ThrowVehicleCounter;
extern const IntKey AreaRageCounter;
extern const IntKey ThunderClapCounter;
extern const IntKey AtomicRushCounter;
extern const IntKey ThrowStoneCounter;
extern const IntKey PunchFollowCounter;
extern const IntKey SetPlayerPref;
extern const NumberedKey AbilityPrice;  // "AbilityPrice" + n
extern const NumberedKey GunPrice;      // "GunPrice" + n
extern const IntKey AbilityCount;
extern const IntKey AttackCount;

// Selection screens: ownership (1 = owned) by item id, and the id of the item selected.
extern const IdKey CharacterOwned;  // "CHARACTER_" + id
extern const IdKey DogOwned;        // "DOG_" + id
extern const IdKey HeliOwned;       // "HELI_" + id
extern const IdKey VehicleOwned;    // "VEHICLE_" + id
extern const IdKey WeaponOwned;     // "WEAPON_" + id
// The same key as SelectedCharacter, written as text by the character screen (the menu writes
// an integer there; nothing reads either).
extern const StringKey SelectedCharacterId;
extern const StringKey SelectedDog;
extern const StringKey SelectedHelicopter;
extern const StringKey SelectedVehicle;
extern const StringKey SelectedWeapon;

// Services: the rewarded-video panel's coins, and the advert revenue and impression totals.
extern const IntKey TotalCoins;
extern const FloatKey MaxRevenue;    // dollars
extern const FloatKey AdmobRevenue;  // dollars
// The three impression counters of each kind, 0-2: "MaxImpressions", "MaxImpressions1",
// "MaxImpressions2"; likewise "AdmobImpressions…" and "impression_add…".
const IntKey& MaxImpressions(int counter);
const IntKey& AdmobImpressions(int counter);
const IntKey& ImpressionAdd(int counter);
// Running revenue totals, each a decimal text ("0" when missing).
extern const StringKey RevenueAdd;
extern const StringKey RevenueAdd1;
extern const StringKey RevenueAdd2;
extern const StringKey RevenueAddUs;
extern const StringKey RevenueAddForAnd;
extern const IntKey CustomRevenueOnce;       // 1 once "custom_revenue_once" was sent
extern const IntKey CustomRevenueOnceForUS;  // 1 once "custom_revenue_US_once" was sent

// Warzone: the level to play.
extern const IntKey CurrentWarzoneLevel;
// The story mission last loaded.
extern const IntKey CurrentMissionNumber;

// Duck shooting and bottle shooting: the level to play next.
extern const IntKey CurrentLevelIndexDuck;
extern const IntKey CurrentLevelIndex;

// Jungle stunt course: the level to play.
extern const IntKey CurrentLevelIndexStunt;

// Catching and destruction modes: the target of the next round.
extern const IntKey TargetFishes;
extern const IntKey TargetVehicles;
extern const IntKey TargetShark;  // "Target Shark", with the space

// The whole table.
const std::vector<SavedKeyInfo>& Table();

// Makes the writes so far durable on the device.
void Flush();

}  // namespace SavedKeys
