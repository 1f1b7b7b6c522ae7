// The selection screens: a garage stage per screen with primitive models, and the same canvas
// layout on each (stat bars on the right, arrows beside the model, the buttons at the bottom).
#include "content/ui/SelectionScreens.h"

#include <array>
#include <string>
#include <vector>

#include "content/prefabs/hero/HeroModel.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/ScreenFit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "shell/ButtonAnimator.h"
#include "shell/GridPopupScale.h"
#include "shell/ui/CharacterSelectionManager.h"
#include "shell/ui/DogSelectionManager.h"
#include "shell/ui/FullImageAnimator.h"
#include "shell/ui/GarageCameraTouchRotate.h"
#include "shell/ui/GunDisplayRotate.h"
#include "shell/ui/HelicopterSelectionManager.h"
#include "shell/ui/MenuScript.h"
#include "shell/ui/ScaleTween.h"
#include "shell/ui/TypewriterText.h"
#include "shell/ui/VehicleSelectionManager.h"
#include "shell/ui/WeaponSelectionManager.h"

namespace content::ui {

using namespace engine;

namespace {

constexpr int kCanvasOrder = 5;  // above the menu canvas, below its dialogs
constexpr float kStatsWidth = 440;

// Everything of a screen that is the same on all five.
struct Look {
  const char* name;     // "Character Selection"
  const char* heading;  // "CHOOSE YOUR HERO"
  std::array<const char*, 4> stats;
  Color accent;
  int price;          // what every locked item of the screen costs
  float viewDistance;  // garage camera to the model
  float pivotHeight;   // where the camera looks, above the stage
  bool turntable;      // weapons: a fixed camera and the model turning on the turntable
};

// What MakeFrame hands to WireScreen and the builders. The pointers are plain borrowed ones into
// objects already in the scene, and turntable stays null unless the look asks for one.
struct Frame {
  GameObject* stage = nullptr;
  Transform* models = nullptr;  // the items go under this (the turntable for weapons)
  GameObject* canvas = nullptr;
  std::array<Image*, 4> fills{};
  Button *previous = nullptr, *next = nullptr, *buy = nullptr, *watchAd = nullptr, *select = nullptr, *back = nullptr;
  GunDisplayRotate* turntable = nullptr;
};

// Position, rotation and scale are set in the parent's space, so a model can be moved or scaled as
// a whole by its root. Parts given the same material pointer share that one material.
Ref<MeshRenderer> Part(PrimitiveType type, const char* name, Transform& parent, const Vector3& position, const Vector3& scale,
                       const std::shared_ptr<Material>& material, const Vector3& euler = Vector3::zero) {
  GameObject& go = CreatePrimitive(type, name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles(euler);
  go.transform().SetLocalScale(scale);
  Ref<MeshRenderer> r = go.GetComponent<MeshRenderer>();
  r->SetSharedMaterial(material);
  return r;
}

std::shared_ptr<Material> Lit(const Color& c) { return Material::Create(ShaderKind::Lit, c); }
Color Darker(const Color& c, float k = 0.45f) { return {c.r * k, c.g * k, c.b * k, 1}; }

// An empty object at the parent's origin. The models of a screen hang from the same parent and so
// stand on the same spot; the manager gets a reference to each, through which one can be shown at
// a time.
GameObject& ModelRoot(const char* name, Transform& parent) {
  GameObject& root = GameObject::Create(name);
  root.transform().SetParent(&parent, false);
  return root;
}

// ---------------------------------------------------------------- models

GameObject& DogModel(const char* name, Transform& parent, const Color& coat, float size) {
  GameObject& root = ModelRoot(name, parent);
  root.transform().SetLocalScale({size, size, size});
  Transform& t = root.transform();
  auto fur = Lit(coat), dark = Lit(Darker(coat));
  Part(PrimitiveType::Capsule, "Body", t, {0, 0.55f, 0}, {0.42f, 0.42f, 0.42f}, fur, {90, 0, 0});
  Part(PrimitiveType::Sphere, "Head", t, {0, 0.85f, 0.45f}, {0.36f, 0.34f, 0.38f}, fur);
  Part(PrimitiveType::Sphere, "Snout", t, {0, 0.78f, 0.65f}, {0.18f, 0.14f, 0.2f}, dark);
  // The inner loop gives each side a front and a back leg at z 0.25 and -0.25, while the ear is
  // made once per side and tilts by 20 degrees with the sign of side, so the pair mirrors.
  for (float side : {-1.0f, 1.0f}) {
    Part(PrimitiveType::Cube, "Ear", t, {0.13f * side, 1.02f, 0.4f}, {0.08f, 0.16f, 0.1f}, dark, {0, 0, 20 * side});
    for (float end : {-1.0f, 1.0f})
      Part(PrimitiveType::Cylinder, "Leg", t, {0.14f * side, 0.2f, 0.25f * end}, {0.1f, 0.2f, 0.1f}, fur);
  }
  Part(PrimitiveType::Cylinder, "Tail", t, {0, 0.7f, -0.45f}, {0.05f, 0.18f, 0.05f}, dark, {-50, 0, 0});
  return root;
}

GameObject& HelicopterModel(const char* name, Transform& parent, const Color& paint) {
  GameObject& root = ModelRoot(name, parent);
  Transform& t = root.transform();
  auto shell = Lit(paint), dark = Lit(Darker(paint, 0.3f)), glass = Material::Create(ShaderKind::Transparent, {0.6f, 0.85f, 1, 0.6f});
  Part(PrimitiveType::Sphere, "Cabin", t, {0, 1.2f, 0.3f}, {1.4f, 1.2f, 2.0f}, shell);
  Part(PrimitiveType::Sphere, "Window", t, {0, 1.35f, 0.95f}, {1.0f, 0.7f, 0.8f}, glass);
  Part(PrimitiveType::Cylinder, "Tail Boom", t, {0, 1.35f, -1.7f}, {0.22f, 1.3f, 0.22f}, shell, {90, 0, 0});
  Part(PrimitiveType::Cube, "Fin", t, {0, 1.75f, -2.9f}, {0.08f, 0.7f, 0.45f}, shell);
  Part(PrimitiveType::Cube, "Tail Rotor", t, {0.12f, 1.75f, -2.95f}, {0.03f, 0.9f, 0.12f}, dark);
  Part(PrimitiveType::Cylinder, "Mast", t, {0, 1.9f, 0.2f}, {0.12f, 0.12f, 0.12f}, dark);
  Part(PrimitiveType::Cube, "Rotor A", t, {0, 2.02f, 0.2f}, {4.2f, 0.04f, 0.2f}, dark, {0, 25, 0});
  // The second blade is the first turned a further 90 degrees (25 + 90 = 115), so the two bars
  // form a cross on the mast.
  Part(PrimitiveType::Cube, "Rotor B", t, {0, 2.02f, 0.2f}, {4.2f, 0.04f, 0.2f}, dark, {0, 115, 0});
  for (float side : {-1.0f, 1.0f})
    Part(PrimitiveType::Cylinder, "Skid", t, {0.6f * side, 0.1f, 0.3f}, {0.08f, 1.1f, 0.08f}, dark, {90, 0, 0});
  return root;
}

GameObject& VehicleModel(const char* name, Transform& parent, const Color& paint, float length, float height) {
  GameObject& root = ModelRoot(name, parent);
  Transform& t = root.transform();
  auto body = Lit(paint), tyre = Lit({0.08f, 0.08f, 0.09f, 1}), glass = Lit({0.3f, 0.45f, 0.6f, 1});
  Part(PrimitiveType::Cube, "Body", t, {0, 0.55f, 0}, {1.8f, 0.55f, length}, body);
  // The cabin's underside is at 0.55 + 0.25 = 0.8 whatever its height, just inside the body, whose
  // top is at 0.55 + 0.275 = 0.825, so no gap shows. For height 0.6 the centre is at 1.1 and the
  // roof at 1.4.
  Part(PrimitiveType::Cube, "Cabin", t, {0, 0.55f + height * 0.5f + 0.25f, -0.15f * length}, {1.6f, height, length * 0.5f}, glass);
  // Wheel positions follow the length: at 3.6 the axles are at z 1.152 and -1.152. The 90 degree
  // roll about z lays the cylinder's axis across the car.
  for (float side : {-1.0f, 1.0f})
    for (float end : {-1.0f, 1.0f})
      Part(PrimitiveType::Cylinder, "Wheel", t, {0.92f * side, 0.35f, 0.32f * length * end}, {0.7f, 0.12f, 0.7f}, tyre,
           {0, 0, 90});
  return root;
}

GameObject& WeaponModel(const char* name, Transform& parent, const Color& finish, float barrel, float bulk) {
  GameObject& root = ModelRoot(name, parent);
  // Built along +Z, turned to show its side: the turntable turns the root from there.
  GameObject& side = ModelRoot("Model", root.transform());
  side.transform().SetLocalEulerAngles({0, 90, 0});
  // Before the turn the gun reaches from -0.25 * bulk to 0.25 * bulk + barrel along z, so its
  // middle is at barrel / 2; the yaw carries that onto x and the shift cancels it. A barrel of 0.9
  // with bulk 1 spans -0.25 to 1.15, and after moving by -0.45 it spans -0.7 to 0.7.
  side.transform().SetLocalPosition({-barrel * 0.5f, 0, 0});  // centred on the turntable
  Transform& t = side.transform();
  auto metal = Lit(finish), grip = Lit({0.18f, 0.12f, 0.08f, 1});
  Part(PrimitiveType::Cube, "Receiver", t, {0, 0, 0}, {0.12f * bulk, 0.2f * bulk, 0.5f * bulk}, metal);
  // The barrel starts at the receiver's front face, 0.25 * bulk from its centre. Its y scale is
  // half the length, which fits a cylinder two units tall at scale 1.
  Part(PrimitiveType::Cylinder, "Barrel", t, {0, 0.04f * bulk, 0.25f * bulk + barrel * 0.5f}, {0.06f * bulk, barrel * 0.5f, 0.06f * bulk},
       metal, {90, 0, 0});
  Part(PrimitiveType::Cube, "Grip", t, {0, -0.2f * bulk, -0.12f * bulk}, {0.1f * bulk, 0.3f * bulk, 0.14f * bulk}, grip, {-15, 0, 0});
  Part(PrimitiveType::Cube, "Magazine", t, {0, -0.18f * bulk, 0.1f * bulk}, {0.08f * bulk, 0.26f * bulk, 0.1f * bulk}, metal);
  return root;
}

// ---------------------------------------------------------------- the frame of a screen

// The arrows sit under the model, clear of it whatever way the camera turns.
Button& Arrow(Transform& canvas, const char* name, const char* label, float x) {
  Button& b = MakeButton(canvas, name, label, {0.5f, 0}, {x, 60}, {120, 120}, kQuiet);
  // kQuiet carries size 30, so the arrow's 64 is set on the button's text child afterwards. The
  // result is used straight away, which relies on that child existing.
  b.GetComponentInChildren<Text>()->fontSize = 64;
  return b;
}

// A bottom-right button that keeps moving a little. Its animator puts it back at its anchor
// whenever it shows, so a slot placed on the canvas holds it.
Button& AnimatedButton(Transform& canvas, const char* name, const std::string& label, Vector2 position, const Style& style,
                       ButtonAnimator::AnimationType kind) {
  // Anchor and offset belong to the slot, and the button sits at zero in its middle. Giving the
  // offset to the button itself would lose it to the animator's reset.
  RectTransform& slot = Rect(canvas, (std::string(name) + " Slot").c_str(), {1, 0}, position, {420, 110});
  Button& b = MakeButton(slot, name, label, {0.5f, 0.5f}, {0, 0}, {420, 110}, style);
  b.gameObject().AddComponent<ButtonAnimator>().animationType = kind;
  return b;
}

// Builds the stage with floor, camera and model parent, then the canvas with heading, stats and
// buttons. No click is wired here: buttons and fills come back in the Frame for WireScreen and the
// builders to connect.
Frame MakeFrame(const Look& look, const Vector3& at) {
  Frame f;
  GameObject& stage = GameObject::Create(look.name);
  stage.transform().SetPosition(at);
  f.stage = &stage;
  GameObject& floor = CreatePrimitive(PrimitiveType::Cylinder, "Garage Floor");
  floor.transform().SetParent(&stage.transform(), false);
  floor.transform().SetLocalPosition({0, -0.05f, 0});
  floor.transform().SetLocalScale({look.viewDistance * 1.2f, 0.05f, look.viewDistance * 1.2f});
  floor.GetComponent<MeshRenderer>()->SetSharedMaterial(Lit({0.2f, 0.21f, 0.26f, 1}));

  GameObject& pivot = GameObject::Create("Camera Target");
  pivot.transform().SetParent(&stage.transform(), false);
  pivot.transform().SetLocalPosition({0, look.pivotHeight, 0});
  GameObject& camera = GameObject::Create(std::string(look.name) + " Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetParent(&stage.transform(), false);
  Camera& cam = camera.AddComponent<Camera>();
  cam.SetClearFlags(CameraClearFlags::Skybox);
  cam.SetFieldOfView(40);
  // CameraFit writes the lens's view angle from its own field, so this 40 is the one that counts
  // and the line above only has to agree with it.
  camera.AddComponent<CameraFit>().fieldOfView = 40;
  // Seen a little from the side and above; the garage camera takes over from this pose.
  const Vector3 centre = pivot.transform().position();
  // The offset starts straight behind the centre, is pitched up by 12 degrees and swung round by
  // 30. At distance 5.8 that puts the camera about 1.2 above the centre (5.8 * sin 12). Weapons
  // get no swing, so the camera faces the gun's side squarely.
  camera.transform().SetPosition(centre + Quaternion::Euler({12, look.turntable ? 0.0f : 30.0f, 0}) *
                                              Vector3(0, 0, -look.viewDistance));
  camera.transform().LookAt(centre);
  f.models = &stage.transform();
  // Guns are built around their own origin, so they hang at the height the camera looks at; the
  // other models stand at stage height 0. With a turntable the camera gets no orbit component.
  if (look.turntable) {
    GameObject& table = GameObject::Create("Turntable");
    table.transform().SetParent(&stage.transform(), false);
    table.transform().SetLocalPosition({0, look.pivotHeight, 0});
    f.turntable = &table.AddComponent<GunDisplayRotate>();
    f.models = &table.transform();
  } else {
    auto& orbit = camera.AddComponent<GarageCameraTouchRotate>();
    orbit.target = Ref<Transform>(pivot.transform());
    orbit.distance = look.viewDistance;
  }

  Canvas& canvas = MakeCanvas((std::string(look.name) + " Canvas").c_str(), kCanvasOrder);
  Transform& c = BannerSafeArea(canvas.transform());
  f.canvas = &canvas.gameObject();
  Text& heading = Label(c, "Heading", look.heading, 64, {0, 1}, {60, -20}, {1100, 90}, TextAnchor::MiddleLeft);
  heading.fontStyle = FontStyle::Bold;
  heading.color = look.accent;
  // The heading types itself out each time the screen opens.
  heading.gameObject().AddComponent<TypewriterText>();

  // The stat bars pop in row by row each time the screen opens. The model stands in the
  // middle, within the stats' distance from the centre (each screen's camera distance keeps it so).
  RectTransform& stats = Rect(c, "Stats", {1, 0.5f}, {-60, 80}, {kStatsWidth, 420});
  Panel(stats, {0, 0, 0, 0.45f});
  stats.gameObject().AddComponent<GridPopupScale>();
  for (int i = 0; i < 4; ++i) {
    const float bar = kStatsWidth - 40;
    // Rows hang from the top at -30, -125, -220 and -315; each is 80 tall, so the last ends at
    // -395 inside the 420 panel, with 15 between rows.
    RectTransform& row = Rect(stats, look.stats[static_cast<std::size_t>(i)], {0.5f, 1}, {0, -30 - i * 95.0f}, {bar, 80});
    Label(row, "Caption", look.stats[static_cast<std::size_t>(i)], 30, {0, 1}, {0, 0}, {bar, 36}, TextAnchor::MiddleLeft);
    Panel(Rect(row, "Bar", {0, 0}, {0, 0}, {bar, 30}), {0.12f, 0.13f, 0.17f, 1});
    // Made after the bar and at the same place and size, so it draws over it. The filled type cuts
    // the image instead of resizing it: an amount of 0.7 shows 280 of the 400 units. It starts
    // empty; the builder later passes it to the manager.
    Image& fill = Panel(Rect(row, "Fill", {0, 0}, {0, 0}, {bar, 30}), look.accent, Sprites::kWhite);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = 0;
    fill.SetFillAmount(0);
    fill.raycastTarget = false;
    f.fills[static_cast<std::size_t>(i)] = &fill;
  }

  f.previous = &Arrow(c, "Previous Button", "<", -190);
  f.next = &Arrow(c, "Next Button", ">", 190);
  // The price is written into the label once, here, so it holds for the whole screen only because
  // the builders give every item look.price.
  f.buy = &AnimatedButton(c, "Buy Button", "BUY  " + std::to_string(look.price), {-60, 60}, kPrimary,
                          ButtonAnimator::AnimationType::Heartbeat);
  Image& coin = Panel(Rect(f.buy->transform(), "Coin", {0, 0.5f}, {22, 0}, {60, 60}), Color::white, "Coin");
  // Decoration only: taps on the coin go through to the Buy button beneath.
  coin.raycastTarget = false;
  ScaleTween& glint = coin.gameObject().AddComponent<ScaleTween>();
  glint.targetScale = {1.15f, 1.15f, 1};
  glint.duration = 0.6f;
  f.watchAd = &AnimatedButton(c, "Watch Ad Button", "UNLOCK (VIDEO)", {-60, 190}, kSecondary,
                              ButtonAnimator::AnimationType::Breathing);
  // Select shares Buy's exact place and size, so the layout counts on the manager, which holds
  // both buttons, showing one of them at a time.
  f.select = &AnimatedButton(c, "Select Button", "SELECT", {-60, 60}, kGood, ButtonAnimator::AnimationType::Pulse);
  f.back = &MakeButton(c, "Back Button", "BACK", {0, 0}, {60, 60}, {260, 90}, kQuiet);

  stage.SetActive(false);
  canvas.gameObject().SetActive(false);
  return f;
}

// The parts every screen wires the same way; the item list and fills are the screen's own.
template <class Screen>
Screen& WireScreen(const Frame& f, const char* previousOp, const char* nextOp, const char* selectOp) {
  // Screen can be any manager with the three button fields, which the compiler checks. The
  // operation names are plain strings it can't check, so renaming an operation means changing its
  // string too. The component joins a stage that is already off, which leaves the builder time to
  // add the items and fills.
  Screen& screen = f.stage->AddComponent<Screen>();
  screen.buyNowButton = Ref<Button>(*f.buy);
  screen.watchAdButton = Ref<Button>(*f.watchAd);
  screen.selectButton = Ref<Button>(*f.select);
  OnClick(*f.previous, screen, previousOp);
  OnClick(*f.next, screen, nextOp);
  OnClick(*f.buy, screen, "BuyNow");
  OnClick(*f.watchAd, screen, "WatchAdToUnlock");
  OnClick(*f.select, screen, selectOp);
  return screen;
}

// i counts the rows in the order of look.stats, so captions and the manager's fill fields match
// only while both keep that order. Valid from 0 to 3.
Ref<Image> FillOf(const Frame& f, int i) { return Ref<Image>(*f.fills[static_cast<std::size_t>(i)]); }

// Closing a screen involves the main panel and the menu camera, which the builders don't know, so
// the back button goes out unwired for AddSelectionScreens to connect.
SelectionScreenObjects Parts(const Frame& f) { return {f.stage, f.canvas, f.back}; }

}  // namespace

// The pattern of all five builders: describe the look, build the frame, wire the manager, make one
// model and one entry for each table row, then hand over the fills. A new item needs just a new
// row.
SelectionScreenObjects BuildCharacterSelection(const Vector3& at) {
  const Look look{"Character Selection", "CHOOSE YOUR HERO", {"HEALTH", "POWER", "HEIGHT", "AGE"},
                  {1, 0.8f, 0.3f, 1}, 500, 5.8f, 1.0f, false};
  Frame f = MakeFrame(look, at);
  auto& screen = WireScreen<CharacterSelectionManager>(f, "PreviousCharacter", "NextCharacter", "SelectCharacter");
  // The tint and scale shape the figure; the four stats are fractions from 0 to 1, the same range
  // as a fill amount.
  const struct {
    const char* id;
    Color tint;
    float scale;
    float health, power, height, age;
  } items[] = {{"hero", {0.2f, 0.45f, 0.9f, 1}, 0.9f, 0.7f, 0.6f, 0.55f, 0.3f},
               {"ninja", {0.15f, 0.15f, 0.18f, 1}, 0.85f, 0.55f, 0.75f, 0.45f, 0.35f},
               {"titan", {0.35f, 0.7f, 0.3f, 1}, 1.15f, 0.95f, 0.9f, 0.95f, 0.6f},
               {"speedster", {0.95f, 0.25f, 0.2f, 1}, 0.85f, 0.5f, 0.55f, 0.5f, 0.25f}};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    const auto& it = items[i];
    GameObject& model = BuildSlotFigure(it.id, it.tint, it.scale, f.models, Vector3::zero);
    Character c;
    c.characterId = it.id;
    c.characterObject = Ref<GameObject>(model);
    c.health = it.health;
    c.power = it.power;
    c.height = it.height;
    c.age = it.age;
    // The first row is the free item, so reordering the table changes which one that is. It still
    // gets the screen's price.
    c.isFree = i == 0;
    c.price = look.price;
    screen.characters.push_back(c);
  }
  screen.healthFill = FillOf(f, 0);
  screen.powerFill = FillOf(f, 1);
  screen.heightFill = FillOf(f, 2);
  screen.ageFill = FillOf(f, 3);
  return Parts(f);
}

SelectionScreenObjects BuildDogSelection(const Vector3& at) {
  const Look look{"Dog Selection", "CHOOSE YOUR DOG", {"HEALTH", "SPEED", "POWER", "STAMINA"},
                  {0.55f, 0.85f, 1, 1}, 300, 3.8f, 0.6f, false};
  Frame f = MakeFrame(look, at);
  auto& screen = WireScreen<DogSelectionManager>(f, "PreviousDog", "NextDog", "SelectDog");
  const struct {
    const char* id;
    Color coat;
    float size;
    float health, speed, power, stamina;
  } items[] = {{"husky", {0.85f, 0.87f, 0.9f, 1}, 1.0f, 0.6f, 0.75f, 0.5f, 0.9f},
               {"bulldog", {0.75f, 0.6f, 0.45f, 1}, 0.85f, 0.85f, 0.35f, 0.8f, 0.5f},
               {"shepherd", {0.45f, 0.3f, 0.15f, 1}, 1.1f, 0.7f, 0.8f, 0.7f, 0.75f}};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    const auto& it = items[i];
    Dog d;
    d.dogId = it.id;
    d.dogObject = Ref<GameObject>(DogModel(it.id, *f.models, it.coat, it.size));
    d.health = it.health;
    d.speed = it.speed;
    d.power = it.power;
    d.stamina = it.stamina;
    d.isFree = i == 0;
    d.price = look.price;
    screen.dogs.push_back(d);
  }
  // The rows follow this screen's own captions: here speed is row 1, while on the helicopter
  // screen it is row 0.
  screen.healthFill = FillOf(f, 0);
  screen.speedFill = FillOf(f, 1);
  screen.powerFill = FillOf(f, 2);
  screen.staminaFill = FillOf(f, 3);
  return Parts(f);
}

// The rotor is 4.2 across and the fin reaches about 3.1 behind the origin, so this camera stands
// furthest back, at 13.5, and the floor grows with it.
SelectionScreenObjects BuildHelicopterSelection(const Vector3& at) {
  const Look look{"Helicopter Selection", "CHOOSE YOUR HELICOPTER", {"SPEED", "ARMOR", "FIRE POWER", "HANDLING"},
                  {0.6f, 1, 0.5f, 1}, 1500, 13.5f, 1.3f, false};
  Frame f = MakeFrame(look, at);
  auto& screen = WireScreen<HelicopterSelectionManager>(f, "PreviousHelicopter", "NextHelicopter", "SelectHelicopter");
  const struct {
    const char* id;
    Color paint;
    float speed, armor, firePower, handling;
  } items[] = {{"scout", {0.95f, 0.75f, 0.15f, 1}, 0.8f, 0.3f, 0.2f, 0.85f},
               {"gunship", {0.3f, 0.35f, 0.25f, 1}, 0.6f, 0.9f, 0.95f, 0.5f},
               {"rescue", {0.9f, 0.2f, 0.2f, 1}, 0.65f, 0.55f, 0.1f, 0.7f}};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    const auto& it = items[i];
    Helicopter h;
    h.heliId = it.id;
    h.heliObject = Ref<GameObject>(HelicopterModel(it.id, *f.models, it.paint));
    h.speed = it.speed;
    h.armor = it.armor;
    h.firePower = it.firePower;
    h.handling = it.handling;
    h.isFree = i == 0;
    h.price = look.price;
    screen.helicopters.push_back(h);
  }
  screen.speedFill = FillOf(f, 0);
  screen.armorFill = FillOf(f, 1);
  screen.firePowerFill = FillOf(f, 2);
  screen.handlingFill = FillOf(f, 3);
  return Parts(f);
}

