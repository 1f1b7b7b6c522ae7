// Scene 1 "MainMenu": the boy or girl hero on a lit stage, the main view with coins, score,
// settings, the daily calendar, links and quit; the start-reward panel; the hero selection
// with its three slots, skins and the ten heroes; the loading and quit panels.
#include <string>

#include "content/prefabs/hero/HeroModel.h"
#include "content/ui/FirstStartText.h"
#include "content/ui/MenuRewards.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/QualityObjects.h"
#include "content/ui/ScreenFit.h"
#include "content/ui/SelectionScreens.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "shell/AudioManager.h"
#include "shell/ButtonAnimator.h"
#include "shell/CoinManager.h"
#include "shell/CoinsUIController.h"
#include "shell/DailyRewardManager.h"
#include "shell/DailyRewardSystem.h"
#include "shell/RQ_LoadingBarControllernew.h"
#include "shell/SavedKeys.h"
#include "shell/ui/MenuScript.h"
#include "shell/ui/RQ_MainMenu.h"
#include "shell/ui/VolumeSettings.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

// The game's own pages.
constexpr const char* kPrivacyUrl = "https://example.com/herotown/privacy";
constexpr const char* kMoreGamesUrl = "https://example.com/herotown/games";
constexpr const char* kRateUsUrl = "https://example.com/herotown/rate";

const Vector2 kCentre{0.5f, 0.5f};

// Both cameras carry the MainCamera tag, and BuildMainMenu starts only the menu's as active. The
// position is set before LookAt because the turn is worked out from where the object stands. The
// field of view of 40 goes to the camera and to CameraFit alike, so a new value has to be written
// in both places.
GameObject& StageCamera(const char* name, const Vector3& position, const Vector3& lookAt, bool active) {
  GameObject& go = GameObject::Create(name);
  go.SetTag("MainCamera");
  go.transform().SetPosition(position);
  go.transform().LookAt(lookAt);
  Camera& cam = go.AddComponent<Camera>();
  cam.SetClearFlags(CameraClearFlags::Skybox);
  cam.SetFieldOfView(40);
  go.AddComponent<CameraFit>().fieldOfView = 40;
  go.SetActive(active);
  return go;
}

// What BuildStage hands on to BuildMainMenu. The raw pointer does not own its object. The slots
// are in the order male, female, giant, which must stay the order of the slot buttons in
// BuildSelection, since those send only an index.
struct Stage {
  HeroModel boy, girl;
  GameObject* stageHero = nullptr;
  std::vector<CharactersHandler> slots;
};

Stage BuildStage() {
  RenderSettings::SetAmbientLight({0.35f, 0.37f, 0.45f, 1});
  auto sky = std::make_shared<Material>("Skybox/Procedural");
  sky->SetName("Menu Sky");
  sky->SetColor("_SkyColor", {0.12f, 0.2f, 0.45f, 1});
  sky->SetColor("_HorizonColor", {0.55f, 0.45f, 0.65f, 1});
  sky->SetColor("_GroundColor", {0.15f, 0.15f, 0.2f, 1});
  RenderSettings::SetSkybox(sky);

  GameObject& sun = GameObject::Create("Stage Light");
  sun.transform().SetEulerAngles({40, -30, 0});
  Light& light = sun.AddComponent<Light>();
  light.SetType(LightType::Directional);
  light.SetColor({1, 0.95f, 0.88f, 1});
  light.SetIntensity(1.1f);
  light.SetShadows(LightShadows::Soft);
  RenderSettings::SetSun(&light);
  GameObject& rim = GameObject::Create("Rim Light");
  rim.transform().SetPosition({-2, 3, 2});
  Light& rimLight = rim.AddComponent<Light>();
  rimLight.SetType(LightType::Point);
  rimLight.SetColor({0.5f, 0.6f, 1, 1});
  rimLight.SetRange(8);
  rimLight.SetIntensity(1.5f);

  GameObject& floor = CreatePrimitive(PrimitiveType::Cylinder, "Stage");
  floor.transform().SetPosition({0, -0.05f, 0});
  floor.transform().SetLocalScale({3, 0.05f, 3});
  floor.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, {0.22f, 0.24f, 0.32f, 1}));

  Stage s;
  GameObject& stageHero = GameObject::Create("Stage Hero");
  // Heroes face +z; the menu cameras look along +z, so the hero turns round to face the player.
  stageHero.transform().SetEulerAngles({0, 180, 0});
  // One Animator on the parent serves both models: BuildMainMenu gives it to the menu together
  // with the boy's and the girl's avatar. Both models stand at the same point under this object,
  // so showing the two at once would put one inside the other.
  stageHero.AddComponent<Animator>();
  s.stageHero = &stageHero;
  s.boy = BuildHeroModel("Boy", true, &stageHero.transform(), {0, 0, 0});
  s.girl = BuildHeroModel("Girl", false, &stageHero.transform(), {0, 0, 0});
  // The three hero slots stand on pedestals beside the stage, seen from the selection camera.
  const struct { const char* name; Color tint; float scale; } slots[] = {
      {"Slot Male", {0.2f, 0.45f, 0.9f, 1}, 0.8f}, {"Slot Female", {0.9f, 0.35f, 0.6f, 1}, 0.75f},
      {"Slot Giant", {0.35f, 0.7f, 0.3f, 1}, 1.05f}};
  for (const auto& slot : slots) {
    // The three figures share one place, {1.3, 0, 0.8}, and start hidden; two shown together would
    // overlap.
    GameObject& figure = BuildSlotFigure(slot.name, slot.tint, slot.scale, nullptr, {1.3f, 0, 0.8f});
    figure.SetActive(false);
    s.slots.push_back({Ref<GameObject>(figure), {}, {}});
  }
  return s;
}

