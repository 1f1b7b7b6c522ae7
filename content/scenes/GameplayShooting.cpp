/*
 * Builds the duck and bottle shooting games: their level templates, panels, sounds and the
 * entrances that lead into them. Each game follows the same path: find its place in the town, make
 * a manager and a spawn point there, fill three switched-off level templates, build the screen,
 * then hand the manager to the skins handler. The two share one set of target templates, one
 * holder object and one canvas. A game whose place is missing logs an error and is left out
 * without stopping the other. The hero's HUD must exist first, because the games collect some of
 * its controls by name.
 */
#include "content/scenes/GameplayShooting.h"

#include <string>
#include <vector>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/world/Confetti.h"
#include "content/prefabs/world/OfferRing.h"
#include "content/prefabs/world/ShootingTargets.h"
#include "content/town/Town.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/modes/DuckLevelManager.h"
#include "minigames/modes/RQ_BottleShootingGameManager.h"
#include "minigames/modes/RQ_DuckShootingGameManager.h"
#include "missions/levels/DummyRobots.h"
#include "shell/LevelManager.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

using Mat = std::shared_ptr<Material>;
using GO = Ref<GameObject>;
using Points = std::vector<Ref<Transform>>;
Mat Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

// The pond's wall tops stand this far above its water; the idle and walking ducks use them.
constexpr float kWallTop = 0.2f;
constexpr float kNorthWall = 12.6f;  // from the pond's middle

