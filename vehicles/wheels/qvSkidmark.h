#pragma once
// One ground type's tyre marks: a ring of sections joined into quads of one world-space mesh,
// the slip intensity in the vertex alpha so the material fades weak marks.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "shell/toolkit/qvBehaviour.h"

namespace com::tarvel::games {

struct SkidmarkSection {
  engine::Vector3 pos;     // contact lifted by the ground offset
  engine::Vector3 normal;
  engine::Vector4 tangent; // across-track direction, w = 1
  engine::Vector3 posl, posr;
  float intensity = 0;
  int lastIndex = 0;       // running index of the section this one continues; -1 starts a strip
};

class qvSkidmark : public qvBehaviour {
  ENGINE_COMPONENT(qvSkidmark, qvBehaviour)
 public:
  std::vector<SkidmarkSection> skidmarks;
  int maxMarks = 1024;
  float markWidth = 0.325f;
  float groundOffset = 0.02f;
  float minDistance = 0.05f;  // squared metres
  engine::Ref<engine::MeshFilter> meshFilter;
  std::shared_ptr<engine::Mesh> mesh;
  int numMarks = 0;  // sections ever added; section n lives in slot n % maxMarks
  bool updated = false;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // Returns the running index that now ends the strip, or -1.
  int AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity, int lastIndex);
  // Rewrites the mesh from the ring (done once a frame when something changed).
  void UpdateSkidmarksMesh();

 private:
  void SetEdges(SkidmarkSection& section, const engine::Vector3& across) const;
  void AppendQuad(int slot, std::vector<engine::Vector3>& vertices, std::vector<engine::Vector3>& normals,
                  std::vector<engine::Vector4>& tangents, std::vector<engine::Color>& colors,
                  std::vector<engine::Vector2>& uvs, std::vector<int>& triangles) const;
  bool AppendNewQuads();

  // What the mesh was last built from: until the ring wraps, a frame's new sections only add
  // quads at the end, so the mesh grows by them instead of being rebuilt from every slot.
  int builtMarks_ = 0;
  std::uint32_t builtVersion_ = 0;
  const engine::Mesh* builtMesh_ = nullptr;
  bool rebuildAll_ = true;
  std::vector<char> continued_;  // per slot: some section already continues it
};

}  // namespace com::tarvel::games
