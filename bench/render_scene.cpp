// BenchScene rendering through the components: 3,000 primitive objects (100 of them moving),
// sun, point lights, fog and sky, plus a HUD of 200 UI widgets, at 1280 x 720 offscreen. Prints
// frames per second, and the component layer's own cost per frame on the null device.
// Usage: bench_render_scene [--frames N] [--size WxH] [--png FILE]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "content/ui/MenuWidgets.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// A HUD of 200 widgets drawn by the UI module after the world: panels, icons, buttons with
// labels, a filled bar, and 20 labels whose text changes every frame (scores and timers).
class Ticker : public Behaviour {
  ENGINE_COMPONENT(Ticker, Behaviour)
 public:
  // BuildHud fills this with the addresses of Text components on rects below the HUD root. The
  // ticker doesn't own them and never checks them, so a label must not be destroyed while the
  // ticker still updates.
  std::vector<Text*> labels;
  void Update() override {
    // The number grows by 3 a frame and is offset by the label's index: label 4 on frame 10 reads
    // "Mission 4  coins 34". No label repeats its previous text, so each one has new text to lay
    // out every frame.
    for (std::size_t i = 0; i < labels.size(); ++i)
      labels[i]->text = "Mission " + std::to_string(i) + "  coins " + std::to_string(frame_ * 3 + static_cast<int>(i));
    ++frame_;
  }

 private:
  int frame_ = 0;
};

// A rect placed by one anchor point, as the game's HUD builds them.
using content::ui::Rect;

// Returns the number of widgets made.
int BuildHud() {
  GameObject& root = GameObject::CreateWith<RectTransform>("HUD");
  root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Positions and sizes below are canvas units, which the scaler maps to the screen; 0.5 weighs
  // width and height equally.
  scaler.matchWidthOrHeight = 0.5f;
  root.AddComponent<GraphicRaycaster>();
  int widgets = 0;
  auto& ticker = root.AddComponent<Ticker>();
  // 20 panels, each with a label that ticks, an icon, a bar and a button with its label.
  for (int i = 0; i < 20; ++i) {
    // Five columns by four rows, stepping down from the top left corner. Panel 7 is column 2, row
    // 1, so it lands at (772, -150). The row needs the integer division i / 5 to happen before the
    // cast.
    const Vector2 at(20 + static_cast<float>(i % 5) * 376, -20 - static_cast<float>(i / 5) * 130);
    RectTransform& panel = Rect(root.transform(), "Panel", {0, 1}, at, {360, 120});
    Image& back = panel.gameObject().AddComponent<Image>();
    back.sprite = Sprites::Get("RoundedRect");
    back.type = Image::Type::Sliced;
    back.color = {0.08f, 0.1f, 0.16f, 0.75f};
    Text& label = Rect(panel, "Label", {0, 1}, {12, -8}, {330, 36}).gameObject().AddComponent<Text>();
    label.fontSize = 24;
    label.alignment = TextAnchor::MiddleLeft;
    label.raycastTarget = false;
    ticker.labels.push_back(&label);
    Image& icon = Rect(panel, "Icon", {0, 0}, {12, 12}, {56, 56}).gameObject().AddComponent<Image>();
    icon.sprite = Sprites::Get("Circle");
    icon.color = {0.95f, 0.75f, 0.2f, 1};
    Image& bar = Rect(panel, "Bar", {0, 0}, {80, 14}, {130, 20}).gameObject().AddComponent<Image>();
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    // Runs from 0.3 to 0.87 over the 20 panels, so every bar is partly filled and none is empty or
    // full.
    bar.SetFillAmount(0.3f + 0.03f * static_cast<float>(i));
    bar.color = {0.3f, 0.8f, 0.4f, 1};
    RectTransform& buttonRect = Rect(panel, "Button", {1, 0}, {-12, 10}, {130, 48});
    Image& face = buttonRect.gameObject().AddComponent<Image>();
    face.sprite = Sprites::Get("RoundedRect");
    face.type = Image::Type::Sliced;
    face.color = {0.95f, 0.55f, 0.15f, 1};
    buttonRect.gameObject().AddComponent<Button>().targetGraphic = Ref<Graphic>(face);
    Text& caption = Rect(buttonRect, "Caption", {0.5f, 0.5f}, {0, 0}, {130, 48}).gameObject().AddComponent<Text>();
    caption.text = "PLAY";
    caption.fontSize = 26;
    caption.fontStyle = FontStyle::Bold;
    // The caption covers the whole 130 x 48 button, so it is kept out of raycasts to leave the
    // face as the target.
    caption.raycastTarget = false;
    // Counts components, not rects: the button's face and its Button share one object but count as
    // two. 20 panels of 7 make 140, and the 60 markers bring the total to 200. Keep this in step
    // when adding a widget.
    widgets += 7;
  }
  // 60 small icons along the bottom edge, as a minimap's markers and a power bar are.
  for (int i = 0; i < 60; ++i) {
    Image& dot = Rect(root.transform(), "Marker", {0, 0}, {20 + static_cast<float>(i) * 31, 20}, {24, 24})
                     .gameObject()
                     .AddComponent<Image>();
    dot.sprite = Sprites::Get("Knob");
    dot.color = {0.4f + 0.01f * static_cast<float>(i), 0.6f, 1, 0.9f};
    ++widgets;
  }
  return widgets;
}

