#include "vehicles/wheels/qvSkidmark.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace com::tarvel::games {

using engine::Vector3;

void qvSkidmark::Awake() {
  skidmarks.assign(static_cast<std::size_t>(std::max(maxMarks, 1)), SkidmarkSection{});
  meshFilter = GetComponent<engine::MeshFilter>();
  if (meshFilter) mesh = meshFilter->mesh();
}

void qvSkidmark::Start() {
  // The mesh is built in world coordinates.
  if (transform().position() != Vector3::zero) transform().SetPosition(Vector3::zero);
}

void qvSkidmark::LateUpdate() {
  if (!updated) return;
  updated = false;
  UpdateSkidmarksMesh();
}

void qvSkidmark::SetEdges(SkidmarkSection& section, const Vector3& across) const {
  section.posl = section.pos + across * (markWidth * 0.5f);
  section.posr = section.pos - across * (markWidth * 0.5f);
  section.tangent = engine::Vector4(across, 1);
}

int qvSkidmark::AddSkidMark(const Vector3& position, const Vector3& normal, float intensity, int lastIndex) {
  if (intensity > 1) intensity = 1;
  else if (intensity < 0) return -1;
  const int ring = static_cast<int>(skidmarks.size());
  if (ring == 0) return -1;
  if (lastIndex > 0 && (position - skidmarks[static_cast<std::size_t>(lastIndex % ring)].pos).sqrMagnitude() < minDistance)
    return lastIndex;

  SkidmarkSection& current = skidmarks[static_cast<std::size_t>(numMarks % ring)];
  current.pos = position + normal * groundOffset;
  current.normal = normal;
  current.intensity = intensity;
  current.lastIndex = lastIndex;
  if (lastIndex != -1) {
    SkidmarkSection& last = skidmarks[static_cast<std::size_t>(lastIndex % ring)];
    const Vector3 across = Vector3::Cross(current.pos - last.pos, normal).normalized();
    SetEdges(current, across);
    if (last.lastIndex == -1) {
      // The strip's first quad has zero length: its start edge sits on this section too.
      last.tangent = current.tangent;
      last.posl = current.posl;
      last.posr = current.posr;
    }
  }
  updated = true;
  return numMarks++;
}

void qvSkidmark::UpdateSkidmarksMesh() {
  if (!mesh) return;
  mesh->Clear();
  const int ring = static_cast<int>(skidmarks.size());
  const int used = std::min(numMarks, ring);
  // Sized for every slot, filled by index, cut to the quads found.
  const std::size_t most = static_cast<std::size_t>(used) * 4;
  std::vector<Vector3> vertices(most), normals(most);
  std::vector<engine::Vector4> tangents(most);
  std::vector<engine::Color> colors(most);
  std::vector<engine::Vector2> uvs(most);
  std::vector<int> triangles(static_cast<std::size_t>(used) * 6);
  std::size_t v = 0, tri = 0;
  for (int slot = 0; slot < used; ++slot) {
    const SkidmarkSection& cur = skidmarks[static_cast<std::size_t>(slot)];
    // Only quads whose previous section is still in the ring (the oldest kept is numMarks - ring).
    if (cur.lastIndex == -1 || cur.lastIndex < numMarks - ring) continue;
    const SkidmarkSection& prev = skidmarks[static_cast<std::size_t>(cur.lastIndex % ring)];
    const int q = static_cast<int>(v);
    vertices[v] = prev.posl;
    vertices[v + 1] = prev.posr;
    vertices[v + 2] = cur.posl;
    vertices[v + 3] = cur.posr;
    normals[v] = normals[v + 1] = prev.normal;
    normals[v + 2] = normals[v + 3] = cur.normal;
    tangents[v] = tangents[v + 1] = prev.tangent;
    tangents[v + 2] = tangents[v + 3] = cur.tangent;
    colors[v] = colors[v + 1] = engine::Color(0, 0, 0, prev.intensity);
    colors[v + 2] = colors[v + 3] = engine::Color(0, 0, 0, cur.intensity);
    uvs[v] = {0, 0};
    uvs[v + 1] = {1, 0};
    uvs[v + 2] = {0, 1};
    uvs[v + 3] = {1, 1};
    const int t[6] = {q, q + 2, q + 1, q + 2, q + 3, q + 1};
    for (int k = 0; k < 6; ++k) triangles[tri + static_cast<std::size_t>(k)] = t[k];
    v += 4;
    tri += 6;
  }
  vertices.resize(v);
  normals.resize(v);
  tangents.resize(v);
  colors.resize(v);
  uvs.resize(v);
  triangles.resize(tri);
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetTangents(std::move(tangents));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetColors(std::move(colors));
  mesh->SetUV(std::move(uvs));
}

}  // namespace com::tarvel::games
