/*
 * Builds the story levels' controls: a LevelsManager on an object of its own, a canvas of hidden
 * panels, and buttons tied to the manager by method name. AddLevelsManager first gives the manager
 * the hero's parts, then makes each panel and stores it in the manager's field. Control runs both
 * ways afterwards: a click calls the manager, and the manager holds the widgets it is to show. The
 * hero must already have its components, and PlayerNavigation::instance is read once, during the
 * call.
 */
#include "content/scenes/GameplayLevels.h"

#include "content/ui/HeroManagersHud.h"
#include "content/ui/MenuWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "missions/levels/PlayerNavigation.h"
#include "shell/LevelsManager.h"
#include "shell/ui/AutoType.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

using GO = Ref<GameObject>;

constexpr float kLetterPause = 0.04f;

// The operation travels as text, so the compiler cannot check it against LevelsManager; a method
// renamed there needs its string changed here, odd spellings included. A null key leaves the
// button without a ButtonKey, as with PLAY and CLOSE.
Button& LevelButton(Transform& parent, const char* name, const char* label, Vector2 anchor, Vector2 at, LevelsManager& levels,
                    const char* op, const char* key = nullptr) {
  Button& b = MakeButton(parent, name, label, anchor, at, {300, 90}, kSecondary);
  OnClick(b, levels, op);
  if (key) b.gameObject().AddComponent<ButtonKey>().name = key;
  return b;
}

RectTransform& Box(Transform& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size) {
  RectTransform& r = Rect(parent, name, anchor, at, size);
  Panel(r, {0.08f, 0.1f, 0.16f, 0.92f});
  r.gameObject().SetActive(false);
  return r;
}

// A line typed by its typewriter each time it is shown; the OK button comes after the last letter.
AutoType& TypedLine(RectTransform& box, const char* name, Vector2 at, GameObject* ok) {
  // The width follows the box: a 1000-wide panel gives a 940-wide line, 30 free on either side.
  Text& text = Label(box, name, "", 38, {0.5f, 0.5f}, at, {box.sizeDelta().x - 60, 160});
  // Hidden apart from its box, so showing the panel alone does not show the line; its own object
  // has to be activated too.
  text.gameObject().SetActive(false);
  AutoType& type = text.gameObject().AddComponent<AutoType>();
  type.letterPause = kLetterPause;
  if (ok) type.okBt = GO(*ok);
  return type;
}

}  // namespace

