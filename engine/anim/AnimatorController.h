#pragma once
// Animator controllers as data. Content builds one in C++ and shares it between animators
// as std::shared_ptr<const AnimatorController>; a controller is read-only once in use.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;

  int nameHash() const;
  static AnimatorControllerParameter Float(std::string name, float value = 0);
  static AnimatorControllerParameter Int(std::string name, int value = 0);
  static AnimatorControllerParameter Bool(std::string name, bool value = false);
  static AnimatorControllerParameter Trigger(std::string name);
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorStateTransition {
  std::string destination;  // state name, short or full path, in the same layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Below 1: taken each time the state's cycle passes it; 1 or more: once normalised time reaches it.
  float exitTime = 1.0f;
  bool hasFixedDuration = true;
  float duration = 0.25f;  // seconds, or a fraction of the source state's length
  float offset = 0;        // normalised start time in the destination
  bool canTransitionToSelf = true;  // "any state" transitions only
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

// A factory for a behaviour of type T, optionally set up by `setup`.
template <class T>
StateBehaviourFactory BehaviourOf(std::function<void(T&)> setup = {}) {
  return [setup] {
    auto b = std::make_unique<T>();
    if (setup) setup(*b);
    return std::unique_ptr<StateMachineBehaviour>(std::move(b));
  };
}

struct AnimatorState {
  std::string name;
  std::string tag;
  std::string machine;  // sub-state-machine path inside the layer ("Climb" or "Actions.Climb"), empty at the top
  float speed = 1.0f;
  std::string speedParameter;  // optional float parameter multiplying the speed
  ClipPtr motion;              // none: an empty state one second long
  std::vector<AnimatorStateTransition> transitions;
  std::vector<StateBehaviourFactory> behaviours;
};

enum class AnimatorLayerBlendingMode { Override = 0, Additive = 1 };

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;  // the base layer always weighs 1
  AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
  bool iKPass = false;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the state's own
};

namespace detail {
struct CompiledController;
}

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;  // "Base Layer" first

  AnimatorController() = default;
  AnimatorController(const AnimatorController& other);
  AnimatorController& operator=(const AnimatorController& other);
  ~AnimatorController();

  // Every distinct clip of the states, in state order.
  const std::vector<ClipPtr>& animationClips() const;

  // Resolved form (hashes, indices), built on first use.
  const detail::CompiledController& compiled() const;

 private:
  mutable std::shared_ptr<const detail::CompiledController> compiled_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

namespace detail {

struct CompiledCondition {
  int param = -1;  // −1: unknown parameter, never true
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct CompiledTransition {
  int destination = -1;  // state index inside the layer
  int conditionBegin = 0, conditionEnd = 0;
  bool hasExitTime = false;
  float exitTime = 1;
  bool hasFixedDuration = true;
  float duration = 0;
  float offset = 0;
  bool canTransitionToSelf = true;
  bool consumesTrigger = false;
};

struct CompiledState {
  const AnimatorState* source = nullptr;
  int fullPathHash = 0, shortNameHash = 0, tagHash = 0;
  std::vector<int> machineHashes;  // outermost first
  int speedParam = -1;
  float speed = 1;
  float length = 1;  // clip seconds
  bool loop = false;
  const AnimationClip* clip = nullptr;
  int transitionBegin = 0, transitionEnd = 0;
  int behaviourBegin = 0, behaviourCount = 0;  // slots in the animator's behaviour list
};

struct CompiledLayer {
  std::string name;
  int nameHash = 0;
  float defaultWeight = 1;
  bool additive = false;
  bool ikPass = false;
  int defaultState = -1;
  int stateBegin = 0, stateCount = 0;  // into CompiledController::states
  int anyBegin = 0, anyEnd = 0;        // into CompiledController::transitions
  std::vector<std::pair<int, int>> lookup;  // sorted (hash, state index in layer); full and short names
  int Find(int hash) const;
};

struct CompiledController {
  std::vector<AnimatorControllerParameterType> paramTypes;
  std::vector<std::pair<int, int>> paramLookup;  // sorted (hash, index)
  std::vector<CompiledLayer> layers;
  std::vector<CompiledState> states;
  std::vector<CompiledTransition> transitions;
  std::vector<CompiledCondition> conditions;
  std::vector<ClipPtr> clips;
  int behaviourCount = 0;
  bool hasCurves = false;
  bool hasRootMotion = false;
  bool hasEvents = false;
  std::vector<std::string> unknownParameters;  // named by conditions but not declared

  int FindParam(int hash) const;
};

}  // namespace detail
}  // namespace engine
