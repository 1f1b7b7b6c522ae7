// The GL device drawn offscreen (no display needed): pixels of lit meshes, textures, sky,
// lines, particles, UI text and captures, and the draw-call counts of instanced batches.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/device/Device.h"
#include "support/RenderTestMath.h"
#include "support/TempDir.h"

using namespace engine;
using namespace engine::gfx;

namespace {

// The picture is square, so the aspect ratio is 1 and the centre is at pixel 64 both ways.
constexpr int kSize = 128;

// Gives each test its own offscreen device with a cube and a quad, and helpers that draw one frame
// and read pixels back. Where no GL context can be made, SetUp skips the test before its body
// runs, so the tests use the device without checking it.
class OffscreenDevice : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    device = Device::Create(Mode::Offscreen, kSize, kSize, "test", &error);
    if (!device) GTEST_SKIP() << "no offscreen GL context: " << error;
    cube = device->CreatePrimitive(PrimitiveType::Cube);
    quad = device->CreatePrimitive(PrimitiveType::Quad);
  }

  // A camera 3 m in front of the origin looking along +Z, light from the right.
  View Camera(Vec3 eye = {0, 0, -3}) {
    View v;
    v.view = rendertest::LookAt(eye, {0, 0, 0});
    // At 3 m a 60 degree view is 2 * 3 * tan(30) = 3.46 m high, which makes about 37 pixels per
    // metre in the plane through the origin. The pixel positions in the tests follow from this
    // scale.
    v.projection = rendertest::Perspective(60, 1, 0.3f, 100);
    v.cameraPosition = eye;
    v.clearColor = kClear;
    // Ambient light of 0.2 on a white surface gives 0.2 * 255 = 51, the value expected on unlit
    // faces.
    v.ambient = {0.2f, 0.2f, 0.2f, 1};
    v.light = {true, {-1, 0, 0.3f}, {1, 1, 1, 1}, 1};
    return v;
  }

  DrawItem Item(MeshHandle mesh, const Mat4& model, const Material& m) {
    DrawItem it;
    it.mesh = mesh;
    it.model = model;
    it.material = m;
    return it;
  }

  Image Draw(const View& view, std::span<const DrawItem> items, const UiBatch* ui = nullptr,
             std::span<const LineStrip> lines = {}, std::span<const ParticleBatch> particles = {}) {
    // The frame is cleared to black and the view then clears to its own colour, so a black pixel
    // would show that the view missed it. The UI goes in after the view so that it lies on top,
    // and the capture is taken once the frame has ended.
    device->BeginFrame({0, 0, 0, 1});
    device->DrawView(view, items, lines, particles);
    if (ui) device->DrawUI(*ui);
    device->EndFrame();
    return device->CaptureFrame();
  }

  // Pixel at x, y counted from the bottom-left, as the device's coordinates run.
  static const uint8_t* At(const Image& img, int x, int y) { return img.At(x, img.height - 1 - y); }
  // One step of slack per channel covers rounding, since 0.1 * 255 = 25.5 and 0.3 * 255 = 76.5 lie
  // exactly between two values.
  static bool IsClear(const uint8_t* p) {
    return std::abs(p[0] - 26) <= 1 && std::abs(p[1] - 51) <= 1 && std::abs(p[2] - 77) <= 1;
  }
  static int Brightness(const uint8_t* p) { return p[0] + p[1] + p[2]; }

  static constexpr Color kClear{0.1f, 0.2f, 0.3f, 1};  // 26, 51, 77
  std::unique_ptr<Device> device;
  MeshHandle cube, quad;
};

TEST_F(OffscreenDevice, LitCubeFillsTheCentreAndIsBrighterOnTheLightSide) {
  std::printf("renderer: %s\n", device->rendererName().c_str());
  // Turned by 45 degrees, the cube shows an upright edge at the centre with one face on each side.
  // It reaches about 26 pixels to the left and right, so columns 48 and 80 lie well inside the two
  // faces.
  const DrawItem item = Item(cube, rendertest::Trs({0, 0, 0}, 45), Material::Make(ShaderKind::Lit));
  const Image img = Draw(Camera(), {&item, 1});
  ASSERT_EQ(img.width, kSize);
  ASSERT_EQ(img.height, kSize);
  EXPECT_FALSE(IsClear(At(img, 64, 64)));
  const uint8_t* lit = At(img, 80, 64);   // the face turned to the light
  const uint8_t* dark = At(img, 48, 64);  // the face turned away: ambient only
  // The dark face adds up to about 3 * 51 = 153, so the lit one must pass roughly 453 of the
  // possible 765.
  EXPECT_GT(Brightness(lit), Brightness(dark) + 300);
  EXPECT_NEAR(dark[0], 51, 3);
  EXPECT_TRUE(IsClear(At(img, 2, 2)));
}

