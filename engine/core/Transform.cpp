/*
 * Keeps each object's local pose and place in the hierarchy, and derives the world pose from them
 * on demand. Setters given a world pose convert it to a local one, and pose changes end in
 * MarkDirty, which invalidates the cached matrix down the tree and tells the engine about watched
 * transforms. The next read rebuilds the cache from the parent downwards. Parent links, child
 * lists, scene root lists and the objects' scene pointers describe the same tree, so reparenting
 * updates them together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Takes over the local pose only; parent, children and watch bits are not copied from the source.
Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

Transform::~Transform() {
  if (watchBits_)
    if (Engine* e = Engine::CurrentFast()) e->ReportTransformGone(*this, watchBits_);
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  // The recursive call brings the parent's cache up to date first. Rotation is composed on its own
  // rather than extracted from the matrix, where scale is mixed in.
  if (worldDirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (const Transform* p = poseParent()) {
      world_ = p->localToWorldMatrix() * local;
      worldRotation_ = p->rotation() * localRotation_;
    } else {
      world_ = local;
      worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

Quaternion Transform::rotation() const {
  localToWorldMatrix();
  return worldRotation_;
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // Multiplies local scales axis by axis up the pose parents and ignores the rotations between
  // them, so it is approximate under rotated, unevenly scaled parents. Scales 2, 3 and 0.5 along
  // the chain give 3.
  for (const Transform* t = this; t->poseParent(); t = t->parent_) s = Vector3::Scale(s, t->parent_->localScale_);
  return s;
}

void Transform::MarkDirty() {
  worldDirty_ = true;
  ++version_;
  hasChanged = true;
  // Only watched bits not yet reported are sent: watching 0b110 with 0b010 reported sends 0b100.
  // Repeated writes therefore cost one report per bit until that bit is cleared.
  if (std::uint32_t fresh = watchBits_ & ~reported_) ReportWrite(fresh);
  // The walk goes on through children that are already dirty, as their version and hasChanged must
  // move too. A child with its own pose does not depend on this one, so its subtree is skipped.
  for (Transform* c : children_)
    if (!c->ownPose_) c->MarkDirty();
}

// The local pose that puts a transform at a world pose under `parent` (none: the world pose).
static void LocalFromWorld(const Transform* parent, const Vector3& wp, const Quaternion& wr, const Vector3& ws,
                           Vector3& lp, Quaternion& lr, Vector3& ls) {
  if (!parent) {
    lp = wp;
    lr = wr;
    ls = ws;
    return;
  }
  lp = parent->InverseTransformPoint(wp);
  lr = (Quaternion::Inverse(parent->rotation()) * wr).normalized();
  const Vector3 ps = parent->lossyScale();
  // World scale 6 under a parent scale of 3 gives local 2. A parent axis of 0 cannot be undone, so
  // the local scale there becomes 0 rather than infinity.
  auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  ls = Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z));
}

void Transform::SetIgnoresParentPose(bool ignore) {
  if (ignore == ownPose_) return;
  // The world pose has to be read before ownPose_ changes, because that flag decides which parent
  // the pose is worked out from.
  const Vector3 wp = position(), ws = lossyScale();
  const Quaternion wr = rotation();
  ownPose_ = ignore;
  LocalFromWorld(poseParent(), wp, wr, ws, localPosition_, localRotation_, localScale_);
  MarkDirty();
}

void Transform::ReportWrite(std::uint32_t bits) {
  // Set before the call, so a further write made while the engine handles this one does not report
  // the same bits again.
  reported_ |= bits;
  if (Engine* e = Engine::CurrentFast()) e->ReportTransformWrite(*this, bits);
}

void Transform::SetPosition(const Vector3& p) {
  const Transform* parent = poseParent();
  localPosition_ = parent ? parent->InverseTransformPoint(p) : p;
  MarkDirty();
}

void Transform::SetRotation(const Quaternion& q) {
  const Transform* parent = poseParent();
  localRotation_ = parent ? Quaternion::Inverse(parent->rotation()) * q : q;
  localRotation_ = localRotation_.normalized();
  MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  const Transform* parent = poseParent();
  localPosition_ = parent ? parent->InverseTransformPoint(p) : p;
  localRotation_ = (parent ? Quaternion::Inverse(parent->rotation()) * q : q).normalized();
  MarkDirty();
}

// Only this transform is kept quiet; children reached by MarkDirty still report to the same
// watchers.
void Transform::SetWorldPoseSilently(const Vector3& p, const Quaternion& q, std::uint32_t quietBits) {
  // Marking the bits as already reported keeps this write from reaching those watchers.
  const std::uint32_t saved = reported_;
  reported_ |= quietBits;
  SetPositionAndRotation(p, q);
  // Quiet bits return to their former state, while others reported during the write stay set. With
  // 0b001 saved, 0b010 quiet and 0b100 newly reported, 0b111 becomes 0b101.
  reported_ = saved | (reported_ & ~quietBits);
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = q.normalized();
  MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = p;
  localRotation_ = q.normalized();
  MarkDirty();
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Inverse of T·R·S without a general 4x4 inverse.
  Vector3 local = Quaternion::Inverse(rotation()) * (p - position());
  Vector3 s = lossyScale();
  auto inv = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
  // Translation, rotation and scale are undone in that order. For an unrotated transform at x = 10
  // with scale 2, x = 14 becomes (14 - 10) * 0.5 = 2.
  return Vector3(local.x * inv(s.x), local.y * inv(s.y), local.z * inv(s.z));
}

void Transform::Translate(const Vector3& v, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(v) : v));
}
void Transform::Translate(const Vector3& v, const Transform& relativeTo) {
  SetPosition(position() + relativeTo.TransformDirection(v));
}
void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion e = Quaternion::Euler(euler);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  SetRotation(space == Space::Self ? rotation() * e : e * rotation());
}
void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  if (space == Space::Self) SetRotation(rotation() * q);
  else SetRotation(q * rotation());
}
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  SetPositionAndRotation(point + q * (position() - point), q * rotation());
}
void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 dir = target - position();
  // A target within a millionth of a unit gives no usable direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) { SetParentInternal(parent, worldPositionStays, true); }

void Transform::SetParentInternal(Transform* parent, bool worldPositionStays, bool notify) {
  if (parent == parent_) return;
  // IsChildOf also counts the transform itself, so parenting to itself is refused here as well.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Transform '" + name() + "': cannot parent under its own child", this);
    return;
  }
  // Read while the old parent is still linked; afterwards the same calls would use the new one.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();

  GameObject& go = gameObject();
  // Leave the old place.
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  } else if (go.scene_) {
    auto& v = go.scene_->roots_;
    v.erase(std::remove(v.begin(), v.end(), &go), v.end());
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    go.scene_ = parent_->gameObject().scene_;
  } else if (go.scene_) {
    // A detached object becomes the last root of the scene it was already in.
    go.scene_->roots_.push_back(&go);
  }
  // Children follow the object's scene.
  std::vector<Transform*> stack(children_.begin(), children_.end());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().scene_ = go.scene_;
    stack.insert(stack.end(), t->children_.begin(), t->children_.end());
  }

  // Without this the local pose is kept and the object moves: local x = 1 under a plain parent at
  // 5 lands at 6.
  if (worldPositionStays) LocalFromWorld(poseParent(), wp, wr, ws, localPosition_, localRotation_, localScale_);
  MarkDirty();
  OnParentChanged(worldPositionStays);
  if (notify) Engine::Current().OnHierarchyActivityChanged(go);
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) throw IndexOutOfRange(index, children_.size());
  return *children_[static_cast<std::size_t>(index)];
}

Ref<Transform> Transform::Child(int index) const { return Ref<Transform>(&GetChild(index)); }

// Each part of the path is matched against direct children only, and the first match is final: if
// two children are named "a" and only the second has "b", "a/b" finds nothing. An empty path
// returns this transform.
Ref<Transform> Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return {};
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return Ref<Transform>(const_cast<Transform*>(cur));
}

Transform& Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform&>(*t);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
  }
  const GameObject& go = gameObject();
  if (!go.scene_) return 0;
  auto& v = go.scene_->roots_;
  return static_cast<int>(std::find(v.begin(), v.end(), &go) - v.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& v, auto* item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    v.erase(it);
    // Clamped after the removal, so index is the final place: moving A to 2 in A, B, C leaves B, C
    // and gives B, C, A.
    int i = std::max(0, std::min(index, static_cast<int>(v.size())));
    v.insert(v.begin() + i, item);
  };
  if (parent_) move(parent_->children_, this);
  else if (gameObject().scene_) move(gameObject().scene_->roots_, &gameObject());
  OnSiblingIndexChanged();
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::DetachChildren() {
  // SetParent removes each child from children_, so the loop needs a copy to walk.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::ReplaceWith(std::unique_ptr<Transform> replacement) {
  Transform* r = replacement.get();
  r->localPosition_ = localPosition_;
  r->localRotation_ = localRotation_;
  r->localScale_ = localScale_;
  r->parent_ = parent_;
  r->ownPose_ = ownPose_;
  r->children_ = children_;
  r->gameObject_ = gameObject_;
  r->seq_ = creationSequence();
  r->watchBits_ = watchBits_;  // the watcher hears of the new one below and of this one's end
  for (Transform* c : children_) c->parent_ = r;
  // Swapped in place to keep the sibling order. Scene roots list game objects, not transforms, so
  // a root needs no such change.
  if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), this, r);
  GameObject& go = *gameObject_;
  go.transform_ = r;
  r->MarkDirty();
  Engine& engine = Engine::Current();
  engine.UnindexComponent(*this);
  engine.IndexComponent(*r);
  // The transform sits in slot 0 of the component list. This must stay the last step, since no
  // member may be touched once this object is freed.
  go.components_[0] = std::move(replacement);  // frees this
}

}  // namespace engine
