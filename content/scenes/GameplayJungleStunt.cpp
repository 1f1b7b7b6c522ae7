/*
 * Builds the jungle stunt minigame in code: three courses, two cars, a camera, effects, sounds and
 * a screen. AddJungleStunt is the entry point; it fills the fields of one
 * RQ_JungleStuntGameManager and then hands that manager to the skins handler. The courses and cars
 * are made under inactive holders and serve as the manager's level and vehicle prefabs. Course
 * geometry runs along local +z, with Jump returning the z where one jump ends so that Course can
 * place the obstacles, coins and finish after it. The screen's buttons call back into the manager
 * by method name.
 */
#include "content/scenes/GameplayJungleStunt.h"

#include <cmath>
#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "content/town/Town.h"
#include "content/ui/HeroManagersHud.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/character/Damage.h"
#include "minigames/modes/JungleStuntContainerJump.h"
#include "minigames/modes/JungleStuntGroundTrigger.h"
#include "minigames/modes/JungleStuntObstacleTrigger.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"
#include "minigames/modes/StuntController.h"
#include "minigames/modes/StuntDetector.h"
#include "missions/levels/CoinCollector.h"

namespace content {

using namespace engine;
using namespace content::ui;
using GO = Ref<GameObject>;

namespace {

// Degrees to radians, for std::sin and std::cos only; the euler angles given to parts stay in
// degrees.
constexpr float kDeg = 3.14159265f / 180;
// A kicker: 11 m of slope at 16 degrees, about 3 m high at its lip.
constexpr float kKickerLength = 11, kKickerAngle = 16;
// A shipping container, across the run.
constexpr float kContainerWidth = 6, kContainerHeight = 2.6f, kContainerDepth = 2.44f;
// The landing: from the container's far edge, at its height, down to the ground at 12 degrees.
constexpr float kLandingAngle = 12;
constexpr float kRampWidth = 5, kRampThickness = 0.3f;
constexpr float kGapBeforeContainer = 1;

// Makes a new material on each call, so parts that should share one must be passed the same
// pointer, as the coins are.
std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

const Color kWood{0.55f, 0.38f, 0.2f, 1}, kSteel{0.45f, 0.47f, 0.5f, 1}, kFinish{0.2f, 0.85f, 0.3f, 1};
// Jump picks one by jump index modulo 3; keep that modulo equal to the number of colours here.
const Color kContainers[] = {{0.75f, 0.15f, 0.12f, 1}, {0.12f, 0.35f, 0.7f, 1}, {0.9f, 0.55f, 0.1f, 1}};

// A box that blocks: the visible cube plus a BoxCollider. `at` is the centre of the box, not its
// base, so callers add half the height to stand it on the ground.
GameObject& Solid(Transform& parent, const char* name, const Vector3& at, const Vector3& size, const Color& c,
                  const Vector3& euler = {}) {
  GameObject& go = PrimitivePart(PrimitiveType::Cube, name, parent, at, size, Paint(c), euler);
  go.AddComponent<BoxCollider>();
  return go;
}

// A volume that detects without blocking. No visible part is added here, and the caller attaches
// the component that reacts to the entry. `at` is the centre.
GameObject& Zone(Transform& parent, const char* name, const Vector3& at, const Vector3& size) {
  GameObject& go = ChildNode(name, parent, at);
  go.SetLayer(Layers::Triggers);
  BoxCollider& box = go.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize(size);
  return go;
}

// A slope of `length` at `angle` degrees whose top face starts at (z0, y0) and rises (or falls,
// for a negative angle) along the run.
void Slope(Transform& course, const char* name, float z0, float y0, float length, float angle, const Color& c) {
  const float a = angle * kDeg;
  // The box is placed by its centre, which lies below the middle of the top face. Measured
  // straight down, half the thickness of a tilted slab is thickness / 2 / cos(a), about 0.156 m
  // for the kicker; subtracting only 0.15 would leave the driving surface slightly too high.
  const float cz = z0 + std::cos(a) * length / 2, cy = y0 + std::sin(a) * length / 2 - kRampThickness / 2 / std::cos(a);
  // The pitch is negated because a positive turn about x tips the +z end down, while a positive
  // `angle` here means rising along +z.
  Solid(course, name, {0, cy, cz}, {kRampWidth, kRampThickness, length}, c, {-angle, 0, 0});
}

// Kicker, container and landing from `z0`; the z where the landing meets the ground.
float Jump(Transform& course, float z0, int index) {
  // With 11 m at 16 degrees, the rise is about 3.03 m and the lip lies about 10.57 m past z0.
  const float rise = std::sin(kKickerAngle * kDeg) * kKickerLength, lip = z0 + std::cos(kKickerAngle * kDeg) * kKickerLength;
  Slope(course, "Kicker", z0, 0, kKickerLength, kKickerAngle, kWood);
  // The stand is 0.25 m shorter than the rise and sits 0.3 m before the lip, so its top at about
  // 2.78 m ends inside the sloping slab. Made taller, it could poke through the driving surface.
  Solid(course, "Kicker Stand", {0, (rise - 0.25f) / 2, lip - 0.3f}, {kRampWidth, rise - 0.25f, 0.4f}, kSteel);
  // The container's centre is z0 + 10.57 + 1 + 1.22, about z0 + 12.79. The air zone around it is 2
  // m deeper than the container, so it begins right at the lip, and it spans heights 2.6 to 7.6 m.
  const float zc = lip + kGapBeforeContainer + kContainerDepth / 2;
  Solid(course, "Container", {0, kContainerHeight / 2, zc}, {kContainerWidth, kContainerHeight, kContainerDepth},
        kContainers[index % 3]);
  // The air over the container: whatever flies through it has jumped it.
  GameObject& over = Zone(course, "Container Jump", {0, kContainerHeight + 2.5f, zc}, {kContainerWidth + 2, 5, kContainerDepth + 2});
  over.AddComponent<JungleStuntContainerJump>();
  const float landing = zc + kContainerDepth / 2;
  // The slope length is the hypotenuse that drops 2.6 m at 12 degrees: 2.6 / sin(12), about 12.5
  // m.
  const float length = kContainerHeight / std::sin(kLandingAngle * kDeg);
  Slope(course, "Landing", landing, kContainerHeight, length, -kLandingAngle, kWood);
  // Only the horizontal share of the slope counts, about 12.23 m, so a whole jump takes about
  // 26.25 m from z0.
  return landing + std::cos(kLandingAngle * kDeg) * length;
}

// `at` is the point on the ground under the obstacle; half the height is added to get the centre.
// The collider stays solid, unlike those made by Zone.
void Obstacle(Transform& course, const Vector3& at, const Vector3& size) {
  GameObject& go = Solid(course, "Obstacle", at + Vector3(0, size.y / 2, 0), size, {0.35f, 0.22f, 0.1f, 1});
  go.AddComponent<JungleStuntObstacleTrigger>();
}

// The quarter turn about x stands the flat cylinder on edge, so its face looks along the run.
void Coin(Transform& course, const Vector3& at, const std::shared_ptr<Material>& gold) {
  GameObject& coin = PrimitivePart(PrimitiveType::Cylinder, "Coin", course, at, {0.9f, 0.08f, 0.9f}, gold, {90, 0, 0});
  coin.SetLayer(Layers::Triggers);
  SphereCollider& sphere = coin.AddComponent<SphereCollider>();
  sphere.SetIsTrigger(true);
  sphere.SetRadius(0.9f);
  coin.AddComponent<CoinCollector>();
}

// The finish ground from `z0`: a painted field whose air is the landing trigger.
void FinishGround(Transform& course, float z0, float length) {
  // The paint is a 4 cm slab with no collider added here; detection is left to the zone above it,
  // which reaches from the ground to 2.5 m.
  PrimitivePart(PrimitiveType::Cube, "Finish Ground", course, {0, 0.02f, z0 + length / 2}, {16, 0.04f, length},
                Paint(kFinish));
  Zone(course, "Finish Trigger", {0, 1.25f, z0 + length / 2}, {16, 2.5f, length}).AddComponent<JungleStuntGroundTrigger>();
}

// Level `jumps`: that many jumps from the start line, the finish past the last landing.
GameObject& Course(Transform& holder, int jumps, const Vector3& at, const Quaternion& facing) {
  // `jumps` must be 1 to 3, since it selects a row of `starts`. The course is parented before its
  // parts are added, so they are created under the inactive holder.
  GameObject& course = GameObject::Create("Jungle Stunt Course " + std::to_string(jumps));
  course.transform().SetParent(&holder, false);
  course.transform().SetPositionAndRotation(at, facing);
  Transform& t = course.transform();
  const auto gold = Paint({1, 0.82f, 0.15f, 1});
  // Kicker start positions, one row per level. Neighbours must be more than 26.25 m apart or a
  // landing would run into the next kicker. In level 3 the first jump ends at about -18.75 and the
  // next starts at -9, leaving some 9.75 m of flat run. Unused entries are zero and are not read.
  const float starts[3][3] = {{-30}, {-38, 0}, {-45, -9, 27}};
  float end = 0, previousEnd = 0;
  for (int i = 0; i < jumps; ++i) {
    const float start = starts[jumps - 1][i];
    // Obstacles beside each kicker, and one on the run between two jumps.
    Obstacle(t, {7.5f, 0, start + 4}, {1.2f, 1.2f, 3});
    // Halfway along the flat run: in level 2, between -11.75 and 0, so at about -5.9. At x = -4 it
    // stands beside the 5 m wide ramps, not in line with them.
    if (i > 0) Obstacle(t, {-4, 0, (previousEnd + start) / 2}, {1, 1, 1});
    previousEnd = end = Jump(t, start, i);
  }
  // Coins on the run-up and on the finish ground.
  for (int c = 0; c < 3; ++c) Coin(t, {0, 0.9f, starts[jumps - 1][0] - 12 + 3.5f * c}, gold);
  // These lie across the finish, 8 m past the last landing. The run-up coins lie in line instead,
  // the last one 5 m before the first kicker: at -42, -38.5 and -35 for level 1.
  for (int c = 0; c < 3; ++c) Coin(t, {-2.5f + 2.5f * c, 0.9f, end + 8}, gold);
  // The field starts 6 m before the landing ends, where the slope is still about 1.28 m high. That
  // is inside the 2.5 m trigger, so a car can reach the finish while still on the lower ramp. It
  // ends 14 m past the landing.
  FinishGround(t, end - 6, 20);
  return course;
}

GameObject& StuntCar(Transform& holder, const char* name, const Color& paint) {
  GameObject& car = BuildDrivableCarTemplate(name, paint);
  car.transform().SetParent(&holder, false);
  auto controller = car.GetComponent<kit::car::Controller>();
  // Still until the fly-over ends and the course hands it over.
  if (auto body = car.GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  // The body's collider is the one the course's triggers count.
  car.AddComponent<kit::chr::DamageReceiver>();
  // The roll controller and the detector get the same car controller, so both work on one car.
  auto& roll = car.AddComponent<StuntController>();
  roll.carController = controller;
  auto& detector = car.AddComponent<StuntDetector>();
  detector.car = controller;
  detector.carTransform = Ref<Transform>(car.transform());
  detector.carRigidbody = car.GetComponent<Rigidbody>();
  return car;
}

// `loop` chooses the emission: a steady 120 particles a second, which with lifetimes of 1 to 2 s
// keeps about 180 alive, or a burst of 30 at time 0. The object is returned inactive, so nothing
// shows until it is activated. `at` is local to the parent, if there is one.
GameObject& Burst(const char* name, Transform* parent, const Vector3& at, const Color& a, const Color& b, bool loop) {
  GameObject& go = GameObject::Create(name);
  if (parent) go.transform().SetParent(parent, false);
  go.transform().SetLocalPosition(at);
  ParticleSystem& bits = go.AddComponent<ParticleSystem>();
  bits.main().startLifetime = MinMaxCurve(1, 2);
  bits.main().startSpeed = MinMaxCurve(3, 6);
  bits.main().startSize = MinMaxCurve(0.1f, 0.2f);
  bits.main().gravityModifier = 0.4f;
  bits.main().startColor = MinMaxGradient(a, b);
  if (loop) bits.emission().rateOverTime = 120;
  else bits.emission().bursts.push_back(ParticleBurst(0, 30));
  go.AddComponent<ParticleSystemRenderer>();
  go.SetActive(false);
  return go;
}

// Returned hidden; the caller adds the buttons afterwards and stores the panel in the manager.
GameObject& MiddlePanel(Transform& root, const char* name, const char* title, const char* line) {
  RectTransform& panel = Rect(root, name, {0.5f, 0.5f}, {0, 40}, {820, 400});
  Panel(panel, {0.05f, 0.1f, 0.06f, 0.9f});
  Label(panel, "Title", title, 50, {0.5f, 1}, {0, -60}, {780, 80}).fontStyle = FontStyle::Bold;
  Label(panel, "Line", line, 30, {0.5f, 0.5f}, {0, 20}, {780, 80});
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

// `op` names the manager method to call as a string, so renaming a method there means changing the
// text here too; the compiler won't catch a mismatch. A null `key` leaves the button without a
// ButtonKey.
Button& PanelButton(Transform& parent, const char* name, const char* label, Vector2 anchor, Vector2 at,
                    RQ_JungleStuntGameManager& manager, const char* op, const char* key, const Style& style = kPrimary) {
  Button& b = MakeButton(parent, name, label, anchor, at, {240, 90}, style);
  OnClick(b, manager, op);
  if (key) b.gameObject().AddComponent<ButtonKey>().name = key;
  return b;
}

// Each group is built hidden and stored in the manager, while the canvas itself stays active. A
// group shown from the start would appear over the open world before any stunt begins.
void BuildScreen(RQ_JungleStuntGameManager& m) {
  Canvas& canvas = MakeCanvas("Jungle Stunt Canvas", 7);
  Transform& root = canvas.transform();

  RectTransform& loading = Fill(root, "Loading Panel");
  Panel(loading, {0.02f, 0.05f, 0.03f, 0.96f});
  Label(loading, "Title", "JUNGLE STUNT", 72, {0.5f, 0.5f}, {0, 60}, {1200, 100}).fontStyle = FontStyle::Bold;
  Label(loading, "Line", "Loading the course...", 36, {0.5f, 0.5f}, {0, -40}, {1200, 60});
  loading.gameObject().SetActive(false);
  m.loadingPanel = GO(loading.gameObject());

  RectTransform& instruction = Rect(root, "Instruction Panel", {0.5f, 1}, {0, -190}, {1100, 110});
  Panel(instruction, {0, 0, 0, 0.6f});
  Label(instruction, "Text", "Jump every container and land on the green finish ground!", 34, {0.5f, 0.5f}, {0, 0},
        {1060, 90});
  instruction.gameObject().SetActive(false);
  m.instructionPanel = GO(instruction.gameObject());

  RectTransform& counter = Rect(root, "Container Jump UI", {0.5f, 1}, {0, -320}, {700, 110});
  Text& jumped = Label(counter, "Jumped", "Jumped: 0 / 0", 56, {0.5f, 0.5f}, {0, 0}, {700, 100});
  jumped.fontStyle = FontStyle::Bold;
  jumped.color = {1, 0.9f, 0.2f, 1};
  counter.gameObject().SetActive(false);
  m.containerJumpUI = GO(counter.gameObject());
  // The text is handed over apart from its group, so the count can be rewritten without searching
  // the hierarchy.
  m.containerJumpText = Ref<Text>(jumped);

  RectTransform& level = Rect(root, "Level Count UI", {0, 1}, {60, -90}, {420, 150});
  m.levelText = Ref<Text>(Label(level, "Level", "Level: 1", 44, {0, 1}, {0, 0}, {420, 60}, TextAnchor::MiddleLeft));
  PanelButton(level, "Leave", "LEAVE", {0, 1}, {0, -75}, m, "LeaveJungleStunt", nullptr, kQuiet);
  level.gameObject().SetActive(false);
  m.levelCountUI = GO(level.gameObject());

  m.skipStuntButton = GO(PanelButton(root, "Skip Stunt", "SKIP", {0, 1}, {60, -300}, m, "SkipCurrentStunt", nullptr, kQuiet)
                             .gameObject());
  m.resetStuntButton = GO(
      PanelButton(root, "Reset Stunt", "RESET", {0, 1}, {60, -400}, m, "ResetCurrentStunt", nullptr, kQuiet).gameObject());
  m.skipStuntButton->SetActive(false);
  m.resetStuntButton->SetActive(false);

  // On both result panels AcceptOffer goes to the leftmost button and CloseOffer to LEAVE. The
  // accept key therefore means NEXT here but RESTART on the fail panel, and RESTART here has no
  // key.
  GameObject& success = MiddlePanel(root, "Stunt Success Panel", "STUNT COMPLETE!", "Every container jumped");
  PanelButton(success.transform(), "Next", "NEXT", {0.5f, 0}, {-260, 70}, m, "NextLevelJungleStunt", "AcceptOffer");
  PanelButton(success.transform(), "Restart", "RESTART", {0.5f, 0}, {0, 70}, m, "RestartJungleStunt", nullptr, kSecondary);
  PanelButton(success.transform(), "Leave", "LEAVE", {0.5f, 0}, {260, 70}, m, "LeaveJungleStunt", "CloseOffer", kQuiet);
  m.successPanel = GO(success);

  GameObject& fail = MiddlePanel(root, "Stunt Fail Panel", "STUNT FAILED", "A container was missed");
  PanelButton(fail.transform(), "Restart", "RESTART", {0.5f, 0}, {-140, 70}, m, "RestartJungleStunt", "AcceptOffer");
  PanelButton(fail.transform(), "Leave", "LEAVE", {0.5f, 0}, {140, 70}, m, "LeaveJungleStunt", "CloseOffer", kQuiet);
  m.failPanel = GO(fail);
}

}  // namespace

// Needs the three named places in the town. If one is absent it logs an error and returns before
// creating anything, leaving the skins handler's manager reference untouched. Call it after the
// distance, minimap and lock-on canvases exist: they are looked up by name, and one that isn't
// found is left out.
void AddJungleStunt(Town& town, RQ_HeroPlayerSkinsHandler& skins) {
  Ref<Transform> carPlace = town.Place("MiniGame JungleStunt Car");
  Ref<Transform> coursePlace = town.Place("MiniGame JungleStunt Course");
  Ref<Transform> cameraPlace = town.Place("MiniGame JungleStunt Camera");
  if (!carPlace || !coursePlace || !cameraPlace) {
    Log::Error("Gameplay: the town has no jungle stunt places");
    return;
  }
  // The effects draw from the run's random stream while they are made; keep the rest of the
  // scene's draws as they were.
  const Random::State saved = Random::GetState();

  GameObject& managers = GameObject::Create("RQ_JungleStuntGameManager");
  auto& m = managers.AddComponent<RQ_JungleStuntGameManager>();
  m.specificPosition = carPlace;
  m.levelSpawnPoint = coursePlace;
  // Entry i belongs to level prefab i, which is built with i + 1 jumps. Changing the number of
  // jumps in a course means changing its count here, and a new level needs an entry in the speeds
  // as well.
  m.totalContainersPerLevel = {1, 2, 3};
  m.levelMaxSpeeds = {40, 45, 50};

  GameObject& courses = GameObject::Create("Jungle Stunt Courses");
  // Switched off before the courses are made, so these templates and their triggers stay inactive
  // in the scene. The car holder below works the same way.
  courses.SetActive(false);
  for (int jumps = 1; jumps <= 3; ++jumps)
    m.levelPrefabs.emplace_back(Course(courses.transform(), jumps, Vector3::zero, Quaternion::identity));

  GameObject& cars = GameObject::Create("Jungle Stunt Cars");
  cars.SetActive(false);
  m.vehicles.emplace_back(StuntCar(cars.transform(), "Stunt Car 0", {0.95f, 0.4f, 0.05f, 1}));
  m.vehicles.emplace_back(StuntCar(cars.transform(), "Stunt Car 1", {0.55f, 0.15f, 0.8f, 1}));

  GameObject& lens = GameObject::Create("Jungle Stunt Camera");
  lens.SetTag("MainCamera");
  lens.transform().SetPositionAndRotation(cameraPlace->position(), cameraPlace->rotation());
  Camera& camera = lens.AddComponent<Camera>();
  camera.SetClearFlags(CameraClearFlags::Skybox);
  camera.SetFarClipPlane(900);
  lens.AddComponent<AudioListener>();
  // Inactive from the start, so its MainCamera tag and AudioListener don't compete with the
  // scene's own camera until the stunt camera is switched on.
  lens.SetActive(false);
  m.levelCamera = GO(lens);

  // Over the middle of the course, where every level's cars come down.
  m.stuntCompleteParticle = GO(Burst("Stunt Complete Confetti", coursePlace.get(), {0, 6, 10},
                                     {1, 0.2f, 0.3f, 1}, {0.2f, 0.8f, 1, 1}, true));
  m.coinParticle = GO(Burst("Coin Sparkle", &managers.transform(), {}, {1, 0.85f, 0.2f, 1}, {1, 1, 0.6f, 1}, false));
  m.stuntCompleteSound = AudioSynth::Make("stunt_success", 44100);
  m.stuntFailSound = AudioSynth::Make("stunt_fail_crash", 44100);
  m.containerJumpSound = AudioSynth::Make("container_jump_whoosh", 44100);
  m.obstacleSound = AudioSynth::Make("obstacle_hit", 44100);
  m.coinSound = AudioSynth::Make("coin_collect", 44100);

  BuildScreen(m);
  // The open world's canvases the hero's own entry leaves up.
  for (const char* name : {"Distance Canvas", "Minimap Canvas", "Lock-On Canvas"})
    if (Ref<GameObject> ui = GameObject::Find(name)) m.extraUIComponents.push_back(ui);
  skins._JungleStuntGameManager = Ref<RQ_JungleStuntGameManager>(m);
  // Must stay after the last step that can draw random numbers, or the rest of the scene would get
  // different values than it would without the minigame.
  Random::SetState(saved);
}

}  // namespace content