// The police officer the town's police stand as: one button per officer above the links.
void PoliceChoiceRow(Transform& panel, MenuScript& script) {
  Label(panel, "Police Caption", "POLICE", 30, {0, 0}, {60, 150}, {170, 70}, TextAnchor::MiddleLeft);
  for (int i = 0; i < 5; ++i) {
    // The label counts from one and the argument from zero: button 3 calls SelectPoliceCharacter
    // with 2. The links below start at 60 and are 70 high, so they end at 130 and the row at 150
    // clears them by 20.
    Button& b = MakeButton(panel, ("Police Button " + std::to_string(i + 1)).c_str(), std::to_string(i + 1), {0, 0},
                           {240.0f + i * 100, 150}, {85, 70}, kQuiet);
    OnClick(b, script, "SelectPoliceCharacter", i);
  }
}

// The main view: title, score and the garage buttons down the left, the big Play button and
// the smaller ones down the right, the links along the bottom.
GameObject& BuildMainPanel(Transform& canvas, RQ_MainMenu& menu, MenuScript& script, GameObject& settings,
                           GameObject& calendar, Button*& play) {
  // The root fills the canvas and is what the caller gets, so hiding it hides everything in the
  // banner-safe panel inside it. The settings and calendar objects must exist before this call,
  // because two of the buttons below switch them on directly.
  RectTransform& root = Fill(canvas, "Main Menu Panel");
  RectTransform& panel = BannerSafeArea(root);
  Text& title = Label(panel, "Title", "HERO TOWN", 110, {0, 1}, {60, -20}, {900, 130}, TextAnchor::MiddleLeft);
  title.fontStyle = FontStyle::Bold;
  title.color = {1, 0.85f, 0.3f, 1};

  RectTransform& scoreBox = Rect(panel, "Score Panel", {0, 1}, {60, -165}, {420, 70});
  Panel(scoreBox, {0, 0, 0, 0.45f});
  Label(scoreBox, "Caption", "SCORE", 30, {0, 0.5f}, {20, 0}, {150, 60}, TextAnchor::MiddleLeft);
  script.scoreText = Ref<Text>(Label(scoreBox, "Value", "1000", 40, {1, 0.5f}, {-20, 0}, {230, 60}, TextAnchor::MiddleRight));

  Button& playButton = MakeButton(panel, "Play Button", "PLAY", {1, 0}, {-80, 300}, {480, 150});
  // Click targets are given by name as text, here and in the rest of the menu. Renaming a method
  // in RQ_MainMenu therefore still compiles here but leaves its button without a match, so both
  // spellings have to change together, odd ones included.
  OnClick(playButton, menu, "PlayButton");
  play = &playButton;
  // The right column is stacked by hand. From the bottom it runs 80 to 170, 190 to 280 and 300 to
  // 450, with 20 units between neighbours, so a taller button means moving those above it.
  Button& daily = MakeButton(panel, "Daily Reward Button", "DAILY REWARD", {1, 0}, {-80, 190}, {480, 90}, kSecondary);
  OnClick(daily, calendar, "SetActive", true);
  Button& settingsButton = MakeButton(panel, "Settings Button", "SETTINGS", {1, 0}, {-80, 80}, {480, 90}, kSecondary);
  OnClick(settingsButton, settings, "SetActive", true);

  Button& privacy = MakeButton(panel, "Privacy Button", "PRIVACY", {0, 0}, {60, 60}, {250, 70}, kQuiet);
  OnClick(privacy, menu, "PrivacyPolicy");
  Button& more = MakeButton(panel, "More Games Button", "MORE GAMES", {0, 0}, {330, 60}, {250, 70}, kQuiet);
  OnClick(more, menu, "MoreGaems");
  Button& rate = MakeButton(panel, "Rate Us Button", "RATE US", {0, 0}, {600, 60}, {250, 70}, kQuiet);
  OnClick(rate, menu, "Rateus");
  Button& quit = MakeButton(panel, "Quit Button", "QUIT", {0, 0}, {870, 60}, {200, 70}, kQuiet);
  OnClick(quit, menu, "EnableExitPannel", true);
  PoliceChoiceRow(panel, script);
  return root.gameObject();
}