struct BenchScene {
  // Borrowed pointers into the scene of the engine that was live during Build; they must not be
  // used after that engine is gone.
  std::vector<Transform*> movers;
};

// Takes no engine: everything is made through static calls, so main constructs an Engine before
// each call.
BenchScene Build() {
  BenchScene scene;
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor({0.75f, 0.85f, 0.95f, 1});
  RenderSettings::SetFogStartDistance(60);
  // Linear fog is half strength at distance 190 and complete at 320, short of the 400 draw
  // distance, so objects have faded out before distance removes them.
  RenderSettings::SetFogEndDistance(320);
  RenderSettings::SetAmbientLight({0.35f, 0.35f, 0.4f, 1});
  QualitySettings::SetDrawDistance(400);

  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 18, -20});
  cam.transform().LookAt(Vector3(0, 0, 60));
  cam.AddComponent<Camera>();
  Light& sun = GameObject::Create("Sun").AddComponent<Light>();
  sun.SetType(LightType::Directional);
  sun.transform().SetForward({-0.4f, -1, 0.3f});
  sun.SetIntensity(0.9f);
  sun.SetColor({1, 0.96f, 0.9f, 1});
  const std::pair<Vector3, Color> lamps[] = {{{-10, 3, 20}, {1, 0.5f, 0.2f, 1}}, {{12, 3, 35}, {0.2f, 0.6f, 1, 1}}};
  for (const auto& [p, colour] : lamps) {
    Light& l = GameObject::Create("Lamp").AddComponent<Light>();
    l.transform().SetPosition(p);
    l.SetColor(colour);
    l.SetRange(15);
    l.SetIntensity(2);
  }

  auto checker = std::make_shared<Texture2D>(64, 64);
  // Squares are 8 pixels wide: pixel (8, 0) gives an odd sum and is light, (8, 8) gives an even
  // one and is dark.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) checker->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? Color(0.9f, 0.9f, 0.9f) : Color(0.55f, 0.55f, 0.55f));
  checker->SetFilterMode(FilterMode::Trilinear);
  checker->Apply();
  const std::shared_ptr<Material> palette[] = {
      Material::Create(ShaderKind::Lit, {0.8f, 0.3f, 0.25f, 1}), Material::Create(ShaderKind::Lit, {0.3f, 0.6f, 0.9f, 1}),
      Material::Create(ShaderKind::Lit, {0.9f, 0.85f, 0.6f, 1}), Material::Create(ShaderKind::Unlit, {0.4f, 0.8f, 0.4f, 1})};
  auto textured = Material::Create(ShaderKind::Lit);
  textured->SetMainTexture(checker);
  auto glass = Material::Create(ShaderKind::Transparent, {0.6f, 0.8f, 1, 0.5f});

  // The device benchmark's town, draw for draw.
  std::mt19937 rng(7);
  // The fixed seed gives both runs in main the same town. Every object draws from this one
  // sequence, so adding or removing a draw changes all the objects after it.
  std::uniform_real_distribution<float> unit(0, 1);
  const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Cylinder, PrimitiveType::Sphere};
  for (int i = 0; i < 3000; ++i) {
    // The product of two draws crowds objects towards the camera: z lies between 4 and 290 but
    // averages about 77.
    float z = 4 + 280 * unit(rng) * unit(rng) + 6 * unit(rng);
    // The camera stands at z = -20, so z + 20 is the distance ahead of it and the spread widens
    // with the view: at z = 80, x reaches 85 to either side.
    float halfWidth = (z + 20) * 0.85f;
    float x = (unit(rng) * 2 - 1) * halfWidth;
    const int kind = i % 3;
    float s = 1 + 3 * unit(rng), h = 1 + 8 * unit(rng);
    // The cylinder's y scale is half of h, while its centre height below is h / 2 like the cube's.
    // Spheres ignore h and rest on the ground by their own size s.
    const Vector3 scale = kind == 0 ? Vector3(s, h, s) : kind == 1 ? Vector3(s, h * 0.5f, s) : Vector3(s, s, s);
    const float y = kind == 2 ? s * 0.5f : h * 0.5f;
    GameObject& go = CreatePrimitive(kinds[kind], "Block");
    go.transform().SetPosition({x, y, z});
    go.transform().SetEulerAngles({0, 360 * unit(rng), 0});
    go.transform().SetLocalScale(scale);
    MeshRenderer& r = *go.GetComponent<MeshRenderer>();
    // The order of the tests decides overlaps: object 350 divides by both 50 and 7 and becomes
    // glass. That gives 60 glass objects, 420 textured ones, and the rest share the palette.
    r.SetSharedMaterial(i % 50 == 0 ? glass : i % 7 == 0 ? textured : palette[i % 4]);
    // Per-object tints, as painted cars and signs have: each its own material copy.
    Color c = r.sharedMaterial()->color();
    // Only red is scaled, by 0.8 to 1. The colour is read from the shared material but written
    // through material(), since writing to the shared one would tint every object using it.
    c.r *= 0.8f + 0.2f * unit(rng);
    r.material()->SetColor(c);
    // Multiples of 30 are also multiples of 3, so all 100 movers are cubes; the 20 at multiples of
    // 150 are glass.
    if (i % 30 == 0) scene.movers.push_back(&go.transform());
  }
  GameObject& ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
  ground.transform().SetPosition({0, 0, 140});
  ground.transform().SetLocalScale({60, 1, 32});
  ground.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, {0.45f, 0.5f, 0.42f, 1}));
  return scene;
}