TEST_F(OffscreenDevice, ManyItemsOfOneMeshAndMaterialAreOneDrawCall) {
  std::vector<DrawItem> items;
  for (int i = 0; i < 200; ++i) {
    // The red channel differs from item to item, so the single draw call below also shows that
    // colour does not split a batch.
    Material m = Material::Make(ShaderKind::Lit, {i / 200.0f, 1, 1, 1});
    // A grid of 20 by 10 small cubes, 13 m from the camera. It spans about 4 m to each side where
    // the view reaches 7.5 m, so no cube is out of sight.
    items.push_back(Item(cube, rendertest::Trs({(i % 20 - 10) * 0.4f, (i / 20 - 5) * 0.4f, 10}, 0, {0.3f, 0.3f, 0.3f}), m));
  }
  device->BeginFrame({});
  device->DrawView(Camera(), items);
  EXPECT_EQ(device->stats().drawCalls, 1);
  EXPECT_EQ(device->stats().instances, 200);
  EXPECT_EQ(device->stats().triangles, 200 * 12);
  device->EndFrame();
}

TEST_F(OffscreenDevice, FarPrimitivesDrawWithFewerTriangles) {
  const MeshHandle sphere = device->CreatePrimitive(PrimitiveType::Sphere);
  auto trianglesAt = [&](float z) {
    DrawItem item = Item(sphere, rendertest::Trs({0, 0, z}), Material::Make(ShaderKind::Lit));
    // Item leaves the bounds alone, so they are filled in to match the sphere.
    item.boundsCenter = {0, 0, z};
    item.boundsRadius = 0.5f;
    device->BeginFrame({});
    device->DrawView(Camera(), {&item, 1});
    device->EndFrame();
    return device->stats().triangles;
  };
  // The rings at the two poles need one triangle per segment and the ten between them two: 20 * (2
  // + 2 * 10) = 440.
  EXPECT_EQ(trianglesAt(-2), 440);  // 1 m away, 55 px across: 20 segments x 12 rings
  // From 83 m the sphere is little more than a pixel wide.
  EXPECT_LT(trianglesAt(80), 100);
}

TEST_F(OffscreenDevice, GeneratedMeshesFollowUpdatesAndKeepTheirContentsOnBadData) {
  const MeshHandle mesh = device->CreateMesh(MeshData{});  // skid marks start empty
  ASSERT_TRUE(mesh);
  // Scaled to 4 m the quad is larger than the 3.46 m the camera sees, so once the mesh has content
  // it covers the centre and the edges alike. Unlit white then reads 255 in each channel.
  const DrawItem item = Item(mesh, rendertest::Trs({0, 0, 0}, 0, {4, 4, 1}), Material::Make(ShaderKind::Unlit));
  Image img = Draw(Camera(), {&item, 1});
  EXPECT_TRUE(IsClear(At(img, 64, 64)));
  ASSERT_TRUE(device->UpdateMesh(mesh, Primitives::Quad()));
  img = Draw(Camera(), {&item, 1});
  EXPECT_EQ(Brightness(At(img, 64, 64)), 3 * 255);
  MeshData bad = Primitives::Quad();
  // Index 40 points past the quad's vertices. The update has to be refused as a whole, with one
  // logged error, and the earlier quad must still draw.
  bad.indices[1] = 40;
  LogCapture capture;
  EXPECT_FALSE(device->UpdateMesh(mesh, bad));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  img = Draw(Camera(), {&item, 1});
  EXPECT_EQ(Brightness(At(img, 64, 64)), 3 * 255);
  device->DestroyMesh(mesh);
  img = Draw(Camera(), {&item, 1});  // a destroyed mesh is skipped
  EXPECT_TRUE(IsClear(At(img, 64, 64)));
}