SelectionScreenObjects BuildVehicleSelection(const Vector3& at) {
  const Look look{"Vehicle Selection", "CHOOSE YOUR CAR", {"SPEED", "HANDLING", "POWER", "BRAKE"},
                  {1, 0.45f, 0.3f, 1}, 800, 12, 0.7f, false};
  Frame f = MakeFrame(look, at);
  auto& screen = WireScreen<VehicleSelectionManager>(f, "PreviousVehicle", "NextVehicle", "SelectVehicle");
  // Here length and height only shape the model: body, cabin and wheels follow from them. The
  // remaining four numbers are the stats.
  const struct {
    const char* id;
    Color paint;
    float length, height;
    float speed, handling, power, brake;
  } items[] = {{"hatch", {0.2f, 0.55f, 0.95f, 1}, 3.6f, 0.6f, 0.5f, 0.8f, 0.45f, 0.6f},
               {"muscle", {0.95f, 0.55f, 0.1f, 1}, 4.6f, 0.5f, 0.85f, 0.5f, 0.95f, 0.55f},
               {"pickup", {0.3f, 0.5f, 0.3f, 1}, 5.0f, 0.8f, 0.55f, 0.45f, 0.8f, 0.5f},
               {"sports", {0.85f, 0.1f, 0.15f, 1}, 4.3f, 0.42f, 0.95f, 0.9f, 0.85f, 0.9f}};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    const auto& it = items[i];
    Vehicle v;
    v.vehicleId = it.id;
    v.carObject = Ref<GameObject>(VehicleModel(it.id, *f.models, it.paint, it.length, it.height));
    v.speed = it.speed;
    v.handling = it.handling;
    v.power = it.power;
    v.brake = it.brake;
    v.isFree = i == 0;
    v.price = look.price;
    screen.vehicles.push_back(v);
  }
  screen.speedFill = FillOf(f, 0);
  screen.handlingFill = FillOf(f, 1);
  screen.powerFill = FillOf(f, 2);
  screen.brakeFill = FillOf(f, 3);
  return Parts(f);
}

