#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A static height field; the transform's position is the terrain's corner (x, z minimum).
class TerrainCollider : public Collider {
  ENGINE_COMPONENT(TerrainCollider, Collider)
 public:
  const std::shared_ptr<const TerrainData>& terrainData() const { return data_; }
  // Refused with an error when the grid does not match its resolution.
  void SetTerrainData(std::shared_ptr<const TerrainData> data);
  // World height of the terrain surface under (x, z) of `worldPosition`.
  float SampleHeight(const Vector3& worldPosition) const;
  ColliderShapeInfo ShapeInfo() const override;

 private:
  std::shared_ptr<const TerrainData> data_;
};

}  // namespace engine
