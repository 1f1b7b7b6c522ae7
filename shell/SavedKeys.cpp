/*
 * Carries reads and writes of typed key objects to the engine's settings store, and defines the
 * key objects themselves. A call goes from a key to the Settings function for its type, under the
 * key's name. The number and id families build such a key on the spot, so they take the same path.
 * Table() is filled from the same objects. The keys are built during static initialisation, so
 * static initialisers in other source files must not rely on them.
 */
#include "shell/SavedKeys.h"

#include "engine/store/Settings.h"

using engine::Settings;

// Passes on the caller's missing value, not missing_; the Get() without arguments arrives here
// with missing_ as that value. Each value type has its own specialisation because the store has a
// separate function for each.
template <>
int SavedKey<int>::Get(const int& missing) const {
  return Settings::GetInt(name_, missing);
}
template <>
void SavedKey<int>::Set(const int& value) const {
  Settings::SetInt(name_, value);
}
template <>
float SavedKey<float>::Get(const float& missing) const {
  return Settings::GetFloat(name_, missing);
}
template <>
void SavedKey<float>::Set(const float& value) const {
  Settings::SetFloat(name_, value);
}
template <>
std::string SavedKey<std::string>::Get(const std::string& missing) const {
  return Settings::GetString(name_, missing);
}
template <>
void SavedKey<std::string>::Set(const std::string& value) const {
  Settings::SetString(name_, value);
}
// Asks by name alone, so one body serves the three value types. It tells a saved value that equals
// the missing value from no value at all, which Get cannot do.
template <class T>
bool SavedKey<T>::Exists() const {
  return Settings::HasKey(name_);
}
// Exists is defined in this file, so other files can link to it only for the types instantiated
// here. A fourth type needs its own Get and Set as well as a line like these.
template class SavedKey<int>;
template class SavedKey<float>;
template class SavedKey<std::string>;

// With word "SkinPrice" and Before, 3 gives "3SkinPrice"; with "GunPrice" and After it gives
// "GunPrice3". The number is not range-checked, so -1 gives "-1SkinPrice".
std::string NumberedKey::NameOf(int number) const {
  const std::string n = std::to_string(number);
  return place_ == Place::Before ? n + word_ : word_ + n;
}

