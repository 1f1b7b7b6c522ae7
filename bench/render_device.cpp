// Render device throughput: a town-sized frame of 3,000 lit primitives with fog and sky,
// 200 UI quads and 20 text labels, drawn offscreen at 1280 x 720; prints frames per second and
// the peak memory (goal: the same for any number of frames, e.g. --frames 50 and --frames 800).
// Usage: bench_render_device [--frames N] [--size WxH] [--png FILE]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/render/device/Device.h"
#include "engine/render/device/Primitives.h"
#include "support/RenderTestMath.h"

using namespace engine::gfx;

// Builds one fixed scene, draws it a few times untimed, then times the requested frames and prints
// the figures. Everything but the UI stays the same from frame to frame.
int main(int argc, char** argv) {
  int frames = 200, width = 1280, height = 720;
  std::string png;
  // Each option needs a value after it; one given last without a value falls through to the usage
  // text and exit code 2.
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
    else if (!std::strcmp(argv[i], "--png") && i + 1 < argc) png = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--frames N] [--size WxH] [--png FILE]\n", argv[0]);
      return 2;
    }
  }
  std::string error;
  auto device = Device::Create(Mode::Offscreen, width, height, "bench", &error);
  // A machine without an offscreen context ends with code 0, so a missing GPU does not count as a
  // failure.
  if (!device) {
    std::printf("render_device: no offscreen context (%s); nothing measured\n", error.c_str());
    return 0;
  }
  std::printf("renderer: %s, %d x %d\n", device->rendererName().c_str(), width, height);

  const MeshHandle cube = device->CreatePrimitive(PrimitiveType::Cube);
  const MeshHandle cylinder = device->CreatePrimitive(PrimitiveType::Cylinder);
  const MeshHandle sphere = device->CreatePrimitive(PrimitiveType::Sphere);
  const MeshHandle plane = device->CreatePrimitive(PrimitiveType::Plane);
  std::vector<uint8_t> checker(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Squares of 8 texels: x 0, y 0 gives an even sum and 140, x 8, y 0 an odd one and 230.
      uint8_t v = ((x / 8 + y / 8) % 2) ? 230 : 140;
      uint8_t* p = &checker[(y * 64 + x) * 4];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  const TextureHandle checkerTex = device->CreateTexture(64, 64, checker.data(), TextureFilter::Trilinear);

  const Vec3 eye{0, 18, -20};
  View view;
  view.view = rendertest::LookAt(eye, {0, 0, 60});
  view.projection = rendertest::Perspective(60, static_cast<float>(width) / height, 0.3f, 1000);
  view.cameraPosition = eye;
  view.clear = ClearFlags::Sky;
  view.drawDistance = 400;
  view.fog = {FogMode::Linear, {0.75f, 0.85f, 0.95f, 1}, 60, 320, 0};
  view.ambient = {0.35f, 0.35f, 0.4f, 1};
  view.light = {true, {-0.4f, -1, 0.3f}, {1, 0.96f, 0.9f, 1}, 0.9f};
  view.pointLightCount = 2;
  view.pointLights[0] = {{-10, 3, 20}, {1, 0.5f, 0.2f, 1}, 15, 2};
  view.pointLights[1] = {{12, 3, 35}, {0.2f, 0.6f, 1, 1}, 15, 2};
  // Ties the sky's sun to the light, so a change of light direction moves both.
  view.sky.sunDirection = view.light.direction;

  // Objects spread over the ground the camera sees, like blocks of a town.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<DrawItem> items;
  const Material palette[] = {
      Material::Make(ShaderKind::Lit, {0.8f, 0.3f, 0.25f, 1}), Material::Make(ShaderKind::Lit, {0.3f, 0.6f, 0.9f, 1}),
      Material::Make(ShaderKind::Lit, {0.9f, 0.85f, 0.6f, 1}), Material::Make(ShaderKind::Unlit, {0.4f, 0.8f, 0.4f, 1}),
  };
  Material textured = Material::Make(ShaderKind::Lit);
  textured.texture = checkerTex;
  Material glass = Material::Make(ShaderKind::Transparent, {0.6f, 0.8f, 1, 0.5f});
  for (int i = 0; i < 3000; ++i) {
    // The product of two draws favours small values, so objects crowd towards the camera: z runs
    // from 4 to 290 but averages about 77.
    float z = 4 + 280 * unit(rng) * unit(rng) + 6 * unit(rng);
    // The spread grows with distance from the eye at z -20: about 20 m to each side at z 4, 255 m
    // at z 280.
    float halfWidth = (z + 20) * 0.85f;
    float x = (unit(rng) * 2 - 1) * halfWidth;
    DrawItem it;
    int kind = i % 3;
    float s = 1 + 3 * unit(rng), h = 1 + 8 * unit(rng);
    Vec3 scale = kind == 0 ? Vec3{s, h, s} : kind == 1 ? Vec3{s, h * 0.5f, s} : Vec3{s, s, s};
    // Half the height as centre puts the base on the ground. The cylinder's y scale is h * 0.5 as
    // well, which fits a mesh two units tall.
    float y = kind == 0 ? h * 0.5f : kind == 1 ? h * 0.5f : s * 0.5f;
    it.mesh = kind == 0 ? cube : kind == 1 ? cylinder : sphere;
    it.model = rendertest::Trs({x, y, z}, 360 * unit(rng), scale);
    // The order decides ties: item 350 divides by both 50 and 7 and becomes glass. That makes 60
    // glass items, 420 textured and 2,520 from the palette.
    it.material = i % 50 == 0 ? glass : i % 7 == 0 ? textured : palette[i % 4];
    it.material.color.r *= 0.8f + 0.2f * unit(rng);  // per-instance colour keeps batches whole
    it.boundsCenter = {x, y, z};
    // 0.87 is just over half the diagonal of a unit cube (0.866). Using the largest scale for all
    // axes makes the sphere generous for tall boxes, which never lets one be culled too early.
    it.boundsRadius = 0.87f * std::max(scale.x, std::max(scale.y, scale.z));
    items.push_back(it);
  }
  DrawItem ground;
  ground.mesh = plane;
  ground.model = rendertest::Trs({0, 0, 140}, 0, {60, 1, 32});
  ground.material = Material::Make(ShaderKind::Lit, {0.45f, 0.5f, 0.42f, 1});
  items.push_back(ground);

  // The batch holds a pointer to the device's fonts, so the device must outlive it.
  UiBatch ui(&device->fonts());
  auto buildUi = [&](int frame) {
    // One batch serves all frames; without clearing it, each frame would add another 200 quads and
    // 20 labels, and both time and memory would grow with the frame count.
    ui.Clear();
    for (int i = 0; i < 200; ++i) {
      float x = static_cast<float>((i % 20) * 62 + 10), y = static_cast<float>((i / 20) * 20 + 10);
      ui.AddQuad({x, y, 56, 14}, {0.1f, 0.1f, 0.15f, 0.6f});
    }
    TextStyle style;
    style.size = 18;
    style.color = {1, 1, 1, 1};
    for (int i = 0; i < 20; ++i) {
      // The coin number changes with the frame, so the label text differs each time and cannot
      // simply be reused.
      std::string label = "Mission " + std::to_string(i) + "  coins " + std::to_string(frame * 3 + i);
      ui.AddText(label, {static_cast<float>(20 + (i % 4) * 310), static_cast<float>(height - 40 - (i / 4) * 30), 300, 28},
                 style);
    }
  };

  // The UI is drawn after the view so that it lies on top, and rebuilding it is part of the
  // measured time.
  auto frame = [&](int index) {
    device->BeginFrame({0, 0, 0, 1});
    device->DrawView(view, items);
    buildUi(index);
    device->DrawUI(ui);
    device->EndFrame();
  };
  for (int i = 0; i < 5; ++i) frame(i);  // warm-up: shaders, glyphs, buffers
  (void)device->CaptureFrame();          // waits for the GPU to finish
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame(i);
  // The capture comes before the clock is read, so GPU work still queued is counted. Its own cost
  // is included too and weighs less the more frames are run.
  Image last = device->CaptureFrame();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const FrameStats& st = device->stats();
  std::printf("objects: %zu submitted, frame stats: %d draw calls, %d instances, %lld triangles\n", items.size(),
              st.drawCalls, st.instances, static_cast<long long>(st.triangles));
  std::printf("frames: %d in %.2f s: %.1f fps (%.2f ms per frame)\n", frames, seconds, frames / seconds,
              1000.0 * seconds / frames);
  // ru_maxrss is the highest use since the process began, in KiB on Linux, hence the division by
  // 1024. It includes setup and warm-up, so growth per frame shows only by comparing runs of
  // different length.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.1f MiB after %d frames (goal: the same at any frame count)\n", usage.ru_maxrss / 1024.0,
              frames);
  // Written after the figures are taken, so encoding the image affects neither time nor peak
  // memory.
  if (!png.empty() && WritePng(png, last)) std::printf("wrote %s\n", png.c_str());
  return 0;
}
