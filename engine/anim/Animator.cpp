/*
 * Plays a compiled animator controller: each layer runs one state, or two while it fades from one
 * to the other. Evaluate drives a whole frame: it steps the layers, then fires clip events, calls
 * state behaviours, and finishes with root motion, IK and the pose. Stepping calls no user code;
 * it moves clocks, takes transitions and queues event spans and hook calls, so callbacks run once
 * all layers have settled. Play and fade requests likewise wait in the layer until its next step.
 * BuildRuntime recreates this state whenever the controller changes, carrying over what still
 * matches.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Float steps summed into double clocks: a microsecond of slack keeps timings frame-exact.
constexpr double kEpsilon = 1e-6;
// A zero-length clip still moves forward, just very fast.
constexpr double kMinLength = 1e-3;

// Negative infinity is the mark for "no time given"; any other value, zero and negative times
// included, counts as given.
bool HasTime(float t) { return !(std::isinf(t) && t < 0); }

// Counts the outer machines two states share, which a move between them neither leaves nor enters.
// {A, B, C} and {A, D} give 1, so only the machines after A are affected.
std::size_t CommonPrefix(const std::vector<int>& a, const std::vector<int>& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// Stands in for the path of a missing predecessor or successor: nothing is shared with it, so the
// whole path counts as entered or left.
const std::vector<int> kNoMachines;
}  // namespace

Animator::Animator() = default;

// Copies settings only. The runtime is built afresh, so the copy starts with default parameter
// values and default states, whatever the other animator was playing.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      avatar_(other.avatar_),
      speed_(other.speed_),
      updateMode_(other.updateMode_),
      applyRootMotion_(other.applyRootMotion_) {
  BuildRuntime(nullptr);
}

Animator::~Animator() {
  // Find can give null, unlike the way Get is used in EngineEnable, so the pointer is tested
  // before use.
  if (registered_)
    if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

// ---------------------------------------------------------------- lifecycle

void Animator::EngineEnable() {
  system_ = &AnimationSystem::Get();
  system_->Add(*this);
  registered_ = true;
}

// Does nothing the second time, so EngineDestroy can call it whether or not the animator was
// disabled before.
void Animator::EngineDisable() {
  if (!registered_) return;
  registered_ = false;
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void Animator::EngineDestroy() { EngineDisable(); }

// The sink is handed to the shared system, not stored in this animator.
void Animator::SetRootMotionSink(RootMotionSink sink) { AnimationSystem::Get().SetRootMotionSink(std::move(sink)); }

// ---------------------------------------------------------------- binding

void Animator::SetRuntimeAnimatorController(ControllerPtr controller) {
  // Setting the controller already in use keeps its running states and parameter values.
  if (controller == controller_) return;
  if (evaluating_) {
    // A behaviour or event swapped the controller: finish this evaluation on the old one.
    pendingController_ = std::move(controller);
    // A separate flag is needed because a null pending controller is a real request: it clears the
    // controller.
    hasPendingController_ = true;
    return;
  }
  // Held in a local because BuildRuntime reads the old compiled data through a raw pointer.
  ControllerPtr previous = std::move(controller_);
  controller_ = std::move(controller);
  BuildRuntime(previous);
}

void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar) {
  avatar_ = std::move(avatar);
  Rebind();
}

// Only marks things stale. Parameters, layers and running states stay as they are, and
// EnsureSceneBindings binds the curves again at the next evaluation.
void Animator::Rebind() {
  sceneBound_ = false;
  for (auto& b : bones_) b.reset();
  for (auto& o : overlays_) o.active = false;
}

// Without a controller this leaves every runtime list empty and compiled_ null, the condition
// other methods test before touching the tables.
void Animator::BuildRuntime(const ControllerPtr& previous) {
  const detail::CompiledController* old = previous ? &previous->compiled() : nullptr;
  // Moved aside before the lists are cleared; the old values are still looked up below by their
  // indexes in the previous controller.
  std::vector<ParamValue> oldParams = std::move(params_);
  std::vector<LayerRun> oldLayers = std::move(layers_);
  params_.clear();
  layers_.clear();
  behaviours_.clear();
  // Queued hooks and spans refer to the old tables and are dropped, so states of the previous
  // controller get no exit calls.
  exits_.clear();
  enters_.clear();
  spans_.clear();
  match_ = Match{};
  Rebind();
  compiled_ = controller_ ? &controller_->compiled() : nullptr;
  if (!compiled_) return;

  // Parameters keep their values across controllers where name and type agree.
  const auto& decl = controller_->parameters;
  params_.resize(decl.size());
  for (std::size_t i = 0; i < decl.size(); ++i) {
    ParamValue& v = params_[i];
    v.f = decl[i].defaultFloat;
    v.i = decl[i].defaultInt;
    v.b = decl[i].defaultBool;
    if (!old) continue;
    int o = old->FindParam(decl[i].nameHash());
    // Copies the whole value, so a smoothing velocity and a trigger that is still set survive the
    // swap too.
    if (o >= 0 && old->paramTypes[static_cast<std::size_t>(o)] == decl[i].type) v = oldParams[static_cast<std::size_t>(o)];
  }

  // One flat list for all states: behaviour k of a state sits at behaviourBegin + k. A missing or
  // throwing factory leaves a null slot, which keeps the later indexes right and is skipped when
  // hooks are called.
  behaviours_.resize(static_cast<std::size_t>(compiled_->behaviourCount));
  for (const detail::CompiledState& s : compiled_->states)
    for (int k = 0; k < s.behaviourCount; ++k) {
      const auto& factory = s.source->behaviours[static_cast<std::size_t>(k)];
      if (!factory) continue;
      try {
        behaviours_[static_cast<std::size_t>(s.behaviourBegin + k)] = factory();
      } catch (const std::exception& e) {
        if (Engine* eng = Engine::CurrentOrNull()) eng->ReportException(e, this);
      }
    }

  layers_.resize(compiled_->layers.size());
  // Room for every run a layer can start or end in one evaluation, so evaluations never allocate.
  std::size_t depth = 1;
  // A state's run can queue one hook per enclosing machine plus its own. With paths of at most 2
  // machines depth is 3, so 2 layers reserve 3 * 3 * 2 = 18 entries in each hook list.
  for (const detail::CompiledState& s : compiled_->states) depth = std::max(depth, s.machineHashes.size() + 1);
  spans_.reserve(4 * layers_.size());
  exits_.reserve(3 * depth * layers_.size());
  enters_.reserve(3 * depth * layers_.size());
  for (std::size_t li = 0; li < layers_.size(); ++li) {
    const detail::CompiledLayer& cl = compiled_->layers[li];
    LayerRun& l = layers_[li];
    // The base layer has full weight whatever the controller declares; SetLayerWeight refuses to
    // change it as well.
    l.weight = li == 0 ? 1.0f : cl.defaultWeight;
    int state = cl.defaultState;
    double time = 0;
    if (old) {
      // The layer of the same name keeps its weight and, when the state exists here, its state.
      for (std::size_t oi = 0; oi < old->layers.size(); ++oi) {
        if (old->layers[oi].nameHash != cl.nameHash) continue;
        const LayerRun& ol = oldLayers[oi];
        if (li > 0) l.weight = ol.weight;
        // A fade does not survive the swap. The side with at least half the weight is kept: at
        // progress 0.6 that is the target state.
        const StateRun& keep = ol.inTransition && TransitionProgress(ol) >= 0.5f ? ol.next : ol.current;
        if (keep.state >= 0) {
          const auto& os = old->states[static_cast<std::size_t>(old->layers[oi].stateBegin + keep.state)];
          int found = cl.Find(os.fullPathHash);
          if (found >= 0) {
            state = found;
            // Time is counted in clip lengths, so it remains meaningful if the state has a clip of
            // another length here.
            time = keep.time;
          }
        }
        break;
      }
    }
    // No predecessor, so the enter hooks cover the full machine path. They stay queued until the
    // next evaluation.
    if (state >= 0) StartRun(static_cast<int>(li), l.current, state, time, -1);
  }
}

// Runs its work once after each Rebind. It reads compiled_ unchecked, so the caller must have made
// sure there is a controller.
void Animator::EnsureSceneBindings() {
  if (sceneBound_) return;
  sceneBound_ = true;
  for (const std::string& name : compiled_->unknownParameters) WarnOnce(Unknown::Parameter, StringHash(name), name);
  // Parallel to compiled_->states; -1 marks a state with no bound curves.
  clipSlots_.assign(compiled_->states.size(), -1);
  curves_.Clear();
  if (!compiled_->hasCurves) return;
  for (std::size_t i = 0; i < compiled_->states.size(); ++i)
    if (const AnimationClip* clip = compiled_->states[i].clip) clipSlots_[i] = curves_.Bind(gameObject(), *clip, this);
}

// ---------------------------------------------------------------- parameters

void Animator::WarnOnce(Unknown kind, int key, std::string_view name) const {
  // Packs the kind above the 32-bit key. The unsigned cast matters for negative hashes: kind 1
  // with key -1 gives 0x1FFFFFFFF, while sign extension would overwrite the kind with ones.
  std::int64_t k = (static_cast<std::int64_t>(kind) << 32) | static_cast<std::uint32_t>(key);
  // Each distinct problem is logged once per animator, so a wrong name used every frame does not
  // flood the log.
  if (std::find(warned_.begin(), warned_.end(), k) != warned_.end()) return;
  warned_.push_back(k);
  std::string label = name.empty() ? std::to_string(key) : std::string(name);
  switch (kind) {
    case Unknown::Parameter: Log::Warning("Animator '" + this->name() + "': no parameter '" + label + "'", this); break;
    case Unknown::State: Log::Warning("Animator '" + this->name() + "': no state '" + label + "'", this); break;
    case Unknown::Layer: Log::Warning("Animator '" + this->name() + "': no layer " + std::to_string(key), this); break;
  }
}

// Returns -1 for an unknown parameter. The indexed getters and setters accept that: writes are
// ignored and reads give zero or false.
int Animator::Param(int hash, std::string_view name) const {
  int index = compiled_ ? compiled_->FindParam(hash) : -1;
  if (index < 0) WarnOnce(Unknown::Parameter, hash, name);
  return index;
}

// Converts to the declared type rather than rejecting a mismatch: 2.6 becomes 3 in an Int, and
// true in a type that is stored as a bool, such as a trigger.
void Animator::SetFloatAt(int index, float v) {
  if (index < 0) return;
  ParamValue& p = params_[static_cast<std::size_t>(index)];
  switch (compiled_->paramTypes[static_cast<std::size_t>(index)]) {
    case AnimatorControllerParameterType::Float: p.f = v; break;
    case AnimatorControllerParameterType::Int: p.i = Mathf::RoundToInt(v); break;
    default: p.b = v != 0; break;
  }
}

// The smoothing velocity is stored with the parameter between calls, so the value approaches its
// target over repeated calls. Types other than Float cannot be smoothed and take the value at
// once.
void Animator::SetFloatDamped(int index, float v, float dampTime, float deltaTime) {
  if (index < 0) return;
  ParamValue& p = params_[static_cast<std::size_t>(index)];
  if (compiled_->paramTypes[static_cast<std::size_t>(index)] != AnimatorControllerParameterType::Float) {
    SetFloatAt(index, v);
    return;
  }
  p.f = Mathf::SmoothDamp(p.f, v, p.velocity, dampTime, Mathf::Infinity, deltaTime);
}

float Animator::GetFloatAt(int index) const {
  if (index < 0) return 0;
  const ParamValue& p = params_[static_cast<std::size_t>(index)];
  switch (compiled_->paramTypes[static_cast<std::size_t>(index)]) {
    case AnimatorControllerParameterType::Float: return p.f;
    case AnimatorControllerParameterType::Int: return static_cast<float>(p.i);
    default: return p.b ? 1.0f : 0.0f;
  }
}

void Animator::SetIntAt(int index, int v) {
  if (index < 0) return;
  ParamValue& p = params_[static_cast<std::size_t>(index)];
  switch (compiled_->paramTypes[static_cast<std::size_t>(index)]) {
    case AnimatorControllerParameterType::Float: p.f = static_cast<float>(v); break;
    case AnimatorControllerParameterType::Int: p.i = v; break;
    default: p.b = v != 0; break;
  }
}

// A Float is rounded, not cut off, matching what SetFloatAt does when it writes to an Int.
int Animator::GetIntAt(int index) const {
  if (index < 0) return 0;
  const ParamValue& p = params_[static_cast<std::size_t>(index)];
  switch (compiled_->paramTypes[static_cast<std::size_t>(index)]) {
    case AnimatorControllerParameterType::Float: return Mathf::RoundToInt(p.f);
    case AnimatorControllerParameterType::Int: return p.i;
    default: return p.b ? 1 : 0;
  }
}

void Animator::SetBoolAt(int index, bool v) {
  if (index < 0) return;
  ParamValue& p = params_[static_cast<std::size_t>(index)];
  switch (compiled_->paramTypes[static_cast<std::size_t>(index)]) {
    case AnimatorControllerParameterType::Float: p.f = v ? 1.0f : 0.0f; break;
    case AnimatorControllerParameterType::Int: p.i = v ? 1 : 0; break;
    default: p.b = v; break;
  }
}

bool Animator::GetBoolAt(int index) const {
  if (index < 0) return false;
  const ParamValue& p = params_[static_cast<std::size_t>(index)];
  switch (compiled_->paramTypes[static_cast<std::size_t>(index)]) {
    case AnimatorControllerParameterType::Float: return p.f != 0;
    case AnimatorControllerParameterType::Int: return p.i != 0;
    default: return p.b;
  }
}

int Animator::parameterCount() const { return controller_ ? static_cast<int>(controller_->parameters.size()) : 0; }

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  // Static so that the returned reference stays valid when there is no controller.
  static const std::vector<AnimatorControllerParameter> none;
  return controller_ ? controller_->parameters : none;
}

// ---------------------------------------------------------------- layers and state info

bool Animator::LayerOk(int layer) const {
  if (compiled_ && layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
  WarnOnce(Unknown::Layer, layer, {});
  return false;
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

std::string Animator::GetLayerName(int layer) const {
  return LayerOk(layer) ? compiled_->layers[static_cast<std::size_t>(layer)].name : std::string();
}

// The first layer of that name wins. A missing one gives -1 without a warning, so this can be used
// to probe.
int Animator::GetLayerIndex(std::string_view layerName) const {
  if (!compiled_) return -1;
  for (std::size_t i = 0; i < compiled_->layers.size(); ++i)
    if (compiled_->layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (!LayerOk(layer)) return 0;
  return layers_[static_cast<std::size_t>(layer)].weight;
}

// A call for the base layer is silently ignored, and other weights are held within 0 to 1.
void Animator::SetLayerWeight(int layer, float weight) {
  if (!LayerOk(layer) || layer == 0) return;
  layers_[static_cast<std::size_t>(layer)].weight = Clamp01(weight);
}

bool Animator::HasState(int layer, int stateHash) const {
  // Checks the range itself instead of using LayerOk, so asking about a layer that does not exist
  // logs nothing.
  if (!compiled_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
  return compiled_->layers[static_cast<std::size_t>(layer)].Find(stateHash) >= 0;
}

// State indexes are relative to their layer: with stateBegin 5, state 2 is entry 7 of the shared
// table. Nothing is checked here, so callers must rule out a negative state first.
const detail::CompiledState& Animator::State(int layer, int state) const {
  return compiled_->states[static_cast<std::size_t>(compiled_->layers[static_cast<std::size_t>(layer)].stateBegin + state)];
}

// The multiplier is read from the parameter on each call, so a change takes effect at the next
// step. The result can be zero or negative, which pauses the state or plays it backwards.
float Animator::StateSpeed(int layer, int state) const {
  const detail::CompiledState& s = State(layer, state);
  return s.speedParam >= 0 ? s.speed * GetFloatAt(s.speedParam) : s.speed;
}

// Seconds one pass takes at the present speed, whichever the direction: a 2 s clip at speed -4
// takes 0.5 s. A paused state falls back to its plain length, which avoids dividing by zero here
// and in the callers.
double Animator::LengthAtSpeed(int layer, int state) const {
  double len = std::max(static_cast<double>(State(layer, state).length), kMinLength);
  double sp = std::fabs(static_cast<double>(StateSpeed(layer, state)));
  return sp > 0 ? len / sp : len;
}

// Gives the weight of the target state: 0.3 s into a 1.2 s fade is 0.25. Outside a fade it is 0,
// and a fade without duration counts as complete.
float Animator::TransitionProgress(const LayerRun& l) const {
  if (!l.inTransition) return 0;
  if (l.duration <= 0) return 1;
  return static_cast<float>(std::min(1.0, l.elapsed / l.duration));
}

// An empty slot gives a default info. Speed and multiplier are reported apart, while length
// already includes both: 2 s at a combined 0.5 reads as 4 s.
AnimatorStateInfo Animator::Info(int layer, const StateRun& run) const {
  AnimatorStateInfo info;
  if (run.state < 0) return info;
  const detail::CompiledState& s = State(layer, run.state);
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.shortNameHash;
  info.tagHash = s.tagHash;
  info.speed = s.speed;
  info.speedMultiplier = s.speedParam >= 0 ? GetFloatAt(s.speedParam) : 1.0f;
  float sp = std::fabs(info.speed * info.speedMultiplier);
  info.length = sp > 0 ? s.length / sp : s.length;
  info.loop = s.loop;
  // Not wrapped to one cycle: 2.5 means halfway through the third pass.
  info.normalizedTime = static_cast<float>(run.time);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!LayerOk(layer)) return {};
  return Info(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!LayerOk(layer)) return {};
  const LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  // Outside a transition the next slot is not reported.
  return l.inTransition ? Info(layer, l.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  if (!LayerOk(layer)) return false;
  return layers_[static_cast<std::size_t>(layer)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  std::vector<AnimatorClipInfo> out;
  if (!LayerOk(layer)) return out;
  const LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  if (l.current.state < 0) return out;
  const detail::CompiledState& s = State(layer, l.current.state);
  // During a fade this weight and the one from GetNextAnimatorClipInfo add up to 1; the layer's
  // own weight is not part of it.
  if (s.source->motion) out.push_back({s.source->motion, l.inTransition ? 1.0f - TransitionProgress(l) : 1.0f});
  return out;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
  std::vector<AnimatorClipInfo> out;
  if (!LayerOk(layer)) return out;
  const LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  if (!l.inTransition || l.next.state < 0) return out;
  const detail::CompiledState& s = State(layer, l.next.state);
  if (s.source->motion) out.push_back({s.source->motion, TransitionProgress(l)});
  return out;
}

// ---------------------------------------------------------------- play and fades

void Animator::Request(Command kind, int hash, std::string_view name, int layer, float time, bool fixedTime,
                       float duration, bool fixedDuration, float offset, bool fixedOffset) {
  // Finds the state now, so an unknown name is reported at the call, but only records the request;
  // ApplyPending carries it out. A negative layer searches from the base layer up and takes the
  // first match. A later request for the same layer overwrites an earlier one.
  int target = -1, at = -1;
  if (compiled_) {
    if (layer < 0) {
      for (std::size_t i = 0; i < compiled_->layers.size() && target < 0; ++i) {
        target = compiled_->layers[i].Find(hash);
        at = static_cast<int>(i);
      }
    } else if (layer < static_cast<int>(compiled_->layers.size())) {
      target = compiled_->layers[static_cast<std::size_t>(layer)].Find(hash);
      at = layer;
    }
  }
  if (target < 0) {
    WarnOnce(Unknown::State, hash, name);
    return;
  }
  Pending& p = layers_[static_cast<std::size_t>(at)].pending;
  p.kind = kind;
  p.state = target;
  // Only Play distinguishes a given time from none; a fade takes its starting point from the
  // offset, where none means 0.
  p.hasTime = kind == Command::Play && HasTime(time);
  p.time = time;
  p.fixedTime = fixedTime;
  p.duration = duration;
  p.fixedDuration = fixedDuration;
  p.offset = HasTime(offset) ? offset : 0.0f;
  p.fixedOffset = fixedOffset;
}

void Animator::ApplyPending(int layer) {
  LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  Pending p = l.pending;
  // Cleared before acting, so a request is used up even when it turns out to be a no-op.
  l.pending.kind = Command::None;
  if (p.kind == Command::None) return;
  if (p.kind == Command::Play) {
    if (!p.hasTime) {
      // Playing the current state every frame must not restart it.
      if (!l.inTransition && l.current.state == p.state) return;
      SwitchTo(layer, p.state, 0);
    } else {
      // Seconds become a fraction of the clip: 0.5 s into a state that takes 2 s is 0.25. A given
      // time restarts the state even if it is already playing.
      double t = p.fixedTime ? p.time / LengthAtSpeed(layer, p.state) : p.time;
      SwitchTo(layer, p.state, t);
    }
    return;
  }
  // Dropped only when that state plays alone. While the layer is fading away from it, the request
  // goes through and starts a new run of it.
  if (!l.inTransition && l.current.state == p.state) return;
  if (l.inTransition && l.next.state == p.state) return;  // already heading there
  double offset = p.fixedOffset ? p.offset / LengthAtSpeed(layer, p.state) : p.offset;
  // The heavier side, by the same test BeginTransition uses to choose which side survives, so a
  // relative duration is measured on the state that will really be the source.
  int source = l.inTransition && TransitionProgress(l) >= 0.5f ? l.next.state : l.current.state;
  // A relative duration is a share of the source's length: 0.25 of a 2 s state is 0.5 s.
  double seconds = p.fixedDuration ? p.duration : p.duration * LengthAtSpeed(layer, source);
  if (seconds <= 0) SwitchTo(layer, p.state, offset);
  else BeginTransition(layer, p.state, offset, seconds);
}

// Cuts to a state at once, ending both sides of a running fade.
void Animator::SwitchTo(int layer, int state, double time) {
  LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  // Must be read before the EndRun calls, which set the state indexes to -1.
  int predecessor = l.inTransition && TransitionProgress(l) >= 0.5f ? l.next.state : l.current.state;
  if (l.inTransition) EndRun(layer, l.next, state);
  EndRun(layer, l.current, state);
  l.inTransition = false;
  l.next = StateRun{};
  l.elapsed = l.duration = 0;
  StartRun(layer, l.current, state, time, predecessor);
}

// Fades from the current state to a new run. A transition taken in CheckTransitions comes after
// the clocks have moved, so its target first advances at the next evaluation; a requested fade
// advances in the same one.
void Animator::BeginTransition(int layer, int state, double offset, double seconds) {
  LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  if (l.inTransition) {
    // Interrupted: the side that weighs more carries on as the source.
    if (TransitionProgress(l) >= 0.5f) {
      EndRun(layer, l.current, l.next.state);
      l.current = l.next;
    } else {
      EndRun(layer, l.next, l.current.state);
    }
    l.next = StateRun{};
  }
  StartRun(layer, l.next, state, offset, l.current.state);
  l.inTransition = true;
  l.elapsed = 0;
  l.duration = seconds;
}

void Animator::StartRun(int layer, StateRun& slot, int state, double time, int predecessor) {
  slot = StateRun{};
  slot.state = state;
  // A fresh number for every run tells two visits to the same state apart, which EndRun and
  // CallHook rely on.
  slot.id = ++nextRun_;
  slot.time = slot.prev = slot.eventFrom = time;
  // Starting exactly at 0 makes the first event span include its start, so an event at time 0 is
  // not missed.
  slot.eventsFromStart = time == 0;
  // Stays set until CallBehaviours has delivered the enter hooks; EndRun and the update loop use
  // it to recognise a run that is new in this evaluation.
  slot.started = true;
  const detail::CompiledState& s = State(layer, state);
  const int global = compiled_->layers[static_cast<std::size_t>(layer)].stateBegin + state;
  if (s.behaviourCount == 0) return;
  const std::vector<int>& from = predecessor >= 0 ? State(layer, predecessor).machineHashes : kNoMachines;
  // Enters machines from the outside in, then the state. Going from {A, B} to {A, C, D} queues C,
  // D and the state itself.
  for (std::size_t i = CommonPrefix(from, s.machineHashes); i < s.machineHashes.size(); ++i)
    enters_.push_back({layer, global, slot.id, s.machineHashes[i], {}});
  // Machine hash 0 marks the state's own hook. Its info is left empty because the clock may still
  // move; CallHook fills it in.
  enters_.push_back({layer, global, slot.id, 0, {}});
}

// An empty slot is ignored. The successor decides which machines are left, and -1 would leave all
// of them.
void Animator::EndRun(int layer, StateRun& run, int successor) {
  if (run.state < 0) return;
  const detail::CompiledState& s = State(layer, run.state);
  if (run.started) {
    // Started and left within one evaluation: it never played, so it neither enters nor exits.
    std::uint32_t id = run.id;
    enters_.erase(std::remove_if(enters_.begin(), enters_.end(), [id](const HookCall& c) { return c.run == id; }),
                  enters_.end());
  } else {
    // Full weight is passed on purpose: a source that has just faded out weighs 0, and its last
    // stretch of events would otherwise be skipped.
    EmitSpan(layer, run, 1.0f);
    if (s.behaviourCount > 0) {
      const int global = compiled_->layers[static_cast<std::size_t>(layer)].stateBegin + run.state;
      // The info is captured now because the slot is emptied below and may hold another run by the
      // time the hook is called.
      exits_.push_back({layer, global, run.id, 0, Info(layer, run)});
      const std::vector<int>& to = successor >= 0 ? State(layer, successor).machineHashes : kNoMachines;
      std::size_t keep = CommonPrefix(s.machineHashes, to);
      // Leaves machines from the inside out, the reverse of entering: {A, C, D} to {A, B} queues
      // D, then C.
      for (std::size_t i = s.machineHashes.size(); i > keep; --i)
        exits_.push_back({layer, global, run.id, s.machineHashes[i - 1], {}});
    }
  }
  run.state = -1;
}

// ---------------------------------------------------------------- evaluation

void Animator::Update(float deltaTime) { Evaluate(deltaTime * speed_); }

// A nested call from a callback returns at once, since the queues and layers are in use.
void Animator::Evaluate(float dt) {
  if (!compiled_ || evaluating_) return;
  evaluating_ = true;
  ControllerPtr hold = controller_;  // the controller lives through this evaluation
  EnsureSceneBindings();
  // Advance adds to these layer by layer, so each evaluation has to start from zero.
  localRootDelta_ = Vector3::zero;
  rootTurn_ = 0;
  for (std::size_t i = 0; i < layers_.size(); ++i) StepLayer(static_cast<int>(i), dt);
  FireEvents();
  CallBehaviours();
  ApplyRootMotion(dt);
  RunIK();
  WritePose();
  // Must be cleared before the swap below, or SetRuntimeAnimatorController would only postpone the
  // controller again.
  evaluating_ = false;
  if (hasPendingController_) {
    hasPendingController_ = false;
    SetRuntimeAnimatorController(std::move(pendingController_));
    pendingController_.reset();
  }
}

// The order matters: requests first so they move in this step, then clocks, then the end of a
// fade, then transitions that test the new times, and last the spans of whatever is still playing.
void Animator::StepLayer(int layer, float dt) {
  LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  if (l.current.state < 0) return;
  ApplyPending(layer);
  // Marks the start of the window in which Passes looks for exit times. With dt 0 the window is
  // empty, so an exit time below 1 cannot pass.
  l.current.prev = l.current.time;
  if (l.inTransition) l.next.prev = l.next.time;
  if (dt != 0) {
    // A fade always moves towards its target, even when a negative dt plays the clips backwards.
    if (l.inTransition) l.elapsed += std::fabs(static_cast<double>(dt));
    float p = TransitionProgress(l);
    Advance(layer, l.current, dt, l.inTransition ? 1.0f - p : 1.0f);
    if (l.inTransition) Advance(layer, l.next, dt, p);
    // The target moves into the current slot with its id and clock intact, so it gets no second
    // enter hook.
    if (l.inTransition && l.elapsed >= l.duration - kEpsilon) {
      EndRun(layer, l.current, l.next.state);
      l.current = l.next;
      l.next = StateRun{};
      l.inTransition = false;
      l.elapsed = l.duration = 0;
    }
  }
  // Also runs when dt is 0, so a parameter change can start a transition without time passing.
  CheckTransitions(layer);
  float p = TransitionProgress(l);
  EmitSpan(layer, l.current, l.inTransition ? 1.0f - p : 1.0f);
  if (l.inTransition) EmitSpan(layer, l.next, p);
}

// Moves a run's clock and, for the base layer only, collects the root motion of that stretch.
void Animator::Advance(int layer, StateRun& run, double dt, float rootWeight) {
  const detail::CompiledState& s = State(layer, run.state);
  const double len = std::max(static_cast<double>(s.length), kMinLength);
  // Converts seconds to clip lengths: 0.1 s at speed 2 in a 4 s clip adds 0.05.
  run.time += dt * static_cast<double>(StateSpeed(layer, run.state)) / len;
  if (layer != 0 || !s.clip || rootWeight <= 0 || !s.clip->hasRootMotion()) return;
  // A non-looping clip holds its last pose past its end, so it stops moving the root there.
  double seconds = s.loop ? (run.time - run.prev) * len
                          : (std::clamp(run.time, 0.0, 1.0) - std::clamp(run.prev, 0.0, 1.0)) * len;
  // Scaled by the fade weight, so both sides of a fade blend. Going from 0.9 to 1.1 in a 2 s clip
  // counts as 0.4 s when looping but 0.2 s when not.
  float w = static_cast<float>(seconds) * rootWeight;
  localRootDelta_ += s.clip->rootVelocity * w;
  rootTurn_ += s.clip->rootTurnSpeed * w;
}

// Queues the stretch played since the last span, each beginning where the previous one ended.
void Animator::EmitSpan(int layer, StateRun& run, float weight) {
  if (run.state < 0) return;
  const detail::CompiledState& s = State(layer, run.state);
  const float layerWeight = layer == 0 ? 1.0f : layers_[static_cast<std::size_t>(layer)].weight;
  if (!s.clip || s.clip->events.empty() || layerWeight <= 0) {
    // On a layer without weight the mark still moves on, so events passed in silence do not all
    // fire once the weight returns.
    run.eventFrom = run.time;
    run.eventsFromStart = false;
    return;
  }
  if (weight <= 0) return;  // a fade that has only just begun: its clip fires once it weighs something
  // A clock that has not moved yields nothing, except for a run still at its start, whose event at
  // 0 is due.
  if (run.time != run.eventFrom || run.eventsFromStart)
    spans_.push_back({s.clip, run.eventFrom, run.time, run.eventsFromStart, s.loop});
  run.eventFrom = run.time;
  run.eventsFromStart = false;
}

// Every condition must hold, and so must the exit time if there is one. With neither, the
// transition passes at once.
bool Animator::Passes(const detail::CompiledTransition& t, const StateRun& run) const {
  // An exit time of 1 or more is compared with the total time played, so 2.5 means two and a half
  // cycles, and it stays satisfied once reached.
  if (t.hasExitTime) {
    const double e = t.exitTime;
    const double now = run.time + kEpsilon;
    if (e < 1) {
      // Once per cycle: some k ≥ 0 with prev < k + e ≤ now.
      double k = std::floor(now - e);
      // k is the latest cycle whose exit point has been reached. For e = 0.75 and a step from 1.70
      // to 1.80, k is 1 and 1.75 lies past 1.70, so it passes; the step from 1.80 to 1.90 finds
      // the same point behind it and fails. A negative k means the first exit point is still
      // ahead.
      if (k < 0 || !(k + e > run.prev + kEpsilon)) return false;
    } else if (now < e) {
      return false;
    }
  }
  for (int c = t.conditionBegin; c < t.conditionEnd; ++c) {
    const detail::CompiledCondition& cond = compiled_->conditions[static_cast<std::size_t>(c)];
    // A condition on an unknown parameter blocks its transition instead of being skipped.
    if (cond.param < 0) return false;
    const ParamValue& v = params_[static_cast<std::size_t>(cond.param)];
    // All types are reduced to a float so one set of comparisons serves them; bools and triggers
    // become 1 or 0.
    float value;
    switch (compiled_->paramTypes[static_cast<std::size_t>(cond.param)]) {
      case AnimatorControllerParameterType::Float: value = v.f; break;
      case AnimatorControllerParameterType::Int: value = static_cast<float>(v.i); break;
      default: value = v.b ? 1.0f : 0.0f; break;
    }
    bool ok = false;
    switch (cond.mode) {
      case AnimatorConditionMode::If: ok = value != 0; break;
      case AnimatorConditionMode::IfNot: ok = value == 0; break;
      case AnimatorConditionMode::Greater: ok = value > cond.threshold; break;
      case AnimatorConditionMode::Less: ok = value < cond.threshold; break;
      case AnimatorConditionMode::Equals: ok = value == cond.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = value != cond.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes at most one transition per step: the first that passes, with "any state" entries tried
// before those of the current state.
void Animator::CheckTransitions(int layer) {
  LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  const detail::CompiledLayer& cl = compiled_->layers[static_cast<std::size_t>(layer)];
  for (int i = cl.anyBegin; i < cl.anyEnd; ++i) {
    const detail::CompiledTransition& t = compiled_->transitions[static_cast<std::size_t>(i)];
    // During a fade the state being headed for counts as self, so an "any state" transition does
    // not keep restarting its own fade.
    int self = l.inTransition ? l.next.state : l.current.state;
    if (t.destination == self && !t.canTransitionToSelf) continue;
    // Exit times are measured on the current run, even in the middle of a fade.
    if (Passes(t, l.current)) {
      TakeTransition(layer, t);
      return;
    }
  }
  if (l.inTransition) return;  // only "any state" interrupts a transition
  const detail::CompiledState& s = State(layer, l.current.state);
  for (int i = s.transitionBegin; i < s.transitionEnd; ++i) {
    const detail::CompiledTransition& t = compiled_->transitions[static_cast<std::size_t>(i)];
    if (Passes(t, l.current)) {
      TakeTransition(layer, t);
      return;
    }
  }
}

void Animator::TakeTransition(int layer, const detail::CompiledTransition& t) {
  // Layers step in order, so a trigger used up here is already off for the layers after this one.
  // Without the flag it stays set.
  if (t.consumesTrigger) {
    for (int c = t.conditionBegin; c < t.conditionEnd; ++c) {
      int p = compiled_->conditions[static_cast<std::size_t>(c)].param;
      if (p >= 0 && compiled_->paramTypes[static_cast<std::size_t>(p)] == AnimatorControllerParameterType::Trigger)
        params_[static_cast<std::size_t>(p)].b = false;
    }
  }
  const LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  int source = l.inTransition && TransitionProgress(l) >= 0.5f ? l.next.state : l.current.state;
  // The source is chosen as in ApplyPending, so relative durations mean the same for requests and
  // transitions.
  double seconds = t.hasFixedDuration ? t.duration : t.duration * LengthAtSpeed(layer, source);
  if (seconds <= 0) SwitchTo(layer, t.destination, t.offset);
  else BeginTransition(layer, t.destination, t.offset, seconds);
}

// Handlers may call back into the animator while the list is walked: requests are only recorded,
// nested evaluations return, and a controller swap is postponed, so none of these touches spans_.
void Animator::FireEvents() {
  if (spans_.empty()) return;
  GameObject& go = gameObject();
  for (const EventSpan& s : spans_) detail::FireClipEvents(go, *s.clip, s.from, s.to, s.inclusive, s.loop, eventWarnings_);
  spans_.clear();
}

void Animator::CallHook(const HookCall& call, bool enter) {
  const detail::CompiledState& s = compiled_->states[static_cast<std::size_t>(call.state)];
  AnimatorStateInfo info = call.info;
  // Read at call time so the hook sees the clock after this step. Exit hooks use the info captured
  // in EndRun.
  if (enter && call.machineHash == 0) {
    const LayerRun& l = layers_[static_cast<std::size_t>(call.layer)];
    if (l.current.id == call.run) info = Info(call.layer, l.current);
    else if (l.next.id == call.run) info = Info(call.layer, l.next);
  }
  AnimatorControllerPlayable playable(*this, *controller_);
  Engine& engine = Engine::Current();
  for (int k = 0; k < s.behaviourCount; ++k) {
    // Machine hooks also go to the behaviours of the state being entered or left, not to a list of
    // the machine's own.
    StateMachineBehaviour* b = behaviours_[static_cast<std::size_t>(s.behaviourBegin + k)].get();
    if (!b) continue;
    engine.Guard(this, [&] {
      if (call.machineHash != 0) {
        if (enter) {
          // Both overloads are called, the one with the playable second, so a behaviour overriding
          // both hears of the same change twice.
          b->OnStateMachineEnter(*this, call.machineHash);
          b->OnStateMachineEnter(*this, call.machineHash, playable);
        } else {
          b->OnStateMachineExit(*this, call.machineHash);
          b->OnStateMachineExit(*this, call.machineHash, playable);
        }
      } else if (enter) {
        b->OnStateEnter(*this, info, call.layer);
        b->OnStateEnter(*this, info, call.layer, playable);
      } else {
        b->OnStateExit(*this, info, call.layer);
        b->OnStateExit(*this, info, call.layer, playable);
      }
    });
  }
}

// Exits go out before enters, and updates follow for the runs that carry on.
void Animator::CallBehaviours() {
  if (!behaviours_.empty()) {
    for (const HookCall& c : exits_) CallHook(c, false);
    for (const HookCall& c : enters_) CallHook(c, true);
    AnimatorControllerPlayable playable(*this, *controller_);
    Engine& engine = Engine::Current();
    for (std::size_t li = 0; li < layers_.size(); ++li) {
      const int layer = static_cast<int>(li);
      for (int side = 0; side < 2; ++side) {
        const LayerRun& l = layers_[li];
        const StateRun& run = side == 0 ? l.current : l.next;
        // A run that began in this evaluation gets only its enter hook; its updates start with the
        // next one.
        if (run.state < 0 || run.started || (side == 1 && !l.inTransition)) continue;
        const detail::CompiledState& s = State(layer, run.state);
        if (s.behaviourCount == 0) continue;
        AnimatorStateInfo info = Info(layer, run);
        for (int k = 0; k < s.behaviourCount; ++k) {
          StateMachineBehaviour* b = behaviours_[static_cast<std::size_t>(s.behaviourBegin + k)].get();
          if (!b) continue;
          engine.Guard(this, [&] {
            b->OnStateUpdate(*this, info, layer);
            b->OnStateUpdate(*this, info, layer, playable);
          });
        }
      }
    }
  }
  exits_.clear();
  enters_.clear();
  // Reset only after the hooks are out. From here on the runs count as played, so ending one
  // queues exit hooks.
  for (LayerRun& l : layers_) {
    l.current.started = false;
    l.next.started = false;
  }
}

}  // namespace engine
