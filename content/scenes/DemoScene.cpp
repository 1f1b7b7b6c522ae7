// The demo scene: lit primitives of every kind with a few materials and a texture, the sun
// and a point light, fog and the sky, a scrolling line, a trail and a particle fountain; a UI
// panel with a button, a sound panel (toggle, slider, radial fill) and an on-screen joystick
// that turns the camera.
#include <cmath>

#include "content/scenes/DemoOrbit.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "content/ui/MenuWidgets.h"
#include "engine/ui/UI.h"
#include "kits/vin/OnScreenControls.h"

namespace content {

using namespace engine;

namespace {

// Integer division gives the cell's column and row, and an odd sum picks `a`. With cells of 8,
// texel (9, 3) is in column 1, row 0, so it gets `a`, while (0, 0) gets `b`. `cell` must not be
// zero.
std::shared_ptr<Texture2D> Checker(int size, int cell, const Color& a, const Color& b) {
  auto tex = std::make_shared<Texture2D>(size, size);
  tex->SetName("Checker");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) tex->SetPixel(x, y, ((x / cell + y / cell) % 2) ? a : b);
  tex->Apply();
  return tex;
}

// Dashes along u, for the scrolling route line.
std::shared_ptr<Texture2D> Dashes() {
  auto tex = std::make_shared<Texture2D>(8, 1);
  tex->SetName("Dashes");
  // Five of the eight texels are solid and three nearly clear, so a dash fills 5/8 of each repeat.
  for (int x = 0; x < 8; ++x) tex->SetPixel(x, 0, x < 5 ? Color::white : Color(1, 1, 1, 0.15f));
  // Point filtering keeps the dash ends sharp; blending would smear them across so few texels.
  tex->SetFilterMode(FilterMode::Point);
  tex->Apply();
  return tex;
}

// A soft round spark.
std::shared_ptr<Texture2D> Spark() {
  constexpr int kSize = 32;
  auto tex = std::make_shared<Texture2D>(kSize, kSize);
  tex->SetName("Spark");
  // Clamping stops the filter from blending one edge with the opposite one.
  tex->SetWrapMode(TextureWrapMode::Clamp);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Takes the texel's centre and maps it to the range -1 to 1: column 0 gives about -0.97 and
      // column 31 about 0.97, so the spark is symmetrical.
      const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      // Brightness falls from 1 in the middle to 0 at the rim, and the clamp holds the corners at
      // 0. Squaring it as alpha tightens the core: halfway out, 0.5 becomes 0.25.
      const float v = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
      tex->SetPixel(x, y, Color(1, 1, 1, v * v));
    }
  tex->Apply();
  return tex;
}

// Places a primitive at the scene's root and replaces its material. The renderer is used
// unchecked, so this relies on CreatePrimitive having added one.
GameObject& Primitive(PrimitiveType type, const char* name, const Vector3& position, std::shared_ptr<Material> material) {
  GameObject& go = CreatePrimitive(type, name);
  go.transform().SetPosition(position);
  go.GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return go;
}

}  // namespace