// Searches depth first and returns the first match, or null. The root's own name is not tested. A
// child's whole subtree is searched before its next sibling, so with duplicate names a deep match
// under the first child wins over a direct second child.
Transform* FindBelow(Transform& root, std::string_view name) {
  for (int i = 0; i < root.childCount(); ++i) {
    Transform& child = root.GetChild(i);
    if (child.gameObject().name() == name) return &child;
    if (Transform* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

GameObject& LevelTemplate(const char* name, Transform& holder) {
  GameObject& level = GameObject::Create(name);
  level.transform().SetParent(&holder, false);
  // Switched off before the caller adds the level's manager, so the template itself does not start
  // playing; it only waits to be used as a prefab.
  level.SetActive(false);
  return level;
}

// Makes one child per position, in the order given and all with the same name, so the order in the
// list is what tells them apart. Positions are in the level's frame, and yaw is in degrees about
// the vertical.
Points Marks(Transform& level, const char* name, std::initializer_list<Vector3> at, float yaw = 0) {
  Points out;
  for (const Vector3& p : at) out.emplace_back(ChildNode(name, level, p, {0, yaw, 0}).transform());
  return out;
}

// --- Ducks: three levels on the pond, points in the level's frame (the pond's middle on its
// water, x east, z north). From "Teleport OffRoad" every point lies between 10 west and 12 east,
// and 10 south and 13 north, of the middle.

void DuckLevel0(DuckLevelManager& m, Transform& t) {
  // The start and end lists are written as pairs with equal lengths: the first duck path runs from
  // (-8, 0, -5) to (10, 0, -5). Keep both lists in step when adding a path.
  m.floatingDuckStartPoints = Marks(t, "Float Start", {{-8, 0, -5}, {-6, 0, 1}, {-8, 0, 7}});
  m.floatingDuckEndPoints = Marks(t, "Float End", {{10, 0, -5}, {12, 0, 1}, {10, 0, 7}});
  m.floatingDuckCount = 3;
  // The yaw of 180 turns the idle ducks from north to south, so from the north wall they look
  // across the pond.
  m.idleDuckPoints = Marks(t, "Idle Point", {{-6, kWallTop, kNorthWall}, {2, kWallTop, kNorthWall}, {10, kWallTop, kNorthWall}}, 180);
  // The counts here add up to 3 + 3 = 6 ducks, against a target of 5 for this level in
  // BuildDuckGame. The flying and walking fields are not touched and keep the manager's defaults.
  m.idleDuckCount = 3;
}

void DuckLevel1(DuckLevelManager& m, Transform& t) {
  m.floatingDuckStartPoints = Marks(t, "Float Start", {{-8, 0, -6}, {-7, 0, 0}, {-8, 0, 5}, {-5, 0, 9}});
  m.floatingDuckEndPoints = Marks(t, "Float End", {{10, 0, -6}, {12, 0, 0}, {11, 0, 5}, {9, 0, 9}});
  // A count can be smaller than the number of points: four float paths are offered here for a
  // count of two. All the counts of this level add up to 2 + 3 + 2 + 1 = 8, against a target of 7.
  m.floatingDuckCount = 2;
  m.flyingDuckStartPoints = Marks(t, "Fly Start", {{-8, 5, -4}, {0, 6, 4}, {-6, 7, 8}});
  m.flyingDuckEndPoints = Marks(t, "Fly End", {{10, 5, -4}, {12, 6, 4}, {8, 7, 8}});
  m.flyingDuckCount = 3;
  m.walkingDuckStartPoints = Marks(t, "Walk Start", {{-8, kWallTop, kNorthWall}, {4, kWallTop, kNorthWall}}, 90);
  m.walkingDuckEndPoints = Marks(t, "Walk End", {{10, kWallTop, kNorthWall}, {-4, kWallTop, kNorthWall}}, 90);
  m.walkingDuckCount = 2;
  m.idleDuckPoints = Marks(t, "Idle Point", {{-6, kWallTop, kNorthWall}, {2, kWallTop, kNorthWall}, {10, kWallTop, kNorthWall}}, 180);
  m.idleDuckCount = 1;
}

void DuckLevel2(DuckLevelManager& m, Transform& t) {
  m.floatingDuckStartPoints = Marks(t, "Float Start", {{-8, 0, -6}, {-6, 0, 0}, {-8, 0, 6}});
  m.floatingDuckEndPoints = Marks(t, "Float End", {{11, 0, -6}, {12, 0, 0}, {10, 0, 6}});
  m.floatingDuckCount = 3;
  m.flyingDuckStartPoints = Marks(t, "Fly Start", {{-8, 5, -4}, {-2, 6, 2}, {-6, 7, 8}, {0, 8, -2}});
  // Taken pair by pair, these paths are less even than those of the level before: the second
  // climbs from 6 to 7, the third drops from 7 to 6, and the fourth crosses from z = -2 to z = 6.
  m.flyingDuckEndPoints = Marks(t, "Fly End", {{10, 5, -4}, {12, 7, 2}, {8, 6, 8}, {10, 8, 6}});
  m.flyingDuckCount = 3;
  m.walkingDuckStartPoints = Marks(t, "Walk Start", {{-8, kWallTop, kNorthWall}, {4, kWallTop, kNorthWall}}, 90);
  m.walkingDuckEndPoints = Marks(t, "Walk End", {{10, kWallTop, kNorthWall}, {-4, kWallTop, kNorthWall}}, 90);
  m.walkingDuckCount = 2;
  m.idleDuckPoints = Marks(t, "Idle Point", {{-6, kWallTop, kNorthWall}, {2, kWallTop, kNorthWall}, {10, kWallTop, kNorthWall}}, 180);
  // The counts add up to 3 + 3 + 2 + 2 = 10, against a target of 9.
  m.idleDuckCount = 2;
}

// --- Bottles: three levels of shelves in the booth, in its frame (the first shelf's foot, x out
// of the booth, z along it). Each level brings its own extra shelves.

constexpr float kShelf1 = 1.65f, kShelf2 = 2.45f, kShelf3 = 3.25f;

// One spot for each value in along, on the shelf's middle line (x = 0) and in the same order. The
// height is where a bottle stands, which is the top of the shelf and not its centre.
Points Row(Transform& level, float height, const std::vector<float>& along) {
  Points out;
  for (float z : along) out.emplace_back(ChildNode("Bottle Spot", level, {0, height, z}).transform());
  return out;
}

void Plank(Transform& level, float height, const Mat& wood) {
  // The centre lies half the board's thickness below the given height, so the top face meets the
  // bottle spots. For 2.45 the centre is at 2.40 and the board fills 2.35 to 2.45. Its length of
  // 7.5 reaches 3.75 to each side, past the outermost spots at 3; wider rows need a longer board.
  PrimitivePart(PrimitiveType::Cube, "Shelf", level, {0, height - 0.05f, 0}, {1, 0.1f, 7.5f}, wood);
}

// --- Panels.

struct GamePanels {
  GO counter, loading, instruction, success, confetti;
  Ref<Text> counterText, totalText, instructionText;
  Ref<Slider> slider;
  Ref<Button> skip, reset;
};

// Makes the panels for one game and returns references to the parts its manager needs. The prefix
// keeps the two games' top-level objects apart by name on the shared canvas. The last four
// arguments and "SkipLevel" are names of operations on the game, passed as strings, so renaming a
// method there means changing the string here too.
GamePanels Panels(Transform& root, const std::string& prefix, const char* loadingText, const char* title, Object& game,
                  const char* next, const char* restart, const char* exit, const char* leave) {
  GamePanels p;
  RectTransform& counter = Rect(root, (prefix + "CounterUI").c_str(), {0.5f, 1}, {0, -150}, {620, 120});
  Panel(counter, {0.08f, 0.1f, 0.14f, 0.75f});
  p.counterText = Ref<Text>(Label(counter, "CounterText", "", 40, {0.5f, 1}, {0, -30}, {600, 56}));
  p.totalText = Ref<Text>(Label(counter, "TotalText", "", 24, {1, 1}, {-20, -8}, {200, 30}, TextAnchor::MiddleRight));
  p.slider = Ref<Slider>(MakeSlider(counter, "Progress", {0.5f, 0}, {0, 28}, {560, 26}));
  p.counter = GO(counter.gameObject());

  RectTransform& loading = Rect(root, (prefix + "LoadingPanel").c_str(), {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  Panel(loading, {0.02f, 0.03f, 0.05f, 0.85f}, "Background");
  Label(loading, "Text", loadingText, 64, {0.5f, 0.5f}, {0, 0}, {1400, 120});
  p.loading = GO(loading.gameObject());

  RectTransform& instruction = Rect(root, (prefix + "InstructionPanel").c_str(), {0.5f, 0.5f}, {0, 200}, {1000, 110});
  Panel(instruction, {0.1f, 0.12f, 0.2f, 0.85f});
  p.instructionText = Ref<Text>(Label(instruction, "Text", "", 44, {0.5f, 0.5f}, {0, 0}, {960, 100}));
  p.instruction = GO(instruction.gameObject());

  // Skip counts the level as won, reset plays it again; leave is beside them while a level plays.
  Button& skip = MakeButton(root, (prefix + "SkipButton").c_str(), "SKIP", {0, 0.5f}, {140, 60}, {220, 90}, kSecondary);
  OnClick(skip, game, "SkipLevel");
  Button& reset = MakeButton(root, (prefix + "ResetButton").c_str(), "RESET", {0, 0.5f}, {140, -50}, {220, 90}, kQuiet);
  OnClick(reset, game, restart);
  // Parented to the reset button, so it shows and hides together with it. That is why it has no
  // field in GamePanels and is not in the list switched off at the end.
  Button& quit = MakeButton(reset.transform(), (prefix + "LeaveButton").c_str(), "LEAVE", {0, 0}, {0, -110}, {220, 90}, kQuiet);
  OnClick(quit, game, leave);
  p.skip = Ref<Button>(skip);
  p.reset = Ref<Button>(reset);

  RectTransform& success = Rect(root, (prefix + "SuccessPanel").c_str(), {0.5f, 0.5f}, {0, 0}, {900, 560});
  Panel(success, {0.08f, 0.12f, 0.2f, 0.95f});
  Label(success, "Title", title, 64, {0.5f, 1}, {0, -40}, {860, 90}).fontStyle = FontStyle::Bold;
  OnClick(MakeButton(success, "NextButton", "NEXT", {0.5f, 0}, {0, 270}, {360, 100}, kGood), game, next);
  OnClick(MakeButton(success, "RestartButton", "RESTART", {0.5f, 0}, {0, 160}, {360, 100}, kSecondary), game, restart);
  OnClick(MakeButton(success, "ExitButton", "EXIT", {0.5f, 0}, {0, 50}, {360, 100}, kQuiet), game, exit);
  p.success = GO(success.gameObject());

  // All panels and buttons start hidden, and the game's manager gets the references it needs to
  // show them.
  for (GameObject* go : {&counter.gameObject(), &loading.gameObject(), &instruction.gameObject(), &skip.gameObject(),
                         &reset.gameObject(), &success.gameObject()})
    go->SetActive(false);
  return p;
}

std::vector<GO> ExtraUI(Canvas& hud) {
  // The open world's controls; the look pad and the fire button stay for the shooting.
  std::vector<GO> out;
  // These names must match the HUD's objects exactly. A name that is not found is skipped without
  // a message, and that control is then missing from the list.
  for (const char* name : {"PlayerJoystick", "JumpButton", "SprintButton", "CrouchButton", "LazerEyeButton", "HookButton",
                           "LockOnButton", "Menu Button", "SpawnMenuButton"})
    if (Transform* control = FindBelow(hud.transform(), name)) out.emplace_back(control->gameObject());
  return out;
}

// What a shooting game's screen is called and does: its object names' prefix, texts and the
// game's operations, and the game's own names for its counter and texts.
template <class Game>
struct GameScreen {
  const char* prefix;
  const char* loadingText;
  const char* title;
  const char* next;
  const char* restart;
  const char* exit;
  const char* leave;
  // Pointers to members, because the two games name these three fields differently, such as
  // duckCounterUI and bottleCounterUI. The fields that have the same name in both games are set
  // directly in BuildScreen and need no entry here.
  GO Game::*counterUI;
  Ref<Text> Game::*destroyedText;
  Ref<Text> Game::*totalText;
};

// One builder for both games: the panels made and handed to the game's fields.
template <class Game>
void BuildScreen(Game& game, const GameScreen<Game>& screen, Transform& ui, Canvas& hud) {
  GamePanels p = Panels(ui, screen.prefix, screen.loadingText, screen.title, game, screen.next, screen.restart,
                        screen.exit, screen.leave);
  // Writes through the member pointer: for the duck game this line sets game.duckCounterUI. A
  // further game can use this builder if it has the same-named fields set below and supplies
  // pointers for the other three.
  game.*screen.counterUI = p.counter;
  game.*screen.destroyedText = p.counterText;
  game.*screen.totalText = p.totalText;
  game.progressBarSlider = p.slider;
  game.loadingPanel = p.loading;
  game.instructionPanel = p.instruction;
  game.instructionText = p.instructionText;
  game.successPanel = p.success;
  game.skipStuntButton = p.skip;
  game.resetStuntButton = p.reset;
  game.extraUIComponents = ExtraUI(hud);
}

// A mode's entrance: a ring and a sign the hero walks into, which opens the game's offer.
void Entrance(const char* name, const Vector3& at, bool DummyRobots::*flag, const Color& sign) {
  // The flag points to the DummyRobots member that tells the games apart: DuckModeBool for the
  // pond, BottleModeBool for the booth.
  OfferRing(name, at, flag, {.trigger = 3, .ring = 2.6f, .ringMaterial = Paint({0.95f, 0.75f, 0.1f, 1}), .sign = sign});
}

void BuildDuckGame(Town& town, Transform& ui, Canvas& hud, RQ_HeroPlayerSkinsHandler& skins, const ShootingTemplates& tpl,
                   Transform& holder) {
  Ref<Transform> pond = town.Place("MiniGame DuckShooting");
  // Returns before anything is created, so no half-built game is left in the scene and the skins
  // handler's reference to this game is not set.
  if (!pond) return Log::Error("Duck shooting: the town has no \"MiniGame DuckShooting\"; no duck game");
  GameObject& managers = GameObject::Create("Duck Shooting");
  auto& game = managers.AddComponent<RQ_DuckShootingGameManager>();
  GameObject& spawn = GameObject::Create("Duck Level Spawn Point");
  spawn.transform().SetPosition(pond->position());
  game.levelSpawnPoint = Ref<Transform>(spawn.transform());
  game.specificPosition = Ref<Transform>(spawn.transform());

  // The function table, the names and the loop's count of three go together by index. A fourth
  // level needs an entry in both tables, a higher count and a fourth target below.
  void (*levels[])(DuckLevelManager&, Transform&) = {DuckLevel0, DuckLevel1, DuckLevel2};
  const char* names[] = {"Duck Level 0", "Duck Level 1", "Duck Level 2"};
  for (int i = 0; i < 3; ++i) {
    GameObject& level = LevelTemplate(names[i], holder);
    auto& manager = level.AddComponent<DuckLevelManager>();
    for (GameObject* duck : tpl.ducks) manager.duckPrefabs.emplace_back(*duck);
    levels[i](manager, level.transform());
    game.levelPrefabs.emplace_back(level);
  }
  // Indexed like levelPrefabs. Each target is one less than the sum of that level's duck counts
  // (6, 8 and 10), which leaves one duck to spare. Check these numbers whenever a count in the
  // DuckLevel functions changes.
  game.totalDucksToKillPerLevel = {5, 7, 9};
  game.destroyDuckParticle = GO(*tpl.feathers);
  game.destroyDuckSound = AudioSynth::Make("duck_hit", 44100);
  game.successSound = AudioSynth::Make("duck_success", 44100);
  // A child of the spawn point, which is not rotated, so the confetti sits 3 m above the pond's
  // middle and 6 m south of it.
  game.confettiParticles = GO(BuildConfetti("Duck Confetti", spawn.transform(), {0, 3, -6}));

  using Duck = RQ_DuckShootingGameManager;
  BuildScreen(game,
              GameScreen<Duck>{"Duck", "TO THE POND...", "ALL DUCKS DOWN!", "NextLevelDuckShooting",
                               "RestartDuckShooting", "ExitDuckShooting", "LeaveDuckShooting", &Duck::duckCounterUI,
                               &Duck::destroyedDucksText, &Duck::totalDucksText},
              ui, hud);
  skins._DuckShootingGameManager = Ref<RQ_DuckShootingGameManager>(game);

  // Beside the pond's own teleport place, where a walker comes up from the east.
  Entrance("Duck Shooting Entrance", pond->position() + Vector3(24, -0.5f, -6), &DummyRobots::DuckModeBool,
           {0.2f, 0.55f, 0.3f, 1});
}

void BuildBottleGame(Town& town, Transform& ui, Canvas& hud, RQ_HeroPlayerSkinsHandler& skins, const ShootingTemplates& tpl,
                     Transform& holder) {
  Ref<Transform> front = town.Place("MiniGame BottleShooting");
  if (!front) return Log::Error("Bottle shooting: the town has no \"MiniGame BottleShooting\"; no bottle game");
  GameObject& managers = GameObject::Create("Bottle Shooting");
  auto& game = managers.AddComponent<RQ_BottleShootingGameManager>();
  // The first shelf's foot: 6.4 m back from the booth's front, inside it.
  GameObject& spawn = GameObject::Create("Bottle Level Spawn Point");
  // The shift is along the world's x axis and ignores the place's rotation, so it relies on the
  // booth opening to the east.
  spawn.transform().SetPosition(front->position() + Vector3(-6.4f, 0, 0));
  game.levelSpawnPoint = Ref<Transform>(spawn.transform());
  game.specificPosition = Ref<Transform>(spawn.transform());

  const Mat wood = Paint({0.55f, 0.38f, 0.2f, 1});
  struct Shelf {
    float height;
    std::vector<float> along;
  };
  // One entry per level, each a list of shelves with the bottle positions along them. The levels
  // hold 5, then 4 + 4 = 8, then 5 + 4 + 3 = 12 bottle spots. The level count follows from this
  // table, so a new entry adds a level without other changes.
  const std::vector<std::vector<Shelf>> layouts = {
      {{kShelf1, {-3, -1.5f, 0, 1.5f, 3}}},
      {{kShelf1, {-3, -1, 1, 3}}, {kShelf2, {-2.5f, -0.8f, 0.8f, 2.5f}}},
      {{kShelf1, {-3, -1.5f, 0, 1.5f, 3}}, {kShelf2, {-2.4f, -0.8f, 0.8f, 2.4f}}, {kShelf3, {-1.6f, 0, 1.6f}}},
  };
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    GameObject& level = LevelTemplate(("Bottle Level " + std::to_string(i)).c_str(), holder);
    auto& manager = level.AddComponent<LevelManager>();
    for (GameObject* bottle : tpl.bottles) manager.bottleTemplates.emplace_back(*bottle);
    for (const Shelf& shelf : layouts[i]) {
      // Only shelves above the first get a board here; bottles on the first height are placed
      // without one. The third level therefore gets boards at 2.45 and 3.25. Both sides come from
      // the same constant for the first shelf, so the float comparison is exact.
      if (shelf.height > kShelf1) Plank(level.transform(), shelf.height, wood);
      // Spots from all shelves go into one list, lowest shelf first, and the level's manager sees
      // no division between shelves.
      for (const Ref<Transform>& spot : Row(level.transform(), shelf.height, shelf.along))
        manager.bottleSpawnPoints.push_back(spot);
    }
    game.levelPrefabs.emplace_back(level);
  }
  game.destroyBottleParticle = GO(*tpl.glass);
  game.destroyBottleSound = AudioSynth::Make("glass_smash", 44100);
  game.confettiSound = AudioSynth::Make("bottle_success", 44100);
  game.confettiParticle = GO(BuildConfetti("Bottle Confetti", spawn.transform(), {1, 4.5f, 0}));

  using Bottle = RQ_BottleShootingGameManager;
  BuildScreen(game,
              GameScreen<Bottle>{"Bottle", "TO THE BOOTH...", "ALL BOTTLES SMASHED!", "NextLevelBottleShooting",
                                 "RestartBottleShooting", "ExitBottleShooting", "LeaveBottleShooting",
                                 &Bottle::bottleCounterUI, &Bottle::destroyedBottlesText, &Bottle::totalBottlesText},
              ui, hud);
  skins._BottleShootingGameManager = Ref<RQ_BottleShootingGameManager>(game);

  // The entrance has a place of its own in the town. Without it the ring falls back to a point 2 m
  // east and 7 m south of the booth's front, so the game can still be entered.
  Ref<Transform> spot = town.Place("Spot BottleShooting");
  Entrance("Bottle Shooting Entrance", spot ? spot->position() : front->position() + Vector3(2, 0, -7),
           &DummyRobots::BottleModeBool, {0.6f, 0.2f, 0.15f, 1});
}

}  // namespace

void BuildShootingGames(Town& town, Canvas& hud, RQ_HeroPlayerSkinsHandler& skins) {
  // Particle systems seed from the shared stream: building these leaves it as it was, so the
  // rest of the town plays as before.
  const Random::State before = Random::GetState();
  GameObject& holder = GameObject::Create("Shooting Templates");
  const ShootingTemplates tpl = BuildShootingTemplates(holder.transform());
  // Order 20 puts the panels above the gameplay canvas at 0 and below the fade canvas at 30, so a
  // screen fade covers them too.
  Canvas& canvas = MakeCanvas("Shooting Canvas", 20);
  BuildDuckGame(town, canvas.transform(), hud, skins, tpl, holder.transform());
  BuildBottleGame(town, canvas.transform(), hud, skins, tpl, holder.transform());
  Random::SetState(before);
}

}  // namespace content
