/*
 * Keeps the lists of cameras, lights and renderers and turns them into a frame. OnPresent first
 * advances particles and trails, then either draws the cameras in depth order or, when nobody
 * wants the picture, stores their cull views so that ResolveVisibility can answer later. Line and
 * particle points are gathered once per drawn frame into shared buffers, and DrawCamera picks from
 * them by layer and adds the meshes that pass InView. A device frame opened by OnPresent stays
 * open until OnEndOfFrame, or until SetDevice swaps the device.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Planes of clip = vp * world (GL clip space), normalised, pointing inwards.
template <class Plane>
void ExtractPlanes(const Matrix4x4& vp, Plane out[6]) {
  // Each pair is the w row plus and minus one axis row: left and right, bottom and top, near and
  // far. An identity matrix gives normal (1,0,0) with d 1, meaning x >= -1, then (-1,0,0) with d
  // 1, meaning x <= 1.
  for (int i = 0; i < 6; ++i) {
    const int axis = i / 2;
    const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    Vector3 n(vp(3, 0) + sign * vp(axis, 0), vp(3, 1) + sign * vp(axis, 1), vp(3, 2) + sign * vp(axis, 2));
    float d = vp(3, 3) + sign * vp(axis, 3);
    const float len = n.magnitude();
    // Unit normals make dot(n, p) + d a true distance, which InView compares with a radius. A
    // zero-length normal is left as it is to avoid dividing by zero.
    if (len > 0) {
      n = n / len;
      d /= len;
    }
    out[i] = {n, d};
  }
}

gfx::FogMode ToGfx(FogMode mode) {
  switch (mode) {
    case FogMode::Linear: return gfx::FogMode::Linear;
    case FogMode::Exponential: return gfx::FogMode::Exponential;
    default: return gfx::FogMode::ExponentialSquared;
  }
}

// A soft round spot, so particles without a texture are not squares.
std::shared_ptr<Texture2D> MakeParticleTexture() {
  constexpr int kSize = 32;
  auto tex = std::make_shared<Texture2D>(kSize, kSize);
  tex->SetName("Default-Particle");
  tex->SetWrapMode(TextureWrapMode::Clamp);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Samples pixel centres, so x runs from -0.96875 to 0.96875 and the spot is symmetric.
      const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float a = Mathf::Clamp01(1 - r);
      // A smoothstep from the rim to the centre: a = 0.25 gives alpha 0.156 and a = 0.5 gives 0.5.
      // The corners, where r exceeds 1, were clamped to 0.
      tex->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
    }
  tex->Apply();
  return tex;
}

}  // namespace

// Starts on a null device, for which Wanted() is false: effects simulate and visibility can be
// asked for, but nothing is drawn until SetDevice brings another one.
RenderModule::RenderModule()
    : device_(gfx::Device::Create(gfx::Mode::Null, Screen::width(), Screen::height(), Application::productName())),
      gpu_(std::make_shared<GpuContext>(GpuContext{device_.get()})) {}

RenderModule::~RenderModule() {
  // Components still listed outlive the module only in the engine's own shutdown; they
  // must not call back into it.
  cameras_.DetachAll();
  lights_.DetachAll();
  meshRenderers_.DetachAll();
  lines_.DetachAll();
  trails_.DetachAll();
  particleSystems_.DetachAll();
  flares_.DetachAll();
  // Shared assets free their device resources while the device is still here.
  for (auto& m : primitives_) m.reset();
  for (auto& m : defaults_) m.reset();
  settings_.skybox.reset();
  gpu_.reset();
}

// Null when there is no engine or no render module yet. Unlike Get, it never creates one.
RenderModule* RenderModule::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<RenderModule>() : nullptr;
}

// Adds the module on first use, so the first component that registers brings it to life. With no
// module present it goes through Engine::Current().
RenderModule& RenderModule::Get() {
  if (RenderModule* m = Find()) return *m;
  return Engine::Current().AddModule(std::make_unique<RenderModule>());
}

void RenderModule::SetDevice(std::unique_ptr<gfx::Device> device) {
  if (!device) return;
  // A frame begun on the old device must end there; clearing the flag keeps OnEndOfFrame from
  // ending one the new device never began.
  if (frameOpen_) {
    device_->EndFrame();
    frameOpen_ = false;
  }
  // A new context: every asset's weak handle to the old one expires and it uploads again.
  gpu_ = std::make_shared<GpuContext>(GpuContext{device.get()});
  // Moved in after the context was built, because the move empties the pointer that context needs.
  // It also lets the module drop the old context while the old device still exists.
  device_ = std::move(device);
  Screen::SetSize(device_->width(), device_->height());
}

// The Add calls pass the module along so that the component's slot can name it; ParticleSystem,
// for one, checks that slot before asking to be removed.
void RenderModule::Add(Camera& c) { cameras_.Add(c, this); }
void RenderModule::Remove(Camera& c) { cameras_.Remove(c); }
void RenderModule::Add(Light& l) { lights_.Add(l, this); }
void RenderModule::Remove(Light& l) { lights_.Remove(l); }
void RenderModule::Add(MeshRenderer& r) { meshRenderers_.Add(r, this); }
void RenderModule::Remove(MeshRenderer& r) { meshRenderers_.Remove(r); }
void RenderModule::Add(LineRenderer& r) { lines_.Add(r, this); }
void RenderModule::Remove(LineRenderer& r) { lines_.Remove(r); }
void RenderModule::Add(TrailRenderer& r) { trails_.Add(r, this); }
void RenderModule::Remove(TrailRenderer& r) { trails_.Remove(r); }
void RenderModule::Add(ParticleSystem& p) { particleSystems_.Add(p, this); }
void RenderModule::Remove(ParticleSystem& p) { particleSystems_.Remove(p); }
void RenderModule::Add(LensFlare& f) { flares_.Add(f, this); }
void RenderModule::Remove(LensFlare& f) { flares_.Remove(f); }

// Fog, sun, skybox and ambient go back to their defaults, so one scene's look does not leak into
// the next.
void RenderModule::OnSceneUnloading() { settings_ = RenderSettingsData(); }

// Built on first request and then shared: callers asking for the same type get the same mesh
// object, so a change made to it shows for all of them.
std::shared_ptr<Mesh> RenderModule::PrimitiveMesh(gfx::PrimitiveType type) {
  auto& slot = primitives_[static_cast<size_t>(type)];
  if (!slot) slot = Mesh::FromPrimitive(type);
  return slot;
}

// Returns a reference to the module's own slot, filled on first use. Particle and Additive share a
// name but have separate slots, each with its own material and spot texture.
const std::shared_ptr<Material>& RenderModule::DefaultMaterial(gfx::ShaderKind kind) {
  auto& slot = defaults_[static_cast<size_t>(kind)];
  if (slot) return slot;
  slot = Material::Create(kind);
  switch (kind) {
    case gfx::ShaderKind::Particle:
    case gfx::ShaderKind::Additive:
      slot->SetName("Default-Particle");
      slot->SetMainTexture(MakeParticleTexture());
      break;
    case gfx::ShaderKind::Transparent: slot->SetName("Default-Line"); break;
    default: slot->SetName("Default-Material"); break;
  }
  return slot;
}

// Counts the particles of registered systems: a budget of 2000 with 1900 alive leaves 100. If the
// quality budget drops below the live count the answer is 0, not negative.
int RenderModule::ParticleRoom() const {
  int live = 0;
  for (const ParticleSystem* ps : particleSystems_.items) live += ps->particleCount();
  return std::max(QualitySettings::particleBudget() - live, 0);
}

// A sun set in the settings wins even over brighter lights. Otherwise the brightest directional
// light is taken, and equal ones go to the older, so the choice does not depend on list order.
Light* RenderModule::Sun() const {
  if (Light* set = settings_.sun.get()) return set;
  Light* best = nullptr;
  for (Light* l : lights_.items) {
    if (l->type() != LightType::Directional) continue;
    if (!best || l->intensity() > best->intensity() ||
        (l->intensity() == best->intensity() && l->creationSequence() < best->creationSequence()))
      best = l;
  }
  return best;
}

// One budget is handed down the list, so earlier systems get first claim on it. Room freed by
// particles dying in this step is counted from the next frame on.
void RenderModule::SimulateParticles(float dt) {
  int budget = ParticleRoom();
  for (ParticleSystem* ps : particleSystems_.items) ps->Simulate(dt, budget);
}

void RenderModule::AdvanceTrails() {
  const double now = Time::timeAsDouble();
  for (TrailRenderer* t : trails_.items) t->Advance(now);
}

// With no callback set, every frame of a real device is wanted.
bool RenderModule::Wanted() const {
  if (device_->mode() == gfx::Mode::Null) return false;
  return !frameWanted_ || frameWanted_();
}

void RenderModule::OnPresent() {
  // This number stamps visibility marks and prepared draw items, so it must move on before
  // anything in the frame uses it.
  ++presentFrame_;
  stats_ = {};
  // Game time: effects stand still at time scale 0 and while suspended.
  SimulateParticles(Time::deltaTime());
  AdvanceTrails();

  drawing_ = Wanted();
  if (!drawing_) {
    // Nobody sees this frame: keep only what visibility needs, worked out if asked.
    pendingViews_.clear();
    // Kept apart from the views because a camera with a viewport under one pixel adds no view, yet
    // still counts as present.
    pendingCameras_ = !cameras_.items.empty();
    for (Camera* c : cameras_.items) {
      CullView view;
      if (!MakeCullView(*c, view)) continue;
      ++stats_.cameras;
      pendingViews_.push_back(view);
    }
    return;
  }
  // Marks visibility as settled, since DrawCamera marks renderers itself; a later
  // ResolveVisibility in this frame then returns at once.
  resolvedFrame_ = presentFrame_;
  device_->BeginFrame(gfx::Color{0, 0, 0, 1});
  frameOpen_ = true;
  // A resized window reports its new size once the frame has begun.
  if (device_->mode() == gfx::Mode::Window && (device_->width() != Screen::width() || device_->height() != Screen::height()))
    Screen::SetSize(device_->width(), device_->height());
  // Without cameras the frame stays black but open, and OnEndOfFrame still closes it.
  if (cameras_.items.empty()) return;

  CollectLines();
  CollectParticles();
  // Sorts a copy, leaving the registration list alone. Lower depth draws first so higher cameras
  // land on top, and ties go by age to keep the order steady.
  cameraOrder_.assign(cameras_.items.begin(), cameras_.items.end());
  std::sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    return a->creationSequence() < b->creationSequence();
  });
  for (Camera* c : cameraOrder_) DrawCamera(*c);
}

void RenderModule::OnEndOfFrame() {
  if (!frameOpen_) return;
  device_->EndFrame();
  frameOpen_ = false;
}

// Builds one strip per visible line or trail in a single point buffer. While it grows, a strip
// knows only its first index and count, as a pointer could go stale.
void RenderModule::CollectLines() {
  linePoints_.clear();
  frameLines_.clear();
  auto begin = [this](Renderer& r, bool loop, LineTextureMode mode) {
    FrameLine fl{&r, r.gameObject().layer(), linePoints_.size(), 0, {}};
    fl.strip.material = r.MaterialFor(0, *this)->Resolve(gpu_);
    fl.strip.loop = loop;
    fl.strip.textureMode = mode == LineTextureMode::Tile ? gfx::LineTextureMode::Tile : gfx::LineTextureMode::Stretch;
    return fl;
  };
  for (LineRenderer* line : lines_.items) {
    const auto& pts = line->positions_;
    if (pts.size() < 2) continue;
    FrameLine fl = begin(*line, line->loop(), line->textureMode());
    const bool local = !line->useWorldSpace();
    const Matrix4x4& m = line->transform().localToWorldMatrix();
    // Widths and colours run over the length (by index when every point is in one place).
    float total = 0;
    // Points at x = 0, 1 and 4 get t = 0, 0.25 and 1, so widths follow distance and not point
    // count.
    for (size_t i = 1; i < pts.size(); ++i) total += (pts[i] - pts[i - 1]).magnitude();
    float along = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
      if (i > 0) along += (pts[i] - pts[i - 1]).magnitude();
      const float t = total > 0 ? along / total : static_cast<float>(i) / static_cast<float>(pts.size() - 1);
      const Vector3 p = local ? m.MultiplyPoint3x4(pts[i]) : pts[i];
      linePoints_.push_back({render::ToGfx(p), line->widthCurve_.Evaluate(t) * line->widthMultiplier_,
                             render::ToGfx(line->colorGradient_.Evaluate(t))});
    }
    fl.count = pts.size();
    frameLines_.push_back(fl);
  }
  const double now = Time::timeAsDouble();
  for (TrailRenderer* trail : trails_.items) {
    const auto& pts = trail->points_;
    if (pts.empty() || trail->time_ <= 0) continue;
    FrameLine fl = begin(*trail, false, trail->textureMode());
    // From the head (the object now) back to the oldest point.
    const Vector3 head = trail->transform().position();
    auto add = [&](const Vector3& p, double born) {
      // For trails t is age, not length: a point born 0.5 s ago in a 2 s trail has t = 0.25, and
      // the head has 0.
      const float t = Mathf::Clamp01(static_cast<float>((now - born) / trail->time_));
      linePoints_.push_back({render::ToGfx(p), trail->widthCurve_.Evaluate(t) * trail->widthMultiplier_,
                             render::ToGfx(trail->colorGradient_.Evaluate(t))});
    };
    // The object's position is added unless it lies within about 0.0001 of the newest point, which
    // would make a segment of no length.
    if ((head - pts.back().position).sqrMagnitude() > 1e-8f) add(head, now);
    for (size_t i = pts.size(); i-- > 0;) add(pts[i].position, pts[i].time);
    fl.count = linePoints_.size() - fl.first;
    if (fl.count < 2) {
      // A single point makes no strip, so it is taken back out and the next trail starts at the
      // same index.
      linePoints_.resize(fl.first);
      continue;
    }
    frameLines_.push_back(fl);
  }
  // Spans last: the point buffer may have moved while it grew.
  for (FrameLine& fl : frameLines_) fl.strip.points = {linePoints_.data() + fl.first, fl.count};
}

void RenderModule::CollectParticles() {
  particlePoints_.clear();
  frameParticles_.clear();
  for (ParticleSystem* ps : particleSystems_.items) {
    if (ps->particles_.empty()) continue;
    ParticleSystemRenderer* renderer = ps->renderer_.get();
    // The renderer is looked up when the kept reference is empty, so one added later is still
    // found.
    if (!renderer) {
      ps->renderer_ = ps->GetComponent<ParticleSystemRenderer>();
      renderer = ps->renderer_.get();
    }
    // A disabled renderer hides the particles, while a missing one means the default particle
    // material.
    if (renderer && !renderer->isActiveAndEnabled()) continue;
    const std::shared_ptr<Material>& material =
        renderer ? renderer->MaterialFor(0, *this) : DefaultMaterial(gfx::ShaderKind::Particle);
    FrameParticles fp{ps->gameObject().layer(), particlePoints_.size(), ps->particles_.size(), {}};
    fp.batch.material = material->Resolve(gpu_);
    const bool local = ps->main_.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4& m = ps->transform().localToWorldMatrix();
    const auto& colorLife = ps->colorOverLifetime_;
    const auto& sizeLife = ps->sizeOverLifetime_;
    for (const auto& p : ps->particles_) {
      // Runs from 0 at birth towards 1 at death: 4 seconds left of 5 gives 0.2. Spawn1 keeps
      // lifetime above zero for this division.
      const float age = 1 - p.remaining / p.lifetime;
      Color c = p.color;
      if (colorLife.enabled) c = c * colorLife.color.Evaluate(age, p.randomColor);
      float size = p.size;
      if (sizeLife.enabled) size *= sizeLife.size.Evaluate(age, p.randomSize);
      particlePoints_.push_back(
          {render::ToGfx(local ? m.MultiplyPoint3x4(p.position) : p.position), size, render::ToGfx(c), p.rotation});
    }
    if (renderer) renderer->MarkVisible(presentFrame_);
    frameParticles_.push_back(fp);
  }
  // Flares: one soft point each, in the default particle batch of their layer.
  for (LensFlare* f : flares_.items) {
    if (f->brightness_ <= 0 || f->size_ <= 0) continue;
    FrameParticles fp{f->gameObject().layer(), particlePoints_.size(), 1, {}};
    fp.batch.material = DefaultMaterial(gfx::ShaderKind::Particle)->Resolve(gpu_);
    Color c = f->color_;
    // Brightness scales size without limit but alpha only up to 1: at 0.5 both are halved, at 2
    // the flare is twice as large with its alpha unchanged.
    c.a = c.a * (f->brightness_ < 1 ? f->brightness_ : 1);
    particlePoints_.push_back({render::ToGfx(f->transform().position()), f->size_ * f->brightness_, render::ToGfx(c), 0});
    frameParticles_.push_back(fp);
  }
  // Set after the last push, as with the lines, because growing the buffer can move it.
  for (FrameParticles& fp : frameParticles_) fp.batch.particles = {particlePoints_.data() + fp.first, fp.count};
}

// Fills in the view's directional light and its nearest point lights. It reads cameraPosition, so
// the caller must set that first.
void RenderModule::SetupLights(gfx::View& view) {
  Light* sun = Sun();
  // A sun named in the settings may be switched off; then there is no directional light at all,
  // and no other light takes its place.
  if (sun && sun->isActiveAndEnabled()) {
    const Vector3 dir = sun->transform().forward();
    view.light = {true, render::ToGfx(dir), render::ToGfx(sun->color()), sun->intensity()};
    view.sky.sunDirection = render::ToGfx(dir);
    const Color c = sun->color();
    view.sky.sunColor = {c.r, c.g, c.b, 1};
  } else {
    view.light.enabled = false;
    view.sky.sunColor.a = 0;
  }
  pointLights_.clear();
  const Vector3 eye(view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
  for (Light* l : lights_.items)
    if (l->type() != LightType::Directional && l->range() > 0 && l->intensity() > 0)
      pointLights_.push_back({(l->transform().position() - eye).sqrMagnitude(), l});
  const size_t n = std::min<size_t>(pointLights_.size(), gfx::kMaxPointLights);
  // Only the nearest n need to be in order, so the rest stay unsorted. Age breaks ties, which
  // keeps equally distant lights from swapping between frames.
  std::partial_sort(pointLights_.begin(), pointLights_.begin() + static_cast<std::ptrdiff_t>(n), pointLights_.end(),
                    [](const auto& a, const auto& b) {
                      if (a.first != b.first) return a.first < b.first;
                      return a.second->creationSequence() < b.second->creationSequence();
                    });
  view.pointLightCount = static_cast<int>(n);
  for (size_t i = 0; i < n; ++i) {
    const Light& l = *pointLights_[i].second;
    view.pointLights[i] = {render::ToGfx(l.transform().position()), render::ToGfx(l.color()), l.range(), l.intensity()};
  }
}

// Shared by the drawn and undrawn paths, so both cull alike. False means the viewport is under a
// pixel wide or high, and then out is left untouched; pixels may be null.
bool RenderModule::MakeCullView(Camera& camera, CullView& out, Rect* pixels) const {
  const Rect px = camera.PixelRectFor(static_cast<float>(device_->width()), static_cast<float>(device_->height()));
  if (px.width < 1 || px.height < 1) return false;
  if (pixels) *pixels = px;
  ExtractPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix(), out.planes);
  out.eye = camera.transform().position();
  out.drawDistance = std::max(QualitySettings::drawDistance(), 0.0f);
  out.mask = camera.cullingMask();
  return true;
}

// Tests layer, then mesh, then frustum, then distance, cheapest first. Only the last two
// rejections count as culled in the stats. The & 31 keeps the shift within the mask's bits.
bool RenderModule::InView(MeshRenderer& r, const CullView& view) {
  if (!(view.mask & (1 << (r.gameObject().layer() & 31)))) return false;
  // Cull on the cached bounds first: a town of thousands of static pieces only builds the
  // draw items of what this camera sees.
  if (!r.RefreshPose()) return false;
  const Vector3& c = r.worldBounds_.center;
  const float radius = r.radius_;
  bool outside = false;
  for (const FrustumPlane& p : view.planes)
    if (Vector3::Dot(p.normal, c) + p.d < -radius) {
      outside = true;
      break;
    }
  if (!outside && view.drawDistance > 0) {
    // The radius extends the limit, so with draw distance 100 and radius 5 a centre at 104 still
    // shows. A draw distance of 0 means no limit.
    const float reach = view.drawDistance + radius;
    outside = (c - view.eye).sqrMagnitude() > reach * reach;
  }
  if (outside) ++stats_.renderersCulled;
  return !outside;
}

// Does its work at most once per presented frame and only when asked, so an undrawn frame costs
// nothing here if nobody needs visibility.
void RenderModule::ResolveVisibility() {
  if (resolvedFrame_ == presentFrame_) return;
  resolvedFrame_ = presentFrame_;
  // The same rules as a drawn frame, without building anything to draw.
  for (const CullView& view : pendingViews_)
    for (MeshRenderer* r : meshRenderers_.items) {
      // CurrentMesh can be used directly because InView has already returned false for a renderer
      // without a mesh.
      if (!InView(*r, view) || r->CurrentMesh()->subMeshCount() == 0) continue;
      ++stats_.renderersDrawn;
      r->MarkVisible(presentFrame_);
    }
  if (!pendingCameras_) return;
  auto line = [&](Renderer& r) {
    const int layer = r.gameObject().layer() & 31;
    for (const CullView& view : pendingViews_)
      if (view.mask & (1 << layer)) {
        ++stats_.lines;
        r.MarkVisible(presentFrame_);
      }
  };
  for (LineRenderer* l : lines_.items)
    if (l->positions_.size() >= 2) line(*l);
  for (TrailRenderer* t : trails_.items) {
    const auto& pts = t->points_;
    if (pts.empty() || t->time_ <= 0) continue;
    // Repeats the head rule of CollectLines, so a trail with one stored point counts once its
    // object has moved away from it.
    const bool head = (t->transform().position() - pts.back().position).sqrMagnitude() > 1e-8f;
    if (pts.size() + (head ? 1 : 0) >= 2) line(*t);
  }
  for (ParticleSystem* ps : particleSystems_.items) {
    if (ps->particles_.empty()) continue;
    if (!ps->renderer_) ps->renderer_ = ps->GetComponent<ParticleSystemRenderer>();
    ParticleSystemRenderer* renderer = ps->renderer_.get();
    if (renderer && !renderer->isActiveAndEnabled()) continue;
    if (renderer) renderer->MarkVisible(presentFrame_);
    const int layer = ps->gameObject().layer() & 31;
    // Counted per view, as in DrawCamera: 300 particles seen by two cameras add 600.
    for (const CullView& view : pendingViews_)
      if (view.mask & (1 << layer)) stats_.particles += static_cast<int>(ps->particles_.size());
  }
}

void RenderModule::DrawCamera(Camera& camera) {
  CullView cull;
  Rect px;
  if (!MakeCullView(camera, cull, &px)) return;
  ++stats_.cameras;
  gfx::View view;
  view.viewport = {static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)),
                   static_cast<int>(std::lround(px.width)), static_cast<int>(std::lround(px.height))};
  view.view = render::ToGfx(camera.worldToCameraMatrix());
  view.projection = render::ToGfx(camera.projectionMatrix());
  const Vector3 eye = cull.eye;
  view.cameraPosition = render::ToGfx(eye);
  switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox: view.clear = gfx::ClearFlags::Sky; break;
    case CameraClearFlags::SolidColor: view.clear = gfx::ClearFlags::Color; break;
    case CameraClearFlags::Depth: view.clear = gfx::ClearFlags::Depth; break;
    case CameraClearFlags::Nothing: view.clear = gfx::ClearFlags::None; break;
  }
  view.clearColor = render::ToGfx(camera.backgroundColor());
  view.drawDistance = cull.drawDistance;
  // Keeps the quality setting between a quarter and full resolution, whatever value it holds.
  view.resolutionScale = std::clamp(QualitySettings::resolutionScale(), 0.25f, 1.0f);
  if (settings_.fog)
    view.fog = {ToGfx(settings_.fogMode), render::ToGfx(settings_.fogColor), settings_.fogStartDistance,
                settings_.fogEndDistance, settings_.fogDensity};
  view.ambient = render::ToGfx(settings_.ambientLight);
  // The skybox's colours are read only if it uses the Sky shader; with any other material, or
  // none, the colours of the settings apply.
  if (const Material* sky = settings_.skybox.get(); sky && sky->shader() == ShaderKind::Sky) {
    view.sky.top = render::ToGfx(sky->GetColor("_SkyColor"));
    view.sky.horizon = render::ToGfx(sky->GetColor("_HorizonColor"));
    view.sky.bottom = render::ToGfx(sky->GetColor("_GroundColor"));
  } else {
    view.sky.top = render::ToGfx(settings_.skyTopColor);
    view.sky.horizon = render::ToGfx(settings_.skyHorizonColor);
    view.sky.bottom = render::ToGfx(settings_.skyGroundColor);
  }
  SetupLights(view);

  const int mask = cull.mask;
  items_.clear();
  for (MeshRenderer* r : meshRenderers_.items) {
    // InView goes first so that draw items are built only for meshes this camera sees. Prepare may
    // still find nothing to draw.
    if (!InView(*r, cull) || !r->Prepare(gpu_, scratchMesh_, presentFrame_)) continue;
    ++stats_.renderersDrawn;
    r->MarkVisible(presentFrame_);
    items_.insert(items_.end(), r->items_.begin(), r->items_.end());
  }
  viewLines_.clear();
  for (const FrameLine& fl : frameLines_)
    if (mask & (1 << (fl.layer & 31))) {
      // The copied strip still points into linePoints_, so that buffer must stay unchanged until
      // DrawView has run for the last camera.
      viewLines_.push_back(fl.strip);
      fl.owner->MarkVisible(presentFrame_);
    }
  viewParticles_.clear();
  for (const FrameParticles& fp : frameParticles_)
    if (mask & (1 << (fp.layer & 31))) {
      viewParticles_.push_back(fp.batch);
      stats_.particles += static_cast<int>(fp.count);
    }
  stats_.lines += static_cast<int>(viewLines_.size());
  device_->DrawView(view, items_, viewLines_, viewParticles_);
}

}  // namespace engine
