#pragma once
// The render device: owns the GL context (a window or offscreen) or stands in for it (null),
// holds meshes and textures, and draws frames of views, lines, particles and UI. The scene
// components sit on top of it; nothing here knows about game objects.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/device/FontAtlas.h"
#include "engine/render/device/Image.h"
#include "engine/render/device/MeshData.h"
#include "engine/render/device/Primitives.h"
#include "engine/render/device/RenderTypes.h"
#include "engine/render/device/UiBatch.h"

namespace engine::gfx {

enum class Mode : uint8_t { Window, Offscreen, Null };

enum class TextureFilter : uint8_t { Point, Bilinear, Trilinear };
enum class TextureWrap : uint8_t { Repeat, Clamp, Mirror };

// Lit, Unlit: opaque. Sky: drawn behind everything opaque. Transparent, VertexColor, Particle
// and UI blend by alpha, Additive adds. Every kind multiplies colour x texture x vertex colour
// (white where the mesh has none); Lit adds lights and emission; UI is not fogged.
enum class ShaderKind : uint8_t { Lit, Unlit, Transparent, Additive, VertexColor, Particle, Sky, UI };

struct Material {
  ShaderKind shader = ShaderKind::Lit;
  Color color;
  Color emission{0, 0, 0, 0};
  TextureHandle texture;        // none: white
  Vec2 textureOffset{0, 0};     // "_MainTex" offset and scale
  Vec2 textureScale{1, 1};
  bool cull = true;             // back faces culled
  bool depthWrite = true;
  bool depthTest = true;

  // The usual states for a kind: blended kinds do not write depth; particles, UI and sky
  // are seen from both sides.
  static Material Make(ShaderKind kind, const Color& color = {});
};

// Color and Sky clear depth as well; Sky paints the view's gradient behind the scene.
enum class ClearFlags : uint8_t { None, Depth, Color, Sky };

enum class FogMode : uint8_t { Off, Linear, Exponential, ExponentialSquared };

struct Fog {
  FogMode mode = FogMode::Off;
  Color color{0.5f, 0.5f, 0.5f, 1};
  float start = 0, end = 300;  // Linear
  float density = 0.01f;       // Exponential kinds
};

struct DirectionalLight {
  bool enabled = false;
  Vec3 direction{0, -1, 0};  // the way the light travels
  Color color;
  float intensity = 1;
};

struct PointLight {
  Vec3 position;
  Color color;
  float range = 10;
  float intensity = 1;
};

struct SkyGradient {
  Color top{0.25f, 0.45f, 0.85f, 1};
  Color horizon{0.75f, 0.85f, 0.95f, 1};
  Color bottom{0.35f, 0.35f, 0.38f, 1};
  Vec3 sunDirection{0, -1, 0};      // the way sunlight travels; the disc sits opposite
  Color sunColor{1, 0.95f, 0.8f, 1};  // alpha 0: no sun disc
};

constexpr int kMaxPointLights = 8;

struct View {
  Mat4 view;        // world to camera
  Mat4 projection;  // camera to GL clip space
  RectInt viewport; // pixels from the bottom-left; zero size = the whole target
  ClearFlags clear = ClearFlags::Color;
  Color clearColor{0, 0, 0, 1};
  Vec3 cameraPosition;
  float drawDistance = 0;  // items farther than this (by their bounds) are culled; 0 = no limit
  // Below 1, a view that clears its colour renders at this share of its pixel size and is
  // stretched (filtered) over its viewport; views drawn over earlier ones render at full size.
  float resolutionScale = 1;
  Fog fog;
  Color ambient{0.3f, 0.3f, 0.3f, 1};
  DirectionalLight light;
  std::array<PointLight, kMaxPointLights> pointLights{};
  int pointLightCount = 0;
  SkyGradient sky;
};

struct DrawItem {
  MeshHandle mesh;
  Mat4 model;
  Material material;
  // World-space bounding sphere for culling; a negative radius means "always draw".
  Vec3 boundsCenter;
  float boundsRadius = -1;
};

struct LinePoint {
  Vec3 position;
  float width = 0.1f;
  Color color;
};

enum class LineTextureMode : uint8_t { Stretch, Tile };

// A polyline drawn as a camera-facing ribbon in world space. u runs along the line (0..1 when
// stretched, metres when tiled), v across it.
struct LineStrip {
  std::span<const LinePoint> points;  // read during the DrawView call only
  Material material = Material::Make(ShaderKind::Transparent);
  bool loop = false;
  LineTextureMode textureMode = LineTextureMode::Stretch;
};

// One camera-facing particle; the layout is uploaded as is.
struct Particle {
  Vec3 position;
  float size = 1;
  Color color;
  float rotation = 0;  // radians
};

// Additive material kind adds, any other blends by alpha.
struct ParticleBatch {
  std::span<const Particle> particles;  // read during the DrawView call only
  Material material = Material::Make(ShaderKind::Particle);
};

// A lower-detail stand-in for a mesh, used while the item's bounding sphere spans at most
// maxPixelRadius pixels on screen.
struct MeshLod {
  MeshHandle mesh;
  float maxPixelRadius = 0;
};

struct FrameStats {
  int drawCalls = 0;
  int64_t triangles = 0;
  int instances = 0;  // mesh instances and particles drawn
};

class Device {
 public:
  // Window mode needs a display: when there is none this returns null with the reason in
  // *error, and the caller carries on offscreen. Offscreen renders into an image of the given
  // size with no display at all; Null never touches GL.
  static std::unique_ptr<Device> Create(Mode mode, int width, int height, const std::string& title,
                                        std::string* error = nullptr);
  virtual ~Device() = default;

