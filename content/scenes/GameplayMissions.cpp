/*
 * Sets up the story missions: a navigation arrow if the scene has none, the MissionManager with
 * what it needs from hero, camera and town, and the MissionUiManager with its canvas. AddMissions
 * makes the arrow first and the screens after the manager, then gives the manager the HUD buttons
 * to hide, one of which exists only once BuildMissionScreens has run. Some buttons get their click
 * handler here, while START, OK and SKIP are only handed over as references. Town places and HUD
 * parts that are not found leave their fields as they were.
 */
#include "content/scenes/GameplayMissions.h"

#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/missions/StoryMissions.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "content/ui/GameplayHud.h"
#include "content/ui/MenuWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "hero/qvThirdPersonCamera.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "shell/ui/AutoType.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

using GO = Ref<GameObject>;

constexpr float kLetterPause = 0.03f;
const Color kBox{0.08f, 0.1f, 0.16f, 0.92f};

RectTransform& Box(Transform& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size) {
  RectTransform& r = Rect(parent, name, anchor, at, size);
  Panel(r, kBox);
  r.gameObject().SetActive(false);
  return r;
}

// Attaches no click handler: the caller either adds one with OnClick or stores the Button in the
// UI manager.
Button& PanelButton(Transform& parent, const char* name, const char* label, Vector2 anchor, Vector2 at,
                    const Style& style = kSecondary) {
  return MakeButton(parent, name, label, anchor, at, {300, 90}, style);
}

// A text typed each time it is shown; `ok` appears after the last letter.
AutoType& TypedLine(RectTransform& box, const char* name, Vector2 at, GameObject* ok) {
  Text& text = Label(box, name, "", 38, {0.5f, 0.5f}, at, {box.sizeDelta().x - 60, 180});
  // The line is hidden apart from its panel, so both have to be activated before anything can be
  // read.
  text.gameObject().SetActive(false);
  AutoType& type = text.gameObject().AddComponent<AutoType>();
  type.letterPause = kLetterPause;
  if (ok) type.okBt = GO(*ok);
  return type;
}

// Until the route guides are in the scene, a bare arrow over the hero: the manager loads nothing
// without one.
void EnsureNavigationArrow(GameObject& hero) {
  // An arrow already in the scene wins, so a second call adds nothing.
  if (FindObjectOfType<PlayerNavigation>(true)) return;
  GameObject& arrow = GameObject::Create("Player Navigation");
  PlayerNavigation& nav = arrow.AddComponent<PlayerNavigation>();
  arrow.transform().SetParent(&hero.transform(), false);
  // Set after parenting, so the component's own ground offset counts from the hero and the arrow
  // moves with him.
  arrow.transform().SetLocalPosition(nav.posOnGround);
}

// Indexed by mission, so the order must be that of the prefabs from RegisterStoryMissions.
// Swapping two labels changes only the titles, not which mission a button starts.
const char* const kMissionLabels[] = {"BANK ROBBERY", "DRUG DEAL", "CAR CHASE", "SNIPER", "SHIP RESCUE", "SKY WHEEL"};

