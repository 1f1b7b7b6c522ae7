// Culling, sorting and instanced batching of one view's draws.
#include "engine/render/device/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::gfx {

namespace {

// Turns a view's items, lines and particles into draws and the instance array they index. Build
// empties the previous results, culls items, may swap a mesh for a lower-detail one, and files
// entries with a sort key and squared distance as opaque, sky or blended. Each list is sorted and
// cut into runs, and Emit appends one draw per run: opaque first, then sky, then blended. Entries
// hold indices into the caller's spans, so those must stay unchanged while Build runs.
struct Plane {
  float a, b, c, d;
};

// Frustum planes of clip = vp * world (GL clip space), normalised, pointing inwards.
void ExtractPlanes(const float* vp, Plane out[6]) {
  auto row = [vp](int r, int c) { return vp[c * 4 + r]; };
  for (int i = 0; i < 6; ++i) {
    const int axis = i / 2;
    // GL keeps points with -w <= x, y, z <= w, so each axis gives two planes: i = 0 is w + x >= 0,
    // i = 1 is w - x >= 0, and the same follows for y and z.
    const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    Plane p{row(3, 0) + sign * row(axis, 0), row(3, 1) + sign * row(axis, 1), row(3, 2) + sign * row(axis, 2),
            row(3, 3) + sign * row(axis, 3)};
    float len = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
    // With a unit normal the plane equation gives a distance in world units, which Build compares
    // directly with an item's radius.
    if (len > 0) p = {p.a / len, p.b / len, p.c / len, p.d / len};
    out[i] = p;
  }
}

// Determinant of the upper-left 3x3 part; translation plays no role. It is negative when an odd
// number of axes is flipped: scale (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1.
float Det3(const float* m) {
  return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
         m[8] * (m[1] * m[6] - m[5] * m[2]);
}

float DistanceSq(const Vec3& a, const Vec3& b) {
  float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
  return x * x + y * y + z * z;
}

template <typename P>
Vec3 Centroid(std::span<const P> points) {
  Vec3 c;
  if (points.empty()) return c;
  for (const P& p : points) {
    c.x += p.position.x;
    c.y += p.position.y;
    c.z += p.position.z;
  }
  float inv = 1.0f / static_cast<float>(points.size());
  return {c.x * inv, c.y * inv, c.z * inv};
}

// Shader and state in the top byte, mesh id below, texture id in the low half, so that equal
// keys draw in one instanced call.
uint64_t KeyOf(const Material& m, bool mirrored, uint32_t meshId) {
  // Culling, depth write and depth test give 1 + 2 + 4 = 7, or 15 when mirrored. These four bits
  // land at 56 to 59, where Emit reads the mirrored bit back.
  uint64_t state = (m.cull ? 1u : 0u) | (m.depthWrite ? 2u : 0u) | (m.depthTest ? 4u : 0u) | (mirrored ? 8u : 0u);
  return (static_cast<uint64_t>(m.shader) << 60) | (state << 56) | (static_cast<uint64_t>(meshId) << 24) |
         (m.texture.id & 0xFFFFFFu);
}

// Colour, texture offset and scale, and emission travel per instance and are not part of the key,
// so items that differ only in these still share a draw.
void FillInstance(InstanceData& inst, const float* model, const Material& m) {
  std::memcpy(inst.model, model, sizeof(inst.model));
  inst.color[0] = m.color.r;
  inst.color[1] = m.color.g;
  inst.color[2] = m.color.b;
  inst.color[3] = m.color.a;
  inst.uvST[0] = m.textureOffset.x;
  inst.uvST[1] = m.textureOffset.y;
  inst.uvST[2] = m.textureScale.x;
  inst.uvST[3] = m.textureScale.y;
  inst.emission[0] = m.emission.r;
  inst.emission[1] = m.emission.g;
  inst.emission[2] = m.emission.b;
  inst.emission[3] = 0;
}

}  // namespace

BlendMode RenderQueue::BlendFor(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::Lit:
    case ShaderKind::Unlit:
    case ShaderKind::Sky: return BlendMode::Opaque;
    case ShaderKind::Additive: return BlendMode::Additive;
    // A kind without a case of its own is blended by alpha, and so is sorted by distance.
    default: return BlendMode::Alpha;
  }
}