// The sound panel: a toggle starting and stopping an engine hum, a slider for the master
// volume and a radial fill following the hum through its loop.
void BuildSoundPanel(Transform& canvas, AudioSource& hum) {
  namespace mw = content::ui;
  RectTransform& panel = mw::Rect(canvas, "Sound Panel", {1, 1}, {-40, -40}, {440, 300});
  mw::Panel(panel, {0.08f, 0.1f, 0.16f, 0.82f});
  mw::Label(panel, "Title", "Sound", 36, {0.5f, 1}, {0, -20}, {400, 50}).fontStyle = FontStyle::Bold;

  RectTransform& row = mw::Rect(panel, "Hum Toggle", {0, 1}, {30, -90}, {260, 56});
  RectTransform& box = mw::Rect(row, "Box", {0, 0.5f}, {0, 0}, {56, 56});
  Image& boxImage = mw::Panel(box, {0.2f, 0.22f, 0.3f, 1});
  RectTransform& mark = mw::Fill(box, "Checkmark", 8);
  Image& markImage = mw::Panel(mark, {0.95f, 0.7f, 0.2f, 1}, "Checkmark");
  // The tick lets pointer events through to the box beneath it.
  markImage.raycastTarget = false;
  mw::Label(row, "Label", "Engine hum", 28, {0, 0.5f}, {72, 0}, {190, 56}, TextAnchor::MiddleLeft);
  Toggle& toggle = row.gameObject().AddComponent<Toggle>();
  // The box is the graphic that reacts to the pointer, and the tick is the one shown or hidden
  // with the value.
  toggle.targetGraphic = Ref<Graphic>(boxImage);
  toggle.graphic = Ref<Graphic>(markImage);
  // Starts ticked to agree with the hum, which BuildDemo sets to play on awake. Setting it without
  // notice leaves the sound alone.
  toggle.SetIsOnWithoutNotify(true);
  // The listener outlives this function, so it captures a Ref by value and tests it before use
  // instead of holding the plain reference.
  Ref<AudioSource> source(hum);
  toggle.onValueChanged.AddListener([source](bool on) {
    if (!source) return;
    if (on) source->Play();
    else source->Stop();
  });

  // The meter beside the toggle: a dim ring under the share of the loop played so far.
  RectTransform& meter = mw::Rect(panel, "Hum Meter", {1, 1}, {-40, -72}, {110, 110});
  mw::Panel(meter, {1, 1, 1, 0.15f}, "Circle").raycastTarget = false;
  RectTransform& sweep = mw::Fill(meter, "Sweep");
  Image& sweepImage = mw::Panel(sweep, {0.3f, 0.8f, 0.45f, 1}, "Circle");
  sweepImage.raycastTarget = false;
  // A filled image draws just the share given by its fill amount, which DemoSoundMeter sets as the
  // sound plays. The other image types would show the full circle.
  sweepImage.type = Image::Type::Filled;
  sweepImage.fillMethod = Image::FillMethod::Radial360;
  sweepImage.fillOrigin = 2;  // from the top
  sweepImage.fillClockwise = true;
  auto& meterLogic = meter.gameObject().AddComponent<DemoSoundMeter>();
  meterLogic.source = source;
  meterLogic.fill = Ref<Image>(sweepImage);

  mw::Label(panel, "Volume Label", "Volume", 28, {0, 0}, {30, 50}, {120, 50}, TextAnchor::MiddleLeft);
  Slider& volume = mw::MakeSlider(panel, "Volume Slider", {1, 0}, {-30, 50}, {240, 44});
  // The slider takes the current master volume before its listener is added, so building the panel
  // does not change the volume.
  volume.SetValueWithoutNotify(AudioListener::volume());
  volume.onValueChanged.AddListener([](float v) { AudioListener::SetVolume(v); });
}

// Bottom left: the on-screen joystick; WASD and a pad's left stick feed the same axes.
void BuildJoystick(Transform& canvas) {
  namespace mw = content::ui;
  RectTransform& stick = mw::Rect(canvas, "Demo Joystick", {0, 0}, {60, 60}, {260, 260});
  mw::Panel(stick, {0.1f, 0.12f, 0.18f, 0.45f}, "Circle");
  RectTransform& knob = mw::Rect(stick, "Knob", {0.5f, 0.5f}, {0, 0}, {110, 110});
  // The knob ignores the pointer, so a press on it reaches the stick's circle, whose object
  // carries the Joystick.
  mw::Panel(knob, {0.9f, 0.92f, 1, 0.7f}, "Knob").raycastTarget = false;
  auto& joystick = stick.gameObject().AddComponent<kit::vin::Joystick>();
  joystick.handle = Ref<RectTransform>(knob);
  joystick.range = 100;
}

// A UI panel: a title, a line of text and a button that stops and starts the sparks.
void BuildDemoPanel(ParticleSystem& sparks, AudioSource& uiSound, AudioSource& hum) {
  namespace mw = content::ui;
  // The canvas is created with a RectTransform from the start, as the panels inside it are laid
  // out against its rectangle.
  GameObject& canvasObject = GameObject::CreateWith<RectTransform>("Demo Canvas");
  canvasObject.AddComponent<Canvas>();
  CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Halfway between matching width and height, so the panels scale moderately on both wide and
  // tall screens.
  scaler.matchWidthOrHeight = 0.5f;
  // Without the raycaster the button, toggle, slider and joystick on this canvas would get no
  // pointer events.
  canvasObject.AddComponent<GraphicRaycaster>();

  RectTransform& panel = mw::Rect(canvasObject.transform(), "Panel", {0, 1}, {40, -40}, {560, 300});
  mw::Panel(panel, {0.08f, 0.1f, 0.16f, 0.82f});
  mw::Label(panel, "Title", "herotown render demo", 40, {0.5f, 0.5f}, {0, 95}, {520, 60}).fontStyle = FontStyle::Bold;
  mw::Label(panel, "Caption", "Lit primitives, lines, trails and particles", 26, {0.5f, 0.5f}, {0, 30}, {520, 50}).color = {
      0.8f, 0.85f, 0.95f, 1};
  Button& button = mw::MakeButton(panel, "Sparks Button", "Sparks on / off", {0.5f, 0.5f}, {0, -70}, {380, 80});
  Ref<ParticleSystem> fountain(sparks);
  Ref<AudioSource> clicks(uiSound);
  // Both references are captured as Refs and tested apart, so the click still sounds when the
  // fountain is gone.
  button.onClick.AddListener([fountain, clicks] {
    if (clicks) clicks->PlayOneShot(AudioClips::Get("Click"));
    if (!fountain) return;
    // Asks about emission, not playing: after Stop the sparks in the air live on for a while, and
    // a second press in that time should start the stream again.
    if (fountain->isEmitting()) fountain->Stop();
    else fountain->Play();
  });
  BuildSoundPanel(canvasObject.transform(), hum);
  BuildJoystick(canvasObject.transform());
}