void BuildMissionScreens(MissionUiManager& ui, Canvas& gameplay) {
  Canvas& canvas = MakeCanvas("Missions Canvas", 8);
  Transform& root = canvas.transform();

  // The list: a button's place among its siblings is its mission.
  RectTransform& list = Box(root, "Missions Panel", {0.5f, 0.5f}, {0, 0}, {1100, 640});
  Label(list, "Title", "STORY MISSIONS", 56, {0.5f, 1}, {0, -70}, {1000, 80});
  // The mission buttons have a parent to themselves; the title or CLOSE among them would shift the
  // sibling places that tell the missions apart.
  RectTransform& buttons = Rect(list, "Mission Buttons", {0.5f, 0.5f}, {0, 10}, {1000, 300});
  for (int i = 0; i < 6; ++i) {
    // Three to a row: button 4 has 4 % 3 - 1 = 0, so x is 0, and y is -70, the middle of the lower
    // row. There are only two heights, so a seventh button would land on the fourth.
    const Vector2 at{(i % 3 - 1) * 330.0f, i < 3 ? 70.0f : -70.0f};
    Button& b = MakeButton(buttons, "Mission Button", std::to_string(i + 1) + " " + kMissionLabels[i], {0.5f, 0.5f}, at,
                           {310, 110}, kPrimary);
    // No mission number is passed; the handler is the same for all six buttons.
    OnClick(b, ui, "PlayMission");
    // Added in loop order, so entry i is the button of mission i.
    ui.missionButtonsRects.emplace_back(*b.GetComponent<RectTransform>());
  }
  OnClick(PanelButton(list, "CloseButton", "CLOSE", {0.5f, 0}, {0, 80}, kQuiet), ui, "CloseMissionPanel");
  ui.missionsPanel = Ref<RectTransform>(list);

  RectTransform& start = Box(root, "Mission Start Panel", {0.5f, 0.5f}, {0, 0}, {1000, 460});
  Button& go = PanelButton(start, "StartButton", "START", {0.5f, 0}, {0, 80}, kGood);
  // Hidden apart from the panel; the typed line below holds it as its okBt and brings it up when
  // the text is done.
  go.gameObject().SetActive(false);
  // The manager gets the Button itself, with no handler attached at this point.
  ui.startMissionButton = Ref<Button>(go);
  ui.missionStartInstructionAuto = Ref<AutoType>(TypedLine(start, "Mission Start Instruction", {0, 50}, &go.gameObject()));
  ui.missionStartPanel = Ref<RectTransform>(start);

  RectTransform& instruction = Box(root, "Mission Instruction Panel", {0.5f, 1}, {0, -260}, {1000, 320});
  Button& ok = PanelButton(instruction, "OkButton", "OK", {0.5f, 0}, {0, 60});
  ok.gameObject().SetActive(false);
  ui.instructionOkButton = Ref<Button>(ok);
  ui.missionInstructionAuto = Ref<AutoType>(TypedLine(instruction, "Instruction", {0, 40}, &ok.gameObject()));
  ui.missionInstructionPanel = Ref<RectTransform>(instruction);

  RectTransform& skip = Box(root, "Skip Cut Scene Panel", {1, 0}, {-200, 110}, {320, 120});
  ui.SkipCutSceneButton = Ref<Button>(PanelButton(skip, "SkipButton", "SKIP", {0.5f, 0.5f}, {0, 0}));
  ui.skipCutScenePanel = Ref<RectTransform>(skip);

  RectTransform& timer = Box(root, "Timer Panel", {0.5f, 1}, {0, -150}, {300, 90});
  ui.timerText = Ref<Text>(Label(timer, "Timer Text", "", 48, {0.5f, 0.5f}, {0, 0}, {280, 80}));
  ui.timerPanel = Ref<RectTransform>(timer);

  RectTransform& bar = Box(root, "Mission Health Bar", {0.5f, 1}, {0, -230}, {620, 90});
  ui.healthBarTitleText = Ref<Text>(Label(bar, "Title", "", 30, {0.5f, 1}, {0, -22}, {600, 40}));
  RectTransform& fillRect = Rect(bar, "Fill", {0.5f, 0}, {0, 14}, {580, 28});
  Image& fill = fillRect.gameObject().AddComponent<Image>();
  fill.color = Color(0.9f, 0.2f, 0.2f, 1);
  // A filled image is drawn in proportion to its fill amount, so the bar can shrink from one side
  // while its rectangle stays 580 wide.
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  ui.fillHealthBarImage = Ref<Image>(fill);
  ui.healthBarRect = Ref<RectTransform>(bar);

  RectTransform& complete = Box(root, "Mission Complete Panel", {0.5f, 0.5f}, {0, 0}, {900, 420});
  Label(complete, "Title", "MISSION COMPLETE", 60, {0.5f, 1}, {0, -100}, {860, 90});
  Button& next = PanelButton(complete, "NextButton", "NEXT MISSION", {0.5f, 0}, {-170, 90}, kGood);
  OnClick(next, ui, "LoadNextLevel");
  // This button has both a handler and a field, so the manager can also reach it directly.
  ui.nextMissionButton = Ref<Button>(next);
  OnClick(PanelButton(complete, "CloseButton", "CLOSE", {0.5f, 0}, {170, 90}, kQuiet), ui, "CloseCompletePanel");
  ui.missionCompletePanel = Ref<RectTransform>(complete);

  RectTransform& failed = Box(root, "Mission Failed Panel", {0.5f, 0.5f}, {0, 0}, {900, 420});
  Label(failed, "Title", "MISSION FAILED", 60, {0.5f, 1}, {0, -100}, {860, 90});
  OnClick(PanelButton(failed, "CloseButton", "CLOSE", {0.5f, 0}, {0, 90}, kQuiet), ui, "HideFailedPanel");
  ui.missionFailedPanel = Ref<RectTransform>(failed);

  RectTransform& cancel = Box(root, "Mission Cancel Panel", {0.5f, 0.5f}, {0, 0}, {900, 380});
  Label(cancel, "Title", "CANCEL THE MISSION?", 52, {0.5f, 1}, {0, -100}, {860, 90});
  // Only YES and NO decide: the cancel button further down merely opens this question.
  OnClick(PanelButton(cancel, "YesButton", "YES", {0.5f, 0}, {-170, 80}), ui, "YesCancelMission");
  OnClick(PanelButton(cancel, "NoButton", "NO", {0.5f, 0}, {170, 80}, kQuiet), ui, "NoCancelMission");
  ui.missionCancelPanel = Ref<RectTransform>(cancel);

  // Where the missions button stands: that one is hidden while a mission runs.
  // Where STORY stands, out of the banners' corners.
  Button& cancelButton = MakeButton(root, "Mission Cancel Button", "CANCEL", {0, 1}, {485, -160}, {220, 78}, kQuiet);
  OnClick(cancelButton, ui, "ShowMissionCancelPanel");
  // It sits directly on the canvas and not in a Box, so it has to be hidden by hand.
  cancelButton.gameObject().SetActive(false);
  ui.missionCancelButon = Ref<RectTransform>(*cancelButton.GetComponent<RectTransform>());

  // The missions button belongs to the gameplay canvas, not to this one. AddMissions reads this
  // field right after the call, so it must be set here.
  ui.missionpanelbtn = GO(BuildMissionsButton(gameplay, ui));
}

}  // namespace

