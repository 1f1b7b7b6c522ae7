// Root motion, target matching, IK and the pose write of the animator.
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool SameBits(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

struct Limb {
  HumanBodyBones upper, lower, end;
};

Limb LimbOf(AvatarIKGoal goal) {
  switch (goal) {
    case AvatarIKGoal::LeftFoot: return {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot};
    case AvatarIKGoal::RightFoot:
      return {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot};
    case AvatarIKGoal::LeftHand: return {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand};
    case AvatarIKGoal::RightHand:
    default: return {HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand};
  }
}

// In radians. Rounding can push the dot product of two unit vectors just past 1, where acos would
// give NaN, hence the clamp.
float AngleBetween(const Vector3& a, const Vector3& b) {
  float d = Vector3::Dot(a.normalized(), b.normalized());
  return std::acos(std::clamp(d, -1.0f, 1.0f));
}

}  // namespace

// ---------------------------------------------------------------- bones

Transform* Animator::Bone(HumanBodyBones bone) const {
  const int index = static_cast<int>(bone);
  if (!isHuman() || index < 0 || index >= static_cast<int>(bones_.size())) return nullptr;
  if (Transform* t = bones_[static_cast<std::size_t>(index)].get()) return t;
  // Not cached yet (or content added the child since): look it up by the avatar's path.
  for (const auto& [b, path] : avatar_->bones) {
    if (b != bone) continue;
    Ref<Transform> found = path.empty() ? Ref<Transform>(&transform()) : transform().Find(path);
    bones_[static_cast<std::size_t>(index)] = found;
    return found.get();
  }
  return nullptr;
}

Ref<Transform> Animator::GetBoneTransform(HumanBodyBones bone) const { return Ref<Transform>(Bone(bone)); }

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  lookAt_.weight = Clamp01(weight);
  lookAt_.body = Clamp01(bodyWeight);
  lookAt_.head = Clamp01(headWeight);
  lookAt_.eyes = Clamp01(eyesWeight);
  lookAt_.clamp = Clamp01(clampWeight);
}

// ---------------------------------------------------------------- root motion

void Animator::ApplyRootMotion(float dt) {
  Transform& tr = transform();
  const Quaternion rotation = tr.rotation();
  const Vector3 position = tr.position();
  // The clip's motion is in the object's own space, so it is turned by the rotation from before
  // this step; the turn about up is applied on the left, in world space.
  deltaPosition_ = rotation * localRootDelta_;
  deltaRotation_ = rootTurn_ != 0 ? Quaternion::AngleAxis(rootTurn_, Vector3::up) : Quaternion::identity;
  rootPosition_ = position + deltaPosition_;
  rootRotation_ = deltaRotation_ * rotation;
  // Matching corrects the deltas first, so the velocities, the OnAnimatorMove hooks and the sink
  // all see the corrected motion.
  if (match_.active) ApplyMatch();
  if (dt > 0) {
    velocity_ = deltaPosition_ / dt;
    float degrees = 0;
    Vector3 axis;
    deltaRotation_.ToAngleAxis(degrees, axis);
    // Takes the short way round: a turn reported as 350 degrees becomes -10, which over 0.02 s is
    // -500 degrees per second, about -8.7 radians.
    if (degrees > 180) degrees -= 360;
    angularVelocity_ = axis * (degrees * Mathf::Deg2Rad / dt);
  } else {
    velocity_ = angularVelocity_ = Vector3::zero;
  }

  // A component with OnAnimatorMove takes the motion itself (character motors).
  bool taken = false;
  Engine& engine = Engine::Current();
  const auto& components = gameObject().components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!(c->GetType().hooks & kHookAnimatorMove)) continue;
    auto* b = static_cast<Behaviour*>(c);
    if (!b->isActiveAndEnabled()) continue;
    taken = true;
    engine.Guard(b, [b] { b->OnAnimatorMove(); });
  }
  if (taken || !applyRootMotion_) return;
  AnimationSystem* system = system_ ? system_ : AnimationSystem::Find();
  const Vector3 move = rootPosition_ - position;
  const Quaternion turn = rootRotation_ * Quaternion::Inverse(rotation);
  // A sink that returns true has taken the move itself, so the transform must not be moved a
  // second time.
  if (system && system->rootMotionSink() && system->rootMotionSink()(gameObject(), move, turn, dt)) return;
  if (rootPosition_ == position && SameBits(rootRotation_, rotation)) return;
  tr.SetPositionAndRotation(rootPosition_, rootRotation_);
}