TEST_F(OffscreenDevice, TextureOffsetScrollsTheTexture) {
  // Two texels, red then blue, drawn on a quad that fills the view.
  const uint8_t texels[8] = {255, 0, 0, 255, 0, 0, 255, 255};
  // Point filtering keeps the two colours pure up to their border, and Repeat lets coordinates
  // past 1 come round again; both are needed for the exact values below.
  const TextureHandle tex = device->CreateTexture(2, 1, texels, TextureFilter::Point, TextureWrap::Repeat);
  Material m = Material::Make(ShaderKind::Unlit);
  m.texture = tex;
  const DrawItem item = Item(quad, rendertest::Trs({0, 0, 0}, 0, {4, 4, 1}), m);
  Image img = Draw(Camera(), {&item, 1});
  // Pixel 20 is about 1.18 m left of the centre, which on the 4 m quad is u = 0.21, in the red
  // half. Pixel 108 is at u = 0.80, in the blue half.
  EXPECT_EQ(At(img, 20, 64)[0], 255);
  EXPECT_EQ(At(img, 108, 64)[2], 255);
  DrawItem scrolled = item;
  // Half a texture of offset takes u = 0.21 to 0.71, which is blue, and 0.80 to 1.30, which wraps
  // to 0.30 and is red.
  scrolled.material.textureOffset = {0.5f, 0};
  img = Draw(Camera(), {&scrolled, 1});
  EXPECT_EQ(At(img, 20, 64)[2], 255);
  EXPECT_EQ(At(img, 108, 64)[0], 255);
  // A destroyed texture draws white instead of failing.
  device->DestroyTexture(tex);
  // The item still holds the handle of the destroyed texture.
  img = Draw(Camera(), {&item, 1});
  EXPECT_EQ(Brightness(At(img, 20, 64)), 3 * 255);
}

TEST_F(OffscreenDevice, SkyFillsOnlyWhatTheSceneLeavesAndFogTintsDistance) {
  View view = Camera();
  view.clear = ClearFlags::Sky;
  view.sky.top = {0, 0, 1, 1};
  view.sky.horizon = {1, 1, 1, 1};
  view.sky.bottom = {0, 1, 0, 1};
  // With zero alpha the sun adds nothing, so the sky pixels depend on the three gradient colours
  // alone.
  view.sky.sunColor.a = 0;
  const DrawItem item = Item(cube, rendertest::Trs({0, 0, 0}, 45), Material::Make(ShaderKind::Lit));
  Image img = Draw(view, {&item, 1});
  const uint8_t* top = At(img, 10, 127);
  const uint8_t* bottom = At(img, 10, 0);
  // The horizon is white, with equal channels. Towards the top red fades and blue stays, so the
  // gap between them shows how far the gradient has gone; below the horizon green takes blue's
  // part.
  EXPECT_GT(top[2], top[0] + 40);     // towards the top colour
  EXPECT_GT(bottom[1], bottom[0] + 40);  // towards the bottom colour
  EXPECT_NEAR(At(img, 48, 64)[0], 51, 3);  // the cube is not painted over

  // The nearest edge of the cube is 3 - 0.71 = 2.29 m away, beyond the fog's end, so its own
  // colour must vanish completely.
  view.fog = {FogMode::Linear, {1, 0, 1, 1}, 0, 1, 0};  // everything past 1 m is fog
  img = Draw(view, {&item, 1});
  const uint8_t* fogged = At(img, 64, 64);
  EXPECT_EQ(fogged[0], 255);
  EXPECT_EQ(fogged[1], 0);
  EXPECT_EQ(fogged[2], 255);
}

TEST_F(OffscreenDevice, LinesAndParticlesReachThePicture) {
  const LinePoint points[] = {{{-2, 0, 0}, 0.3f, {1, 0, 0, 1}}, {{0, 0.2f, 0}, 0.3f, {1, 0, 0, 1}},
                              {{2, 0, 0}, 0.3f, {1, 0, 0, 1}}};
  LineStrip line{points};
  const Particle particles[] = {{{0, 1, 0}, 0.6f, {0, 1, 0, 1}, 0.5f}};
  const ParticleBatch batch{particles, Material::Make(ShaderKind::Additive)};
  const Image img = Draw(Camera(), {}, nullptr, {&line, 1}, {&batch, 1});
  // At column 20 the strip's middle has risen about 0.08 m, or 3 pixels, above the centre row. It
  // is 0.3 m wide, about 11 pixels, so row 64 is still on it.
  const uint8_t* onLine = At(img, 20, 64);
  EXPECT_GT(onLine[0], 200);
  EXPECT_LT(onLine[1], 80);
  // 25 pixels above the centre is about 0.69 m, inside the lower part of the particle centred at 1
  // m.
  const uint8_t* onParticle = At(img, 64, 64 + 25);
  EXPECT_GT(onParticle[1], 200);  // added over the clear colour
  EXPECT_TRUE(IsClear(At(img, 64, 10)));
  // One call for the strip and one for the particle batch; clearing the view counts as none.
  EXPECT_EQ(device->stats().drawCalls, 2);
}