// The gameplay canvas should already hold "HealthBar" and "LevelsButton": both are looked up by
// name once, and one added later is not picked up.
void AddMissions(Town& town, Canvas& gameplay, GameObject& hero, GameObject& camera) {
  // Comes first so that a PlayerNavigation exists before the manager is created.
  EnsureNavigationArrow(hero);

  GameObject& host = GameObject::Create("MissionManager");
  MissionManager& manager = host.AddComponent<MissionManager>();
  manager.missionPrefabs = RegisterStoryMissions();
  manager.playerTrans = Ref<Transform>(hero.transform());
  manager.playerRb = hero.GetComponent<Rigidbody>();
  manager.playerAnimator = hero.GetComponentInChildren<Animator>(true);
  // A node 1.1 above the hero's origin and 0.45 in front of it; as his child it turns and moves
  // with him.
  manager.PickedParent = Ref<Transform>(ChildNode("Picked Parent", hero.transform(), {0, 1.1f, 0.45f}).transform());
  manager.thirdPersonCamera = camera.GetComponent<com::tarvel::games::qvThirdPersonCamera>();
  // Each place is optional: without a bank or a wheel in the town the field stays empty and the
  // set-up goes on.
  if (Ref<Transform> bank = town.Place(places::kBank)) manager.bankBuilding = GO(bank->gameObject());
  if (Ref<Transform> wheel = town.Place(places::kFerrisWheel)) manager.ferrisWheel = GO(wheel->gameObject());
  if (Ref<Transform> health = gameplay.transform().Find("HealthBar")) manager.healthSlider = GO(health->gameObject());
  // The HUD goes while a cut-scene plays.
  manager.cutSceneStartObjHide.emplace_back(gameplay.gameObject());

  MissionUiManager& ui = GameObject::Create("MissionUiManager").AddComponent<MissionUiManager>();
  // Must run before the hide list is filled, since it sets ui.missionpanelbtn.
  BuildMissionScreens(ui, gameplay);
  // No second mission or story level is started while one runs.
  manager.missionStartObjHide.push_back(ui.missionpanelbtn);
  // Found only if AddLevelsManager has already put its button on this canvas; otherwise the list
  // holds the missions button alone.
  if (Ref<Transform> levels = gameplay.transform().Find("LevelsButton")) manager.missionStartObjHide.emplace_back(levels->gameObject());
}

}  // namespace content
