/*
 * Draws frames into a framebuffer the device owns, so that window and offscreen modes share one
 * path and differ mainly in how a frame ends. Open builds the device; each frame then runs from
 * BeginFrame through the draw calls to EndFrame, which copies the picture to the window or fences
 * it when offscreen. CaptureFrame reads the same framebuffer back. Meshes and textures sit in
 * handle pools as plain GL names, which the device has to delete itself while its context is
 * current. A cache of GL state is shared by the drawing methods and reset at each BeginFrame.
 */
#pragma once
// The OpenGL 3.3 core device (window or offscreen). Private to engine/render/device: this is
// the only header that sees GL and SDL types.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/device/Device.h"
#include "engine/render/device/HandlePool.h"
#include "engine/render/device/RenderQueue.h"

namespace engine::gfx {

// LodSelector is a private base, so only the device's own members can pass it on as a selector;
// outside code sees just a Device.
class GlDevice final : public Device, private LodSelector {
 public:
  // Null with *error set when SDL, the window or a 3.3 core context cannot be had.
  static std::unique_ptr<GlDevice> Open(Mode mode, int width, int height, const std::string& title,
                                        std::string* error);
  ~GlDevice() override;

  Mode mode() const override { return mode_; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  std::string rendererName() const override { return renderer_; }
  bool SetVSync(int interval) override;
  void Resize(int width, int height) override;

  MeshHandle CreateMesh(const MeshData& data) override;
  bool UpdateMesh(MeshHandle mesh, const MeshData& data) override;
  void DestroyMesh(MeshHandle mesh) override;
  TextureHandle CreateTexture(int width, int height, const uint8_t* rgba, TextureFilter filter,
                              TextureWrap wrap) override;
  bool UpdateTexture(TextureHandle texture, int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureHandle texture) override;

  void BeginFrame(const Color& clearColor) override;
  void DrawView(const View& view, std::span<const DrawItem> items, std::span<const LineStrip> lines,
                std::span<const ParticleBatch> particles) override;
  void DrawUI(const UiBatch& batch) override;
  void EndFrame() override;
  Image CaptureFrame() override;

 private:
  enum ProgramId { kLit, kUnlit, kSkyMesh, kSkyBackground, kParticles, kUi, kProgramCount };
  struct Program {
    // GL ignores a uniform set at location -1, so a program may lack any of these uniforms.
    GLuint id = 0;
    GLint fogMode = -1, tint = -1, uvST = -1, screen = -1;
  };
  struct GlMesh {
    // Plain names without a destructor: removing the entry from its pool does not free them, so
    // they must be deleted first.
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    GLenum primitive = GL_TRIANGLES;
    MeshLod lods[2];
    int lodCount = 0;
  };
  struct GlTexture {
    GLuint id = 0;
    int width = 0, height = 0;
    TextureFilter filter = TextureFilter::Bilinear;
  };
  // Cached GL state so batches only change what differs.
  struct State {
    // These starting values match no real setting: -1 is neither on nor off, and 0 is neither
    // GL_CW nor GL_CCW. The first comparison after a reset therefore always differs.
    GLuint program = ~0u, vao = ~0u, texture = ~0u;
    int blend = -1, depthTest = -1, depthWrite = -1, cull = -1;
    GLenum frontFace = 0;
  };

  GlDevice() = default;
  void AttachLods(MeshHandle mesh, std::span<const MeshLod> lods) override;
  MeshHandle Select(MeshHandle mesh, float pixelRadius) const override;
  bool Init(Mode mode, int width, int height, const std::string& title, std::string* error);
  bool InitGl(std::string* error);
  bool BuildPrograms(std::string* error);
  void MakeCurrent();
  void ResizeTarget(int width, int height);
  void WaitForFence(GLsync& fence);
  void AllocateTarget(GLuint fbo, GLuint color, GLuint depth, int width, int height, const char* what);
  // The reduced-resolution target for scaled views, grown or shrunk to the size asked for.
  void EnsureScaledTarget(int width, int height);
  void Upload(GlMesh& mesh, const MeshData& data);
  void SetupInstanceAttributes(GLuint vao);
  void BindInstances(uint32_t firstInstance);
  void UploadInstances(const std::vector<InstanceData>& instances);

  void UseProgram(ProgramId id);
  void SetBlend(BlendMode mode);
  void SetDepth(bool test, bool write);
  void SetCull(bool cull, GLenum frontFace);
  void BindTexture(GLuint texture);
  void BindVao(GLuint vao);
  GLuint TextureFor(TextureHandle handle);
  GLuint FontPageTexture(int page);
  static int FogModeFor(ShaderKind kind);

  void DrawMeshBatch(const QueuedDraw& draw, GLenum frontFace);
  void DrawLine(const View& view, const LineStrip& line, const QueuedDraw& draw);
  void DrawParticles(const ParticleBatch& batch, const QueuedDraw& draw);
  void DrawSkyBackground();

  Mode mode_ = Mode::Offscreen;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  // True while this device holds its own reference on SDL's video subsystem.
  bool sdlVideo_ = false;
  std::string renderer_;
  // Size of the frame target in pixels, not in window units.
  int width_ = 0, height_ = 0;

  GLuint fbo_ = 0, colorRb_ = 0, depthRb_ = 0;
  // Zero until EnsureScaledTarget first runs; the destructor tests scaledFbo_ before deleting the
  // set.
  GLuint scaledFbo_ = 0, scaledColorRb_ = 0, scaledDepthRb_ = 0;
  int scaledWidth_ = 0, scaledHeight_ = 0;
  Program programs_[kProgramCount];
  GLuint viewUbo_ = 0;
  GLuint instanceVbo_ = 0;
  // Starts at zero because InitGl creates the buffer's name without any storage.
  size_t instanceCapacity_ = 0;
  GLuint whiteTexture_ = 0;
  GLuint emptyVao_ = 0;
  GLuint lineVao_ = 0, lineVbo_ = 0, lineEbo_ = 0;
  size_t lineVboCapacity_ = 0, lineEboCapacity_ = 0;
  GLuint particleVao_ = 0, quadVbo_ = 0, particleVbo_ = 0;
  size_t particleCapacity_ = 0;
  GLuint uiVao_ = 0, uiVbo_ = 0, uiEbo_ = 0;
  std::vector<GLuint> fontPages_;
  std::vector<uint32_t> fontPageVersions_;

  // Get returns a pointer into a vector, and a later Add can move the entries. Keep the id rather
  // than the pointer.
  HandlePool<GlMesh> meshes_;
  HandlePool<GlTexture> textures_;
  RenderQueue queue_;
  State state_;
  bool inFrame_ = false;
  // Offscreen: the ends of the last frames handed over. The driver keeps every flushed frame's
  // work until it is drawn, so without a wait frames pile up unbounded (no swap paces them).
  static constexpr int kFramesInFlight = 2;
  // Null marks an empty slot, which WaitForFence skips.
  GLsync frameFences_[kFramesInFlight] = {};
  // The slot to fill next, which is also the one holding the oldest fence once both are in use.
  int nextFence_ = 0;
  bool glErrorReported_ = false;
  bool foreignFontsReported_ = false;

  // InitGl describes this layout to GL through sizeof and offsetof, so fields may be reordered,
  // but a changed type or component count needs the attribute calls changed too.
  struct LineVertex {
    float x, y, z;
    float u, v;
    Color32 color;
  };
  std::vector<LineVertex> lineVertices_;
  std::vector<uint32_t> lineIndices_;
  // Kept between captures so that its memory is reused.
  std::vector<uint8_t> scratch_;
};

}  // namespace engine::gfx