SelectionScreenObjects BuildWeaponSelection(const Vector3& at) {
  const Look look{"Weapon Selection", "CHOOSE YOUR WEAPON", {"FIRE RATE", "RELOAD TIME", "DAMAGE", "RANGE"},
                  {0.85f, 0.6f, 1, 1}, 400, 3.6f, 1.0f, true};
  Frame f = MakeFrame(look, at);
  auto& screen = WireScreen<WeaponSelectionManager>(f, "PreviousWeapon", "NextWeapon", "SelectWeapon");
  // MakeFrame fills turntable only when the look's last value is true, as it is here; with false
  // this would dereference null.
  screen.gunDisplayRotate = Ref<GunDisplayRotate>(*f.turntable);
  const struct {
    const char* id;
    Color finish;
    float barrel, bulk;
    float fireRate, reloadTime, damage, range;
  } items[] = {{"pistol", {0.25f, 0.26f, 0.3f, 1}, 0.25f, 0.8f, 0.5f, 0.8f, 0.3f, 0.3f},
               {"shotgun", {0.4f, 0.3f, 0.2f, 1}, 0.7f, 1.0f, 0.25f, 0.4f, 0.9f, 0.25f},
               {"rifle", {0.2f, 0.25f, 0.2f, 1}, 0.9f, 1.0f, 0.85f, 0.55f, 0.6f, 0.8f},
               {"launcher", {0.35f, 0.4f, 0.3f, 1}, 0.8f, 1.4f, 0.15f, 0.2f, 1.0f, 0.95f}};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    const auto& it = items[i];
    Weapon w;
    w.weaponId = it.id;
    w.weaponObject = Ref<GameObject>(WeaponModel(it.id, *f.models, it.finish, it.barrel, it.bulk));
    w.fireRate = it.fireRate;
    w.reloadTime = it.reloadTime;
    w.damage = it.damage;
    w.range = it.range;
    w.isFree = i == 0;
    w.price = look.price;
    screen.weapons.push_back(w);
  }
  screen.fireRateFill = FillOf(f, 0);
  screen.reloadTimeFill = FillOf(f, 1);
  screen.damageFill = FillOf(f, 2);
  screen.rangeFill = FillOf(f, 3);
  return Parts(f);
}

