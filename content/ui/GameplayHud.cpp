/*
 * Builds the gameplay controls on a canvas and ties them to the hero, vehicles and abilities.
 * Presses reach the game through named virtual buttons that the input code reads, while showing
 * and hiding runs through events bound to SetActive by name. BuildGameplayHud comes first: the
 * struct it returns is what the vehicle, grapple, swim and lock-on functions work from, and
 * BuildVehicleHud also finds buttons by their object names. The Wire functions only add bindings,
 * so the state set while building must already be the on-foot, on-land one.
 */
#include "content/ui/GameplayHud.h"

#include "abilities/grapple/qvGrapplingHookUI.h"
#include "abilities/grapple/qvGrapplingRopeUI.h"
#include "abilities/grapple/qvScreenCrosshair.h"
#include "abilities/air/qvSoftFlying.h"
#include "content/ui/MenuWidgets.h"
#include "engine/ui/EventTrigger.h"
#include "kits/character/HealthSlider.h"
#include "kits/vin/OnScreenControls.h"

namespace content::ui {

using namespace engine;

namespace {

const Color kControl{0.1f, 0.12f, 0.18f, 0.45f};
const Color kLabel{1, 1, 1, 0.9f};

// A round on-screen button feeding the virtual button `name`.
GameObject& ControlButton(Transform& parent, const char* object, const char* label, const char* name, Vector2 position,
                          float size, Vector2 anchor = {1, 0}) {
  // The default anchor {1, 0} is the lower right corner, so a negative x moves the button left and
  // a positive y moves it up.
  RectTransform& rect = Rect(parent, object, anchor, position, {size, size});
  Panel(rect, kControl);
  // The font follows the button: size 130 gives 31.2, cut to 31.
  Text& text = Label(rect, "Label", label, static_cast<int>(size * 0.24f), {0.5f, 0.5f}, {0, 0}, {size, size});
  text.fontStyle = FontStyle::Bold;
  text.color = kLabel;
  // This name is what input reads; the object name above is what Find looks up. Two buttons may
  // feed one name, as SprintButton and SwimSprintButton both do with "Sprint".
  rect.gameObject().AddComponent<kit::vin::Button>().name = name;
  return rect.gameObject();
}

}  // namespace

// Call it after BuildGameplayHud on the same canvas. An on-foot button that Find does not return
// is left out of the list, and a ride then does not hide it.
VehicleHud BuildVehicleHud(Canvas& canvas, const GameplayHud& hud) {
  VehicleHud v;
  Transform& root = canvas.transform();
  v.enter = &ControlButton(root, "VehicleEnterButton", "GET IN", "EnterVehicle", {-670, 70}, 130);
  // Top right, left of the minimap and clear of the pedals below.
  v.exit = &ControlButton(root, "VehicleExitButton", "GET OUT", "ExitVehicle", {-340, -230}, 150, {1, 1});
  v.view = &ControlButton(root, "VehicleViewButton", "VIEW", "ChangeVehicleView", {-520, -230}, 130, {1, 1});
  // The look pad while seated: the upper right, clear of the driving controls below.
  RectTransform& pad = Rect(root, "VehicleTouchPad", {1, 1}, {-575, -300}, {1150, 600});
  // As first sibling the pad lies behind the buttons, so a touch on a button goes to the button
  // and not to the look pad.
  pad.SetAsFirstSibling();
  Image& padImage = pad.gameObject().AddComponent<Image>();
  // Alpha 0 keeps the pad unseen; the image is there to give it an area to touch.
  padImage.color = Color(1, 1, 1, 0);
  pad.gameObject().AddComponent<kit::vin::TouchPad>().image = Ref<Image>(padImage);
  v.touchPad = &pad.gameObject();
  // The wiring acts only when a ride event fires, so the state before the first ride has to be set
  // here.
  for (GameObject* go : {v.exit, v.view, v.touchPad}) go->SetActive(false);
  if (hud.touchPad) v.onFoot.push_back(&hud.touchPad->gameObject());
  if (hud.joystick) v.onFoot.push_back(hud.joystick);
  // ClimbButton is not in this list because ClimbPrompt decides its state every frame and would
  // undo a change made here.
  for (const char* name : {"JumpButton", "SprintButton", "CrouchButton", "ShootButton", "LazerEyeButton", "Crosshair"})
    if (Ref<Transform> t = root.Find(name)) v.onFoot.push_back(&t->gameObject());
  // GET IN counts as an on-foot control: it goes when the ride starts and returns when it ends.
  v.onFoot.push_back(v.enter);
  return v;
}

// The events belong to one vehicle, so each vehicle needs its own call. The bindings refer to the
// objects and not to `hud`, which is only read here; exit, view and touchPad must be set, as
// BuildVehicleHud leaves them.
void WireVehicleHud(const VehicleHud& hud, com::tarvel::games::qvVehicleAssistant& vehicle) {
  auto show = [](Event<>& e, GameObject* go, bool on) { e.Bind(Ref<Object>(*go), "SetActive", on); };
  for (GameObject* go : {hud.exit, hud.view, hud.touchPad}) {
    show(vehicle.OnStartAction, go, true);
    show(vehicle.OnFinishAction, go, false);
    // An interrupted ride may end without the finish event, so it is bound to the same changes;
    // otherwise the vehicle controls could stay up.
    show(vehicle.OnInterruptedAction, go, false);
  }
  // The end of a ride switches all of these on, whatever their state was before it, so the list
  // should hold only controls that belong on screen on foot.
  for (GameObject* go : hud.onFoot) {
    show(vehicle.OnStartAction, go, false);
    show(vehicle.OnFinishAction, go, true);
    show(vehicle.OnInterruptedAction, go, true);
  }
}

// Polls the ladder action rather than waiting for an event. The button is offered only with a
// target ladder that is not automatic and that the hero is not already using; with no ladder
// component the result is false and the button stays hidden.
void ClimbPrompt::Update() {
  if (!button) return;
  const bool offered = ladder && ladder->targetLadder && !ladder->targetLadder->autoAction && !ladder->isUsingLadder;
  // SetActive is called only on a change, not every frame.
  if (button->activeSelf() != offered) button->SetActive(offered);
}

// The returned struct holds plain pointers to objects on the canvas and owns none of them. The
// hero's ladder and health components are optional; without them the matching control is still
// built but has no source.
GameplayHud BuildGameplayHud(Canvas& canvas, RQ_CharacterController& hero) {
  GameplayHud hud;
  hud.canvas = &canvas;
  Transform& root = canvas.transform();

  // Behind everything else: the right part of the screen turns the camera.
  RectTransform& pad = Rect(root, "PlayerTouchPad", {1, 0.5f}, {0, 0}, {1150, 1080});
  pad.SetAsFirstSibling();
  Image& padImage = pad.gameObject().AddComponent<Image>();
  padImage.color = Color(1, 1, 1, 0);
  auto& touch = pad.gameObject().AddComponent<kit::vin::TouchPad>();
  touch.image = Ref<Image>(padImage);
  // The image is kept, not its object; BuildVehicleHud goes from it to the object it hides.
  hud.touchPad = &padImage;

  RectTransform& stick = Rect(root, "PlayerJoystick", {0, 0}, {80, 80}, {300, 300});
  Panel(stick, {0.1f, 0.12f, 0.18f, 0.35f});
  RectTransform& knob = Rect(stick, "Knob", {0.5f, 0.5f}, {0, 0}, {130, 130});
  // The knob takes no touches, so a finger put on it reaches the stick below, which carries the
  // Joystick.
  Panel(knob, {0.9f, 0.92f, 1, 0.6f}).raycastTarget = false;
  auto& joystick = stick.gameObject().AddComponent<kit::vin::Joystick>();
  joystick.handle = Ref<RectTransform>(knob);
  joystick.range = 110;
  hud.joystick = &stick.gameObject();

  // The virtual button is "X", yet the object must stay "JumpButton", since other HUD code finds
  // it by that name.
  ControlButton(root, "JumpButton", "JUMP", "X", {-90, 90}, 190);
  GameObject& sprint = ControlButton(root, "SprintButton", "SPRINT", "Sprint", {-310, 70}, 150);
  // Besides feeding "Sprint", the button calls the hero directly. Press and release are a pair:
  // without the release binding, lifting the finger would not call StopSprint.
  // BuildHeroManagersHud later replaces both bindings.
  auto& held = sprint.AddComponent<EventTrigger>();
  held.Add(EventTriggerType::PointerDown).action.Bind(Ref<Object>(hero), "StartSprint");
  held.Add(EventTriggerType::PointerUp).action.Bind(Ref<Object>(hero), "StopSprint");
  hud.sprint = &sprint;
  ControlButton(root, "CrouchButton", "DUCK", "Crouch", {-100, 310}, 130);
  ControlButton(root, "ShootButton", "SHOOT", "Shoot", {-490, 70}, 130);
  ControlButton(root, "LazerEyeButton", "LASER", "Lazer", {-300, 260}, 130);
  GameObject& climb = ControlButton(root, "ClimbButton", "CLIMB", "Action", {-490, 260}, 130);
  climb.SetActive(false);
  // The prompt sits on the canvas and not on the button, because a component on a hidden object
  // gets no Update and could never show it again.
  auto& prompt = canvas.gameObject().AddComponent<ClimbPrompt>();
  prompt.button = Ref<GameObject>(climb);
  if (auto ladder = hero.GetComponent<com::tarvel::games::qvLadderAction>()) prompt.ladder = ladder;
  hud.climb = &climb;

  // The crosshair: its centre is where the powers aim.
  RectTransform& cross = Rect(root, "Crosshair", {0.5f, 0.5f}, {0, 0}, {18, 18});
  Image& dot = cross.gameObject().AddComponent<Image>();
  dot.color = Color::white;
  // Crosshair parts take no touches, so a drag that starts on them reaches the pad behind.
  dot.raycastTarget = false;
  for (Vector2 at : {Vector2(0, 26), Vector2(0, -26), Vector2(26, 0), Vector2(-26, 0)}) {
    // Ticks above and below the centre have x == 0 and stand upright, 4 by 20; the side ones lie
    // flat, 20 by 4. With its centre 26 away, a tick runs from 16 to 36, clear of the dot, which
    // ends at 9.
    const bool vertical = at.x == 0;
    RectTransform& tick = Rect(cross, "Tick", {0.5f, 0.5f}, at, vertical ? Vector2(4, 20) : Vector2(20, 4));
    Image& line = tick.gameObject().AddComponent<Image>();
    line.color = Color(1, 1, 1, 0.8f);
    line.raycastTarget = false;
  }
  hud.crosshair = &cross;
  hud.crosshairImage = &dot;

  // The hero's health, under the title.
  Slider& health = MakeSlider(root, "HealthBar", {0, 1}, {50, -150}, {420, 30});
  // The bar only displays a value, so the player must not be able to drag it.
  health.SetInteractable(false);
  health.SetValue(1);
  auto& shows = health.gameObject().AddComponent<kit::chr::HealthSlider>();
  if (auto body = hero.GetComponent<kit::chr::HealthController>()) shows.health = body;
  shows.slider = Ref<Slider>(health);

  // In the water: down, the dash (also the dive while wading) and a sprint of their own.
  RectTransform& swim = Fill(root, "SwimControls");
  // Same place and size as SprintButton; WireSwimControls swaps the two, so the player finds
  // sprint in one spot.
  ControlButton(swim, "SwimSprintButton", "SPRINT", "Sprint", {-310, 70}, 150);
  ControlButton(swim, "SwimDownButton", "DOWN", "SwimDown", {-680, 70}, 150);
  ControlButton(swim, "SwimDashButton", "DASH", "SwimDash", {-680, 260}, 130);
  swim.gameObject().SetActive(false);
  hud.swimControls = &swim.gameObject();

  // The air left, under the health; the swim component shows it while the hero swims.
  Slider& air = MakeSlider(root, "OxygenBar", {0, 1}, {50, -195}, {420, 30});
  air.SetInteractable(false);
  if (auto fill = air.fillRect) fill->GetComponent<Image>()->color = Color(0.3f, 0.75f, 1, 1);
  Text& label = Label(air.transform(), "Label", "AIR", 24, {0, 0.5f}, {-44, 0}, {80, 40});
  label.color = kLabel;
  air.gameObject().SetActive(false);
  hud.oxygen = &air;
  return hud;
}

namespace {

// A counter under the health bar: a label and the "n/10" text, in a panel the ability shows.
template <class Counter>
GameObject& CounterPanel(Transform& root, const char* object, const char* label, Vector2 position) {
  // The counter sits on the holder, which stays active, and only the background is hidden. Were
  // the holder hidden instead, the counter would not run and could not bring its panel up. A
  // Counter type needs the members background, amountText and isActivated.
  GameObject& holder = Rect(root, object, {0, 1}, position, {220, 44}).gameObject();
  RectTransform& back = Fill(holder.transform(), "Background");
  Panel(back, {0.1f, 0.12f, 0.18f, 0.6f});
  Label(back, "Label", label, 22, {0.5f, 0.5f}, {-50, 0}, {100, 40}).color = kLabel;
  Text& amount = Label(back, "Amount", "0/10", 26, {0.5f, 0.5f}, {55, 0}, {90, 40});
  amount.fontStyle = FontStyle::Bold;
  amount.color = kLabel;
  back.gameObject().SetActive(false);  // before the counter wakes: it reads what is shown
  auto& counter = holder.AddComponent<Counter>();
  counter.background = Ref<GameObject>(back.gameObject());
  counter.amountText = Ref<Text>(amount);
  // Matches the hidden background, so flag and screen agree from the start.
  counter.isActivated = false;
  return holder;
}

}  // namespace

// Without a crosshair in `hud` the ring and the screen crosshair are skipped and ropeImage stays
// null; the buttons and counters are built either way.
GrappleHud BuildGrappleHud(Canvas& canvas, const GameplayHud& hud) {
  GrappleHud g;
  Transform& root = canvas.transform();
  g.hook = &ControlButton(root, "HookButton", "HOOK", "Hook", {-1555, 465}, 120);
  g.ropeButton = &ControlButton(root, "ThrowRopeButton", "ROPE", "RopeAim", {-870, 450}, 130);
  g.ropeButton->SetActive(false);
  if (hud.crosshair) {
    // Over a building the rope's ring takes the crosshair's place.
    RectTransform& ring = Rect(*hud.crosshair, "RopeImage", {0.5f, 0.5f}, {0, 0}, {44, 44});
    Image& image = Panel(ring, {1, 0.7f, 0.2f, 0.9f});
    image.raycastTarget = false;
    g.ropeImage = &ring.gameObject();
    g.ropeImage->SetActive(false);

    // The rope's screen crosshair: a target mark it keeps on the crosshair.
    RectTransform& screen = Fill(root, "ScreenCrosshair");
    // The mark belongs to the full-screen group, not to the crosshair, so the component has to
    // place it over aimCenter.
    RectTransform& mark = Rect(screen, "AimTarget", {0.5f, 0.5f}, {0, 0}, {30, 30});
    Image& frame = Panel(mark, {1, 1, 1, 0.25f});
    frame.raycastTarget = false;
    auto& aim = screen.gameObject().AddComponent<com::tarvel::games::qvScreenCrosshair>();
    aim.aimCenter = Ref<RectTransform>(*hud.crosshair);
    aim.aimTarget = Ref<RectTransform>(mark);
  }
  g.hookCounter = &CounterPanel<com::tarvel::games::qvGrapplingHookUI>(root, "HookCounter", "HOOKS", {160, -420});
  g.ropeCounter = &CounterPanel<com::tarvel::games::qvGrapplingRopeUI>(root, "RopeCounter", "ROPES", {160, -300});
  return g;
}

void BuildFlightControls(Canvas& canvas, GameObject& hero) {
  auto flight = hero.GetComponent<com::tarvel::games::qvSoftFlying>();
  if (!flight) return;
  // One group holds the three buttons, so each flight event needs a single binding.
  RectTransform& group = Fill(canvas.transform(), "FlightControls");
  ControlButton(group, "FastTurnButton", "TURN", "FastTurn", {-100, 500}, 140);
  ControlButton(group, "BoostButton", "BOOST", "Boost", {-290, 500}, 140);
  ControlButton(group, "AirBrakeButton", "BRAKE", "AirBrake", {-480, 500}, 140);
  group.gameObject().SetActive(false);
  const Ref<Object> shown(group.gameObject());
  // A flight can begin from the ground or in the air, each with its own event; both must show the
  // group.
  flight->OnStartOnGround.Bind(shown, "SetActive", true);
  flight->OnStartOnAir.Bind(shown, "SetActive", true);
  flight->OnFinish.Bind(shown, "SetActive", false);
}

void WireSwimControls(const GameplayHud& hud, com::tarvel::games::qvSwimming& swimming) {
  // The swap needs both sides. With either missing nothing is bound, so the sprint button is never
  // hidden without a replacement.
  if (!hud.swimControls || !hud.sprint) return;
  const Ref<Object> group(*hud.swimControls), sprint(*hud.sprint);
  swimming.OnEnterWater.Bind(group, "SetActive", true);
  swimming.OnEnterWater.Bind(sprint, "SetActive", false);
  swimming.OnExitWater.Bind(group, "SetActive", false);
  swimming.OnExitWater.Bind(sprint, "SetActive", true);
}

void BuildDistancePanel(Canvas& canvas, RQ_DistanceTracker& tracker) {
  RectTransform& panel = Rect(canvas.transform(), "DistancePanel", {0.5f, 1}, {0, -40}, {640, 110});
  Panel(panel, {0.05f, 0.07f, 0.12f, 0.75f});
  Slider& bar = MakeSlider(panel, "DistanceBar", {0.5f, 0}, {0, 18}, {580, 28});
  bar.SetInteractable(false);
  Text& text = Label(panel, "DistanceText", "", 34, {0.5f, 1}, {0, -8}, {600, 50});
  // The tracker gets the panel, bar and text as references and runs them from then on.
  tracker.uiGroup = Ref<GameObject>(panel.gameObject());
  tracker.progressBar = Ref<Slider>(bar);
  tracker.distanceCoveredText = Ref<Text>(text);
  panel.gameObject().SetActive(false);

  // The box is a sibling of the panel, not a child, so a message can show while the panel is
  // hidden.
  RectTransform& box = Rect(canvas.transform(), "MessageBox", {0.5f, 0.5f}, {0, 220}, {900, 120});
  Panel(box, {0.05f, 0.07f, 0.12f, 0.85f});
  Text& message = Label(box, "MessageText", "", 44, {0.5f, 0.5f}, {0, 0}, {880, 110});
  message.fontStyle = FontStyle::Bold;
  message.color = {1, 0.85f, 0.3f, 1};
  tracker.popupMessage = Ref<GameObject>(box.gameObject());
  tracker.popupText = Ref<Text>(message);
}

void BuildVehicleRewardPanel(Canvas& canvas, RQ_HeroPlayerSkinsHandler& skins,
                             std::vector<std::shared_ptr<const Sprite>> pictures) {
  RectTransform& panel = Rect(canvas.transform(), "VehicleRewardPannel", {1, 0.5f}, {-480, 120}, {440, 330});
  Panel(panel, {0.05f, 0.07f, 0.12f, 0.85f});
  Label(panel, "Title", "UNLOCK THIS CAR", 36, {0.5f, 1}, {0, -40}, {420, 60}).fontStyle = FontStyle::Bold;
  RectTransform& picture = Rect(panel, "VehicleRewardImage", {0.5f, 0.5f}, {0, -10}, {320, 160});
  Image& image = picture.gameObject().AddComponent<Image>();
  image.raycastTarget = false;
  // This must come before the move below, which leaves `pictures` unusable. An empty list leaves
  // the image without a sprite.
  if (!pictures.empty()) image.sprite = pictures.front();
  Label(panel, "Offer", "Watch a video to drive it", 26, {0.5f, 0}, {0, 40}, {420, 50});
  skins.VehicleRewardPannel = Ref<GameObject>(panel.gameObject());
  skins.VehicleRewardImage = Ref<Image>(image);
  skins.VehicleRewardSprite = std::move(pictures);
  panel.gameObject().SetActive(false);
}

GameObject& BuildTrafficCarEnterButton(Canvas& canvas) {
  // Where GET IN stands, a row higher: both are on-foot controls by the pedals' corner.
  GameObject& button =
      ControlButton(canvas.transform(), "TraficCarEnterButton", "ENTER CAR", "EnterTraficCar", {-670, 230}, 130);
  button.SetActive(false);
  return button;
}

// `hud` must come from BuildGameplayHud, since its canvas is used without a null check.
GameObject& BuildLockOnButton(const GameplayHud& hud) {
  return ControlButton(hud.canvas->transform(), "LockOnButton", "LOCK", "LockOn", {-1700, 465}, 120);
}

GameObject& BuildMissionsButton(Canvas& canvas, Object& missionUi) {
  // Below TAB, clear of the small banner the services show in the top corners.
  Button& b = MakeButton(canvas.transform(), "MissionsButton", "STORY", {0, 1}, {485, -160}, {220, 78}, kSecondary);
  // The operation is found by name, so `missionUi` must offer one called OpenMissionPanel.
  OnClick(b, missionUi, "OpenMissionPanel");
  return b.gameObject();
}

}  // namespace content::ui
