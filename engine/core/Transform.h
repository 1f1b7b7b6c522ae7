#pragma once
// Pose and hierarchy. Local values are stored; world values are cached and rebuilt on demand.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Watch bits of the engine systems that mirror poses.
inline constexpr std::uint32_t kWatchPhysics = 1u << 0;

class Transform : public Component {
  ENGINE_COMPONENT(Transform, Component)
 public:
  Transform() = default;
  Transform(const Transform& other);
  ~Transform() override;

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  // Local pose.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right, r)); }
  void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up, u)); }

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformPoint(float x, float y, float z) const { return TransformPoint(Vector3(x, y, z)); }
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(const Vector3& v, Space space = Space::Self);
  void Translate(const Vector3& v, const Transform& relativeTo);
  void Rotate(const Vector3& euler, Space space = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

  // Hierarchy.
  Ref<Transform> parent() const { return Ref<Transform>(parent_); }
  Transform* parentRaw() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true) { SetParent(parent.get(), worldPositionStays); }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;  // IndexOutOfRange when out of range
  Ref<Transform> Child(int index) const;
  const std::vector<Transform*>& childrenRaw() const { return children_; }
  Ref<Transform> Find(std::string_view path) const;  // "a/b" below this transform
  Transform& root() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;  // true for itself and any ancestor
  void DetachChildren();

  bool hasChanged = true;

  // A pose of its own: the world pose is the local pose whatever the parent does, and the
  // parent's moves neither mark it nor reach its subtree (a screen canvas under a moving bike).
  bool ignoresParentPose() const { return ownPose_; }
  // Keeps the present world pose.
  void SetIgnoresParentPose(bool ignore);

  // Engine systems that mirror poses (physics, renderers) watch for writes. A write to a
  // watched transform or to an ancestor is reported once to the system's watcher (see
  // Engine::SetTransformWatcher); the system re-arms the report with ClearReported once it
  // has taken the new pose.
  std::uint32_t poseVersion() const { return version_; }
  void SetWatched(std::uint32_t bits) { watchBits_ |= bits; }
  void ClearWatched(std::uint32_t bits) {
    watchBits_ &= ~bits;
    reported_ &= ~bits;
  }
  std::uint32_t watchBits() const { return watchBits_; }
  void ClearReported(std::uint32_t bits) { reported_ &= ~bits; }
  // Writes a world pose without reporting it to the watchers in `quietBits` (a system writing
  // back its own result); children and the other watchers still hear of it.
  void SetWorldPoseSilently(const Vector3& p, const Quaternion& q, std::uint32_t quietBits = kWatchPhysics);

 protected:
  // Derived transforms (UI) react to hierarchy changes: a new parent (after the pose has been
  // kept in world or local terms, as asked) or a new place among the siblings.
  virtual void OnParentChanged(bool worldPositionStays) {}
  virtual void OnSiblingIndexChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend struct detail::CloneAccess;
  void ReplaceWith(std::unique_ptr<Transform> replacement);
  void MarkDirty();
  // The parent whose pose this one follows: none with a pose of its own.
  Transform* poseParent() const { return ownPose_ ? nullptr : parent_; }
  void ReportWrite(std::uint32_t bits);
  void SetParentInternal(Transform* parent, bool worldPositionStays, bool notify);

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4x4 world_;
  mutable Quaternion worldRotation_;
  mutable bool worldDirty_ = true;
  std::uint32_t version_ = 0;
  std::uint32_t watchBits_ = 0;
  std::uint32_t reported_ = 0;
  bool silent_ = false;
  bool ownPose_ = false;
};

}  // namespace engine
