// The world drawn at a share of the screen resolution and filtered up, as the quality presets
// ask on slow devices.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

constexpr int kSize = 128;

class ResolutionScale : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto device = gfx::Device::Create(gfx::Mode::Offscreen, kSize, kSize, "test", &error);
    if (!device) GTEST_SKIP() << "no offscreen GL context: " << error;
    RenderModule::Get().SetDevice(std::move(device));
    auto& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -4});
    Camera& cam = go.AddComponent<Camera>();
    cam.SetClearFlags(CameraClearFlags::SolidColor);
    cam.SetBackgroundColor({0, 0, 0, 1});
    GameObject& cube = CreatePrimitive(PrimitiveType::Cube);
    cube.transform().SetEulerAngles({0, 0, 30});  // slanted edges
    cube.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Unlit, {1, 1, 1, 1}));
  }

  // Pixels that are neither the black background nor the white cube: edge blends.
  int BlendedPixels() {
    t.Step();
    const gfx::Image img = RenderModule::Get().device().CaptureFrame();
    int blended = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const int v = img.At(x, y)[0];
        if (v > 8 && v < 247) ++blended;
      }
    EXPECT_GT(img.At(kSize / 2, kSize / 2)[0], 247);  // the cube still covers the centre
    EXPECT_LT(img.At(2, 2)[0], 8);
    return blended;
  }

  engine::testing::TestEngine t{{.screenWidth = kSize, .screenHeight = kSize}};
};

TEST_F(ResolutionScale, AQuarterResolutionBlursTheEdgesAndFullResolutionKeepsThemHard) {
  QualitySettings::SetResolutionScale(1);
  const int full = BlendedPixels();
  QualitySettings::SetResolutionScale(0.25f);
  const int quarter = BlendedPixels();
  EXPECT_LT(full, 8);
  EXPECT_GT(quarter, 100);
  QualitySettings::SetResolutionScale(1);
  EXPECT_EQ(BlendedPixels(), full);  // back to sharp at once
}

}  // namespace