// Adds the menu column, builds all five screens at once and links each to its button. Going in
// hides the main view and its camera and shows the stage and canvas; back does the reverse. A null
// script just leaves out the ad call.
void AddSelectionScreens(GameObject& mainPanel, GameObject& menuCamera, MenuScript* script) {
  // The garage stages stand well away from the menu's stage, one beside the other.
  const struct {
    const char* button;
    const char* label;
    SelectionScreenObjects (*build)(const Vector3&);
  } screens[] = {{"Characters Button", "CHARACTERS", BuildCharacterSelection},
                 {"Dogs Button", "DOGS", BuildDogSelection},
                 {"Helicopters Button", "HELICOPTERS", BuildHelicopterSelection},
                 {"Vehicles Button", "VEHICLES", BuildVehicleSelection},
                 {"Weapons Button", "WEAPONS", BuildWeaponSelection}};
  // Inside the main view's area below the banners, when it has one.
  Ref<Transform> area = mainPanel.transform().Find("Safe Area");
  // Without a safe area the column goes directly under the panel. Its 490 height holds five rows:
  // the last starts at 400 and is 85 tall, ending at 485, so a sixth would need a taller column.
  RectTransform& column = Rect(area ? *area : mainPanel.transform(), "Garage", {0, 1}, {60, -260}, {420, 490});
  // The column slides in whenever the main view shows (quickly: its buttons take clicks at once).
  FullImageAnimator& intro = column.gameObject().AddComponent<FullImageAnimator>();
  intro.buttonPanel = Ref<Transform>(column);
  intro.enablePanelPopup = true;
  intro.panelOpenStyle = FullImageAnimator::PanelOpenAnimationStyle::SlideFromLeft;
  for (std::size_t i = 0; i < std::size(screens); ++i) {
    // Stages stand at x 60, 100, 140, 180 and 220. The widest floor scale is 13.5 * 1.2 = 16.2,
    // far less than the 40 between neighbours, so they don't run into each other.
    const SelectionScreenObjects s = screens[i].build({60.0f + 40.0f * static_cast<float>(i), 0, 60});
    Button& open = MakeButton(column, screens[i].button, screens[i].label, {0, 1}, {0, -static_cast<float>(i) * 100}, {420, 85},
                              kSecondary);
    // Each call adds another operation to the same click. The button itself lies inside mainPanel,
    // so hiding the panel also hides the column, and no second screen can be opened from it until
    // back shows it again.
    OnClick(open, mainPanel, "SetActive", false);
    OnClick(open, menuCamera, "SetActive", false);
    OnClick(open, *s.stage, "SetActive", true);
    OnClick(open, *s.canvas, "SetActive", true);
    if (script) OnClick(open, *script, "ShowInterstitialAd");
    // The back button is on the screen's own canvas, outside mainPanel, so it can be reached while
    // the main view is hidden and disappears with the canvas it switches off.
    OnClick(*s.back, *s.canvas, "SetActive", false);
    OnClick(*s.back, *s.stage, "SetActive", false);
    OnClick(*s.back, mainPanel, "SetActive", true);
    OnClick(*s.back, menuCamera, "SetActive", true);
  }
}

}  // namespace content::ui
