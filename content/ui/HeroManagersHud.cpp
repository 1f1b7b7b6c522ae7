/*
 * Builds the buttons, panels, offers and loading screens that the skins handler runs, and stores
 * their handles in the handler's fields. Clicks travel the other way: a button calls a handler
 * operation by its name, and the handler then shows or hides objects through those handles.
 * ButtonKey gives many of the buttons a virtual button as a second way to press them.
 * BuildHeroManagersHud has to run after BuildGameplayHud on the same canvas, because it takes over
 * that HUD's laser, jump, joystick and sprint controls. Inside it the order counts too: the power
 * icons and buttons come before the panels and fields that reuse them.
 */
#include "content/ui/HeroManagersHud.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/ui/MenuWidgets.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventTrigger.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"
#include "shell/CanvasSortOrderToggle.h"

namespace content::ui {

using namespace engine;

namespace {

using GO = RQ_HeroPlayerSkinsHandler::GO;

const Color kControl{0.1f, 0.12f, 0.18f, 0.55f};
const Color kPanel{0.05f, 0.07f, 0.12f, 0.92f};

// The six powers by index: name on the button, the handler's operation and the icon colour.
const struct {
  // The label also forms object and icon names: "CLAP" gives PowerCLAPButton and PowerCLAPIcon.
  const char* label;
  // Bound by its text, so renaming the handler's operation means changing it here; the spelling
  // must match exactly.
  const char* op;
  Color colour;
} kPowers[6] = {{"CLAP", "ApplyForwardForceToNearbyVehiclesButton", {0.3f, 0.7f, 1, 1}},
                {"RUSH", "ForceAppliedUpwardDirectionButton", {0.6f, 0.4f, 1, 1}},
                {"RAGE", "ApplyForForceToNearbyVehiclesButton", {1, 0.35f, 0.25f, 1}},
                {"STONE", "PickUpStone", {0.65f, 0.55f, 0.4f, 1}},
                {"THROW", "PicVehicleFollow", {1, 0.75f, 0.2f, 1}},
                {"PUNCH", "PunchBoolFollow", {0.35f, 0.85f, 0.4f, 1}}};
// The guns on the weapons panel, in order of place. The number is what EquipGunGeneric receives
// and it has gaps, so it cannot be worked out from the place: the fourth entry is 15, not 13.
const struct {
  int number;
  const char* label;
  Color colour;
} kGunButtons[5] = {{10, "PISTOL", {0.5f, 0.5f, 0.55f, 1}},
                    {11, "UZI", {0.6f, 0.6f, 0.7f, 1}},
                    {12, "SHOTGUN", {0.7f, 0.45f, 0.2f, 1}},
                    {15, "RIFLE", {0.4f, 0.6f, 0.35f, 1}},
                    {16, "BLASTER", {0.3f, 0.6f, 1, 1}}};
// The place of PUNCH in kPowers; it must change if that table is reordered.
constexpr int kPunchFollowPower = 5;
// Shared by the power, attack and gun panels. A hidden panel's buttons do not update, so a key
// reaches only the panel on screen.
const char* const kChoiceKeys[6] = {"Choice0", "Choice1", "Choice2", "Choice3", "Choice4", "Choice5"};

// A round icon: a ring with a bolt (powers) or a bar (guns), in the given colour.
std::shared_ptr<const Sprite> Icon(const std::string& name, Color colour, bool gun) {
  // A name is drawn once. A later call with the same name gets the first sprite, even if it asks
  // for another colour.
  if (Sprites::Has(name)) return Sprites::Get(name);
  constexpr int n = 64;
  std::vector<std::uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Pixel centres are mapped to the range -1 to 1, with the middle of the icon at 0: x = 0
      // gives -0.984 and x = 63 gives 0.984.
      const float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n * 2 - 1;
      const float r = std::sqrt(u * u + v * v);
      // Softens the rim over one pixel, which is 2/64 or 1/32 wide here: alpha is 1 up to r =
      // 0.919 and falls to 0 at r = 0.95.
      float a = Mathf::Clamp01((0.95f - r) * 32);
      // The gun is a flat barrel plus a short grip under its left end. The bolt is a slanted bar
      // whose centre line is u = -0.45v: at v = 0.4 it sits at u = -0.18, at v = -0.4 at 0.18.
      const bool mark = gun ? (std::abs(v) < 0.16f && u > -0.6f && u < 0.6f) || (u > -0.6f && u < -0.3f && v < 0 && v > -0.5f)
                            : std::abs(u + v * 0.45f) < 0.14f && std::abs(v) < 0.6f;
      // Red and green are brightest near the centre, factor 1.1, and fall to 0.72 at the rim; blue
      // stays even.
      Color c = mark ? Color(1, 1, 1, 1) : Color(colour.r * (1.1f - r * 0.4f), colour.g * (1.1f - r * 0.4f), colour.b, 1);
      // Four bytes a pixel, row after row: x = 2, y = 1 starts at (64 + 2) * 4 = 264.
      std::uint8_t* p = &px[static_cast<std::size_t>((y * n + x) * 4)];
      // The shading can pass 1, and the cast needs a value that fits a byte. A red of 1 at r =
      // 0.15 becomes 1.04, which would be 265 without the clamp.
      p[0] = static_cast<std::uint8_t>(Mathf::Clamp01(c.r) * 255);
      p[1] = static_cast<std::uint8_t>(Mathf::Clamp01(c.g) * 255);
      p[2] = static_cast<std::uint8_t>(Mathf::Clamp01(c.b) * 255);
      p[3] = static_cast<std::uint8_t>(a * 255);
    }
  // Registering under the name is what lets the check at the top find the icon next time.
  return Sprites::Register(name, n, n, px.data());
}

void Key(Button& button, const char* name) { button.gameObject().AddComponent<ButtonKey>().name = name; }

// A round button calling `op` on the handler.
Button& RoundButton(Transform& parent, const char* object, const std::string& label, Vector2 anchor, Vector2 at,
                    float size, RQ_HeroPlayerSkinsHandler& skins, const char* op, OpArg arg = {}) {
  // `op` may be null for a button without a click action. Callers can add further operations with
  // OnClick, as the punch, holster and guns buttons do.
  Button& b = MakeButton(parent, object, label, anchor, at, {size, size}, kQuiet);
  if (auto image = b.GetComponent<Image>()) image->color = kControl;
  if (op) OnClick(b, skins, op, arg);
  return b;
}

// A hidden panel in the middle of the screen, which drops the minimap under it while shown.
RectTransform& CentrePanel(Transform& parent, const char* name, const std::string& title, Vector2 size) {
  RectTransform& panel = Rect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
  // The panel takes touches itself, so a tap between its buttons does not reach the controls
  // behind.
  Panel(panel, kPanel).raycastTarget = true;
  Label(panel, "Title", title, 44, {0.5f, 1}, {0, -45}, {size.x - 40, 70}).fontStyle = FontStyle::Bold;
  auto& toggle = panel.gameObject().AddComponent<CanvasSortOrderToggle>();
  toggle.enabledSortingOrder = -1;
  toggle.disabledSortingOrder = 1;
  // The panel is already hidden when callers add its contents, so a ButtonKey inside it starts to
  // listen only once the panel is shown.
  panel.gameObject().SetActive(false);
  return panel;
}

// The caller chooses how to close: through a handler operation, or by SetActive false on the panel
// itself. All close buttons answer to "CloseOffer", whichever panel is up.
Button& CloseButton(RectTransform& panel, Object& target, const char* op, OpArg arg = {}) {
  Button& close = MakeButton(panel, "CloseButton", "CLOSE", {1, 1}, {-30, -30}, {170, 70}, kQuiet);
  OnClick(close, target, op, arg);
  Key(close, "CloseOffer");
  return close;
}

// An offer: picture, text and its watch button (the grant), and a close button.
RectTransform& Offer(Transform& parent, const char* name, const std::string& title, const std::string& text,
                     Image** picture, RQ_HeroPlayerSkinsHandler& skins, const char* op, OpArg arg = {}) {
  // `picture` is an optional out parameter: it receives the image so that the caller can give it
  // to the handler, and null means the offer's image is not needed later.
  RectTransform& panel = CentrePanel(parent, name, title, {760, 520});
  RectTransform& image = Rect(panel, "Image", {0.5f, 0.5f}, {0, 30}, {180, 180});
  Image& img = image.gameObject().AddComponent<Image>();
  img.raycastTarget = false;
  if (picture) *picture = &img;
  Label(panel, "Text", text, 30, {0.5f, 0}, {0, 150}, {700, 50});
  Button& watch = MakeButton(panel, "WatchButton", "WATCH VIDEO", {0.5f, 0}, {0, 40}, {420, 90}, kGood);
  // Watching only calls the handler's operation with `arg`; nothing here hides the panel
  // afterwards.
  OnClick(watch, skins, op, arg);
  Key(watch, "AcceptOffer");
  // Closing just hides the panel and tells the handler nothing.
  CloseButton(panel, panel.gameObject(), "SetActive", false);
  return panel;
}

GO Handle(GameObject& go) { return GO(go); }

// Fire (the shooter's "Shoot"), and its reload button in a set of its own.
void ShootingSet(RectTransform& shooting, RQ_HeroPlayerSkinsHandler& skins) {
  RectTransform& fire = Rect(shooting, "FireButton", {1, 0}, {-260, 450}, {170, 170});
  Panel(fire, kControl);
  Label(fire, "Label", "FIRE", 44, {0.5f, 0.5f}, {0, 0}, {170, 170}).fontStyle = FontStyle::Bold;
  // A virtual button and not a click operation, so the shooter can read it like any other input.
  fire.gameObject().AddComponent<kit::vin::Button>().name = "Shoot";
  RectTransform& buttons = Fill(shooting, "PlayerShootingButtons");
  RoundButton(buttons, "ReloadButton", "RELOAD", {1, 0}, {-440, 460}, 130, skins, "Enable_GunBullet_Reload");
  // Reload is hidden separately from the set around it: it appears only when both
  // PlayerShootingControls and PlayerShootingButtons are active, while FIRE needs just the first.
  buttons.gameObject().SetActive(false);
  skins.PlayerShootingButtons = Handle(buttons.gameObject());
}

}  // namespace