void AddLevelsManager(Canvas& gameplay, GameObject& hero) {
  GameObject& host = GameObject::Create("LevelsManager");
  LevelsManager& levels = host.AddComponent<LevelsManager>();
  levels.playerTrans = Ref<Transform>(hero.transform());
  levels.playerAnimator = hero.GetComponentInChildren<Animator>(true);
  levels.playerRb = hero.GetComponent<Rigidbody>();
  levels.playerNavigation = PlayerNavigation::instance;
  levels.workerParentInPlayer = Ref<Transform>(hero.transform());
  // The gameplay canvas fades out while a cut-scene plays.
  levels.cutSceneHideCanvasGroup.emplace_back(gameplay.gameObject().AddComponent<CanvasGroup>());

  Canvas& canvas = MakeCanvas("Levels Canvas", 7);
  Transform& root = canvas.transform();

  RectTransform& list = Box(root, "Levels Panel", {0.5f, 0.5f}, {0, 0}, {900, 520});
  Label(list, "Title", "STORY LEVELS", 52, {0.5f, 1}, {0, -70}, {860, 80});
  LevelButton(list, "PlayButton", "PLAY", {0.5f, 0}, {-170, 90}, levels, "PlayCutScene");
  LevelButton(list, "CloseButton", "CLOSE", {0.5f, 0}, {170, 90}, levels, "CloseLevelsPanel");
  levels.levelsPanel = GO(list.gameObject());
  // This button stands on the gameplay canvas, so it fades with the HUD. AddMissions looks it up
  // by the name "LevelsButton" to hide it during a mission, so keep the name and run this function
  // before that one.
  LevelButton(gameplay.transform(), "LevelsButton", "LEVELS", {0.5f, 1}, {-125, -60}, levels, "OpenLevelsPannel", "UiLevels");

  RectTransform& skip = Box(root, "Skip Cut Scene Panel", {1, 0}, {-200, 110}, {320, 120});
  LevelButton(skip, "SkipButton", "SKIP", {0.5f, 0.5f}, {0, 0}, levels, "SkipCutScene", "UiSkip");
  levels.skipCutScenePanel = GO(skip.gameObject());

  RectTransform& start = Box(root, "Level Start Panel", {0.5f, 0.5f}, {0, 0}, {1000, 460});
  // Made before the typed line, which needs its object, and hidden separately so that opening the
  // panel does not show it before the text is typed.
  Button& go = LevelButton(start, "StartButton", "START", {0.5f, 0}, {0, 80}, levels, "StartLevel", "UiStartLevel");
  go.gameObject().SetActive(false);
  AutoType& startLine = TypedLine(start, "Level Start Instruction", {0, 40}, &go.gameObject());
  levels.levelStartInstructionAuto = Ref<AutoType>(startLine);
  levels.levelStartInstructionText = startLine.GetComponent<Text>();
  levels.levelStartPanel = Ref<RectTransform>(start);

  RectTransform& instruction = Box(root, "Levels Instruction Panel", {0.5f, 1}, {0, -260}, {1000, 300});
  Button& ok = LevelButton(instruction, "OkButton", "OK", {0.5f, 0}, {0, 60}, levels, "OnClickOkButton", "UiLevelOk");
  ok.gameObject().SetActive(false);
  AutoType& line = TypedLine(instruction, "Instruction", {0, 30}, &ok.gameObject());
  levels.autoType = Ref<AutoType>(line);
  levels.instructionText = line.GetComponent<Text>();
  levels.levelsInstructionPanel = Ref<RectTransform>(instruction);

  RectTransform& complete = Box(root, "Level Complete Panel", {0.5f, 0.5f}, {0, 0}, {900, 420});
  Label(complete, "Title", "LEVEL COMPLETE", 60, {0.5f, 1}, {0, -90}, {860, 90});
  LevelButton(complete, "NextButton", "NEXT LEVEL", {0.5f, 0}, {0, 90}, levels, "LoadNextLevel", "UiNextLevel");
  levels.levelCompletePanelRect = Ref<RectTransform>(complete);

  // The ambulance steps, one button each, shown by the level as its moves end.
  const struct {
    const char* name;
    const char* label;
    const char* op;
    // A pointer to member lets one loop fill different fields: for the first row, levels.*s.field
    // is levels.playerSitDownButtonObj.
    Ref<GameObject> LevelsManager::*field;
  } steps[] = {
      {"SitDownButton", "SIT DOWN", "PlayerSitDown", &LevelsManager::playerSitDownButtonObj},
      {"StandUpButton", "STAND UP", "PlayerStandUp", &LevelsManager::playerSitUpButtonObj},
      {"DoorsOpenButton", "OPEN DOORS", "OpenAmbulanceDoors", &LevelsManager::doorsOpenButton},
      {"StretcherOutButton", "STRETCHER OUT", "StretcherOut", &LevelsManager::strecherOutButton},
      {"PatientPlacedButton", "PLACE PATIENT", "PlacedPatientOnStrecher", &LevelsManager::patientPlacedButton},
      {"StretcherInButton", "STRETCHER IN", "StretcherIn", &LevelsManager::strecherInButton},
      {"DoorsCloseButton", "CLOSE DOORS", "CloseAmbulanceDoors", &LevelsManager::doorsCloseButton},
  };
  for (const auto& s : steps) {
    // The step buttons share one position and one key, so only one should be active at a time.
    Button& b = LevelButton(root, s.name, s.label, {0.5f, 0}, {0, 200}, levels, s.op, "UiLevelStep");
    b.gameObject().SetActive(false);
    levels.*s.field = GO(b.gameObject());
  }
}

}  // namespace content
