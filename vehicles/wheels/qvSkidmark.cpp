/*
 * Collects tyre contacts in a ring and turns linked pairs of them into quads. AddSkidMark edits
 * only the ring and raises a flag, and LateUpdate refreshes the mesh once per frame however many
 * contacts came in. The refresh first tries to append just the new quads and otherwise rebuilds
 * from the whole ring. A caller draws a strip by passing each returned index back as lastIndex,
 * and passes -1 to start another.
 */
#include "vehicles/wheels/qvSkidmark.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace com::tarvel::games {

using engine::Vector3;

void qvSkidmark::Awake() {
  // At least one slot is made, so a maxMarks of zero or less still leaves a valid divisor for the
  // slot arithmetic.
  skidmarks.assign(static_cast<std::size_t>(std::max(maxMarks, 1)), SkidmarkSection{});
  continued_.assign(skidmarks.size(), 0);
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
  // Too strong a slip is capped at full intensity, while a negative one stores nothing and returns
  // -1, which ends the caller's strip. Zero is still stored.
  if (intensity > 1) intensity = 1;
  else if (intensity < 0) return -1;
  const int ring = static_cast<int>(skidmarks.size());
  if (ring == 0) return -1;
  // The test compares squared lengths: with minDistance 0.05, a contact 0.2 m on gives about 0.04
  // and keeps the old index, while 0.3 m gives about 0.09 and adds a section.
  if (lastIndex > 0 && (position - skidmarks[static_cast<std::size_t>(lastIndex % ring)].pos).sqrMagnitude() < minDistance)
    return lastIndex;

  // numMarks keeps counting past the ring size: with 1024 slots, section 1030 overwrites slot 6.
  const std::size_t slot = static_cast<std::size_t>(numMarks % ring);
  if (continued_.size() != skidmarks.size()) continued_.assign(skidmarks.size(), 0);
  // The slot's former section may have been continued, but the new one has no successor yet.
  continued_[slot] = 0;
  if (numMarks >= ring) rebuildAll_ = true;  // overwrites a slot the mesh may show
  SkidmarkSection& current = skidmarks[slot];
  current.pos = position + normal * groundOffset;
  current.normal = normal;
  current.intensity = intensity;
  current.lastIndex = lastIndex;
  if (lastIndex != -1) {
    SkidmarkSection& last = skidmarks[static_cast<std::size_t>(lastIndex % ring)];
    // Travel crossed with the surface normal points sideways along the ground, so the edges lie
    // half a markWidth to either side of the contact.
    const Vector3 across = Vector3::Cross(current.pos - last.pos, normal).normalized();
    SetEdges(current, across);
    const std::size_t lastSlot = static_cast<std::size_t>(lastIndex % ring);
    if (last.lastIndex == -1) {
      // A built quad already starting from this section would change with it.
      if (continued_[lastSlot]) rebuildAll_ = true;
      // The strip's first quad has zero length: its start edge sits on this section too.
      last.tangent = current.tangent;
      last.posl = current.posl;
      last.posr = current.posr;
    }
    // Set after the test above, so the first continuation of a strip's start does not force a
    // rebuild, but a second one does.
    continued_[lastSlot] = 1;
  }
  updated = true;
  return numMarks++;
}

void qvSkidmark::AppendQuad(int slot, std::vector<Vector3>& vertices, std::vector<Vector3>& normals,
                            std::vector<engine::Vector4>& tangents, std::vector<engine::Color>& colors,
                            std::vector<engine::Vector2>& uvs, std::vector<int>& triangles) const {
  const int ring = static_cast<int>(skidmarks.size());
  const SkidmarkSection& cur = skidmarks[static_cast<std::size_t>(slot)];
  // Only quads whose previous section is still in the ring (the oldest kept is numMarks - ring).
  if (cur.lastIndex == -1 || cur.lastIndex < numMarks - ring) return;
  const SkidmarkSection& prev = skidmarks[static_cast<std::size_t>(cur.lastIndex % ring)];
  const int q = static_cast<int>(vertices.size());
  vertices.push_back(prev.posl);
  vertices.push_back(prev.posr);
  vertices.push_back(cur.posl);
  vertices.push_back(cur.posr);
  for (int k = 0; k < 4; ++k) {
    normals.push_back(k < 2 ? prev.normal : cur.normal);
    tangents.push_back(k < 2 ? prev.tangent : cur.tangent);
    colors.push_back(engine::Color(0, 0, 0, k < 2 ? prev.intensity : cur.intensity));
  }
  uvs.push_back({0, 0});
  uvs.push_back({1, 0});
  uvs.push_back({0, 1});
  uvs.push_back({1, 1});
  // The two triangles share the diagonal q+1 to q+2; for q = 4 they are 4, 6, 5 and 6, 7, 5. Keep
  // this order, as it sets which way both faces point.
  for (int k : {q, q + 2, q + 1, q + 2, q + 3, q + 1}) triangles.push_back(k);
}

// Returns false when the mesh has to be rebuilt, which the caller then does.
bool qvSkidmark::AppendNewQuads() {
  const int ring = static_cast<int>(skidmarks.size());
  // Appending is valid only while slot and running index are the same number, and while the mesh
  // is exactly as the last update left it. A changed version or another mesh object means the
  // stored counts no longer describe it.
  if (rebuildAll_ || numMarks > ring || numMarks < builtMarks_ || mesh.get() != builtMesh_ ||
      mesh->version() != builtVersion_ || mesh->subMeshCount() != 1) return false;
  // Only the frame's new quads are written; the mesh keeps what it has.
  const int base = mesh->vertexCount();
  std::vector<Vector3> vertices, normals;
  std::vector<engine::Vector4> tangents;
  std::vector<engine::Color> colors;
  std::vector<engine::Vector2> uvs;
  std::vector<int> triangles;
  for (int slot = builtMarks_; slot < numMarks; ++slot) AppendQuad(slot, vertices, normals, tangents, colors, uvs, triangles);
  // AppendQuad numbers vertices from the start of these temporary lists; with 40 vertices already
  // in the mesh, 0, 2, 1 becomes 40, 42, 41.
  for (int& k : triangles) k += base;
  return mesh->Append(vertices, normals, tangents, colors, uvs, triangles);
}

void qvSkidmark::UpdateSkidmarksMesh() {
  if (!mesh) return;
  if (!AppendNewQuads()) {
    mesh->Clear();
    const int ring = static_cast<int>(skidmarks.size());
    const int used = std::min(numMarks, ring);
    // An upper bound: a section that starts a strip, or whose predecessor has been overwritten,
    // adds no quad.
    const std::size_t most = static_cast<std::size_t>(used) * 4;
    std::vector<Vector3> vertices, normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uvs;
    std::vector<int> triangles;
    vertices.reserve(most);
    normals.reserve(most);
    tangents.reserve(most);
    colors.reserve(most);
    uvs.reserve(most);
    triangles.reserve(static_cast<std::size_t>(used) * 6);
    // After a wrap, slot order is no longer age order, which does no harm because each quad
    // carries its own four vertices.
    for (int slot = 0; slot < used; ++slot) AppendQuad(slot, vertices, normals, tangents, colors, uvs, triangles);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTangents(std::move(tangents));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetColors(std::move(colors));
    mesh->SetUV(std::move(uvs));
  }
  builtMarks_ = numMarks;
  // Read after the writes above, so that this update's own changes do not look foreign next time
  // and force a rebuild.
  builtVersion_ = mesh->version();
  builtMesh_ = mesh.get();
  rebuildAll_ = false;
}

}  // namespace com::tarvel::games