  virtual Mode mode() const = 0;
  // The drawable size in pixels (a resized window reports its new size after BeginFrame).
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual std::string rendererName() const = 0;
  // Window: swap interval (0 off, 1 on, -1 adaptive); false when the driver refuses.
  virtual bool SetVSync(int interval) = 0;
  // Window: asks for a new window size; offscreen and null: the new target size.
  virtual void Resize(int width, int height) = 0;

  // Invalid data is refused with a logged reason: create returns no handle, update returns
  // false and keeps the old contents.
  virtual MeshHandle CreateMesh(const MeshData& data) = 0;
  virtual bool UpdateMesh(MeshHandle mesh, const MeshData& data) = 0;
  // Destroying a primitive also destroys its lower-detail versions.
  virtual void DestroyMesh(MeshHandle mesh) = 0;
  // A built-in primitive. Round ones come with lower-detail versions that are drawn instead
  // when an item (with bounds) covers few pixels: far spheres cost a handful of triangles.
  MeshHandle CreatePrimitive(PrimitiveType type);
  // rgba: width * height * 4 bytes, first row at the bottom (v = 0); null gives transparent.
  virtual TextureHandle CreateTexture(int width, int height, const uint8_t* rgba,
                                      TextureFilter filter = TextureFilter::Bilinear,
                                      TextureWrap wrap = TextureWrap::Repeat) = 0;
  virtual bool UpdateTexture(TextureHandle texture, int width, int height, const uint8_t* rgba) = 0;
  virtual void DestroyTexture(TextureHandle texture) = 0;

  // A frame: BeginFrame, any number of DrawView, DrawUI, EndFrame (presents in a window).
  virtual void BeginFrame(const Color& clearColor) = 0;
  virtual void DrawView(const View& view, std::span<const DrawItem> items, std::span<const LineStrip> lines = {},
                        std::span<const ParticleBatch> particles = {}) = 0;
  virtual void DrawUI(const UiBatch& batch) = 0;
  virtual void EndFrame() = 0;
  // The last finished frame (or the one being drawn), rows top-down; empty in null mode.
  virtual Image CaptureFrame() = 0;

  // Counters of the current frame, reset by BeginFrame.
  const FrameStats& stats() const { return stats_; }
  FontAtlas& fonts() { return fonts_; }
  TextMetrics MeasureText(std::string_view text, float size, bool bold = false, float wrapWidth = 0) {
    return fonts_.Measure(text, size, bold, wrapWidth);
  }

 protected:
  Device() = default;
  // Lower-detail versions, finest first; the null device keeps none.
  virtual void AttachLods(MeshHandle mesh, std::span<const MeshLod> lods) {}
  FrameStats stats_;
  FontAtlas fonts_;
};

}  // namespace engine::gfx