void RenderQueue::Build(const View& view, std::span<const DrawItem> items, std::span<const LineStrip> lines,
                        std::span<const ParticleBatch> particles, const LodSelector* lods, int targetHeight) {
  opaque_.clear();
  sky_.clear();
  blended_.clear();
  draws_.clear();
  instances_.clear();
  culled_ = 0;

  float vp[16];
  MultiplyColumnMajor(view.projection.m, view.view.m, vp);
  Plane planes[6];
  ExtractPlanes(vp, planes);
  const Vec3 eye = view.cameraPosition;
  const float maxDistance = view.drawDistance > 0 ? view.drawDistance : 0;
  // Pixels per metre of radius at distance 1 (perspective) or anywhere (orthographic).
  const int viewHeight = view.viewport.h > 0 ? view.viewport.h : targetHeight;
  // Clip space spans 2 units over the view's height, hence the half. With m[5] = 1 and 1000 pixels
  // this is 500, so a radius of 1 m at 10 m covers 50 pixels.
  const float pixelScale = view.projection.m[5] * 0.5f * static_cast<float>(viewHeight);
  // m[11] is what z contributes to w; when it is zero, size on screen does not depend on distance.
  const bool orthographic = view.projection.m[11] == 0;
  // Slots of skipped items may still hold an earlier view's mesh, but no entry refers to them.
  chosen_.resize(items.size());

  auto place = [&](ShaderKind kind, Entry e) {
    if (kind == ShaderKind::Sky)
      sky_.push_back(e);
    else if (BlendFor(kind) == BlendMode::Opaque)
      opaque_.push_back(e);
    else
      blended_.push_back(e);
  };

  for (uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!item.mesh) continue;
    // A negative radius means no bounds: the item is sorted by its model's translation, is not
    // culled and keeps its full-detail mesh.
    Vec3 centre = item.boundsRadius >= 0 ? item.boundsCenter
                                         : Vec3{item.model.m[12], item.model.m[13], item.model.m[14]};
    if (item.boundsRadius >= 0) {
      const float r = item.boundsRadius;
      bool outside = false;
      for (const Plane& p : planes) {
        if (p.a * centre.x + p.b * centre.y + p.c * centre.z + p.d < -r) {
          outside = true;
          break;
        }
      }
      if (!outside && maxDistance > 0) {
        // Adding the radius keeps an item until its whole sphere is past the draw distance.
        // Comparing squares saves the root.
        const float reach = maxDistance + r;
        outside = DistanceSq(centre, eye) > reach * reach;
      }
      if (outside) {
        ++culled_;
        continue;
      }
    }
    const float depth = DistanceSq(centre, eye);
    MeshHandle mesh = item.mesh;
    if (lods && item.boundsRadius >= 0 && viewHeight > 0) {
      // The floor of 1e-6 on the squared distance treats anything nearer than 1 mm as 1 mm away
      // and prevents a division by zero.
      const float pixels = item.boundsRadius * std::abs(pixelScale) / (orthographic ? 1.0f : std::sqrt(std::max(depth, 1e-6f)));
      mesh = lods->Select(mesh, pixels);
    }
    chosen_[i] = mesh;
    const bool mirrored = Det3(item.model.m) < 0;
    // The key uses the chosen mesh, so copies of one item at different detail levels go into
    // separate batches.
    place(item.material.shader,
          {KeyOf(item.material, mirrored, mesh.id), depth, i, static_cast<uint8_t>(QueuedDraw::Type::Mesh)});
  }
  for (uint32_t i = 0; i < lines.size(); ++i) {
    if (lines[i].points.size() < 2) continue;
    place(lines[i].material.shader, {KeyOf(lines[i].material, false, 0), DistanceSq(Centroid(lines[i].points), eye),
                                     i, static_cast<uint8_t>(QueuedDraw::Type::Line)});
  }
  for (uint32_t i = 0; i < particles.size(); ++i) {
    if (particles[i].particles.empty()) continue;
    Entry e{KeyOf(particles[i].material, false, 0), DistanceSq(Centroid(particles[i].particles), eye), i,
            static_cast<uint8_t>(QueuedDraw::Type::Particles)};
    // Particles always blend, whatever kind their material names.
    if (BlendFor(particles[i].material.shader) == BlendMode::Opaque)
      blended_.push_back(e);
    else
      place(particles[i].material.shader, e);
  }

  // Opaque and sky: group equal keys, nearest first inside a batch and between batches.
  for (auto* list : {&opaque_, &sky_}) {
    auto& v = *list;
    // Type follows key so that a run holds one type only. Depth comes last, which makes the first
    // entry of a mesh run its nearest; the sort of the runs relies on that.
    std::sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) {
      if (a.key != b.key) return a.key < b.key;
      if (a.type != b.type) return a.type < b.type;
      return a.depth < b.depth;
    });
    runs_.clear();
    for (size_t s = 0; s < v.size();) {
      size_t e = s + 1;
      // Only meshes are merged; a line or particle batch is always a run of its own.
      if (v[s].type == static_cast<uint8_t>(QueuedDraw::Type::Mesh))
        while (e < v.size() && v[e].key == v[s].key && v[e].type == v[s].type) ++e;
      runs_.push_back({s, e});
      s = e;
    }
    std::stable_sort(runs_.begin(), runs_.end(),
                     [&v](const auto& a, const auto& b) { return v[a.first].depth < v[b.first].depth; });
    for (const auto& [s, e] : runs_) Emit(v.data() + s, v.data() + e, items, chosen_.data(), lines, particles);
    // The background is added after the sky meshes, even if there are none, and before the blended
    // draws.
    if (list == &sky_ && view.clear == ClearFlags::Sky) {
      QueuedDraw bg;
      bg.type = QueuedDraw::Type::SkyBackground;
      bg.shader = ShaderKind::Sky;
      bg.depthWrite = false;
      draws_.push_back(bg);
    }
  }

  // Blended: farthest first; neighbours that share a key still share a draw.
  std::sort(blended_.begin(), blended_.end(), [](const Entry& a, const Entry& b) {
    // Distance has to win here for blending to come out right. The key only breaks exact ties,
    // which puts equal meshes at equal depth side by side for merging.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.key < b.key;
  });
  for (size_t s = 0; s < blended_.size();) {
    size_t e = s + 1;
    if (blended_[s].type == static_cast<uint8_t>(QueuedDraw::Type::Mesh))
      while (e < blended_.size() && blended_[e].key == blended_[s].key && blended_[e].type == blended_[s].type) ++e;
    Emit(blended_.data() + s, blended_.data() + e, items, chosen_.data(), lines, particles);
    s = e;
  }
}

