#pragma once
// The renderer's place in the frame: owns the device (window, offscreen or null), keeps the
// lists of cameras, lights and renderers, simulates particles and trails and draws the world
// for every camera (by depth) in OnPresent. The UI module draws canvases after it, and the
// frame is finished (presented, captured) in OnEndOfFrame.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSlot.h"
#include "engine/render/device/Device.h"

namespace engine {

class Camera;
class Light;
class LensFlare;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class TrailRenderer;
struct GpuContext;

// What the last frame drew, for tests and benchmarks.
struct PresentStats {
  int cameras = 0;
  int renderersDrawn = 0;   // per camera, summed
  int renderersCulled = 0;  // outside a camera's frustum or draw distance
  int lines = 0;            // line and trail strips
  int particles = 0;        // live particles drawn
};

class RenderModule : public Module {
 public:
  // The module of the current engine; made (with a null device) on first use.
  static RenderModule& Get();
  static RenderModule* Find();

  RenderModule();
  ~RenderModule() override;
  int order() const override { return 100; }

  gfx::Device& device() { return *device_; }
  // The app installs the window or offscreen device; tests keep the null one. Meshes and
  // textures upload again to the new device when next drawn.
  void SetDevice(std::unique_ptr<gfx::Device> device);
  const std::shared_ptr<GpuContext>& gpu() const { return gpu_; }
  // Which frames are drawn: every one by default, none on the null device. A run that keeps
  // only some frames (headless screenshots) says which, asked in the frame's present; the
  // others still simulate particles and trails and answer visibility, but draw nothing.
  void SetFrameWanted(std::function<bool()> wanted) { frameWanted_ = std::move(wanted); }
  // Whether this frame's present draws (the UI module follows it).
  bool drawing() const { return drawing_; }

  void OnPresent() override;
  void OnEndOfFrame() override;
  // Each scene starts with the default render settings.
  void OnSceneUnloading() override;

  // Components join while enabled and active.
  void Add(Camera& c);
  void Remove(Camera& c);
  void Add(Light& l);
  void Remove(Light& l);
  void Add(MeshRenderer& r);
  void Remove(MeshRenderer& r);
  void Add(LineRenderer& r);
  void Remove(LineRenderer& r);
  void Add(TrailRenderer& r);
  void Remove(TrailRenderer& r);
  void Add(ParticleSystem& p);
  void Remove(ParticleSystem& p);
  void Add(LensFlare& f);
  void Remove(LensFlare& f);

  const std::vector<Camera*>& cameras() const { return cameras_.items; }
  RenderSettingsData& settings() { return settings_; }
  Light* Sun() const;

  // Shared assets of this engine.
  std::shared_ptr<Mesh> PrimitiveMesh(gfx::PrimitiveType type);
  const std::shared_ptr<Material>& DefaultMaterial(gfx::ShaderKind kind);

  // How many more particles the quality budget allows right now.
  int ParticleRoom() const;

  // Counts OnPresent calls; renderers drawn in the latest one report isVisible.
  std::uint64_t presentFrame() const { return presentFrame_; }
  const PresentStats& stats() {
    ResolveVisibility();
    return stats_;
  }
  // A frame that drew nothing works out what it would have shown when first asked.
  void ResolveVisibility();

 private:
  struct FrameLine {
    Renderer* owner;
    int layer;
    size_t first, count;
    gfx::LineStrip strip;
  };
  struct FrameParticles {
    int layer;
    size_t first, count;
    gfx::ParticleBatch batch;
  };
  struct FrustumPlane {
    Vector3 normal;
    float d;
  };
  // What culling needs of a camera.
  struct CullView {
    FrustumPlane planes[6];
    Vector3 eye;
    float drawDistance;
    int mask;
  };
  // False when the camera covers no pixel.
  bool MakeCullView(Camera& camera, CullView& out, Rect* pixels = nullptr) const;
  // Inside the view and with a mesh; counted as culled when outside.
  bool InView(MeshRenderer& r, const CullView& view);
  bool Wanted() const;
  void SimulateParticles(float dt);
  void AdvanceTrails();
  void CollectLines();
  void CollectParticles();
  void DrawCamera(Camera& camera);
  void SetupLights(gfx::View& view);

  std::unique_ptr<gfx::Device> device_;
  std::shared_ptr<GpuContext> gpu_;
  bool frameOpen_ = false;
  std::function<bool()> frameWanted_;
  bool drawing_ = false;
  // Frames not drawn keep their cameras' views until visibility is asked for.
  std::vector<CullView> pendingViews_;
  bool pendingCameras_ = false;
  std::uint64_t resolvedFrame_ = 0;

  render::Registry<Camera> cameras_;
  render::Registry<Light> lights_;
  render::Registry<MeshRenderer> meshRenderers_;
  render::Registry<LineRenderer> lines_;
  render::Registry<TrailRenderer> trails_;
  render::Registry<ParticleSystem> particleSystems_;
  render::Registry<LensFlare> flares_;

  RenderSettingsData settings_;
  std::array<std::shared_ptr<Mesh>, 6> primitives_;
  std::array<std::shared_ptr<Material>, 8> defaults_;

  // Per-frame scratch, kept so a steady scene allocates nothing.
  std::uint64_t presentFrame_ = 0;
  PresentStats stats_;
  gfx::MeshData scratchMesh_;
  std::vector<Camera*> cameraOrder_;
  std::vector<gfx::DrawItem> items_;
  std::vector<gfx::LinePoint> linePoints_;
  std::vector<FrameLine> frameLines_;
  std::vector<gfx::LineStrip> viewLines_;
  std::vector<gfx::Particle> particlePoints_;
  std::vector<FrameParticles> frameParticles_;
  std::vector<gfx::ParticleBatch> viewParticles_;
  std::vector<std::pair<float, Light*>> pointLights_;
};

}  // namespace engine