namespace SavedKeys {

using P = NumberedKey::Place;

// The extern declarations in the header give these const objects external linkage; without them
// each would be private to this file. The texts are the names under which values are saved, so
// changing one leaves the values saved under the old name unread.
const IntKey FirstSession{"FirstSession", 0};
const FloatKey SoundVolume{"SoundVolume", 0.0f};
const FloatKey MusicVolume{"MusicVolume", 0.0f};
const StringKey Gender{"Gender", ""};
const IntKey SelectedCharacterIndex{"SelectedCharacterIndex", 0};
const IntKey SelectedCharacter{"SelectedCharacter", 0};
const IntKey CharacterCounter{"CharacterCounter", 0};
const IntKey StartGame{"StartGame", 0};
const NumberedKey SkinCounter{"SkinCounter", P::Before};
const NumberedKey SkinPrice{"SkinPrice", P::Before};
const NumberedKey HairCounter{"HairCounter", P::Before};
const IntKey SelectedPoliceCharacter{"Selected_Police_Character", 0};
// Reads as 1000, not 0, until a score is first saved.
const IntKey Score{"Score", 1000};
const IntKey HasStartedBefore{"HasStartedBefore", 0};
const IntKey Coins{"Coins", 0};
const IntKey StartRewardCurrentIndex{"START_REWARD_CURRENT_INDEX", 0};
const IntKey CurrentDayIndex{"CurrentDayIndex", 0};
const StringKey LastClaimTime{"LastClaimTime", ""};
const StringKey ClaimedRewards{"ClaimedRewards", ""};
const IntKey CurrLevelNumber{"currLevelNumber", 0};
const IntKey CurrentWarzoneLevel{"CurrentWarzoneLevel", 0};
const IntKey CurrentLevelIndexDuck{"CurrentLevelIndexDuck", 0};
const IntKey CurrentLevelIndex{"CurrentLevelIndex", 0};
// The spaces are part of the saved name.
const IntKey CurrentMissionNumber{"Current Mission Number", 0};
const IntKey CurrentLevelIndexStunt{"CurrentLevelIndexStunt", 0};
// Missing means the mode's own first target, which its reader names.
const IntKey TargetFishes{"TargetFishes", 5};
const IntKey TargetVehicles{"TargetVehicles", 10};
const IntKey TargetShark{"Target Shark", 5};

namespace {
// Boys and girls alternate, so the position is the hero number: hero 5 is "Girl3".
const IntKey kHeroUnlocks[10] = {{"Boy1", 0}, {"Girl1", 0}, {"Boy2", 0}, {"Girl2", 0}, {"Boy3", 0},
                                 {"Girl3", 0}, {"Boy4", 0}, {"Girl4", 0}, {"Boy5", 0}, {"Girl5", 0}};
}  // namespace

// Out-of-range heroes are clamped rather than refused: -1 gives "Boy1" and 12 gives "Girl5". The
// reference points into the static array, so callers may keep it.
const IntKey& HeroUnlock(int hero) { return kHeroUnlocks[hero < 0 ? 0 : hero > 9 ? 9 : hero]; }

const IntKey ThrowVehicleCounter{"ThrowVehicleCounter", 0};
const IntKey AreaRageCounter{"AreaRageCounter", 0};
const IntKey ThunderClapCounter{"ThunderClapCounter", 0};
const IntKey AtomicRushCounter{"AtomicRushCounter", 0};
const IntKey ThrowStoneCounter{"ThrowStoneCounter", 0};
const IntKey PunchFollowCounter{"PunchFollowCounter", 0};
const IntKey SetPlayerPref{"SetPlayerPref", 0};
const NumberedKey AbilityPrice{"AbilityPrice", P::After};
const NumberedKey GunPrice{"GunPrice", P::After};
const IntKey AbilityCount{"AbilityCount", 0};
const IntKey AttackCount{"AttackCount", 0};

// The families leave their missing value at 0, so an item with no saved key reads as not owned.
const IdKey CharacterOwned{"CHARACTER_"};
const IdKey DogOwned{"DOG_"};
const IdKey HeliOwned{"HELI_"};
const IdKey VehicleOwned{"VEHICLE_"};
const IdKey WeaponOwned{"WEAPON_"};
// Has the same text as the integer key SelectedCharacter, and Table() lists that name once,
// through the integer key.
const StringKey SelectedCharacterId{"SelectedCharacter", ""};
const StringKey SelectedDog{"SelectedDog", ""};
const StringKey SelectedHelicopter{"SelectedHelicopter", ""};
const StringKey SelectedVehicle{"SelectedVehicle", ""};
const StringKey SelectedWeapon{"SelectedWeapon", ""};

const IntKey TotalCoins{"TotalCoins", 0};
const FloatKey MaxRevenue{"MaxRevenue", 0.0f};
const FloatKey AdmobRevenue{"AdmobRevenue", 0.0f};

namespace {
// Spelt out because the first name has no number; a NumberedKey would make "MaxImpressions0" for
// counter 0.
const IntKey kMaxImpressions[3] = {{"MaxImpressions", 0}, {"MaxImpressions1", 0}, {"MaxImpressions2", 0}};
const IntKey kAdmobImpressions[3] = {{"AdmobImpressions", 0}, {"AdmobImpressions1", 0}, {"AdmobImpressions2", 0}};
const IntKey kImpressionAdd[3] = {{"impression_add", 0}, {"impression_add1", 0}, {"impression_add2", 0}};
// Clamps to the three array positions, so 5 becomes 2 and -1 becomes 0.
int Counter(int counter) { return counter < 0 ? 0 : counter > 2 ? 2 : counter; }
}  // namespace

const IntKey& MaxImpressions(int counter) { return kMaxImpressions[Counter(counter)]; }
const IntKey& AdmobImpressions(int counter) { return kAdmobImpressions[Counter(counter)]; }
const IntKey& ImpressionAdd(int counter) { return kImpressionAdd[Counter(counter)]; }

const StringKey RevenueAdd{"revenue_add", "0"};
const StringKey RevenueAdd1{"revenue_add_1", "0"};
const StringKey RevenueAdd2{"revenue_add_2", "0"};
const StringKey RevenueAddUs{"revenue_add_us", "0"};
const StringKey RevenueAddForAnd{"revenue_add_for_and", "0"};
const IntKey CustomRevenueOnce{"customRevenueOnce", 0};
const IntKey CustomRevenueOnceForUS{"customRevenueOnceForUS", 0};

namespace {
// The "#" stands for the item id here, as in "DOG_#". The "0" is written out because IdKey has no
// accessor for its missing value; it holds as long as the families keep the default.
SavedKeyInfo Row(const IdKey& k) { return {k.word() + "#", SavedKeyType::Int, "0"}; }
SavedKeyInfo Row(const IntKey& k) { return {k.name(), SavedKeyType::Int, std::to_string(k.missing())}; }
// std::to_string writes a float with six decimals, so a missing value of 0 is listed as
// "0.000000".
SavedKeyInfo Row(const FloatKey& k) {
  std::string m = std::to_string(k.missing());
  return {k.name(), SavedKeyType::Float, m};
}
SavedKeyInfo Row(const StringKey& k) { return {k.name(), SavedKeyType::String, k.missing()}; }
// Puts the mark where NameOf puts the number: "#SkinPrice" but "AbilityPrice#".
SavedKeyInfo Row(const NumberedKey& k) {
  return {k.place() == P::Before ? "#" + k.word() : k.word() + "#", SavedKeyType::Int, "0"};
}
}  // namespace

// Built once, on the first call, and then shared by reference. A new key does not appear by
// itself; it needs a row here.
const std::vector<SavedKeyInfo>& Table() {
  static const std::vector<SavedKeyInfo> table = [] {
    std::vector<SavedKeyInfo> t = {
        Row(FirstSession), Row(SoundVolume), Row(MusicVolume), Row(Gender), Row(SelectedCharacterIndex),
        Row(SelectedCharacter), Row(CharacterCounter), Row(StartGame), Row(SkinCounter), Row(SkinPrice),
        Row(HairCounter), Row(SelectedPoliceCharacter), Row(Score), Row(HasStartedBefore), Row(Coins),
        Row(StartRewardCurrentIndex), Row(CurrentDayIndex), Row(LastClaimTime), Row(ClaimedRewards),
        Row(CurrLevelNumber), Row(ThrowVehicleCounter), Row(AreaRageCounter), Row(ThunderClapCounter),
        Row(AtomicRushCounter), Row(ThrowStoneCounter), Row(PunchFollowCounter), Row(SetPlayerPref),
        Row(AbilityPrice), Row(GunPrice), Row(AbilityCount), Row(AttackCount), Row(CharacterOwned),
        Row(DogOwned), Row(HeliOwned), Row(VehicleOwned), Row(WeaponOwned), Row(SelectedDog),
        Row(SelectedHelicopter), Row(SelectedVehicle), Row(SelectedWeapon), Row(TotalCoins), Row(MaxRevenue),
        Row(AdmobRevenue), Row(RevenueAdd), Row(RevenueAdd1), Row(RevenueAdd2), Row(RevenueAddUs),
        Row(RevenueAddForAnd), Row(CustomRevenueOnce), Row(CustomRevenueOnceForUS)};
    t.push_back(Row(CurrentWarzoneLevel));
    t.push_back(Row(CurrentLevelIndexDuck));
    t.push_back(Row(CurrentLevelIndex));
    t.push_back(Row(CurrentMissionNumber));
    t.push_back(Row(CurrentLevelIndexStunt));
    // Pointers let the loop visit the keys without copying their strings.
    for (const IntKey* k : {&TargetFishes, &TargetVehicles, &TargetShark}) t.push_back(Row(*k));
    for (const IntKey& k : kHeroUnlocks) t.push_back(Row(k));
    // In this list the arrays become plain pointers and lose their length, so the inner loop's 3
    // must match their size.
    for (const auto* counters : {kMaxImpressions, kAdmobImpressions, kImpressionAdd})
      for (int i = 0; i < 3; ++i) t.push_back(Row(counters[i]));
    return t;
  }();
  return table;
}

// Takes no key, so one call after a group of writes covers them together.
void Flush() { Settings::Save(); }

}  // namespace SavedKeys