// The coins have a banner-safe area of their own directly on the canvas, not inside the main
// panel. That keeps the balance on screen when the main panel gives way to the hero selection.
GameObject& BuildCoinsPanel(Transform& canvas) {
  RectTransform& coins = Rect(BannerSafeArea(canvas, "Coins Area"), "Coins Panel", {1, 1}, {-60, -20}, {360, 90});
  Panel(coins, {0, 0, 0, 0.5f});
  Panel(Rect(coins, "Coin Icon", {0, 0.5f}, {15, 0}, {70, 70}), Color::white, "Coin").raycastTarget = false;
  Text& amount = Label(coins, "Amount", "0", 44, {1, 0.5f}, {-25, 0}, {240, 80}, TextAnchor::MiddleRight);
  amount.fontStyle = FontStyle::Bold;
  // The CoinManager sits on a separate object, so switching the coins panel off does not switch
  // the manager off with it.
  GameObject& wallet = GameObject::Create("Coin Manager");
  wallet.AddComponent<CoinManager>();
  CoinsUIController& ui = coins.gameObject().AddComponent<CoinsUIController>();
  ui.coinsPanel = Ref<GameObject>(coins.gameObject());
  ui.coinsText = Ref<Text>(amount);
  return coins.gameObject();
}

// A dialog on its own canvas above the menu, with a dimmed backdrop that takes the clicks.
struct DialogParts {
  // The object to switch on and off, which takes the backdrop and the box with it. Both members
  // are references to objects in the scene, so unpacking the struct copies neither of them.
  GameObject& root;
  Transform& box;
};

// Builds the shared frame and returns it active; a caller that wants the dialog closed at the
// start hides the root itself once it is filled. A higher order stands in front: settings 20,
// calendar 30, start reward 40, exit 60. The heading is kept 60 units narrower than the box, so
// 840 in a box of 900.
DialogParts Dialog(const char* name, int order, Vector2 size, const std::string& heading) {
  Canvas& canvas = MakeCanvas(name, order);
  Image& dim = Panel(Fill(canvas.transform(), "Dim"), {0, 0, 0, 0.6f}, "Background");
  dim.raycastTarget = true;
  RectTransform& box = Rect(canvas.transform(), "Box", kCentre, {0, 0}, size);
  Panel(box, {0.1f, 0.12f, 0.2f, 0.97f});
  Text& title = Label(box, "Heading", heading, 56, {0.5f, 1}, {0, -30}, {size.x - 60, 80});
  title.fontStyle = FontStyle::Bold;
  title.color = {1, 0.85f, 0.3f, 1};
  return {canvas.gameObject(), box};
}

GameObject& BuildSettings() {
  auto [root, box] = Dialog("Settings Panel", 20, {900, 560}, "SETTINGS");
  VolumeSettings& volumes = root.AddComponent<VolumeSettings>();
  Label(box, "Sound Caption", "Sound", 40, {0, 1}, {60, -170}, {250, 60}, TextAnchor::MiddleLeft);
  Slider& sound = MakeSlider(box, "Sound Slider", {1, 1}, {-60, -170}, {480, 50});
  Label(box, "Music Caption", "Music", 40, {0, 1}, {60, -280}, {250, 60}, TextAnchor::MiddleLeft);
  Slider& music = MakeSlider(box, "Music Slider", {1, 1}, {-60, -280}, {480, 50});
  // A dynamic binding passes on the slider's own value at each change, where the click bindings in
  // this menu send a value fixed when they are made.
  sound.onValueChanged.BindDynamic(Ref<Object>(&volumes), "SetSoundVolume");
  music.onValueChanged.BindDynamic(Ref<Object>(&volumes), "SetMusicVolume");
  volumes.soundSlider = Ref<Slider>(sound);
  volumes.musicSlider = Ref<Slider>(music);
  Button& close = MakeButton(box, "Close Button", "DONE", {0.5f, 0}, {0, 40}, {320, 100}, kGood);
  OnClick(close, root, "SetActive", false);
  // Hidden only after the sliders and bindings are in place; the SETTINGS button on the main panel
  // shows it again.
  root.SetActive(false);
  return root;
}

