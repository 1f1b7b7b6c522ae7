// Scenes drawn offscreen through the components (no display needed): lit and coloured
// primitives, culling masks, viewports, sky, generated meshes, textures, lines, particles.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

constexpr int kSize = 128;

class SceneRender : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto device = gfx::Device::Create(gfx::Mode::Offscreen, kSize, kSize, "test", &error);
    if (!device) GTEST_SKIP() << "no offscreen GL context: " << error;
    RenderModule::Get().SetDevice(std::move(device));
    auto& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -4});
    cam = &go.AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(kClear);
    auto& sun = GameObject::Create("Sun").AddComponent<Light>();
    sun.SetType(LightType::Directional);
    sun.transform().SetEulerAngles({30, -40, 0});
  }

  gfx::Image Frame() {
    t.Step();
    return RenderModule::Get().device().CaptureFrame();
  }
  // x, y from the bottom-left.
  static const uint8_t* At(const gfx::Image& img, int x, int y) { return img.At(x, img.height - 1 - y); }
  static bool IsClear(const uint8_t* p) {
    return std::abs(p[0] - 26) <= 2 && std::abs(p[1] - 51) <= 2 && std::abs(p[2] - 77) <= 2;
  }

  static constexpr Color kClear{0.1f, 0.2f, 0.3f, 1};
  TestEngine t{{.screenWidth = kSize, .screenHeight = kSize}};
  Camera* cam = nullptr;
};

TEST_F(SceneRender, LitCubeAndRedMaterial) {
  GameObject& cube = CreatePrimitive(PrimitiveType::Cube);
  cube.transform().SetEulerAngles({20, 30, 0});
  gfx::Image img = Frame();
  ASSERT_EQ(img.width, kSize);
  EXPECT_FALSE(IsClear(At(img, 64, 64)));
  EXPECT_TRUE(IsClear(At(img, 3, 3)));
  // Lit faces differ in brightness.
  const uint8_t* left = At(img, 52, 64);
  const uint8_t* right = At(img, 76, 64);
  EXPECT_GT(std::abs((left[0] + left[1] + left[2]) - (right[0] + right[1] + right[2])), 30);

  cube.GetComponent<MeshRenderer>()->material()->SetColor(Color::red);
  img = Frame();
  for (int x : {52, 64, 76}) {
    const uint8_t* p = At(img, x, 64);
    EXPECT_GT(p[0], 60) << x;
    EXPECT_GT(p[0], 3 * p[1] + 10) << x;
    EXPECT_GT(p[0], 3 * p[2] + 10) << x;
  }
}

TEST_F(SceneRender, CullingMaskViewportAndSky) {
  GameObject& cube = CreatePrimitive(PrimitiveType::Cube);
  cube.SetLayer(9);
  cam->SetCullingMask(~(1 << 9));
  gfx::Image img = Frame();
  EXPECT_TRUE(IsClear(At(img, 64, 64)));
  cam->SetCullingMask(-1);
  // The left half only; the right half keeps the frame's black.
  cam->SetRect({0, 0, 0.5f, 1});
  img = Frame();
  EXPECT_FALSE(IsClear(At(img, 32, 64)));
  const uint8_t* right = At(img, 100, 64);
  EXPECT_EQ(right[0] + right[1] + right[2], 0);
  // Sky: the top and the bottom take their gradient colours.
  cam->SetRect({0, 0, 1, 1});
  cam->SetClearFlags(CameraClearFlags::Skybox);
  cube.SetActive(false);
  RenderSettings::SetSkyTopColor({0, 0, 1, 1});
  RenderSettings::SetSkyGroundColor({0, 1, 0, 1});
  img = Frame();
  EXPECT_GT(At(img, 64, 127)[2], At(img, 64, 127)[0] + 40);
  EXPECT_GT(At(img, 64, 0)[1], At(img, 64, 0)[0] + 40);
}

TEST_F(SceneRender, GeneratedMeshTextureLineAndParticles) {
  // A quad mesh built in code with a two-colour texture.
  auto mesh = std::make_shared<Mesh>("panel");
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  auto tex = std::make_shared<Texture2D>(2, 1);
  tex->SetFilterMode(FilterMode::Point);
  tex->SetPixel(0, 0, Color::green);
  tex->SetPixel(1, 0, Color::blue);
  tex->Apply();
  auto material = Material::Create(ShaderKind::Unlit);
  material->SetMainTexture(tex);
  auto& panel = GameObject::Create("panel");
  panel.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  panel.AddComponent<MeshRenderer>().SetSharedMaterial(material);
  gfx::Image img = Frame();
  EXPECT_GT(At(img, 54, 64)[1], 200);  // left half green
  EXPECT_GT(At(img, 74, 64)[2], 200);  // right half blue
  EXPECT_TRUE(IsClear(At(img, 10, 64)));
  // Rewritten bigger, it covers more at once.
  mesh->SetVertices({{-3, -1, 0}, {-3, 1, 0}, {3, 1, 0}, {3, -1, 0}});
  img = Frame();
  EXPECT_GT(At(img, 10, 64)[1], 200);
  panel.SetActive(false);

  auto& line = GameObject::Create("line").AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(0, {-3, -1, 0});
  line.SetPosition(1, {3, -1, 0});
  line.SetStartWidth(0.3f);
  line.SetEndWidth(0.3f);
  line.SetStartColor(Color::red);
  line.SetEndColor(Color::red);
  auto& fx = GameObject::Create("fx");
  fx.transform().SetPosition({0, 1, 0});
  auto& ps = fx.AddComponent<ParticleSystem>();
  ps.main().playOnAwake = false;
  ps.main().startSpeed = 0;
  ps.main().startColor = Color::yellow;
  ps.shape().enabled = false;
  fx.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(Material::Create(ShaderKind::Particle));
  ps.Emit(1);
  img = Frame();
  const uint8_t* onLine = At(img, 64, 64 - 28);
  EXPECT_GT(onLine[0], 200);
  EXPECT_LT(onLine[1], 80);
  const uint8_t* onParticle = At(img, 64, 64 + 28);
  EXPECT_GT(onParticle[0], 200);
  EXPECT_GT(onParticle[1], 200);
  EXPECT_TRUE(IsClear(At(img, 64, 64)));
}

}  // namespace
