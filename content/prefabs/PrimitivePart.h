#pragma once
// The building block of the game's drawn models: a primitive placed under a parent in its local
// frame, with a shared material (none keeps the default lit one).
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::GameObject& PrimitivePart(engine::PrimitiveType type, const char* name, engine::Transform& parent,
                                  const engine::Vector3& at, const engine::Vector3& scale,
                                  const std::shared_ptr<engine::Material>& material = nullptr,
                                  const engine::Vector3& euler = {});

// An empty child placed in its parent's frame: wheel points, seats, exits, pivots.
engine::GameObject& ChildNode(const char* name, engine::Transform& parent, const engine::Vector3& at,
                              const engine::Vector3& euler = {});

}  // namespace content