GameObject& BuildCalendar() {
  constexpr int kDays = 7;
  auto [root, box] = Dialog("Daily Reward Panel", 30, {1500, 640}, "DAILY REWARDS");
  DailyRewardSystem& calendar = root.AddComponent<DailyRewardSystem>();
  for (int i = 0; i < kDays; ++i) {
    // Tile centres run from -570 through 0 for the fourth day to 570 for the seventh. A step of
    // 190 and a width of 170 leave 20 between tiles, and the outer edges at 655 stay within the
    // box's half width of 750. Another day would need new numbers here.
    const float x = -570 + i * 190.0f;
    RectTransform& tile = Rect(box, ("Day " + std::to_string(i + 1)).c_str(), kCentre, {x, 20}, {170, 250});
    DailyReward day;
    day.yellowRewardImage = Ref<GameObject>(Panel(Fill(tile, "Yellow"), {0.95f, 0.75f, 0.2f, 1}).gameObject());
    Image& green = Panel(Fill(tile, "Green", -8), {0.25f, 0.85f, 0.35f, 0.9f});
    green.raycastTarget = false;
    day.greenRewardImage = Ref<GameObject>(green.gameObject());
    // The last day shows a star in place of the coin; the choice follows kDays and not a fixed
    // index.
    Panel(Rect(tile, "Gift", kCentre, {0, 10}, {110, 110}), Color::white, i == kDays - 1 ? "Star" : "Coin").raycastTarget = false;
    const std::string caption = "DAY " + std::to_string(i + 1);
    Label(tile, "Caption", caption, 30, {0.5f, 0}, {0, 15}, {160, 40}).color = {0.15f, 0.1f, 0.05f, 1};
    Image& sparkle = Panel(Rect(tile, "Particle", kCentre, {0, 10}, {200, 200}), {1, 1, 0.7f, 0.8f}, "Glow");
    sparkle.raycastTarget = false;
    day.particleEffect = Ref<GameObject>(sparkle.gameObject());
    // A claimed day is solid blue with a tick and its own light caption.
    Image& blue = Panel(Fill(tile, "Blue"), {0.2f, 0.4f, 0.9f, 1});
    Panel(Rect(blue.transform(), "Check", kCentre, {0, 10}, {110, 110}), Color::white, "Check").raycastTarget = false;
    Label(blue.transform(), "Caption", caption, 30, {0.5f, 0}, {0, 15}, {160, 40}).fontStyle = FontStyle::Bold;
    day.blueRewardImage = Ref<GameObject>(blue.gameObject());
    // The list takes a copy, so every image has to be set on the day before this point. The place
    // in the list is the day: entry 0 is DAY 1.
    calendar.rewards.push_back(day);
  }
  Button& claim = MakeButton(box, "Claim Button", "CLAIM", {0.5f, 0}, {-190, 40}, {340, 100}, kGood);
  OnClick(claim, calendar, "ClaimReward");
  calendar.claimButton = Ref<Button>(claim);
  Button& close = MakeButton(box, "Close Button", "CLOSE", {0.5f, 0}, {190, 40}, {340, 100}, kQuiet);
  OnClick(close, root, "SetActive", false);
  calendar.rewardPanel = Ref<GameObject>(root);
  // Called once all seven days are in the list; any earlier it would be handed a calendar with
  // days still absent.
  PayCalendarDays(calendar);
  return root;
}