TEST_F(OffscreenDevice, TextInAPanelLandsInsideThePanel) {
  if (!device->fonts().available()) GTEST_SKIP() << "DejaVu Sans is not installed";
  UiBatch ui(&device->fonts());
  const Rect panel{20, 40, 88, 48};
  // The panel goes in before the text, so the letters are drawn over it.
  ui.AddQuad(panel, {0, 0, 0, 1});
  TextStyle style;
  style.size = 20;
  style.color = {1, 1, 0, 1};
  style.anchor = TextAnchor::MiddleCenter;
  ui.AddText("HELLO", panel, style);
  const Image img = Draw(Camera(), {}, &ui);
  int inside = 0, outside = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const uint8_t* p = At(img, x, y);
      // The thresholds leave out the blended edges of the letters and count pixels that are nearly
      // pure yellow.
      const bool textColoured = p[0] > 200 && p[1] > 200 && p[2] < 60;
      const bool inPanel = x >= panel.x && x < panel.x + panel.w && y >= panel.y && y < panel.y + panel.h;
      if (textColoured) (inPanel ? inside : outside)++;
      // Outside the panel the picture has to be the untouched clear colour, so stray dark pixels
      // count as well as stray text.
      if (!inPanel && !IsClear(p)) ++outside;
    }
  EXPECT_GT(inside, 60);
  EXPECT_EQ(outside, 0);
}

TEST_F(OffscreenDevice, ViewportsClearTheirOwnRectAndCapturesRunTopDown) {
  View view = Camera();
  view.viewport = {0, 0, 32, 32};  // bottom-left corner
  view.clearColor = {1, 0, 0, 1};
  device->BeginFrame({0, 0, 0, 1});
  device->DrawView(view, {});
  device->EndFrame();
  const Image img = device->CaptureFrame();
  // Image rows count from the top, so row 123 is near the bottom and falls inside the 32 pixel
  // viewport. Row 5 is near the top and keeps the black of BeginFrame.
  EXPECT_EQ(img.At(5, kSize - 5)[0], 255);  // first rows of the picture are its top
  EXPECT_EQ(img.At(5, 5)[0], 0);
  EXPECT_EQ(img.At(60, kSize - 5)[0], 0);
  EXPECT_EQ(img.At(5, 5)[3], 255);

  device->Resize(64, 32);
  device->BeginFrame({0, 1, 0, 1});
  device->EndFrame();
  const Image resized = device->CaptureFrame();
  EXPECT_EQ(resized.width, 64);
  EXPECT_EQ(resized.height, 32);
  // The far corner is read to show that the new size is filled right to its last pixel.
  EXPECT_EQ(resized.At(63, 31)[1], 255);
}

TEST_F(OffscreenDevice, WritesPngsAndRefusesEmptyImages) {
  testsupport::TempDir dir("herotown-render");
  const auto path = dir / "frame.png";
  device->BeginFrame(kClear);
  device->EndFrame();
  ASSERT_TRUE(WritePng(path.string(), device->CaptureFrame()));
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file starts with one non-text byte followed by these three letters, so the comparison
  // begins at the second byte.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  std::filesystem::remove(path);

  LogCapture capture;
  // An empty image is refused with a false result and an error that names the path and the reason.
  EXPECT_FALSE(WritePng(path.string(), Image{}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Render: cannot write '" + path.string() + "': the image is empty"));
}

TEST(WindowDevice, WithoutADisplayFailsWithAReasonAndOffscreenStillWorks) {
  // The variables stay unset for the rest of the process, including tests that run after this one.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  auto window = Device::Create(Mode::Window, 64, 64, "test", &error);
  // Some systems reach a display without these variables; the failure path cannot be tested there.
  if (window) GTEST_SKIP() << "a display is reachable without DISPLAY";
  EXPECT_FALSE(error.empty());
  // The app's fallback: the same process goes on offscreen.
  auto offscreen = Device::Create(Mode::Offscreen, 64, 64, "test", &error);
  if (!offscreen) GTEST_SKIP() << "no offscreen GL context: " << error;
  EXPECT_EQ(offscreen->mode(), Mode::Offscreen);
}

}  // namespace
