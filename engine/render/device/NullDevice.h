#pragma once
// The device for logic tests and headless runs without GL: resources get real handles (so
// stale handles and bad data behave as on GL), drawing does nothing.
#include "engine/render/device/Device.h"
#include "engine/render/device/HandlePool.h"

namespace engine::gfx {

class NullDevice final : public Device {
 public:
  NullDevice(int width, int height);

  Mode mode() const override { return Mode::Null; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  std::string rendererName() const override { return "Null"; }
  bool SetVSync(int) override { return true; }
  void Resize(int width, int height) override;

  MeshHandle CreateMesh(const MeshData& data) override;
  bool UpdateMesh(MeshHandle mesh, const MeshData& data) override;
  void DestroyMesh(MeshHandle mesh) override;
  TextureHandle CreateTexture(int width, int height, const uint8_t* rgba, TextureFilter filter,
                              TextureWrap wrap) override;
  bool UpdateTexture(TextureHandle texture, int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureHandle texture) override { textures_.Remove(texture.id); }

  void BeginFrame(const Color&) override {
    stats_ = {};
    fonts_.TrimIfFull();
  }
  void DrawView(const View&, std::span<const DrawItem>, std::span<const LineStrip>,
                std::span<const ParticleBatch>) override {}
  void DrawUI(const UiBatch&) override {}
  void EndFrame() override {}
  Image CaptureFrame() override { return {}; }

 private:
  void AttachLods(MeshHandle mesh, std::span<const MeshLod> lods) override;

  int width_, height_;
  struct Lods {
    MeshHandle mesh[2];
  };
  HandlePool<Lods> meshes_;  // lower-detail versions, so destroying a primitive frees them
  HandlePool<char> textures_;
};

// Shared checks so every mode refuses the same input with the same words.
bool CheckMesh(const MeshData& data, const char* operation);
bool CheckTexture(int width, int height, const char* operation);

}  // namespace engine::gfx
