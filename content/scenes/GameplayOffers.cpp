// What the offers use in scenes 2 and 3: the reward and mission panels with their watch buttons,
// the phone-style spawn menu, the pause and loading panels with the mute
// button and the gameplay music, and the tram's rider, camera and buttons.
#include "content/scenes/GameplayOffers.h"

#include <string>
#include <vector>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "content/ui/HeroManagersHud.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "minigames/rides/JhulaRide.h"
#include "shell/CanvasSortOrderToggle.h"

namespace content {

using namespace engine;
using namespace content::ui;
using GO = Ref<GameObject>;
using Skins = RQ_HeroPlayerSkinsHandler;

namespace {

const Color kPanelColour{0.05f, 0.07f, 0.12f, 0.92f};

// Names repeat from panel to panel, such as AcceptOffer on the watch buttons and CloseOffer on the
// close buttons, so a name does not identify a single button.
void Key(Button& button, const char* name) { button.gameObject().AddComponent<ButtonKey>().name = name; }

// A hidden panel in the middle, dropping the minimap under it while shown.
RectTransform& MiddlePanel(Transform& parent, const std::string& name, const std::string& title, Vector2 size) {
  RectTransform& panel = Rect(parent, name.c_str(), {0.5f, 0.5f}, {0, 0}, size);
  // As a raycast target the panel takes clicks on its empty areas, so they do not reach what lies
  // behind it.
  Panel(panel, kPanelColour).raycastTarget = true;
  Label(panel, "Title", title, 42, {0.5f, 1}, {0, -45}, {size.x - 40, 70}).fontStyle = FontStyle::Bold;
  auto& toggle = panel.gameObject().AddComponent<CanvasSortOrderToggle>();
  toggle.enabledSortingOrder = -1;
  toggle.disabledSortingOrder = 1;
  // Switched off last, when the toggle already has both of its sorting orders.
  panel.gameObject().SetActive(false);
  return panel;
}

// A reward or mission offer: its text, the watch button (the grant) and a close button.
GO OfferPanel(Transform& parent, const std::string& name, const std::string& title, const std::string& text,
              Skins& skins, Image** picture = nullptr) {
  // The panel comes back hidden, with both buttons wired; the caller only has to store it in the
  // skins handler's field.
  RectTransform& panel = MiddlePanel(parent, name, title, {760, 520});
  // A caller that wants a picture passes the address of a pointer and gets the Image component
  // back through it. The image has no sprite yet; without the argument no image is made.
  if (picture) {
    RectTransform& image = Rect(panel, "Image", {0.5f, 0.5f}, {0, 30}, {180, 180});
    *picture = &image.gameObject().AddComponent<Image>();
    (*picture)->raycastTarget = false;
  }
  Label(panel, "Text", text, 30, {0.5f, 0}, {0, 150}, {700, 50});
  Button& watch = MakeButton(panel, "WatchButton", "WATCH VIDEO", {0.5f, 0}, {0, 40}, {420, 90}, kGood);
  // Each offer calls the same method with no argument, so the button does not say which reward is
  // meant; that has to come from the skins handler's own state.
  OnClick(watch, skins, "WatchVideoReward");
  Key(watch, "AcceptOffer");
  Button& close = MakeButton(panel, "CloseButton", "CLOSE", {1, 1}, {-30, -30}, {170, 70}, kQuiet);
  // Closing switches the panel object off directly; the skins handler gets no call and is not told
  // that the offer was turned down.
  OnClick(close, panel.gameObject(), "SetActive", false);
  Key(close, "CloseOffer");
  return GO(panel.gameObject());
}

// Makes a plain one-colour picture and registers it under a name, so sprites can be had without
// image files.
std::shared_ptr<const Sprite> Swatch(const std::string& name, const Color& c) {
  // The name alone decides: a second call with a known name returns the first sprite and ignores
  // the new colour.
  if (Sprites::Has(name)) return Sprites::Get(name);
  constexpr int n = 8;
  // Four bytes a pixel, 8 x 8 x 4 = 256 in all.
  std::vector<std::uint8_t> px(n * n * 4);
  for (int i = 0; i < n * n; ++i) {
    // The cast cuts off the fraction: 0.15 x 255 = 38.25 becomes 38. Channels must lie between 0
    // and 1, as a larger value would not fit the byte.
    px[static_cast<std::size_t>(i * 4 + 0)] = static_cast<std::uint8_t>(c.r * 255);
    px[static_cast<std::size_t>(i * 4 + 1)] = static_cast<std::uint8_t>(c.g * 255);
    px[static_cast<std::size_t>(i * 4 + 2)] = static_cast<std::uint8_t>(c.b * 255);
    // Alpha is fixed at opaque; c.a is not used.
    px[static_cast<std::size_t>(i * 4 + 3)] = 255;
  }
  return Sprites::Register(name, n, n, px.data());
}

void RewardAndMissionPanels(Transform& root, Skins& s) {
  // One pointer serves the three offers with a picture, and each of those calls overwrites it. The
  // Ref must therefore be taken before the next such call, or the helicopter's field would get the
  // creature's image.
  Image* picture = nullptr;
  s.RobotRewardPannel = OfferPanel(root, "RobotRewardPannel", "RIDE THE ROBOT", "Watch a video to take it", s);
  s.BuffaloRewardPannel = OfferPanel(root, "BuffaloRewardPannel", "RIDE THE BULL", "Watch a video to take it", s);
  s.GorillaRewardPannel = OfferPanel(root, "GorillaRewardPannel", "BECOME THE GORILLA", "Watch a video to take it", s);
  s.DinoRewardPannel = OfferPanel(root, "DinoRewardPannel", "RIDE THE DINO", "Watch a video to take it", s);
  s.HelicopterRewardPannel =
      OfferPanel(root, "HelicopterRewardPannel", "FLY THE HELICOPTER", "Watch a video to fly it", s, &picture);
  s.HelicopterRewardImage = Ref<Image>(*picture);
  s.CrocodileRewardPannel =
      OfferPanel(root, "CrocodileRewardPannel", "RIDE THE CREATURE", "Watch a video to ride it", s, &picture);
  s.CrocodileRewardImage = Ref<Image>(*picture);
  s.BoatRewardPannel = OfferPanel(root, "BoatRewardPannel", "DRIVE THE BOAT", "Watch a video to drive it", s, &picture);
  s.BoatRewardPImage = Ref<Image>(*picture);
  s.BikeRewardPannel = OfferPanel(root, "BikeRewardPannel", "RIDE THE BIKE", "Watch a video to ride it", s);
  s.VehicleMissionPannel = OfferPanel(root, "VehicleMissionPannel", "CAR MISSION", "Watch a video to start", s);
  s.CrocodileMissionPannel = OfferPanel(root, "CrocodileMissionPannel", "FISH HUNT", "Watch a video to start", s);
  s.BottleMissionPannel = OfferPanel(root, "BottleMissionPannel", "BOTTLE SHOOTING", "Watch a video to play", s);
  s.HeliCopterMissionPannel =
      OfferPanel(root, "HeliCopterMissionPannel", "HELICOPTER MISSION", "Watch a video to start", s);
  s.BoatMissionPannel = OfferPanel(root, "BoatMissionPannel", "BOAT MISSION", "Watch a video to start", s);
  s.DuckMissionPannel = OfferPanel(root, "DuckMissionPannel", "DUCK SHOOTING", "Watch a video to play", s);
  s.WarZoneMissionPannel = OfferPanel(root, "WarZoneMissionPannel", "WARZONE", "Watch a video to fight", s);
  s.JungleStuntMissionPannel = OfferPanel(root, "JungleStuntMissionPannel", "JUNGLE STUNT", "Watch a video to play", s);
  // The pictures of the variants: helicopters, creatures (dolphin, crocodile, shark) and boats.
  s.HelicopterRewardSprite = {Swatch("Offer Helicopter 0", {0.15f, 0.35f, 0.75f, 1}),
                              Swatch("Offer Helicopter 1", {0.75f, 0.2f, 0.15f, 1})};
  // The order is that of the numbers the spawn menu passes to SelectMobileCrocodile: 0 dolphin, 1
  // crocodile, 2 shark.
  s.CrocodileRewardSprite = {Swatch("Offer Dolphin", {0.4f, 0.6f, 0.8f, 1}),
                             Swatch("Offer Crocodile", {0.3f, 0.5f, 0.2f, 1}),
                             Swatch("Offer Shark", {0.5f, 0.55f, 0.6f, 1})};
  s.BoatRewardSprite = {Swatch("Offer Boat", {0.9f, 0.9f, 0.95f, 1})};
}

// The vehicle reward panel of the reward cars gets its watch button.
void RewardCarWatchButton(Skins& s) {
  // This panel is not made here. If the handler has none by now, no watch button is added, so the
  // reward cars must be set up before the offers.
  if (!s.VehicleRewardPannel) return;
  // Placed 60 below the panel's lower edge, so it hangs under the panel and leaves its contents
  // uncovered.
  Button& watch =
      MakeButton(s.VehicleRewardPannel->transform(), "WatchButton", "WATCH VIDEO", {0.5f, 0}, {0, -60}, {360, 80}, kGood);
  OnClick(watch, s, "WatchVideoReward");
  Key(watch, "AcceptOffer");
}

// --- The spawn menu.

const Style kSmallItem{kSecondary.face, kSecondary.text, 25};

// One menu entry: its caption, the skins handler's method by name, and the argument for it. An
// empty argument stands for methods that take none.
struct Item {
  std::string label;
  const char* op;
  OpArg arg;
};

// Builds one page of the phone, at the same place and size as the phone itself. It is returned
// hidden, and the number of items alone chooses between the two layouts.
GO MenuPanel(Transform& root, const char* name, const char* title, const char* closeOp, Skins& s,
             const std::vector<Item>& items) {
  RectTransform& panel = Rect(root, name, {0, 0.5f}, {340, 0}, {620, 880});
  Panel(panel, kPanelColour).raycastTarget = true;
  Label(panel, "Title", title, 40, {0.5f, 1}, {0, -40}, {580, 60}).fontStyle = FontStyle::Bold;
  // A long list takes three narrower columns in a view that ends above BACK, the list as tall as
  // the view, so that every row shows and none lies under BACK.
  const bool lng = items.size() > 12;
  // Up to 12 items fit the two-column form: 6 rows of 110 take 660 of the view's 700.
  const std::size_t columns = lng ? 3 : 2;
  const float pitchX = lng ? 190.0f : 290.0f, pitchY = lng ? 84.0f : 110.0f;
  const Vector2 size = lng ? Vector2{180, 74} : Vector2{270, 95};
  // Rounds up so that a part-filled row counts: 19 items in 3 columns give (19 + 2) / 3 = 7 rows.
  // At 84 each they take 588 of the 640, and 21 items still fit; a 22nd would start an eighth row
  // and pass the end.
  const std::size_t rows = (items.size() + columns - 1) / columns;
  RectTransform& view = lng ? Rect(panel, "View", {0.5f, 0.5f}, {0, 10}, {580, 640})
                            : Rect(panel, "View", {0.5f, 0.5f}, {0, -20}, {580, 700});
  // A short list is only as tall as its rows, while a long one gets a fixed 640, the height of its
  // view.
  RectTransform& list =
      Rect(view, "List", {0.5f, 1}, {0, 0}, {580, lng ? 640.0f : pitchY * static_cast<float>(rows)});
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.content = Ref<RectTransform>(list);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Centres the columns on the list: three give -1, 0 and 1, two give -0.5 and 0.5, so x is 190
    // either side of the middle or 145. The casts come before the subtraction because unsigned
    // numbers cannot go below zero.
    const float column = static_cast<float>(i % columns) - (static_cast<float>(columns) - 1) / 2;
    // Measured down from the list's top edge, half a row to the first centre. Item 4 of a long
    // list is in column 1 and row 1, so it lands at x 0, y -42 - 84 = -126.
    const Vector2 at{pitchX * column, -pitchY / 2 - pitchY * static_cast<float>(i / columns)};
    Button& b = MakeButton(list, ("Item " + std::to_string(i)).c_str(), items[i].label, {0.5f, 1}, at, size,
                           lng ? kSmallItem : kSecondary);
    OnClick(b, s, items[i].op, items[i].arg);
    // A choice closes its page, as the selections close the phone.
    OnClick(b, panel.gameObject(), "SetActive", false);
    static const char* const kChoices[] = {"Choice0", "Choice1", "Choice2", "Choice3", "Choice4", "Choice5"};
    // The test also keeps the index inside the table. From the seventh item on, WARZONE in the
    // rides list, a button has no key and is chosen by pointing at it.
    if (i < 6) Key(b, kChoices[i]);
  }
  Button& close = MakeButton(panel, "CloseButton", "BACK", {0.5f, 0}, {0, 40}, {260, 70}, kQuiet);
  // BACK goes through the handler's own closing method, where a chosen item switches the page off
  // directly.
  OnClick(close, s, closeOp);
  Key(close, "CloseOffer");
  panel.gameObject().SetActive(false);
  return GO(panel.gameObject());
}

// Fills the handler's car templates first, then the phone, then its pages. The order matters for
// the cars page, which is made from the templates.
void SpawnMenu(Transform& root, Skins& s) {
  // The cars the phone calls up, copied by the vehicle spawner.
  GameObject& cars = GameObject::Create("Phone Cars");
  // Switched off before the cars go under it, so the templates are neither drawn nor simulated in
  // the scene.
  cars.SetActive(false);
  const Color paints[] = {{0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.9f, 1}, {0.95f, 0.85f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}};
  for (int i = 0; i < 4; ++i) {
    GameObject& car = BuildDrivableCarTemplate(("Phone Car " + std::to_string(i)).c_str(), paints[i]);
    car.transform().SetParent(&cars.transform(), false);
    // The position in this list is the number that the cars page later passes to SelectMobileCars.
    s.MobileCars.push_back(GO(car));
  }

  RectTransform& phone = Rect(root, "MobileCanvas", {0, 0.5f}, {340, 0}, {620, 880});
  Panel(phone, {0.02f, 0.02f, 0.04f, 0.96f}).raycastTarget = true;
  Label(phone, "Title", "PHONE", 44, {0.5f, 1}, {0, -45}, {580, 70}).fontStyle = FontStyle::Bold;
  // Six apps for six Choice keys; a seventh would need another key name and a higher loop limit.
  const Item apps[] = {{"CARS", "MobileVehiclePannel", {}},      {"BIKES", "MobileBikePannel", {}},
                       {"RIDES", "MobileRidePannel", {}},        {"GUNS", "MobileGunPannel", {}},
                       {"POWERS", "MobileMobileAbilitesPannel", {}}, {"HELICOPTERS", "MobileHelicopterPannel", {}}};
  static const char* const kChoices[] = {"Choice0", "Choice1", "Choice2", "Choice3", "Choice4", "Choice5"};
  for (int i = 0; i < 6; ++i) {
    // Two to a row by whole-number division: app 3 has 3 / 2 = 1, so it sits at x 145, y 50. The
    // rows are at 200, 50 and -100, and PAUSE and MUTE at -250 keep the same step.
    const Vector2 at{i % 2 == 0 ? -145.0f : 145.0f, 200.0f - 150.0f * static_cast<float>(i / 2)};
    Button& b = MakeButton(phone, apps[i].label.c_str(), apps[i].label, {0.5f, 0.5f}, at, {270, 120}, kPrimary);
    OnClick(b, s, apps[i].op);
    Key(b, kChoices[i]);
  }
  // PAUSE and MUTE again on the phone: a controller reaches them here (Start, the D-pad and A),
  // where every free pad button is taken in the gameplay screen.
  Button& pause = MakeButton(phone, "PhonePause", "PAUSE", {0.5f, 0.5f}, {-145, -250}, {270, 100}, kQuiet);
  // One click makes two calls: the first is the one CLOSE makes, to put the phone away, and the
  // second pauses the game.
  OnClick(pause, s, "DeActiveMobilePannel");
  OnClick(pause, s, "PauseGame");
  Button& mute = MakeButton(phone, "PhoneMute", "MUTE", {0.5f, 0.5f}, {145, -250}, {270, 100}, kQuiet);
  // Neither this button nor PAUSE above gets a Key here, unlike their counterparts on the main
  // screen.
  OnClick(mute, s, "ToggleSound");
  Button& close = MakeButton(phone, "CloseButton", "CLOSE", {0.5f, 0}, {0, 40}, {260, 70}, kQuiet);
  OnClick(close, s, "DeActiveMobilePannel");
  Key(close, "CloseOffer");
  phone.gameObject().SetActive(false);
  s.MobileCanvas = GO(phone.gameObject());

  std::vector<Item> carItems, bikeItems, heliItems;
  // Counts the templates made above, so a car added there gets its entry without a change here.
  for (int i = 0; i < static_cast<int>(s.MobileCars.size()); ++i)
    carItems.push_back({"CAR " + std::to_string(i + 1), "SelectMobileCars", i});
  // Shows at least one bike even if the handler has no dummy bikes. The count is taken once, so
  // the bikes must be in the handler before the menu is built.
  for (int i = 0; i < static_cast<int>(std::max<std::size_t>(s.DummyBikes.size(), 1)); ++i)
    bikeItems.push_back({"BIKE " + std::to_string(i + 1), "SelectMobileBikes", i});
  for (int i = 0; i < 2; ++i) heliItems.push_back({"HELICOPTER " + std::to_string(i + 1), "SelectMobileHelicopter", i});
  s.MobileCarsPannel = MenuPanel(root, "MobileCarsPannel", "CARS", "DisableMobileVehiclePannel", s, carItems);
  s.MobileBikesPannel = MenuPanel(root, "MobileBikesPannel", "BIKES", "DisableMobileBikeePannel", s, bikeItems);
  s.MobileHelicoptersPannel =
      MenuPanel(root, "MobileHelicoptersPannel", "HELICOPTERS", "DisableMobileHelicopterPannel", s, heliItems);
  // The numbers are the handler's gun numbers, not places in this list, and they jump from 12 to
  // 15. Entries may be reordered, but each label must keep its number.
  s.MobileGunsPannel = MenuPanel(root, "MobileGunsPannel", "GUNS", "DisableMobileGunPannel", s,
                                 {{"PISTOL", "SelectMobileGuns", 10},
                                  {"RIFLE", "SelectMobileGuns", 11},
                                  {"SHOTGUN", "SelectMobileGuns", 12},
                                  {"SNIPER", "SelectMobileGuns", 15},
                                  {"LAUNCHER", "SelectMobileGuns", 16}});
  // Exactly six entries, so each power gets a Choice key.
  s.MobileAbilitesPannel = MenuPanel(root, "MobileAbilitesPannel", "POWERS", "DisableMobileAbilitiesPannel", s,
                                     {{"CLAP", "SelectMobileAbilities", 0},
                                      {"RUSH", "SelectMobileAbilities", 1},
                                      {"RAGE", "SelectMobileAbilities", 2},
                                      {"STONE", "SelectMobileAbilities", 3},
                                      {"THROW", "SelectMobileAbilities", 4},
                                      {"PUNCH", "SelectMobileAbilities", 5}});
  // With 19 entries this is the page that takes the long layout. The arguments count afresh for
  // each method: BEACH is the fourteenth entry but passes 0 to Teleport. The first six entries are
  // the ones that get Choice keys, so moving an entry can also move its key.
  s.MobileRidesPannel = MenuPanel(root, "MobileRidesPannel", "RIDES AND PLACES", "DisableMobileRidesPannel", s,
                                  {{"DOLPHIN", "SelectMobileCrocodile", 0},
                                   {"CROCODILE", "SelectMobileCrocodile", 1},
                                   {"SHARK", "SelectMobileCrocodile", 2},
                                   {"BOAT", "SelectMobileBoat", 0},
                                   {"BOTTLES", "EnterBottleShootingMode", {}},
                                   {"DUCKS", "EnterDuckShootingMode", {}},
                                   {"WARZONE", "EnterWarZoneMode", {}},
                                   {"JUNGLE STUNT", "EnterJungleStuntMode", {}},
                                   {"CROC HUNT", "EnterCrocodileMode", {}},
                                   {"SHARK HUNT", "EnterSharkMode", {}},
                                   {"HELI MODE", "EnterHeliCopterMode", {}},
                                   {"CAR MODE", "EnterCarMode", {}},
                                   {"BOAT MODE", "EnterBoatMode", {}},
                                   {"BEACH", "Teleport", 0},
                                   {"AIRPORT", "Teleport", 1},
                                   {"HOME", "Teleport", 2},
                                   {"BOTTLE RANGE", "Teleport", 3},
                                   {"OFF ROAD", "Teleport", 4},
                                   {"DUCK POND", "Teleport", 5}});
}

// --- Pause, loading and music.

void PauseAndMusic(Transform& root, Skins& s) {
  Button& pause = MakeButton(root, "PauseButton", "II", {1, 1}, {-50, -80}, {110, 90}, kQuiet);
  OnClick(pause, s, "PauseGame");
  Key(pause, "Pause");
  // Has no caption; its colour, red for sound off and green for sound on, is all that shows the
  // state.
  Button& mute = MakeButton(root, "MuteButton", "", {1, 1}, {-180, -80}, {90, 90}, kQuiet);
  OnClick(mute, s, "ToggleSound");
  Key(mute, "Mute");
  s.MuteButtonSprite = Swatch("Sound Off", {0.8f, 0.2f, 0.2f, 1});
  s.UnMuteButtonSprite = Swatch("Sound On", {0.2f, 0.8f, 0.3f, 1});
  // The button starts with the sound-on picture. The handler holds both sprites and the button, so
  // it can swap them later.
  if (auto image = mute.GetComponent<Image>()) image->sprite = s.UnMuteButtonSprite;
  s.MuteButton = GO(mute.gameObject());

  RectTransform& panel = MiddlePanel(root, "PausePannel", "PAUSED", {700, 620});
  const Item buttons[] = {{"RESUME", "ResumeGame", {}}, {"RESTART", "RestartGame", {}}, {"MAIN MENU", "MainMenu", {}}};
  for (int i = 0; i < 3; ++i) {
    // The buttons sit at 110, -20 and -150: a step of 130 with a height of 100 leaves a gap of 30.
    Button& b = MakeButton(panel, buttons[i].label.c_str(), buttons[i].label, {0.5f, 0.5f}, {0, 110.0f - 130 * i},
                           {420, 100}, i == 0 ? kGood : kPrimary);
    OnClick(b, s, buttons[i].op);
    // RESUME answers to the key that closes offers, so the same press leaves the pause. RESTART
    // and MAIN MENU have no key and must be picked deliberately.
    if (i == 0) Key(b, "CloseOffer");
  }
  s.PausePannel = GO(panel.gameObject());

  // The music plays on one source, the wind on another; clips are synthesised loops.
  GameObject& music = GameObject::Create("Gameplay Music");
  auto& source = music.AddComponent<AudioSource>();
  source.SetLoop(true);
  // No clip is set on this source, so it must not start by itself; the handler has the source and
  // the three clips to play on it.
  source.SetPlayOnAwake(false);
  source.SetVolume(0.5f);
  s.GamePlayAudioSource = Ref<AudioSource>(source);
  for (const char* name : {"gameplay_music_1", "gameplay_music_2", "gameplay_music_3"})
    s.audioClips.push_back(AudioSynth::Make(name, 44100));
  // A wind source the handler already has is kept, so the wind is not heard twice.
  if (!s.WindAudioSource) {
    GameObject& wind = GameObject::Create("Wind");
    auto& w = wind.AddComponent<AudioSource>();
    w.SetClip(AudioSynth::Make("wind_loop", 44100));
    w.SetLoop(true);
    w.SetPlayOnAwake(true);
    w.SetVolume(0.3f);
    s.WindAudioSource = Ref<AudioSource>(w);
  }
}

// --- The tram: the station's trigger offers it, the hero rides as a figure in a carriage.

void Tram(Town& town, Transform& root, Skins& s) {
  // Joins three things: the tram with its rider and camera, two buttons on the gameplay canvas,
  // and a JhulaRide on the station's trigger that the buttons call.
  Ref<Transform> station = town.Place("Ride Tram");
  Ref<GameObject> tram = GameObject::Find("Fairground Tram");
  // Checked before anything is made, so a town without a station or a tram gets no buttons and the
  // handler's tram fields stay untouched.
  if (!station || !tram) {
    Log::Warning("Offers: no tram station or tram; the tram ride is not offered");
    return;
  }
  s.Tram = GO(*tram);
  // The rider figure is a child of the tram, so it travels with it without code of its own.
  GameObject& boy = PrimitivePart(PrimitiveType::Capsule, "TramBoy", tram->transform(), {0, 1.4f, -0.6f},
                                  {0.5f, 0.6f, 0.5f}, Material::Create(ShaderKind::Lit, {0.2f, 0.4f, 0.9f, 1}));
  // The figure is only for show; a collider left on it could push against the tram or the hero.
  if (auto c = boy.GetComponent<Collider>()) Destroy(*c);
  boy.SetActive(false);
  s.TramBoy = GO(boy);
  GameObject& camera = ChildNode("TramCamera", tram->transform(), {0, 6, -12});
  // Pitched 18 degrees down from 6 up and 12 back: over those 12 the view drops about 3.9, so it
  // passes about 2.1 above the tram's origin.
  camera.transform().SetLocalRotation(Quaternion::Euler(18, 0, 0));
  camera.AddComponent<Camera>();
  // Stays off outside the ride, so that it does not draw over the hero's own camera.
  camera.SetActive(false);
  s.TramCamera = GO(camera);
  // Optional: without the exit place the field keeps what it had and the ride is still set up.
  if (Ref<Transform> exit = town.Place(places::kTramExit)) s.TramExitPosition = exit;

  Button& enter = MakeButton(root, "TramEnter", "RIDE TRAM", {1, 0}, {-670, 380}, {220, 100}, kPrimary);
  Key(enter, "EnterVehicle");
  // Stands exactly where the enter button does, so only one of the two should be shown at a time.
  Button& leave = MakeButton(root, "TramExit", "LEAVE TRAM", {1, 0}, {-670, 380}, {220, 100}, kQuiet);
  Key(leave, "ExitVehicle");
  s.TramEnter = GO(enter.gameObject());
  s.TramExit = GO(leave.gameObject());
  enter.gameObject().SetActive(false);
  leave.gameObject().SetActive(false);

  Ref<Transform> trigger = station->Find("Trigger");
  // By now the tram, rider, camera and both buttons are stored in the handler; without a trigger
  // the buttons just stay hidden, with nothing attached to them.
  if (!trigger) {
    Log::Warning("Offers: \"Ride Tram\" has no \"Trigger\"; the tram ride is not offered");
    return;
  }
  // Goes on the trigger's own object, since contacts are reported to the components there.
  auto& ride = trigger->gameObject().AddComponent<JhulaRide>();
  ride.jhulaType = JhulaType::Tram;
  ride.enterButton = s.TramEnter;
  ride.exitButton = s.TramExit;
  // These two clicks go to the ride, not to the skins handler as on the other panels. The handler
  // holds the same two button objects, so both can show and hide them.
  OnClick(enter, ride, "EnterJhula");
  OnClick(leave, ride, "ExitJhula");
}

// The gorilla's attack button: a punch, or a kick for the fourth attack, arming the hand or foot.
void GorillaAttack(Skins& s) {
  // Set before the canvas is checked, so the handler has its attack names even when no button can
  // be made.
  s.attackAnimations = {"Punch", "Punch", "Punch", "Kick", "Punch"};
  if (!s.GorillaCanvas) return;
  Button& attack = MakeButton(s.GorillaCanvas->transform(), "GorillaAttackButton", "SMASH", {1, 0}, {-110, 290},
                              {170, 170}, kPrimary);
  OnClick(attack, s, "GorillaAttack");
  Key(attack, "GorillaAttack");
  s.GorillaAttackButton = GO(attack.gameObject());
}

}  // namespace

// Run this after the rest of the skins handler is set up. VehicleRewardPannel, DummyBikes,
// WindAudioSource and GorillaCanvas are each looked at once here, and a value set later changes
// nothing that was built.
void AddOffersContent(Town& town, Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins) {
  Canvas& canvas = MakeCanvas("Offers Canvas", 5);
  Transform& root = canvas.transform();
  RewardAndMissionPanels(root, skins);
  RewardCarWatchButton(skins);
  SpawnMenu(root, skins);
  PauseAndMusic(root, skins);
  // The tram's buttons go on the gameplay canvas, so they come and go with the HUD and not with
  // the offers.
  Tram(town, gameplay.transform(), skins);
  GorillaAttack(skins);
}

}  // namespace content