// Runs frames, moving a few objects like traffic; seconds per frame.
double Measure(Engine& engine, BenchScene& scene, int frames) {
  auto frame = [&](int i) {
    // Steps of -0.1 and +0.1 alternate, so the movers never drift and the view stays comparable
    // however many frames run. World space keeps the motion along z despite each block's random
    // turn.
    for (Transform* t : scene.movers) t->Translate(Vector3(0, 0, (i % 2) ? 0.1f : -0.1f), Space::World);
    // A fixed step of 0.02 s keeps the simulated time per frame independent of how fast the
    // machine draws.
    engine.Frame(0.02);
  };
  for (int i = 0; i < 5; ++i) frame(i);  // warm-up: uploads, shaders, buffers
  (void)RenderModule::Get().device().CaptureFrame();  // waits for the GPU
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame(i);
  (void)RenderModule::Get().device().CaptureFrame();
  // The clock is read only after the second capture, so GPU work still queued by the last frames
  // is counted. The cost of that capture is included too, spread over all frames.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 200, width = 1280, height = 720;
  std::string png;
  for (int i = 1; i < argc; ++i) {
    // A flag given last without its value fails the i + 1 test and falls through to the usage
    // message and exit code 2.
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
    else if (!std::strcmp(argv[i], "--png") && i + 1 < argc) png = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--frames N] [--size WxH] [--png FILE]\n", argv[0]);
      return 2;
    }
  }
  Log::SetConsole(false);
  EngineConfig config;
  config.screenWidth = width;
  config.screenHeight = height;

  // The component layer alone: null device, same scene.
  double nullSeconds = 0;
  {
    // The inner block destroys this engine before the second one is constructed. No device is set
    // here, and the stats reference is used up before the block ends.
    Engine engine(config);
    BenchScene scene = Build();
    BuildHud();
    nullSeconds = Measure(engine, scene, frames);
    const PresentStats& st = RenderModule::Get().stats();
    std::printf("component layer (null device): %.3f ms per frame; %d renderers drawn, %d culled\n",
                1000.0 * nullSeconds, st.renderersDrawn, st.renderersCulled);
  }

  Engine engine(config);
  std::string error;
  auto device = gfx::Device::Create(gfx::Mode::Offscreen, width, height, "bench", &error);
  // Having no graphics context is not a failure: the component figure has already been printed,
  // and the exit code stays 0.
  if (!device) {
    std::printf("render_scene: no offscreen context (%s); nothing drawn\n", error.c_str());
    return 0;
  }
  // Installed before Build, so the scene is made with the real device in place. The move empties
  // the local pointer, which is why the device is fetched back from the module below.
  RenderModule::Get().SetDevice(std::move(device));
  BenchScene scene = Build();
  const int widgets = BuildHud();
  gfx::Device& dev = RenderModule::Get().device();
  std::printf("renderer: %s, %d x %d, %d UI widgets\n", dev.rendererName().c_str(), width, height, widgets);
  const double seconds = Measure(engine, scene, frames);
  const gfx::FrameStats& st = dev.stats();
  std::printf("frame stats: %d draw calls, %d instances, %lld triangles\n", st.drawCalls, st.instances,
              static_cast<long long>(st.triangles));
  // The component share comes from the earlier null-device run, not from timing inside this one,
  // so it is an estimate. At 0.004 s a frame this prints 250.0 fps and 4.00 ms.
  std::printf("frames: %d: %.1f fps (%.2f ms per frame, of which about %.2f ms in the components)\n", frames,
              1.0 / seconds, 1000.0 * seconds, 1000.0 * nullSeconds);
  // Captured after timing has ended, so saving the picture does not affect the figures.
  if (!png.empty() && gfx::WritePng(png, dev.CaptureFrame())) std::printf("wrote %s\n", png.c_str());
  return 0;
}