// The range must not be empty, and the entries of a mesh run must share a key, because the first
// one supplies mesh, texture and state for the whole draw.
void RenderQueue::Emit(const Entry* begin, const Entry* end, std::span<const DrawItem> items, const MeshHandle* meshes,
                       std::span<const LineStrip> lines, std::span<const ParticleBatch> particles) {
  QueuedDraw d;
  d.type = static_cast<QueuedDraw::Type>(begin->type);
  d.source = begin->index;
  const Material* m = nullptr;
  switch (d.type) {
    case QueuedDraw::Type::Mesh: {
      const DrawItem& first = items[begin->index];
      m = &first.material;
      d.mesh = meshes[begin->index];
      d.mirrored = ((begin->key >> 56) & 8u) != 0;
      // Taken before the loop appends, so it is the index of this run's first instance.
      d.firstInstance = static_cast<uint32_t>(instances_.size());
      d.instanceCount = static_cast<uint32_t>(end - begin);
      for (const Entry* e = begin; e != end; ++e) {
        const DrawItem& it = items[e->index];
        instances_.emplace_back();
        FillInstance(instances_.back(), it.model.m, it.material);
      }
      break;
    }
    case QueuedDraw::Type::Line: {
      m = &lines[begin->index].material;
      // Lines have no model matrix, so their instance carries the identity.
      static const Mat4 kIdentity;
      d.firstInstance = static_cast<uint32_t>(instances_.size());
      d.instanceCount = 1;
      instances_.emplace_back();
      FillInstance(instances_.back(), kIdentity.m, *m);
      break;
    }
    case QueuedDraw::Type::Particles: m = &particles[begin->index].material; break;
    // Build appends the background itself and never files an entry of this type.
    case QueuedDraw::Type::SkyBackground: return;
  }
  d.shader = m->shader;
  // Matches Build, which files particles with an opaque kind under blended; here they get alpha
  // blending to go with it.
  d.blend = d.type == QueuedDraw::Type::Particles && BlendFor(m->shader) == BlendMode::Opaque ? BlendMode::Alpha
                                                                                                : BlendFor(m->shader);
  d.cull = m->cull;
  d.depthWrite = m->depthWrite;
  d.depthTest = m->depthTest;
  d.texture = m->texture;
  draws_.push_back(d);
}

}  // namespace engine::gfx