namespace {

// Ambient light, linear fog and a procedural sky.
void DemoAtmosphere() {
  RenderSettings::SetAmbientLight({0.32f, 0.34f, 0.4f, 1});
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  // The same colour as the sky's horizon below, so distant blocks melt into the sky. Change the
  // two together.
  RenderSettings::SetFogColor({0.75f, 0.85f, 0.95f, 1});
  // Linear fog is absent up to 18 units, half strength at 44 and complete from 70.
  RenderSettings::SetFogStartDistance(18);
  RenderSettings::SetFogEndDistance(70);
  auto sky = std::make_shared<Material>("Skybox/Procedural");
  sky->SetName("Demo Sky");
  sky->SetColor("_SkyColor", {0.22f, 0.42f, 0.82f, 1});
  sky->SetColor("_HorizonColor", {0.75f, 0.85f, 0.95f, 1});
  sky->SetColor("_GroundColor", {0.4f, 0.4f, 0.42f, 1});
  RenderSettings::SetSkybox(sky);
}

// The camera that looks at the row and turns with the joystick.
void DemoCamera() {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 4.5f, -11});
  // The same point is given to DemoLook as its target, so the view stays centred on it while the
  // camera circles.
  camera.transform().LookAt(Vector3(0, 1, 3));
  Camera& cam = camera.AddComponent<Camera>();
  cam.SetClearFlags(CameraClearFlags::Skybox);
  cam.SetFarClipPlane(300);
  camera.AddComponent<AudioListener>();
  camera.AddComponent<DemoLook>().target = Vector3(0, 1, 3);
}

// The sun, casting soft shadows, and an orange point light near the row.
void DemoLights() {
  GameObject& sun = GameObject::Create("Directional Light");
  sun.transform().SetEulerAngles({45, -35, 0});
  Light& sunLight = sun.AddComponent<Light>();
  sunLight.SetType(LightType::Directional);
  sunLight.SetColor({1, 0.95f, 0.85f, 1});
  sunLight.SetIntensity(0.9f);
  sunLight.SetShadows(LightShadows::Soft);
  // Names this light as the sun for the render settings, which otherwise would have to choose one
  // themselves.
  RenderSettings::SetSun(&sunLight);

  GameObject& lamp = GameObject::Create("Point Light");
  lamp.transform().SetPosition({2.5f, 1.2f, 1.5f});
  Light& lampLight = lamp.AddComponent<Light>();
  lampLight.SetType(LightType::Point);
  lampLight.SetColor({1, 0.45f, 0.1f, 1});
  lampLight.SetRange(6);
  lampLight.SetIntensity(2.5f);
}

// The ground, and far blocks that fade into the fog.
void DemoGround() {
  GameObject& ground = Primitive(PrimitiveType::Plane, "Ground", {0, 0, 10},
                                 Material::Create(ShaderKind::Lit, {0.45f, 0.52f, 0.42f, 1}));
  ground.transform().SetLocalScale({8, 1, 8});
  for (int i = 0; i < 12; ++i) {
    // The blocks stand 6 apart from x -33 to 33 in three staggered rows at z 35, 43 and 51. The
    // remainder varies the heights in the repeating order 3, 7, 11, 5, 9. Seen from the camera at
    // z -11, the nearest row is at least 46 away, over halfway into the fog.
    const float x = -33 + i * 6.0f, z = 35 + (i % 3) * 8.0f, h = 3 + (i * 7 % 5) * 2.0f;
    // Centred at half its height, the block stands with its foot on the ground.
    GameObject& block = Primitive(PrimitiveType::Cube, "Block", {x, h * 0.5f, z},
                                  Material::Create(ShaderKind::Lit, {0.7f, 0.68f, 0.62f, 1}));
    block.transform().SetLocalScale({4, h, 4});
  }
}

