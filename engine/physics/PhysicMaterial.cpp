/*
 * Combines the surface values of two touching materials and provides checked access to contacts.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

#include "engine/physics/Collision.h"
#include "engine/core/Errors.h"

namespace engine {

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
  // The enum runs in priority order.
  switch (std::max(modeA, modeB)) {
    // With 0.6 as Average and 0.2 as Multiply, Multiply ranks higher and the result is 0.12.
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Average: break;
  }
  return (a + b) * 0.5f;
}

const ContactPoint& Collision::GetContact(int i) const {
  // Negative indices are caught before the unsigned cast below.
  if (i < 0 || i >= static_cast<int>(contacts.size())) throw IndexOutOfRange(i, contacts.size());
  return contacts[static_cast<std::size_t>(i)];
}

}  // namespace engine