// The start reward: a heading that greets a first start as such, the reward on offer pulsing
// with its caption under it, and the claim and later buttons clear of the pulse.
void BuildStartReward() {
  auto [root, box] = Dialog("Start Reward Panel", 40, {900, 660}, "WELCOME BACK!");
  // The manager's object stays active to open the panel.
  GameObject& keeper = GameObject::Create("Start Reward");
  DailyRewardManager& manager = keeper.AddComponent<DailyRewardManager>();
  FirstStartText& greeting = keeper.AddComponent<FirstStartText>();
  // Heading is the name Dialog gives its title, and the result is used without a check, so the two
  // names have to change together. The text passed to Dialog above is the same as the later
  // greeting.
  greeting.text = box.Find("Heading")->GetComponent<Text>();
  greeting.firstStart = "WELCOME!";
  greeting.later = "WELCOME BACK!";
  // Each id is used twice, as the name of the tile and as the reward's id in the manager. The last
  // column marks the reward that goes with a video and is passed on unchanged; of the three, only
  // the gift box has it set.
  const struct { const char* id; const char* sprite; const char* caption; bool ad; } rewards[] = {
      {"coins_small", "Coin", "A pocket of coins", false},
      {"coins_big", "Gift", "A gift box (video)", true},
      {"super_star", "Star", "A super star", false}};
  // The rewards in a row, in the order they come; the one on offer pulses.
  float x = -280;
  // The tiles are 260 wide and stand at -280, 0 and 280, which leaves 20 between them. Measured
  // from the box's centre each reaches from -120 to 150, while the heading ends at 220 and the
  // buttons begin at -190. That gives the pulse 70 units above and below; a taller tile or a lower
  // box eats into it.
  for (const auto& r : rewards) {
    // Sized so that at the pulse's peak it stays between the heading and the buttons.
    RectTransform& content = Rect(box, r.id, kCentre, {x, 15}, {260, 270});
    Panel(Rect(content, "Icon", {0.5f, 1}, {0, -10}, {180, 180}), Color::white, r.sprite).raycastTarget = false;
    Label(content, "Caption", r.caption, 28, {0.5f, 0}, {0, 10}, {260, 60});
    manager.rewards.push_back({r.id, Ref<GameObject>(content.gameObject()), r.ad});
    x += 280;
  }
  Button& claim = MakeButton(box, "Claim Button", "CLAIM", {0.5f, 0}, {-170, 40}, {300, 100}, kGood);
  manager.claimButton = Ref<Button>(claim);
  Button& later = MakeButton(box, "Later Button", "LATER", {0.5f, 0}, {170, 40}, {300, 100}, kQuiet);
  OnClick(later, root, "SetActive", false);
  manager.panelRoot = Ref<GameObject>(root);
  // Needs the complete reward list, so it follows the loop. Hiding the root afterwards closes the
  // panel only, as the manager lives on the other object.
  PayStartRewards(manager);
  root.SetActive(false);
}

