/*
 * Stands in for a real render device by counting calls and passing mesh and texture work to an
 * inner null device, which supplies the handles and results. Drawing goes no further than the
 * counters, and the counts run on until the caller resets them.
 */
#pragma once
// A device that keeps nothing and counts what reaches it: uploads, frames, views and UI
// batches. It reports itself offscreen, since the null device is never sent anything to draw.
#include <span>
#include <string>

#include "engine/render/device/Device.h"
#include "engine/render/device/NullDevice.h"

namespace engine::testing {

class CountingDevice final : public gfx::Device {
 public:
  // Creates, updates and destroys are of meshes only; texture calls are forwarded uncounted.
  int creates = 0, updates = 0, destroys = 0, frames = 0, views = 0, uiBatches = 0;
  // Item count of the latest DrawView alone, not a sum: views of 5 and then 2 items leave 2.
  size_t lastItems = 0;

  gfx::Mode mode() const override { return gfx::Mode::Offscreen; }
  int width() const override { return 1280; }
  int height() const override { return 720; }
  std::string rendererName() const override { return "Counting"; }
  bool SetVSync(int) override { return true; }
  void Resize(int, int) override {}
  gfx::MeshHandle CreateMesh(const gfx::MeshData& data) override {
    ++creates;
    return inner_.CreateMesh(data);
  }
  bool UpdateMesh(gfx::MeshHandle mesh, const gfx::MeshData& data) override {
    // Counted before the inner device answers, so an update that returns false is included.
    ++updates;
    return inner_.UpdateMesh(mesh, data);
  }
  void DestroyMesh(gfx::MeshHandle mesh) override {
    ++destroys;
    inner_.DestroyMesh(mesh);
  }
  gfx::TextureHandle CreateTexture(int w, int h, const uint8_t* rgba, gfx::TextureFilter f, gfx::TextureWrap wr) override {
    return inner_.CreateTexture(w, h, rgba, f, wr);
  }
  bool UpdateTexture(gfx::TextureHandle t, int w, int h, const uint8_t* rgba) override {
    return inner_.UpdateTexture(t, w, h, rgba);
  }
  void DestroyTexture(gfx::TextureHandle t) override { inner_.DestroyTexture(t); }
  // A frame counts when it begins, whether or not EndFrame follows.
  void BeginFrame(const gfx::Color&) override { ++frames; }
  void DrawView(const gfx::View&, std::span<const gfx::DrawItem> items, std::span<const gfx::LineStrip>,
                std::span<const gfx::ParticleBatch>) override {
    ++views;
    lastItems = items.size();
  }
  void DrawUI(const gfx::UiBatch&) override { ++uiBatches; }
  void EndFrame() override {}
  gfx::Image CaptureFrame() override { return {}; }

 private:
  // Same size as width() and height() report; change them together.
  gfx::NullDevice inner_{1280, 720};
};

}  // namespace engine::testing
