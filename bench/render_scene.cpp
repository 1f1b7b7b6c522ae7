// BenchScene rendering through the components: 3,000 primitive objects (100 of them moving),
// sun, point lights, fog and sky, plus 200 UI-like quads, at 1280 x 720 offscreen. Prints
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

using namespace engine;

namespace {

// Draws UI quads after the world, as the UI module does with its canvases.
class QuadOverlay : public Module {
 public:
  int order() const override { return 200; }
  void OnPresent() override {
    gfx::Device& device = RenderModule::Get().device();
    batch_.Clear();
    for (int i = 0; i < 200; ++i) {
      const float x = static_cast<float>((i % 20) * 62 + 10), y = static_cast<float>((i / 20) * 20 + 10);
      batch_.AddQuad({x, y, 56, 14}, {0.1f, 0.1f, 0.15f, 0.6f});
    }
    gfx::TextStyle style;
    style.size = 18;
    style.color = {1, 1, 1, 1};
    const float top = static_cast<float>(device.height());
    for (int i = 0; i < 20; ++i) {
      const std::string label = "Mission " + std::to_string(i) + "  coins " + std::to_string(frame_ * 3 + i);
      batch_.AddText(label, {static_cast<float>(20 + (i % 4) * 310), top - 40 - static_cast<float>(i / 4) * 30, 300, 28},
                     style);
    }
    ++frame_;
    device.DrawUI(batch_);
  }

 private:
  gfx::UiBatch batch_{&RenderModule::Get().device().fonts()};
  int frame_ = 0;
};

struct BenchScene {
  std::vector<Transform*> movers;
};

BenchScene Build() {
  BenchScene scene;
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor({0.75f, 0.85f, 0.95f, 1});
  RenderSettings::SetFogStartDistance(60);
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
  std::uniform_real_distribution<float> unit(0, 1);
  const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Cylinder, PrimitiveType::Sphere};
  for (int i = 0; i < 3000; ++i) {
    float z = 4 + 280 * unit(rng) * unit(rng) + 6 * unit(rng);
    float halfWidth = (z + 20) * 0.85f;
    float x = (unit(rng) * 2 - 1) * halfWidth;
    const int kind = i % 3;
    float s = 1 + 3 * unit(rng), h = 1 + 8 * unit(rng);
    const Vector3 scale = kind == 0 ? Vector3(s, h, s) : kind == 1 ? Vector3(s, h * 0.5f, s) : Vector3(s, s, s);
    const float y = kind == 2 ? s * 0.5f : h * 0.5f;
    GameObject& go = CreatePrimitive(kinds[kind], "Block");
    go.transform().SetPosition({x, y, z});
    go.transform().SetEulerAngles({0, 360 * unit(rng), 0});
    go.transform().SetLocalScale(scale);
    MeshRenderer& r = *go.GetComponent<MeshRenderer>();
    r.SetSharedMaterial(i % 50 == 0 ? glass : i % 7 == 0 ? textured : palette[i % 4]);
    // Per-object tints, as painted cars and signs have: each its own material copy.
    Color c = r.sharedMaterial()->color();
    c.r *= 0.8f + 0.2f * unit(rng);
    r.material()->SetColor(c);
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
    for (Transform* t : scene.movers) t->Translate(Vector3(0, 0, (i % 2) ? 0.1f : -0.1f), Space::World);
    engine.Frame(0.02);
  };
  for (int i = 0; i < 5; ++i) frame(i);  // warm-up: uploads, shaders, buffers
  (void)RenderModule::Get().device().CaptureFrame();  // waits for the GPU
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame(i);
  (void)RenderModule::Get().device().CaptureFrame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 200, width = 1280, height = 720;
  std::string png;
  for (int i = 1; i < argc; ++i) {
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
    Engine engine(config);
    engine.AddModule(std::make_unique<QuadOverlay>());
    BenchScene scene = Build();
    nullSeconds = Measure(engine, scene, frames);
    const PresentStats& st = RenderModule::Get().stats();
    std::printf("component layer (null device): %.3f ms per frame; %d renderers drawn, %d culled\n",
                1000.0 * nullSeconds, st.renderersDrawn, st.renderersCulled);
  }

  Engine engine(config);
  std::string error;
  auto device = gfx::Device::Create(gfx::Mode::Offscreen, width, height, "bench", &error);
  if (!device) {
    std::printf("render_scene: no offscreen context (%s); nothing drawn\n", error.c_str());
    return 0;
  }
  RenderModule::Get().SetDevice(std::move(device));
  engine.AddModule(std::make_unique<QuadOverlay>());
  BenchScene scene = Build();
  gfx::Device& dev = RenderModule::Get().device();
  std::printf("renderer: %s, %d x %d\n", dev.rendererName().c_str(), width, height);
  const double seconds = Measure(engine, scene, frames);
  const gfx::FrameStats& st = dev.stats();
  std::printf("frame stats: %d draw calls, %d instances, %lld triangles\n", st.drawCalls, st.instances,
              static_cast<long long>(st.triangles));
  std::printf("frames: %d: %.1f fps (%.2f ms per frame, of which about %.2f ms in the components)\n", frames,
              1.0 / seconds, 1000.0 * seconds, 1000.0 * nullSeconds);
  if (!png.empty() && gfx::WritePng(png, dev.CaptureFrame())) std::printf("wrote %s\n", png.c_str());
  return 0;
}