// One of each primitive, in a row.
void DemoPrimitives() {
  auto red = Material::Create(ShaderKind::Lit, {0.85f, 0.18f, 0.15f, 1});
  red->SetName("Red");
  auto checker = Material::Create(ShaderKind::Lit);
  checker->SetName("Checker");
  checker->SetMainTexture(Checker(64, 8, {0.95f, 0.95f, 0.95f, 1}, {0.2f, 0.25f, 0.6f, 1}));
  auto glow = Material::Create(ShaderKind::Lit, {0.2f, 0.45f, 0.9f, 1});
  glow->SetName("Glow");
  glow->SetColor("_EmissionColor", {0.1f, 0.2f, 0.45f, 1});
  auto gold = Material::Create(ShaderKind::Lit, {0.95f, 0.78f, 0.25f, 1});
  auto flat = Material::Create(ShaderKind::Unlit, {0.85f, 0.3f, 0.75f, 1});
  flat->SetName("Flat");
  auto glass = Material::Create(ShaderKind::Transparent, {0.6f, 0.9f, 1, 0.45f});
  glass->SetName("Glass");

  GameObject& cube = Primitive(PrimitiveType::Cube, "Cube", {-5, 0.75f, 4}, red);
  cube.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
  cube.transform().SetEulerAngles({0, 30, 0});
  cube.AddComponent<DemoOrbit>();
  {
    DemoOrbit& spin = *cube.GetComponent<DemoOrbit>();
    spin.centre = {-5, 0.75f, 4};
    // With radius and height at 0 the orbit puts the cube back on `centre` each frame, so that
    // must equal the cube's position above. What remains is the turn of 40 degrees per second, a
    // full one in 9 s.
    spin.radius = 0;
    spin.spin = 40;
  }
  GameObject& sphere = Primitive(PrimitiveType::Sphere, "Sphere", {-2.5f, 0.8f, 4}, checker);
  sphere.transform().SetLocalScale({1.6f, 1.6f, 1.6f});
  Primitive(PrimitiveType::Capsule, "Capsule", {0, 1, 4}, glow);
  Primitive(PrimitiveType::Cylinder, "Cylinder", {2.5f, 1, 4}, gold);
  GameObject& quad = Primitive(PrimitiveType::Quad, "Quad", {5, 1.2f, 4}, flat);
  quad.transform().SetLocalScale({1.6f, 1.6f, 1});
  GameObject& bubble = Primitive(PrimitiveType::Sphere, "Glass Sphere", {1.2f, 0.6f, 1}, glass);
  bubble.transform().SetLocalScale({1.2f, 1.2f, 1.2f});
}

// A route line over the ground with moving dashes.
void DemoRouteLine() {
  GameObject& route = GameObject::Create("Route Line");
  LineRenderer& line = route.AddComponent<LineRenderer>();
  constexpr int kPoints = 64;
  line.SetPositionCount(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    // Dividing by one less than the count makes the last point land exactly on u = 1, the line's
    // far end.
    const float u = static_cast<float>(i) / (kPoints - 1);
    // One and a half sine waves from x -6 to 6, with z swinging between -1 and 1.4. The small
    // height keeps the line clear of the ground's surface.
    line.SetPosition(i, {-6 + 12 * u, 0.15f, 0.2f + std::sin(u * 2 * Mathf::PI * 1.5f) * 1.2f});
  }
  line.SetStartWidth(0.35f);
  line.SetEndWidth(0.15f);
  Gradient routeColours;
  // The first list holds colours and the second alphas, each value with its place along the line:
  // cyan to pink, fading from 1 to 0.8.
  routeColours.SetKeys({{Color(0.1f, 0.9f, 1, 1), 0}, {Color(1, 0.2f, 0.8f, 1), 1}}, {{1, 0}, {0.8f, 1}});
  line.SetColorGradient(routeColours);
  // Tiling repeats the dash texture along the line; stretching would spread its single dash over
  // the whole route.
  line.SetTextureMode(LineTextureMode::Tile);
  auto dashes = Material::Create(ShaderKind::Transparent);
  dashes->SetName("Route");
  dashes->SetMainTexture(Dashes());
  line.SetSharedMaterial(dashes);
  // DemoScroll looks for a renderer on its own object, so it has to sit beside the line.
  route.AddComponent<DemoScroll>().speed = 1.5f;
}