// Runs each time the button becomes active, so the one-frame wait starts anew with every showing.
void ButtonKey::OnEnable() { shownAt_ = Time::frameCount(); }

// Turns a virtual button press into a click. Without the frame check one press could act twice: if
// it opens a panel in frame 120, a button there on the same key would also see it go down in frame
// 120. By frame 121 the press is no longer new.
void ButtonKey::Update() {
  // A button a press has just shown waits for the next press.
  if (Time::frameCount() == shownAt_) return;
  // An empty name means no key is set, and the button then works by touch only.
  if (name.empty() || !kit::vin::GetButtonDown(name)) return;
  // Respects the interactable flag, so a button that a running power has locked cannot be pressed
  // by key either.
  if (auto button = GetComponent<Button>(); button && button->interactable()) button->Press();
}

// Call it once for a handler: the sprite lists are appended to, and a second call would add the
// icons again. `hud` comes from BuildGameplayHud; its joystick and sprint may be null and are then
// skipped.
void BuildHeroManagersHud(Canvas& canvas, RQ_HeroPlayerSkinsHandler& skins, GameplayHud& hud) {
  Transform& root = canvas.transform();

  // Everything here that the home hides: the hero only walks there.
  RectTransform& onFoot = Fill(root, "ThirdPersonControls");
  skins.ThirdPersonControls = Handle(onFoot.gameObject());
  RectTransform& home = Fill(root, "EnterHomeControls");
  Label(home, "HomeText", "AT HOME - WALK AROUND", 40, {0.5f, 1}, {0, -170}, {800, 60}).color = {1, 0.9f, 0.6f, 1};
  home.gameObject().SetActive(false);
  skins.EnterHomeControls = Handle(home.gameObject());

  // The melee set: the selected power (one of six, in one place), its uses, and the panels' buttons.
  RectTransform& melee = Fill(onFoot, "PlayerMeleeControls");
  skins.PlayerMeleeControls = Handle(melee.gameObject());
  std::vector<GO> powerButtons;
  // Both arrays follow the order of kPowers. Index 3, STONE, takes ThrowStoneText and
  // PickStoneButton, so a reordered table needs these reordered too.
  Ref<Text>* counterTexts[6] = {&skins.ThunderClapText, &skins.AtomicRushText, &skins.AreaRageText,
                                &skins.ThrowStoneText,  &skins.ThrowVehicleText, &skins.PunchFollowText};
  GO* powerObjects[6] = {&skins.ThunderClapButton, &skins.AtomicRushButton, &skins.AreaDamage,
                         &skins.PickStoneButton,   &skins.PickVehicleButton, &skins.PunchFollowButton};
  for (int i = 0; i < 6; ++i) {
    const std::string name = std::string("Power") + kPowers[i].label;
    // Appended in power order and later read by power number, so the list must be empty before
    // this loop.
    skins.AbiltiesSprite.push_back(Icon(name + "Icon", kPowers[i].colour, false));
    // All six buttons share one place, which works because only the selected one is shown.
    Button& b = RoundButton(melee, (name + "Button").c_str(), kPowers[i].label, {1, 0}, {-260, 450}, 160, skins,
                            kPowers[i].op);
    if (auto image = b.GetComponent<Image>()) {
      image->sprite = skins.AbiltiesSprite.back();
      // White leaves the icon's own colours alone; the dark tint RoundButton sets would dim them.
      image->color = Color::white;
    }
    RectTransform& badge = Rect(b.transform(), "Uses", {1, 1}, {10, 10}, {64, 48});
    Panel(badge, {0.85f, 0.2f, 0.2f, 1});
    Text& uses = Label(badge, "Count", "0", 32, {0.5f, 0.5f}, {0, 0}, {64, 48});
    uses.fontStyle = FontStyle::Bold;
    *counterTexts[i] = engine::Ref<Text>(uses);
    *powerObjects[i] = Handle(b.gameObject());
    // Six buttons share this key, but only the shown one updates, so the key fires the selected
    // power.
    Key(b, "PowerButton");
    if (i == kPunchFollowPower) OnClick(b, skins, "ChekMovmentDelay");  // the watchdog ends a stuck dash
    // Shows the power the handler already has selected: with AbilityCounter at 2 only RAGE is
    // visible. A value outside 0 to 5 would show none.
    b.gameObject().SetActive(i == skins.AbilityCounter);
    powerButtons.push_back(Handle(b.gameObject()));
  }
  skins._AbilitiesButon.AbilititesButtons = powerButtons;
  // POWERS, ATTACK and GUNS have no panel to open yet; the panels are built further down and the
  // handler reaches them through its fields.
  Button& powers = RoundButton(melee, "PlayerAbilititesButton", "POWERS", {1, 0}, {-440, 460}, 130, skins,
                               "AbilityPannelOpen");
  Key(powers, "PowersPanel");
  skins.PlayerAbilititesButton = Handle(powers.gameObject());
  Button& attack = RoundButton(melee, "PlayerAttackButton", "ATTACK", {1, 0}, {-590, 460}, 130, skins,
                               "AttackPannelOpen");
  Key(attack, "AttackPanel");
  skins.PlayerAttackButton = Handle(attack.gameObject());
  Button& guns = RoundButton(melee, "PlayerGunsButton", "GUNS", {1, 0}, {-640, 260}, 130, skins,
                             "EnableWeaponsPannel");
  Key(guns, "GunsPanel");
  skins.PlayerGunsButton = Handle(guns.gameObject());

  // The buttons a running power makes non-interactable.
  const auto buttonOf = [](const GO& go) { return go ? go->GetComponent<Button>() : Ref<Button>(); };
  // The handler keeps two references to a power button: the object, to show or hide it, and the
  // Button, to lock it. These lines must follow the loop above, since an empty object handle gives
  // an empty Button.
  skins.ThunderClap_Button = buttonOf(skins.ThunderClapButton);
  skins.AtomicRush_Button = buttonOf(skins.AtomicRushButton);
  skins.AreaDamage_Button = buttonOf(skins.AreaDamage);
  skins.PickStone_Button = buttonOf(skins.PickStoneButton);
  skins.PickVehicle_Button = buttonOf(skins.PickVehicleButton);
  skins.PunchFollow_Button = buttonOf(skins.PunchFollowButton);
  skins.PlayerAbilitites_Button = Ref<Button>(powers);
  skins.PlayerGuns_Button = Ref<Button>(guns);

  // The attacks: the laser eye (the HUD's) or the rope. The rope also shows whenever it is armed
  // at a facade, with the laser still up, so it has a place of its own left of GUNS.
  Button& rope = RoundButton(melee, "ThrowRopeButton", "ROPE", {1, 0}, {-830, 260}, 130, skins, "ThrowRope");
  rope.gameObject().SetActive(false);
  skins.ThrowRopeButton = Handle(rope.gameObject());
  // Found by object name on the root. If it is absent, the field keeps its value and the list
  // below takes it as it is.
  if (Ref<Transform> laser = root.Find("LazerEyeButton")) skins.LazerEyeButton = GO(laser->gameObject());
  // The order is the attack number that AttacksScroller receives: 0 for the laser, 1 for the rope.
  skins._AttacksButon.AbilititesButtons = {skins.LazerEyeButton, skins.ThrowRopeButton};
  // One price for each entry in the list above, both zero.
  skins._AttacksButon.AbilititesPrice = {0, 0};

  // While holding a vehicle or a stone, or in a punch: its throw, drop and cancel buttons.
  const struct {
    // Points at the handler's field, so one loop can build a button and store its handle in the
    // right place.
    GO* field;
    const char* object;
    const char* label;
    const char* op;
    // The vehicle and stone buttons use the same places, as the two THROW entries show, so they
    // count on not being visible together.
    Vector2 at;
  } holds[] = {{&skins.ThrowVehicleButton, "ThrowVehicleButton", "THROW", "ThrowVehcileButton", {-640, 420}},
               {&skins.DropVehicleButton, "DropVehicleButton", "DROP", "DropVehicleWithDrag", {-790, 420}},
               {&skins.CancelVehicleButton, "CancelVehicleButton", "CANCEL", "CancelVehiclePick", {-790, 260}},
               {&skins.ThrowStoneButton, "ThrowStoneButton", "THROW", "ThrowStone", {-640, 420}},
               {&skins.DragStoneButton, "DragStoneButton", "DROP", "DropStoneWithDrag", {-790, 420}},
               {&skins.CancelPunchButton, "CancelPunchButton", "CANCEL", "CancelPunchVehicle", {-790, 260}}};
  for (const auto& h : holds) {
    Button& b = RoundButton(melee, h.object, h.label, {1, 0}, h.at, 130, skins, h.op);
    // Hidden at first; the stored handle lets the handler show it when there is something to
    // throw, drop or cancel.
    b.gameObject().SetActive(false);
    *h.field = Handle(b.gameObject());
  }
  // The held vehicle's buttons on keys too (only one set of throw, drop and cancel shows at a time).
  for (const auto& [field, key] : {std::pair{&skins.ThrowVehicleButton, "ThrowHeld"},
                                   std::pair{&skins.DropVehicleButton, "DropHeld"},
                                   std::pair{&skins.CancelVehicleButton, "CancelPower"}})
    if (*field)
      if (auto b = (*field)->GetComponent<Button>()) Key(*b, key);
  // The stone's throw on a key as well (the pad throws with the power's own button, which is
  // hidden while a stone is held).
  if (skins.ThrowStoneButton)
    if (auto b = skins.ThrowStoneButton->GetComponent<Button>()) Key(*b, "ThrowStone");
  // The object is "JumpButton" although the virtual button it presses is "X".
  if (Ref<Transform> jump = root.Find("JumpButton")) skins.JumpButton = GO(jump->gameObject());
  if (hud.joystick) skins.PlayerJoystick = GO(*hud.joystick);
  skins.PlayerCanvas = GO(canvas.gameObject());

  // The shooting set, shown while a gun is out: fire where the crosshair points, and reload.
  RectTransform& shooting = Fill(root, "PlayerShootingControls");
  // The shooting set hangs on the root and not under ThirdPersonControls, so hiding the on-foot
  // controls does not hide it.
  ShootingSet(shooting, skins);
  shooting.gameObject().SetActive(false);
  skins.PlayerShootingControls = Handle(shooting.gameObject());
  Button& holster = RoundButton(root, "UnequipWeapnsButton", "HOLSTER", {1, 0}, {-590, 460}, 130, skins,
                                "UnquipWeapons_Reference");
  // A second operation on the same click: putting the gun away must also bring the selected
  // power's button back.
  OnClick(holster, skins, "ShowSelectedPowerButton");
  Key(holster, "Holster");
  holster.gameObject().SetActive(false);
  skins.UnequipWeapnsButton = Handle(holster.gameObject());

  // Fly (pressing "Fly" for a moment), the phone and the missions.
  Button& fly = RoundButton(onFoot, "FlyButton", "FLY", {1, 0}, {-100, 460}, 130, skins, "DisableFlyManually");
  skins.FlyButton = Handle(fly.gameObject());
  // PHONE and MISSIONS are anchored to the top left, so their offsets run right and down, unlike
  // the buttons at the lower right.
  Button& phone = RoundButton(onFoot, "MobileButton", "PHONE", {0, 1}, {50, -250}, 120, skins, "ActiveMobilePannel");
  Key(phone, "Phone");
  skins.MobileButton = Handle(phone.gameObject());
  Button& missions = RoundButton(onFoot, "MissionBtn", "MISSIONS", {0, 1}, {190, -250}, 120, skins,
                                 "EnableMissionPanel");
  Key(missions, "Missions");
  skins.MissionBtn = Handle(missions.gameObject());

  // The panels the power buttons open.
  RectTransform& abilities = CentrePanel(root, "PlayerAbilitiesPannel", "CHOOSE A POWER", {1240, 460});
  RectTransform& missionAbilities = CentrePanel(root, "MissionAbilitiesPannel", "POWERS FOR THE MISSION", {1240, 460});
  // Both panels offer the same six choices and call the same operation; they differ in title, in
  // how they close and in the ATTACKS tab, which only the first has.
  for (RectTransform* panel : {&abilities, &missionAbilities})
    for (int i = 0; i < 6; ++i) {
      // Choices are 200 apart and 170 wide, which leaves gaps of 30. The sixth is placed at 40 + 5
      // * 200 = 1040 in a panel 1240 wide.
      Button& choice = MakeButton(*panel, (std::string("Ability ") + kPowers[i].label).c_str(), kPowers[i].label,
                                  {0, 0.5f}, {40 + i * 200.0f, -10}, {170, 170}, kSecondary);
      // Read by power number, which relies on the icon list having been filled in kPowers order.
      if (auto image = choice.GetComponent<Image>()) image->sprite = skins.AbiltiesSprite[static_cast<std::size_t>(i)];
      OnClick(choice, skins, "AbiltitesScroller", i);
      Key(choice, kChoiceKeys[i]);
    }
  Button& toAttacks = MakeButton(abilities, "AttacksTab", "ATTACKS", {0, 0}, {40, 30}, {220, 70}, kQuiet);
  OnClick(toAttacks, skins, "AttackPannelOpen");
  // These two close through the handler, each with its own operation, instead of just being
  // hidden.
  CloseButton(abilities, skins, "AbilityPannelClose");
  CloseButton(missionAbilities, skins, "MissionPannelClose");
  skins.PlayerAbilitiesPannel = Handle(abilities.gameObject());
  skins.MissionAbilitiesPannel = Handle(missionAbilities.gameObject());
  RectTransform& attacks = CentrePanel(root, "PlayerAttackPannel", "CHOOSE AN ATTACK", {640, 420});
  const char* attackNames[] = {"LASER", "ROPE"};
  // The index goes to AttacksScroller, so the names above must keep the order of _AttacksButon:
  // laser, then rope.
  for (int i = 0; i < 2; ++i) {
    Button& choice = MakeButton(attacks, (std::string("Attack ") + attackNames[i]).c_str(), attackNames[i], {0, 0.5f},
                                {60 + i * 290.0f, -10}, {230, 170}, kSecondary);
    OnClick(choice, skins, "AttacksScroller", i);
    Key(choice, kChoiceKeys[i]);
  }
  CloseButton(attacks, skins, "AttackPannelClose");
  skins.PlayerAttackPannel = Handle(attacks.gameObject());
  RectTransform& missionPanel = CentrePanel(root, "Missionpanel", "MISSIONS", {760, 420});
  Label(missionPanel, "Text", "Missions come to you in the town.", 30, {0.5f, 0.5f}, {0, 30}, {700, 60});
  Button& missionPowers = MakeButton(missionPanel, "MissionAbilititesButton", "POWERS", {0.5f, 0}, {0, 40}, {300, 80});
  OnClick(missionPowers, skins, "NewMissionPannelOpen");
  skins.MissionAbilititesButton = Handle(missionPowers.gameObject());
  Button& missionClose = CloseButton(missionPanel, missionPanel.gameObject(), "SetActive", false);
  // Closing the panel also switches the MISSIONS button on again, so there is a way back in.
  OnClick(missionClose, missions.gameObject(), "SetActive", true);
  skins.Missionpanel = Handle(missionPanel.gameObject());

  // The weapons panel: the five guns, the locked ones offering their unlock.
  RectTransform& wheel = CentrePanel(root, "WeaponsPannel", "GUNS", {1140, 420});
  // The panel is wide enough for five: the last gun is placed at 40 + 4 * 215 = 900 and is 190
  // wide, ending at 1090 of 1140.
  for (int i = 0; i < 5; ++i) {
    const auto& g = kGunButtons[i];
    // Stored by place, 0 to 4, not by gun number: the RIFLE's picture is entry 3 though its number
    // is 15.
    skins.GunRewardSprites.push_back(Icon(std::string("Gun") + g.label + "Icon", g.colour, true));
    Button& b = MakeButton(wheel, (std::string("Gun ") + std::to_string(g.number)).c_str(), g.label, {0, 0.5f},
                           {40 + i * 215.0f, -10}, {190, 190}, kSecondary);
    if (auto image = b.GetComponent<Image>()) image->sprite = skins.GunRewardSprites.back();
    // Passes the gun's number and not its place, unlike the power and attack choices.
    OnClick(b, skins, "EquipGunGeneric", g.number);
    // Keys go by place, so "Choice3" picks the RIFLE, number 15.
    Key(b, kChoiceKeys[i]);
  }
  Button& closeGuns = CloseButton(wheel, wheel.gameObject(), "SetActive", false);
  // Leaving without picking a gun brings back the selected power's button.
  OnClick(closeGuns, skins, "ShowSelectedPowerButton");
  // Added here because the panel did not exist when the GUNS button was made; one click now runs
  // EnableWeaponsPannel and shows the panel.
  OnClick(guns, wheel.gameObject(), "SetActive", true);
  skins.weaponWheel = Handle(wheel.gameObject());

  // Offers: a power's refill and unlock, a gun's unlock, and the reloads.
  Image* picture = nullptr;
  // Each Offer call that is given `picture` overwrites it, so the image has to be stored in the
  // handler before the next offer is built.
  skins.AbilitiesRecountPannel =
      Handle(Offer(root, "AbilitiesRecountPannel", "OUT OF USES", "Watch a video for 5 more uses", &picture, skins,
                "WatchVideoReward")
              .gameObject());
  skins.AbiltiesRecountImage = engine::Ref<Image>(*picture);
  // Three offers call WatchVideoReward without an argument, so the click does not say what to
  // grant; that has to come from the handler's own state.
  skins.AbilitiesRewardPannel = Handle(
      Offer(root, "AbilitiesRewardPannel", "UNLOCK POWER", "Watch a video to unlock it", &picture, skins, "WatchVideoReward")
          .gameObject());
  skins.AbiltiesImage = engine::Ref<Image>(*picture);
  skins.GunRewardPannel = Handle(
      Offer(root, "GunRewardPannel", "UNLOCK GUN", "Watch a video to unlock this gun", &picture, skins, "WatchVideoReward")
          .gameObject());
  skins.GunRewardImage = engine::Ref<Image>(*picture);
  RectTransform& bullets =
      Offer(root, "BulletRewardPannel", "OUT OF AMMO", "", nullptr, skins, "MobileVideoReward", 8);
  // This offer is made with an empty text and gets a label of its own, because the handler needs a
  // reference to the words it shows.
  Text& bulletText = Label(bullets, "BulletText", "Watch a video to reload", 30, {0.5f, 0.5f}, {0, 30}, {700, 60});
  skins.BulletRewardPannel = Handle(bullets.gameObject());
  skins.BulletText = engine::Ref<Text>(bulletText);
  // The reload offers share one operation and are told apart by the number alone: 8 for the hero's
  // gun, 9 car, 10 bike, 11 robot, 14 helicopter. A wrong number would grant another reload.
  skins.VehicleBulletRewardPannel =
      Handle(Offer(root, "VehicleBulletRewardPannel", "CAR OUT OF AMMO", "Watch a video to reload", nullptr, skins,
                "MobileVideoReward", 9)
              .gameObject());
  skins.BikeBulletRewardPannel =
      Handle(Offer(root, "BikeBulletRewardPannel", "BIKE OUT OF AMMO", "Watch a video to reload", nullptr, skins,
                "MobileVideoReward", 10)
              .gameObject());
  skins.RobotBulletRewardPannel =
      Handle(Offer(root, "RobotBulletRewardPannel", "ROBOT OUT OF AMMO", "Watch a video to reload", nullptr, skins,
                "MobileVideoReward", 11)
              .gameObject());
  skins.HelicopterBulletRewardPannel =
      Handle(Offer(root, "HelicopterBulletRewardPannel", "HELICOPTER OUT OF AMMO", "Watch a video to reload", nullptr,
                skins, "MobileVideoReward", 14)
              .gameObject());

  // The loading panels over everything.
  RectTransform& loading = Fill(root, "LoadingPannel");
  // The background covers the screen and takes the touches, so nothing below can be pressed while
  // loading.
  Panel(loading, {0.03f, 0.04f, 0.08f, 0.96f}, "Background").raycastTarget = true;
  Label(loading, "Text", "LOADING...", 60, {0.5f, 0.5f}, {0, 60}, {800, 100}).fontStyle = FontStyle::Bold;
  Slider& bar = MakeSlider(loading, "LoadingSlider", {0.5f, 0.5f}, {0, -40}, {900, 36});
  bar.SetInteractable(false);
  // Same sorting orders as the centre panels: -1 while shown, 1 when hidden again.
  loading.gameObject().AddComponent<CanvasSortOrderToggle>().enabledSortingOrder = -1;
  loading.gameObject().GetComponent<CanvasSortOrderToggle>()->disabledSortingOrder = 1;
  loading.gameObject().SetActive(false);
  skins.LoadingPannel = Handle(loading.gameObject());
  skins.loadingSlider = engine::Ref<Slider>(bar);
  // Created after the other children of the root, so it is drawn on top of them. It has no
  // progress bar, only the text.
  RectTransform& wait = Fill(root, "LoadingPannelWait");
  Panel(wait, {0.03f, 0.04f, 0.08f, 0.9f}, "Background").raycastTarget = true;
  Label(wait, "Text", "PLEASE WAIT", 56, {0.5f, 0.5f}, {0, 0}, {800, 100});
  wait.gameObject().AddComponent<CanvasSortOrderToggle>().enabledSortingOrder = -1;
  wait.gameObject().GetComponent<CanvasSortOrderToggle>()->disabledSortingOrder = 1;
  wait.gameObject().SetActive(false);
  skins.LoadingPannelWait = Handle(wait.gameObject());

  // The HUD's SPRINT button runs the sprint power through the handler's forwards.
  if (hud.sprint)
    if (auto trigger = hud.sprint->GetComponent<EventTrigger>()) {
      // Removes the bindings BuildGameplayHud made to the hero. If they stayed, one press would
      // start the sprint twice, directly and through the handler. The button's virtual "Sprint" is
      // a separate component and is not affected.
      trigger->triggers.clear();
      trigger->Add(EventTriggerType::PointerDown).action.Bind(engine::Ref<Object>(skins), "StartSprint");
      trigger->Add(EventTriggerType::PointerUp).action.Bind(engine::Ref<Object>(skins), "StopSprint");
    }
}

}  // namespace content::ui