// Tells where the target would be once the root stands at rootPos after a turn, while the bones
// are still in their present place. A root target, or a bone that cannot be found, gives the
// root's own pose. With a half turn about up, a hand offset of (0, 1, 1) becomes (0, 1, -1).
Vector3 Animator::TargetPose(AvatarTarget target, const Vector3& rootPos, const Quaternion& turn,
                             Quaternion& rotation) const {
  HumanBodyBones bone = HumanBodyBones::LastBone;
  switch (target) {
    case AvatarTarget::Body: bone = HumanBodyBones::Hips; break;
    case AvatarTarget::LeftFoot: bone = HumanBodyBones::LeftFoot; break;
    case AvatarTarget::RightFoot: bone = HumanBodyBones::RightFoot; break;
    case AvatarTarget::LeftHand: bone = HumanBodyBones::LeftHand; break;
    case AvatarTarget::RightHand: bone = HumanBodyBones::RightHand; break;
    default: break;
  }
  const Transform& tr = transform();
  Transform* b = bone == HumanBodyBones::LastBone ? nullptr : Bone(bone);
  if (!b) {
    rotation = turn * tr.rotation();
    return rootPos;
  }
  // The bone rides along with the root's move and turn.
  rotation = turn * b->rotation();
  return rootPos + turn * (b->position() - tr.position());
}

// A request is dropped, not queued, while another match runs, during a transition on the base
// layer or before that layer has a state. The run id is kept so that ApplyMatch can tell when
// another run has taken over and end the match.
void Animator::MatchTarget(const Vector3& matchPosition, const Quaternion& matchRotation, AvatarTarget target,
                           const MatchTargetWeightMask& weightMask, float startNormalizedTime,
                           float targetNormalizedTime) {
  if (!compiled_ || layers_.empty() || match_.active || layers_[0].inTransition || layers_[0].current.state < 0) return;
  match_.active = true;
  match_.position = matchPosition;
  match_.rotation = matchRotation;
  match_.target = target;
  match_.mask = weightMask;
  match_.start = startNormalizedTime;
  match_.end = targetNormalizedTime;
  match_.run = layers_[0].current.id;
}

void Animator::ApplyMatch() {
  const StateRun& run = layers_[0].current;
  if (run.id != match_.run) {
    match_.active = false;  // the state ended before the match did
    return;
  }
  if (run.time < match_.start) return;
  // With a window of 0.2 to 0.6, a step from 0.2 to 0.3 closes 0.1/0.4, a quarter of the gap; the
  // step to 0.4 closes 0.1/0.3 of the remaining three quarters, again a quarter of the whole.
  const double from = std::max(run.prev, static_cast<double>(match_.start));
  // Each evaluation closes its share of what is left, so the gap shrinks evenly to `end`.
  const bool reached = run.time + 1e-6 >= match_.end;
  float f = 1;
  if (!reached && match_.end > from) f = static_cast<float>((run.time - from) / (match_.end - from));
  f = Clamp01(f);
  Quaternion goalRotation;
  Vector3 goal = TargetPose(match_.target, rootPosition_, deltaRotation_, goalRotation);
  Vector3 correction = Vector3::Scale((match_.position - goal) * f, match_.mask.positionXYZWeight);
  deltaPosition_ += correction;
  rootPosition_ += correction;
  if (match_.mask.rotationWeight > 0) {
    Quaternion remaining = match_.rotation * Quaternion::Inverse(goalRotation);
    Quaternion step = Quaternion::Slerp(Quaternion::identity, remaining, f * match_.mask.rotationWeight);
    deltaRotation_ = step * deltaRotation_;
    rootRotation_ = step * rootRotation_;
  }
  if (reached) match_.active = false;
}

// Completing jumps the rest of the way at once, scaled by the weight mask, and writes the
// transform directly, past the OnAnimatorMove hooks and the sink. The match is marked inactive
// either way.
void Animator::InterruptMatchTarget(bool completeMatch) {
  if (!match_.active) return;
  match_.active = false;
  if (!completeMatch) return;
  Transform& tr = transform();
  Quaternion goalRotation;
  Vector3 goal = TargetPose(match_.target, tr.position(), Quaternion::identity, goalRotation);
  Vector3 position = tr.position() + Vector3::Scale(match_.position - goal, match_.mask.positionXYZWeight);
  Quaternion rotation = tr.rotation();
  if (match_.mask.rotationWeight > 0)
    rotation = Quaternion::Slerp(Quaternion::identity, match_.rotation * Quaternion::Inverse(goalRotation),
                                 match_.mask.rotationWeight) *
               rotation;
  tr.SetPositionAndRotation(position, rotation);
}