// A small comet circling the row, leaving a trail.
void DemoComet() {
  GameObject& comet = Primitive(PrimitiveType::Sphere, "Comet", {0, 2.5f, 7},
                                Material::Create(ShaderKind::Unlit, {1, 0.95f, 0.6f, 1}));
  comet.transform().SetLocalScale({0.3f, 0.3f, 0.3f});
  // The orbit takes over the position from its first update, so the place given above holds just
  // until then. A lap takes 3 s, with the height swinging between 2 and 3.2.
  DemoOrbit& orbit = comet.AddComponent<DemoOrbit>();
  orbit.centre = {0, 2.6f, 4};
  orbit.radius = 4;
  orbit.degreesPerSecond = 120;
  orbit.height = 0.6f;
  TrailRenderer& trail = comet.AddComponent<TrailRenderer>();
  // At 120 degrees per second, 1.2 s of trail covers 144 degrees of the circle. The tail narrows
  // to nothing and its alpha drops to 0, so it has no visible end.
  trail.SetTime(1.2f);
  trail.SetStartWidth(0.3f);
  trail.SetEndWidth(0);
  trail.SetStartColor({1, 0.9f, 0.4f, 1});
  trail.SetEndColor({1, 0.3f, 0.1f, 0});
  trail.SetSharedMaterial(Material::Create(ShaderKind::Additive));
}

// A fountain of sparks: a steady stream and a burst each cycle.
ParticleSystem& DemoFountain() {
  GameObject& fountain = GameObject::Create("Fountain");
  fountain.transform().SetPosition({-7.2f, 0.1f, 3});
  fountain.transform().SetEulerAngles({-90, 0, 0});  // the cone faces up
  ParticleSystem& sparks = fountain.AddComponent<ParticleSystem>();
  auto& main = sparks.main();
  main.duration = 2;
  main.startLifetime = MinMaxCurve(0.9f, 1.6f);
  main.startSpeed = MinMaxCurve(3.5f, 5.5f);
  main.startSize = MinMaxCurve(0.3f, 0.6f);
  main.startColor = MinMaxGradient(Color(1, 0.85f, 0.3f, 1), Color(1, 0.4f, 0.1f, 1));
  main.gravityModifier = 0.6f;
  // In world space, sparks already in the air keep their own path if the fountain is moved or
  // turned.
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  // The cap leaves ample room: at most about 96 streamed sparks and 40 from a burst live at once,
  // since the longest life of 1.6 s is shorter than the 2 s cycle.
  main.maxParticles = 400;
  sparks.emission().rateOverTime = 60;
  sparks.emission().bursts = {ParticleBurst(0, 40)};
  sparks.shape().shapeType = ParticleSystemShapeType::Cone;
  sparks.shape().angle = 18;
  sparks.shape().radius = 0.2f;
  sparks.colorOverLifetime().enabled = true;
  // This multiplies the start colour, so white leaves a new spark as it was, and the zero alpha
  // fades it out by the end of its life.
  sparks.colorOverLifetime().color = Gradient(Color(1, 1, 1, 1), Color(1, 0.3f, 0.1f, 0));
  sparks.sizeOverLifetime().enabled = true;
  // A spark shrinks in a straight line to 30% of its starting size.
  sparks.sizeOverLifetime().size = MinMaxCurve(1, AnimationCurve::Linear(0, 1, 1, 0.3f));
  auto sparkMaterial = Material::Create(ShaderKind::Additive);
  sparkMaterial->SetName("Sparks");
  sparkMaterial->SetMainTexture(Spark());
  fountain.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(sparkMaterial);
  return sparks;
}

}  // namespace

// Builds the scene from the background inwards and leaves the panel for last, because its button
// and toggle need the fountain and the two audio sources.
void BuildDemo() {
  DemoAtmosphere();
  DemoCamera();
  DemoLights();
  DemoGround();
  DemoPrimitives();
  DemoRouteLine();
  DemoComet();
  ParticleSystem& sparks = DemoFountain();

  // Flat sounds: the clicks of the panel and a looping hum the sound panel controls.
  GameObject& sounds = GameObject::Create("Demo Sounds");
  AudioSource& uiSound = sounds.AddComponent<AudioSource>();
  // The hum has its own object and source, so stopping it with the toggle does not cut off the
  // panel's clicks.
  GameObject& humObject = GameObject::Create("Engine Hum");
  AudioSource& hum = humObject.AddComponent<AudioSource>();
  hum.SetClip(AudioClips::Get("EngineHum"));
  hum.SetLoop(true);
  hum.SetVolume(0.35f);
  hum.SetPlayOnAwake(true);

  BuildDemoPanel(sparks, uiSound, hum);
}

}  // namespace content