// Builds the selection and fills the menu's references to the parts it changes later: the locks,
// the unlock and select buttons, the hint and the play caption. The panel is returned hidden.
GameObject& BuildSelection(Transform& canvas, RQ_MainMenu& menu) {
  RectTransform& root = Fill(canvas, "Character Selection Panel");
  RectTransform& panel = BannerSafeArea(root);
  Label(panel, "Heading", "CHOOSE YOUR HERO", 64, {0, 1}, {60, -20}, {1000, 90}, TextAnchor::MiddleLeft).fontStyle =
      FontStyle::Bold;

  // Ten heroes, boys and girls in turn; a lock badge stays on each until its video is watched.
  RectTransform& grid = Rect(panel, "Heroes", {0, 1}, {60, -125}, {780, 250});
  Panel(grid, {0, 0, 0, 0.35f});
  for (int i = 0; i < RQ_MainMenu::kHeroCount; ++i) {
    const bool boy = i % 2 == 0;
    const Style style{boy ? Color{0.2f, 0.45f, 0.85f, 1} : Color{0.85f, 0.3f, 0.55f, 1}, Color::white, 30};
    // Five to a row: hero 7 is in column 2 of row 1, at x 320 and y -130. The second row ends 230
    // down in a grid 250 high, so an eleventh hero would start a third row that runs out of the
    // box.
    Button& b = MakeButton(grid, ("Hero " + std::to_string(i)).c_str(), HeroName(i), {0, 1},
                           {20 + (i % 5) * 150.0f, -20 - (i / 5) * 110.0f}, {136, 100}, style);
    OnClick(b, menu, "SelectCharacter", i);
    Image& lock = Panel(Rect(b.transform(), "Lock", {1, 1}, {-4, -4}, {30, 30}), {1, 1, 1, 0.9f}, "Lock");
    lock.raycastTarget = false;
    // The locks are added in hero order, so a lock's index is the number its button sends to
    // SelectCharacter. Skipping a hero here would shift all the locks after it.
    menu.heroLocks.push_back(Ref<GameObject>(lock.gameObject()));
  }
  // The unlock button is the one to press on a locked hero: gold, beating, its lock at the end.
  RectTransform& unlockSlot = Rect(panel, "Get Now Slot", {0, 1}, {60, -395}, {380, 100});
  Button& unlock = MakeButton(unlockSlot, "Get Now Button", "UNLOCK (VIDEO)", {0.5f, 0.5f}, {0, 0}, {380, 100},
                              {{1, 0.8f, 0.15f, 1}, {0.2f, 0.12f, 0.02f, 1}, 30});
  OnClick(unlock, menu, "GetNow");
  // The lock at the right end takes 44 units plus a margin of 14, together 58. Moving the caption
  // left by 26, a little under half of that, keeps it about centred in the space that remains.
  if (Ref<RectTransform> caption = unlock.transform().Find("Label")->GetComponent<RectTransform>())
    caption->SetAnchoredPosition({-26, 0});
  Panel(Rect(unlock.transform(), "Lock", {1, 0.5f}, {-14, 0}, {44, 44}), {0.2f, 0.12f, 0.02f, 1}, "Lock").raycastTarget = false;
  unlock.gameObject().AddComponent<ButtonAnimator>().animationType = ButtonAnimator::AnimationType::Heartbeat;
  // In the unlock button's place once the hero is unlocked.
  Button& select = MakeButton(panel, "Select Button", "SELECT", {0, 1}, {60, -395}, {380, 100}, kGood);
  OnClick(select, menu, "GoToGameplayWithThisCharacter");
  menu.getNowBtn = Ref<GameObject>(unlock.gameObject());
  menu.selectBtn = Ref<GameObject>(select.gameObject());
  // Select and unlock fill the same 380 by 100 place, so one has to be hidden whenever the other
  // shows. The menu opens with the unlock button and holds both references to swap them.
  select.gameObject().SetActive(false);
  // What Play will do, in words.
  Text& hint = Label(panel, "Hero Hint", "", 32, {0, 1}, {60, -505}, {900, 50}, TextAnchor::MiddleLeft);
  hint.color = {1, 0.92f, 0.6f, 1};
  menu.heroHint = Ref<Text>(hint);

  // The three hero slots and their skins.
  RectTransform& slots = Rect(panel, "Hero Slots", {0, 0}, {60, 170}, {780, 220});
  Panel(slots, {0, 0, 0, 0.35f});
  const char* slotNames[] = {"MALE", "FEMALE", "GIANT"};
  for (int i = 0; i < 3; ++i) {
    Button& b = MakeButton(slots, (std::string("Slot ") + slotNames[i]).c_str(), slotNames[i], {0, 1},
                           {20 + i * 250.0f, -20}, {230, 80}, kSecondary);
    // One click makes two calls, bound in this order: SelectCharacterButton with the slot's index,
    // then SelectCharacter without an argument, unlike the hero grid, which passes it a hero
    // number. Swapped, the second call would come before the slot is known.
    OnClick(b, menu, "SelectCharacterButton", i);
    OnClick(b, menu, "SelectCharacter");
  }
  const int skins[] = {0, 17, 20, 23};
  for (int i = 0; i < 4; ++i) {
    // The button's position and the skin's number are different things: SKIN 2 on the label sends
    // 17 to SelectSkin. A new skin goes into the array above and also needs a higher loop limit
    // and room in the row, which now ends at 754.5 of 780.
    Button& b = MakeButton(slots, ("Skin " + std::to_string(skins[i])).c_str(), "SKIN " + std::to_string(i + 1), {0, 1},
                           {20 + i * 187.5f, -120}, {172, 80}, kQuiet);
    OnClick(b, menu, "SelectSkin", skins[i]);
  }
  Button& play = MakeButton(panel, "Start Button", "PLAY", {1, 0}, {-80, 120}, {460, 140});
  OnClick(play, menu, "SelectFinalCharacter");
  // Found by type and not by name, so it is the first Text inside the button. Another Text placed
  // ahead of the caption would be picked up in its place.
  menu.playLabel = play.GetComponentInChildren<Text>();
  Button& back = MakeButton(panel, "Back Button", "BACK", {0, 0}, {60, 50}, {260, 90}, kQuiet);
  OnClick(back, menu, "SelectCharacterBack");
  root.gameObject().SetActive(false);
  return root.gameObject();
}