// ---------------------------------------------------------------- IK hooks and pose

void Animator::RunIK() {
  bool anyIK = false;
  for (const auto& l : compiled_->layers) anyIK = anyIK || l.ikPass;
  if (!anyIK) return;
  Engine& engine = Engine::Current();
  const auto& components = gameObject().components();
  for (std::size_t li = 0; li < compiled_->layers.size(); ++li) {
    if (!compiled_->layers[li].ikPass) continue;
    const int layer = static_cast<int>(li);
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i].get();
      if (!(c->GetType().hooks & kHookAnimatorIK)) continue;
      auto* b = static_cast<Behaviour*>(c);
      if (!b->isActiveAndEnabled()) continue;
      engine.Guard(b, [b, layer] { b->OnAnimatorIK(layer); });
    }
  }
}

// Samples the curves layer by layer and then solves IK, which must come last because it bends the
// pose the curves have just written. IK also runs when there are no curves.
void Animator::WritePose() {
  if (compiled_->hasCurves && !curves_.empty()) {
    for (std::size_t li = 0; li < layers_.size(); ++li) {
      const LayerRun& l = layers_[li];
      const detail::CompiledLayer& cl = compiled_->layers[li];
      const float layerWeight = li == 0 ? 1.0f : l.weight;
      if (layerWeight <= 0 || l.current.state < 0) continue;
      const float p = TransitionProgress(l);
      curves_.BeginLayer();
      for (int side = 0; side < 2; ++side) {
        const StateRun& run = side == 0 ? l.current : l.next;
        if (run.state < 0 || (side == 1 && !l.inTransition)) continue;
        const int global = cl.stateBegin + run.state;
        const int slot = clipSlots_[static_cast<std::size_t>(global)];
        if (slot < 0) continue;
        const detail::CompiledState& s = compiled_->states[static_cast<std::size_t>(global)];
        // A looping state at 2.25 is a quarter into its third round, 0.5 s of a 2 s clip; one that
        // does not loop holds its end past 1. During a transition at progress 0.25 the two sides
        // weigh 0.75 and 0.25.
        double n = s.loop ? run.time - std::floor(run.time) : std::clamp(run.time, 0.0, 1.0);
        curves_.Sample(slot, static_cast<float>(n) * s.length, side == 0 ? (l.inTransition ? 1.0f - p : 1.0f) : p,
                       cl.additive);
      }
      curves_.EndLayer(layerWeight, cl.additive, 1.0f);
    }
    curves_.Write(true);
  }
  SolveIK();
}

// Keeps IK from building on its own result: without the step back, a half-weight goal would creep
// closer each evaluation on a bone no curve rewrites. If the bone has changed since, the new
// rotation is the pose to start from. With use false the bone goes back to its base once and the
// overlay ends.
void Animator::PrepareOverlay(HumanBodyBones bone, bool use) {
  Transform* t = Bone(bone);
  if (!t) return;
  BoneOverlay& o = overlays_[static_cast<std::size_t>(bone)];
  // IK is laid over the pose each evaluation: take back last evaluation's result unless
  // something else has written the bone since.
  if (o.active && SameBits(t->localRotation(), o.written)) t->SetLocalRotation(o.base);
  if (use) o.base = t->localRotation();
  else o.active = false;
}

// Must follow the last change to the bone in an evaluation, since the rotation stored here is what
// PrepareOverlay compares with next time.
void Animator::FinishOverlay(HumanBodyBones bone) {
  Transform* t = Bone(bone);
  if (!t) return;
  BoneOverlay& o = overlays_[static_cast<std::size_t>(bone)];
  o.written = t->localRotation();
  o.active = true;
}

void Animator::SolveIK() {
  if (!isHuman()) return;
  for (int g = 0; g < 4; ++g) SolveLimb(static_cast<AvatarIKGoal>(g));
  SolveLookAt();
}

