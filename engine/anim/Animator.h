#pragma once
// The animator component: runs a controller's state machine on an object, fires clip
// events and state behaviours, moves the root, calls the IK hooks and writes clip curves.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/ClipEvents.h"
#include "engine/anim/PropertyBinding.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/math/Hash.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Behaviour {
  ENGINE_COMPONENT(Animator, Behaviour)
 public:
  // "No time given" for Play and the fades.
  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

  Animator();
  Animator(const Animator& other);  // settings only; the copy starts in its default states
  ~Animator() override;

  // Names and hashes interchange: full path "Layer.State" or short "State".
  static int StringToHash(std::string_view name) { return StringHash(name); }

  // Controller and avatar. Changing either keeps parameter values and, where the new
  // controller has them, the layers' states.
  const ControllerPtr& runtimeAnimatorController() const { return controller_; }
  void SetRuntimeAnimatorController(ControllerPtr controller);
  const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }
  void SetAvatar(std::shared_ptr<const Avatar> avatar);
  bool isHuman() const { return avatar_ && avatar_->isHuman; }
  bool hasController() const { return static_cast<bool>(controller_); }
  // Re-resolves bones and curve targets (after content adds children).
  void Rebind();

  // Parameters. Unknown names warn once and read 0.
  void SetFloat(std::string_view name, float value) { SetFloatAt(Param(StringHash(name), name), value); }
  void SetFloat(int id, float value) { SetFloatAt(Param(id, {}), value); }
  // Damped towards `value` with SmoothDamp over `dampTime`.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloatDamped(Param(StringHash(name), name), value, dampTime, deltaTime);
  }
  void SetFloat(int id, float value, float dampTime, float deltaTime) {
    SetFloatDamped(Param(id, {}), value, dampTime, deltaTime);
  }
  float GetFloat(std::string_view name) const { return GetFloatAt(Param(StringHash(name), name)); }
  float GetFloat(int id) const { return GetFloatAt(Param(id, {})); }
  void SetInteger(std::string_view name, int value) { SetIntAt(Param(StringHash(name), name), value); }
  void SetInteger(int id, int value) { SetIntAt(Param(id, {}), value); }
  int GetInteger(std::string_view name) const { return GetIntAt(Param(StringHash(name), name)); }
  int GetInteger(int id) const { return GetIntAt(Param(id, {})); }
  void SetBool(std::string_view name, bool value) { SetBoolAt(Param(StringHash(name), name), value); }
  void SetBool(int id, bool value) { SetBoolAt(Param(id, {}), value); }
  bool GetBool(std::string_view name) const { return GetBoolAt(Param(StringHash(name), name)); }
  bool GetBool(int id) const { return GetBoolAt(Param(id, {})); }
  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name) { SetBoolAt(Param(StringHash(name), name), true); }
  void SetTrigger(int id) { SetBoolAt(Param(id, {}), true); }
  void ResetTrigger(std::string_view name) { SetBoolAt(Param(StringHash(name), name), false); }
  void ResetTrigger(int id) { SetBoolAt(Param(id, {}), false); }
  int parameterCount() const;
  const std::vector<AnimatorControllerParameter>& parameters() const;

  // Play and fades take effect at the next evaluation. Layer −1 = the first layer with the state.
  // Play without a time leaves a current state (not being left) alone; with one it jumps there.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime) {
    Request(Command::Play, StringHash(stateName), stateName, layer, normalizedTime, false, 0, false, 0, false);
  }
  void Play(int stateHash, int layer = -1, float normalizedTime = kNoTime) {
    Request(Command::Play, stateHash, {}, layer, normalizedTime, false, 0, false, 0, false);
  }
  void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = kNoTime) {
    Request(Command::Play, StringHash(stateName), stateName, layer, fixedTime, true, 0, false, 0, false);
  }
  void PlayInFixedTime(int stateHash, int layer = -1, float fixedTime = kNoTime) {
    Request(Command::Play, stateHash, {}, layer, fixedTime, true, 0, false, 0, false);
  }
  // Fades from the present pose; to the current state outside a transition: no change.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kNoTime) {
    Request(Command::Fade, StringHash(stateName), stateName, layer, 0, false, normalizedTransitionDuration, false,
            normalizedTimeOffset, false);
  }
  void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = kNoTime) {
    Request(Command::Fade, stateHash, {}, layer, 0, false, normalizedTransitionDuration, false, normalizedTimeOffset,
            false);
  }
  void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0) {
    Request(Command::Fade, StringHash(stateName), stateName, layer, 0, false, fixedTransitionDuration, true,
            fixedTimeOffset, true);
  }
  void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1, float fixedTimeOffset = 0) {
    Request(Command::Fade, stateHash, {}, layer, 0, false, fixedTransitionDuration, true, fixedTimeOffset, true);
  }
  bool HasState(int layer, int stateHash) const;

  // Evaluates now, advancing by deltaTime × speed; Update(0) applies pending changes only.
  // Ignored from inside this animator's own evaluation (its behaviours and events).
  void Update(float deltaTime);

  // State info. Next is all zeros outside a transition.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

  // Layers.
  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;  // −1 when unknown
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);  // the base layer always weighs 1

  // Settings.
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool applyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

  // Root motion of the last evaluation (world space).
  const Vector3& deltaPosition() const { return deltaPosition_; }
  const Quaternion& deltaRotation() const { return deltaRotation_; }
  const Vector3& velocity() const { return velocity_; }
  const Vector3& angularVelocity() const { return angularVelocity_; }  // radians per second
  const Vector3& rootPosition() const { return rootPosition_; }
  void SetRootPosition(const Vector3& p) { rootPosition_ = p; }
  const Quaternion& rootRotation() const { return rootRotation_; }
  void SetRootRotation(const Quaternion& q) { rootRotation_ = q; }

  // Where root motion goes for objects with a rigid body. The physics layer connects it; it
  // returns false when the object has no body, and the transform moves instead.
  using RootMotionSink = std::function<bool(GameObject&, Vector3 deltaPosition, Quaternion deltaRotation, float dt)>;
  static void SetRootMotionSink(RootMotionSink sink);

  // Bones named by the avatar; missing for a bone it does not name or a generic avatar.
  Ref<Transform> GetBoneTransform(HumanBodyBones bone) const;

  // IK goals and weights persist until changed.
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position) { Goal(goal).position = position; }
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { Goal(goal).rotation = rotation; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = Clamp01(weight); }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = Clamp01(weight); }
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
  void SetLookAtPosition(const Vector3& position) { lookAt_.position = position; }
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                       float clampWeight = 0.5f);

  // Moves the root so `target` reaches the pose at `targetNormalizedTime` of the current
  // state, closing the gap evenly from `startNormalizedTime`. Ignored in a transition or
  // during another match. The correction travels with root motion.
  void MatchTarget(const Vector3& matchPosition, const Quaternion& matchRotation, AvatarTarget target,
                   const MatchTargetWeightMask& weightMask, float startNormalizedTime, float targetNormalizedTime = 1);
  bool isMatchingTarget() const { return match_.active; }
  void InterruptMatchTarget(bool completeMatch = true);

  // State behaviours of this animator (one instance per state).
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetBehaviour() const {
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  // The system's per-frame step: `dt` is the mode's delta before the animator's speed.
  void StepFromSystem(float dt) { Evaluate(dt * speed_); }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
  void EngineDestroy() override;

 private:
  enum class Command : std::uint8_t { None, Play, Fade };
  struct Pending {
    Command kind = Command::None;
    int state = -1;
    float time = 0;
    bool hasTime = false, fixedTime = false;
    float duration = 0;
    bool fixedDuration = false;
    float offset = 0;
    bool fixedOffset = false;
  };
  struct ParamValue {
    float f = 0;
    int i = 0;
    bool b = false;
    float velocity = 0;  // damped SetFloat
  };
  struct StateRun {
    int state = -1;  // index inside the layer
    std::uint32_t id = 0;
    double time = 0;  // normalised
    double prev = 0;  // before this evaluation's advance
    double eventFrom = 0;
    bool eventsFromStart = false;
    bool started = false;  // began in this evaluation
  };
  struct LayerRun {
    StateRun current, next;
    bool inTransition = false;
    double duration = 0, elapsed = 0;  // seconds
    float weight = 1;
    Pending pending;
  };
  struct HookCall {
    int layer;
    int state;  // global state index
    std::uint32_t run;
    int machineHash;  // 0: a state hook
    AnimatorStateInfo info;
  };
  struct EventSpan {
    const AnimationClip* clip;
    double from, to;
    bool inclusive, loop;
  };
  struct IKGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0, rotationWeight = 0;
  };
  struct LookAt {
    Vector3 position;
    float weight = 0, body = 0, head = 1, eyes = 0, clamp = 0.5f;
  };
  struct BoneOverlay {
    Quaternion base, written;
    bool active = false;
  };
  struct Match {
    bool active = false;
    Vector3 position;
    Quaternion rotation;
    AvatarTarget target = AvatarTarget::Root;
    MatchTargetWeightMask mask;
    float start = 0, end = 1;
    std::uint32_t run = 0;
  };

  static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
  IKGoal& Goal(AvatarIKGoal g) { return ik_[static_cast<std::size_t>(g) & 3u]; }
  const IKGoal& Goal(AvatarIKGoal g) const { return ik_[static_cast<std::size_t>(g) & 3u]; }

  // Parameters.
  int Param(int hash, std::string_view name) const;
  void SetFloatAt(int index, float v);
  void SetFloatDamped(int index, float v, float dampTime, float deltaTime);
  float GetFloatAt(int index) const;
  void SetIntAt(int index, int v);
  int GetIntAt(int index) const;
  void SetBoolAt(int index, bool v);
  bool GetBoolAt(int index) const;
  enum class Unknown { Parameter, State, Layer };
  void WarnOnce(Unknown kind, int key, std::string_view name) const;
  bool LayerOk(int layer) const;

  // Binding.
  void BuildRuntime(const ControllerPtr& previous);
  void EnsureSceneBindings();
  Transform* Bone(HumanBodyBones bone) const;

  // Evaluation.
  void Request(Command kind, int hash, std::string_view name, int layer, float time, bool fixedTime, float duration,
               bool fixedDuration, float offset, bool fixedOffset);
  void Evaluate(float dt);
  void StepLayer(int layer, float dt);
  void ApplyPending(int layer);
  void CheckTransitions(int layer);
  bool Passes(const detail::CompiledTransition& t, const StateRun& run) const;
  void TakeTransition(int layer, const detail::CompiledTransition& t);
  void SwitchTo(int layer, int state, double time);
  void BeginTransition(int layer, int state, double offset, double seconds);
  void StartRun(int layer, StateRun& slot, int state, double time, int predecessor);
  void EndRun(int layer, StateRun& run, int successor);
  void Advance(int layer, StateRun& run, double dt, float rootWeight);
  void EmitSpan(int layer, StateRun& run, float weight);
  float StateSpeed(int layer, int state) const;
  double LengthAtSpeed(int layer, int state) const;
  const detail::CompiledState& State(int layer, int state) const;
  AnimatorStateInfo Info(int layer, const StateRun& run) const;
  float TransitionProgress(const LayerRun& l) const;
  void FireEvents();
  void CallBehaviours();
  void CallHook(const HookCall& call, bool enter);
  void ApplyRootMotion(float dt);
  void ApplyMatch();
  void RunIK();
  void WritePose();
  void SolveIK();
  void SolveLimb(AvatarIKGoal goal);
  void SolveLookAt();
  void PrepareOverlay(HumanBodyBones bone, bool use);
  void FinishOverlay(HumanBodyBones bone);
  // Where the matched body part will be once the root has moved by `delta`/`turn`.
  Vector3 TargetPose(AvatarTarget target, const Vector3& rootPos, const Quaternion& turn, Quaternion& rotation) const;

  // Settings (copied with the component).
  ControllerPtr controller_;
  std::shared_ptr<const Avatar> avatar_;
  float speed_ = 1;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool applyRootMotion_ = false;

  // Run-time state.
  const detail::CompiledController* compiled_ = nullptr;
  std::vector<ParamValue> params_;
  std::vector<LayerRun> layers_;
  std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
  std::uint32_t nextRun_ = 0;
  bool evaluating_ = false;
  bool hasPendingController_ = false;
  ControllerPtr pendingController_;
  bool registered_ = false;

  // Per-evaluation scratch, kept to stay allocation-free.
  std::vector<HookCall> exits_, enters_;
  std::vector<EventSpan> spans_;
  Vector3 localRootDelta_;
  float rootTurn_ = 0;

  Vector3 deltaPosition_, velocity_, angularVelocity_, rootPosition_;
  Quaternion deltaRotation_, rootRotation_;

  // Scene bindings, resolved lazily.
  bool sceneBound_ = false;
  std::vector<int> clipSlots_;  // per global state
  detail::CurveBinder curves_;
  mutable std::array<Ref<Transform>, 56> bones_;

  std::array<IKGoal, 4> ik_;
  LookAt lookAt_;
  std::array<BoneOverlay, 56> overlays_;
  Match match_;

  mutable std::vector<std::int64_t> warned_;
  AnimationSystem* system_ = nullptr;
  detail::ClipEventWarnings eventWarnings_;
};

}  // namespace engine