// Order 50 puts this screen in front of the settings, calendar and start reward and behind the
// exit dialogs. Its backdrop is fully opaque and takes the clicks, so nothing under it can be seen
// or pressed while it shows.
GameObject& BuildLoading() {
  Canvas& canvas = MakeCanvas("Loading Panel", 50);
  Transform& root = canvas.transform();
  Panel(Fill(root, "Backdrop"), {0.04f, 0.06f, 0.12f, 1}, "Background").raycastTarget = true;
  Panel(Rect(root, "Emblem", kCentre, {0, 160}, {260, 260}), Color::white, "Star").raycastTarget = false;
  Label(root, "Heading", "GETTING READY", 72, kCentre, {0, -30}, {1200, 100}).fontStyle = FontStyle::Bold;
  Text& tip = Label(root, "Tip", "", 40, kCentre, {0, -130}, {1500, 70});
  tip.color = {0.8f, 0.87f, 1, 1};
  Slider& bar = MakeSlider(root, "Loading Slider", {0.5f, 0}, {0, 120}, {1100, 40});
  // The bar only displays progress, so the player must not be able to drag it.
  bar.SetInteractable(false);
  RQ_LoadingBarControllernew& loading = canvas.gameObject().AddComponent<RQ_LoadingBarControllernew>();
  loading.loadingBar = Ref<Slider>(bar);
  loading.loadingText = Ref<Text>(tip);
  // Taken from the menu's own constant, so that the bar's run and the menu's loading time change
  // together.
  loading.loadingDuration = RQ_MainMenu::kSelectionLoadingTime;
  loading.messages = {"Tip: throw cars with your super strength", "Tip: claim a reward every day",
                      "Tip: swing between rooftops", "Tip: unlock new heroes in the selection",
                      "Tip: coins buy powers and skins"};
  canvas.gameObject().SetActive(false);
  return canvas.gameObject();
}

// The menu's CharacterSelectionCamera must be set before this call. It is tested here, while the
// panel is built, and not at the click; were it still empty, STAY would close the dialog without
// ever switching that camera off.
void BuildQuit(RQ_MainMenu& menu) {
  auto [root, box] = Dialog("Exit Game Panel", 60, {900, 480}, "LEAVE HERO TOWN?");
  Button& yes = MakeButton(box, "Yes Button", "QUIT", {0.5f, 0}, {-190, 60}, {320, 110});
  OnClick(yes, menu, "QuitGame");
  Button& no = MakeButton(box, "No Button", "STAY", {0.5f, 0}, {190, 60}, {320, 110}, kGood);
  OnClick(no, menu, "Disableexitpanel");
  // The quit panel stands over the selection camera; left on, it would draw over the menu's.
  if (menu.CharacterSelectionCamera) OnClick(no, *menu.CharacterSelectionCamera, "SetActive", false);
  menu.ExitGamePannel = Ref<GameObject>(root);
  root.SetActive(false);

  // Kept as one struct because the names root and box are already taken by the first dialog. Order
  // 61 puts it in front of the exit dialog at 60.
  auto ok = Dialog("Exit Ok Panel", 61, {800, 360}, "SEE YOU SOON!");
  Button& bye = MakeButton(ok.box, "Ok Button", "OK", {0.5f, 0}, {0, 50}, {300, 100});
  OnClick(bye, menu, "QuitGame");
  menu.exitokpanel = Ref<GameObject>(ok.root);
  ok.root.SetActive(false);

  // The frontmost of the canvases built here, at order 62. It is a bare canvas and no Dialog,
  // since it has neither box nor heading, so its backdrop has to be made to take the clicks
  // itself.
  Canvas& wait = MakeCanvas("Exit Loading", 62);
  Panel(Fill(wait.transform(), "Backdrop"), {0, 0, 0, 0.75f}, "Background").raycastTarget = true;
  Slider& slider = MakeSlider(wait.transform(), "Slider", kCentre, {0, 0}, {900, 40});
  slider.SetInteractable(false);
  menu.loading2 = Ref<GameObject>(wait.gameObject());
  menu.loadingSlider = Ref<Slider>(slider);
  wait.gameObject().SetActive(false);
}