void Animator::SolveLimb(AvatarIKGoal goal) {
  const IKGoal& g = Goal(goal);
  const Limb limb = LimbOf(goal);
  const bool use = g.positionWeight > 0 || g.rotationWeight > 0;
  // A goal whose weights have dropped to 0 still goes on as long as an overlay is active, so that
  // its bones are put back once.
  if (!use && !overlays_[static_cast<std::size_t>(limb.upper)].active &&
      !overlays_[static_cast<std::size_t>(limb.lower)].active && !overlays_[static_cast<std::size_t>(limb.end)].active)
    return;
  Transform* a = Bone(limb.upper);
  Transform* b = Bone(limb.lower);
  Transform* c = Bone(limb.end);
  if (!a || !b || !c) return;
  PrepareOverlay(limb.upper, use);
  PrepareOverlay(limb.lower, use);
  PrepareOverlay(limb.end, use);
  if (!use) return;

  if (g.positionWeight > 0) {
    const Vector3 pa = a->position(), pb = b->position(), pc = c->position();
    // The weight moves the target, not the joint angles: at 0.5 the limb reaches for the point
    // halfway between its end and the goal.
    const Vector3 target = Vector3::Lerp(pc, g.position, g.positionWeight);
    const float lab = (pb - pa).magnitude(), lcb = (pc - pb).magnitude();
    if (lab > 1e-5f && lcb > 1e-5f) {
      // Two-bone solve: bend the middle joint so the limb spans the target distance, then aim it.
      const float lat = std::clamp((target - pa).magnitude(), std::fabs(lab - lcb) + 1e-4f, lab + lcb - 1e-4f);
      // The reach is kept just inside what the limb can span: bones of 0.4 and 0.4 with a target 1
      // away aim for 0.7999, never fully straight.
      const float acab0 = AngleBetween(pc - pa, pb - pa);
      const float babc0 = AngleBetween(pa - pb, pc - pb);
      // Law of cosines for the angles at the upper and middle joint. Bones of 3 and 4 spanning 5
      // give acos(0.6), about 53 degrees, at the upper joint and a right angle in the middle.
      const float acab1 = std::acos(std::clamp((lcb * lcb - lab * lab - lat * lat) / (-2 * lab * lat), -1.0f, 1.0f));
      const float babc1 = std::acos(std::clamp((lat * lat - lab * lab - lcb * lcb) / (-2 * lab * lcb), -1.0f, 1.0f));
      Vector3 axis = Vector3::Cross(pc - pa, pb - pa);
      // A straight limb has no bend plane of its own: bend it in the plane of the target, or
      // failing that about the body's right or up.
      const Vector3 hints[] = {target - pa, transform().forward(), transform().up()};
      for (const Vector3& hint : hints) {
        if (axis.sqrMagnitude() >= 1e-10f) break;
        axis = Vector3::Cross(pc - pa, hint);
      }
      axis = axis.normalized();
      // Each joint turns by the difference between its wanted and present angle, about one shared
      // world axis; turning the upper bone afterwards carries the lower one along.
      b->SetRotation(Quaternion::AngleAxis((babc1 - babc0) * Mathf::Rad2Deg, axis) * b->rotation());
      a->SetRotation(Quaternion::AngleAxis((acab1 - acab0) * Mathf::Rad2Deg, axis) * a->rotation());
      // The end position is read again, as both turns have moved it; the last turn swings it onto
      // the line to the target.
      const Vector3 reach = c->position() - pa;
      const Vector3 want = target - pa;
      if (reach.sqrMagnitude() > 1e-10f && want.sqrMagnitude() > 1e-10f)
        a->SetRotation(Quaternion::FromToRotation(reach, want) * a->rotation());
    }
  }
  // Set after the limb has moved, or the turns above would carry the end bone away from the wanted
  // rotation.
  if (g.rotationWeight > 0) c->SetRotation(Quaternion::Slerp(c->rotation(), g.rotation, g.rotationWeight));
  FinishOverlay(limb.upper);
  FinishOverlay(limb.lower);
  FinishOverlay(limb.end);
}

void Animator::SolveLookAt() {
  const float weight = lookAt_.weight * lookAt_.head;
  const bool use = weight > 0;
  if (!use && !overlays_[static_cast<std::size_t>(HumanBodyBones::Head)].active) return;
  Transform* head = Bone(HumanBodyBones::Head);
  if (!head) return;
  PrepareOverlay(HumanBodyBones::Head, use);
  if (!use) return;
  const Vector3 dir = lookAt_.position - head->position();
  // A target at the head's own place gives no direction, so the head keeps its pose.
  if (dir.sqrMagnitude() > 1e-10f) {
    Quaternion current = head->rotation();
    Quaternion want = Quaternion::FromToRotation(current * Vector3::forward, dir) * current;
    // The clamp weight limits how far the head turns: 0 free, 1 not at all.
    want = Quaternion::RotateTowards(current, want, 180.0f * (1.0f - lookAt_.clamp));
    // With a clamp of 0.5 the head turns at most 90 degrees, and a weight of 0.5 then takes half
    // of that turn.
    head->SetRotation(Quaternion::Slerp(current, want, weight));
  }
  FinishOverlay(HumanBodyBones::Head);
}

}  // namespace engine
