// The null device: no GL, no SDL video, yet the same handles, refusals and text measuring.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/device/Device.h"

using namespace engine;
using namespace engine::gfx;

namespace {

// Runs a device in null mode through resource creation and full frames, then through bad input, to
// show that code written against the device can run headless. Handles are real enough to go stale,
// and refusals are reported through the log. Calls within a frame go in the order begin, view, UI,
// end.
TEST(NullDevice, RunsWholeFramesWithoutTouchingGlOrVideo) {
  auto device = Device::Create(Mode::Null, 640, 480, "test");
  ASSERT_TRUE(device);
  EXPECT_EQ(device->mode(), Mode::Null);
  const MeshHandle cube = device->CreatePrimitive(PrimitiveType::Cube);
  const TextureHandle tex = device->CreateTexture(4, 4, nullptr);
  ASSERT_TRUE(cube);
  ASSERT_TRUE(tex);
  DrawItem item;
  item.mesh = cube;
  const Particle particles[] = {{}};
  const ParticleBatch batches[] = {{particles}};
  UiBatch ui(&device->fonts());
  ui.AddQuad({0, 0, 10, 10}, {});
  ui.AddText("Coins", {0, 0, 100, 30}, {});
  for (int frame = 0; frame < 3; ++frame) {
    device->BeginFrame({});
    device->DrawView(View{}, {&item, 1}, {}, batches);
    device->DrawUI(ui);
    device->EndFrame();
  }
  EXPECT_TRUE(device->CaptureFrame().empty());
  EXPECT_EQ(device->stats().drawCalls, 0);
  // SDL_WasInit returns the requested subsystems that are running, so 0 means video was never
  // started.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
  // The layer above lays out UI headless, so measuring works here too.
  if (device->fonts().available()) {
    EXPECT_GT(device->MeasureText("Coins", 20).width, 10);
  }
}

TEST(NullDevice, RefusesBadMeshesAndStaleHandlesLikeTheGlDevice) {
  auto device = Device::Create(Mode::Null, 64, 64, "test");
  LogCapture capture;
  MeshData bad = Primitives::Quad();
  // A quad has 4 vertices, so the highest valid index is 3.
  bad.indices[0] = 9;
  EXPECT_FALSE(device->CreateMesh(bad));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Render: CreateMesh refused: triangle index 9 out of range (4 vertices)"));

  const MeshHandle mesh = device->CreateMesh(Primitives::Quad());
  // A refused update does not cost the handle: the next call uses it again and succeeds.
  EXPECT_FALSE(device->UpdateMesh(mesh, bad));
  EXPECT_TRUE(device->UpdateMesh(mesh, MeshData{}));  // emptied, as skid marks start
  device->DestroyMesh(mesh);
  EXPECT_FALSE(device->UpdateMesh(mesh, Primitives::Quad()));
  const MeshHandle reused = device->CreateMesh(Primitives::Quad());
  EXPECT_NE(reused, mesh);  // same slot, new generation: the old handle stays dead
  // The slot is occupied again, so only the generation can tell the old handle from the new one.
  EXPECT_FALSE(device->UpdateMesh(mesh, Primitives::Quad()));

  // One side of zero is enough for a refusal, even though 16 is within range.
  EXPECT_FALSE(device->CreateTexture(0, 16, nullptr));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Render: CreateTexture refused: size 0 x 16 is outside 1..8192"));
}

}  // namespace