void BuildAudio() {
  // One listener for both cameras.
  GameObject::Create("Listener").AddComponent<AudioListener>();
  // Three sources on one object let the looping music, the click and other sounds play side by
  // side, each with its own clip and settings. The manager tells them apart only by the references
  // set at the end.
  GameObject& go = GameObject::Create("Audio Manager");
  AudioManager& audio = go.AddComponent<AudioManager>();
  AudioSource& music = go.AddComponent<AudioSource>();
  music.SetClip(AudioClips::Get("menu_music"));
  music.SetLoop(true);
  music.SetPlayOnAwake(true);
  AudioSource& click = go.AddComponent<AudioSource>();
  click.SetClip(AudioClips::Get("menu_click"));
  click.SetPlayOnAwake(false);
  // This source gets no clip here, unlike the other two, and does not start by itself.
  AudioSource& generic = go.AddComponent<AudioSource>();
  generic.SetPlayOnAwake(false);
  audio.musicAudioSource = Ref<AudioSource>(music);
  audio.clickAudioSource = Ref<AudioSource>(click);
  audio.genericAudioSource = Ref<AudioSource>(generic);
}

}  // namespace

// Builds the whole scene in an order the parts depend on. The sprites are registered before any
// panel asks for one by name. The stage and cameras come before the menu object that refers to
// them, the settings and calendar before the main panel whose buttons open them, and the event
// system after the main panel, because it needs the play button.
void BuildMainMenu() {
  RegisterMenuSprites();
  Stage stage = BuildStage();
  // Each camera looks at a point with its own x, so the view runs straight along z without a
  // sideways turn. It dips only a little, here by 0.5 over a distance of 6.8.
  GameObject& menuCamera = StageCamera("Main Menu Camera", {0.2f, 1.5f, -6.8f}, {0.2f, 1.0f, 0}, true);
  GameObject& selectionCamera = StageCamera("Character Selection Camera", {-1.3f, 1.4f, -6.4f}, {-1.3f, 1.0f, 0}, false);

  GameObject& menuObject = GameObject::Create("Main Menu");
  RQ_MainMenu& menu = menuObject.AddComponent<RQ_MainMenu>();
  MenuScript& script = menuObject.AddComponent<MenuScript>();
  // The links are told apart by position: privacy, more games, rate. The same three constants go
  // to the menu by name below, so an address is changed in one place for both.
  script.links = {kPrivacyUrl, kMoreGamesUrl, kRateUsUrl};
  menu.privacyPolicyUrl = kPrivacyUrl;
  menu.moreGamesUrl = kMoreGamesUrl;
  menu.rateUsUrl = kRateUsUrl;
  menu.boy = Ref<GameObject>(*stage.boy.root);
  menu.girl = Ref<GameObject>(*stage.girl.root);
  // The avatars and costumes below belong to the two models under this Animator's object; boy and
  // girl have to be passed in matching pairs or a model would get the other's avatar.
  menu.animator = stage.stageHero->GetComponent<Animator>();
  menu.boyAvatar = stage.boy.avatar;
  menu.girlAvatar = stage.girl.avatar;
  menu.boyCustomization = Ref<CharacterCustomization>(*stage.boy.costume);
  menu.girlCustomization = Ref<CharacterCustomization>(*stage.girl.costume);
  menu._CharactersHandler = stage.slots;
  menu.MainMenuCamera = Ref<GameObject>(menuCamera);
  menu.CharacterSelectionCamera = Ref<GameObject>(selectionCamera);

  BuildAudio();
  Canvas& canvas = MakeCanvas("Menu Canvas", 0);
  GameObject& settings = BuildSettings();
  GameObject& calendar = BuildCalendar();
  // Filled in by BuildMainPanel through its reference parameter and read at the end for the first
  // selection. It is dereferenced there without a check, so that call must not be skipped.
  Button* play = nullptr;
  menu.MainMenuPannel = Ref<GameObject>(BuildMainPanel(canvas.transform(), menu, script, settings, calendar, play));
  // Takes the main panel out of the menu's field, so it can run only after the assignment above.
  AddSelectionScreens(*menu.MainMenuPannel, menuCamera, &script);
  BuildCoinsPanel(canvas.transform());
  menu.CharacterSelectionPannel = Ref<GameObject>(BuildSelection(canvas.transform(), menu));
  menu.LoadingPannel = Ref<GameObject>(BuildLoading());
  BuildStartReward();
  BuildQuit(menu);

  GameObject& events = GameObject::Create("EventSystem");
  // With the play button selected from the start, keyboard or gamepad navigation has a place to
  // begin without a first click.
  events.AddComponent<EventSystem>().firstSelectedGameObject = Ref<GameObject>(play->gameObject());
  AddQualityObjects();
}

}  // namespace content
