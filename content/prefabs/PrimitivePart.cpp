/*
 * Creates an object, parents it and only then writes its position, turn and scale, so the numbers
 * count in the parent's frame.
 */
#include "content/prefabs/PrimitivePart.h"

namespace content {

using namespace engine;

GameObject& PrimitivePart(PrimitiveType type, const char* name, Transform& parent, const Vector3& at,
                          const Vector3& scale, const std::shared_ptr<Material>& material, const Vector3& euler) {
  GameObject& go = CreatePrimitive(type, name);
  // With false the world placement is not preserved; a scaled parent therefore stretches the part
  // as well.
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(at);
  if (euler != Vector3{}) go.transform().SetLocalEulerAngles(euler);
  go.transform().SetLocalScale(scale);
  // The material is shared, so changing it later shows on the other parts that use it.
  if (material) go.GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  return go;
}

GameObject& ChildNode(const char* name, Transform& parent, const Vector3& at, const Vector3& euler) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(at);
  if (euler != Vector3{}) go.transform().SetLocalEulerAngles(euler);
  return go;
}

}  // namespace content
