#pragma once
// Small hand-made levels for navigation tests.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"

namespace engine::testing {

inline NavMeshSource& NavBox(const std::string& name, const Vector3& position, const Vector3& size,
                             int area = NavMesh::Walkable) {
  auto& go = GameObject::Create(name);
  go.transform().SetPosition(position);
  auto& s = go.AddComponent<NavMeshSource>();
  s.SetSize(size);
  s.SetArea(area);
  return s;
}

// A 20 x 20 m floor (top at y = 0) with a 2 m wall along z = 0 from x = -10 to x = 4: the way
// from z < 0 to z > 0 goes round the wall's end.
inline void WallLevel() {
  NavBox("floor", {0, -0.1f, 0}, {20, 0.2f, 20});
  NavBox("wall", {-3, 1, 0}, {14, 2, 0.4f});
}

inline NavMeshAgent& MakeAgent(const std::string& name, const Vector3& position) {
  auto& go = GameObject::Create(name);
  go.transform().SetPosition(position);
  return go.AddComponent<NavMeshAgent>();
}

inline float PathLength(const std::vector<Vector3>& corners) {
  float d = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) d += Vector3::Distance(corners[i - 1], corners[i]);
  return d;
}

}  // namespace engine::testing
