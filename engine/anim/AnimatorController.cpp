/*
 * Turns an editable controller description into flat index tables and answers hash lookups on
 * them. Parameters are resolved first, then each layer's states, then that layer's transitions,
 * because each step looks up what the earlier ones stored. The result is built on the first call
 * to compiled() and cached, so later edits to the public fields go unseen until assignment drops
 * the cache. Unknown transition destinations and default states are logged during the build, while
 * unknown parameter names are collected for the caller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Hash.h"

namespace engine {

int AnimatorControllerParameter::nameHash() const { return StringHash(name); }

// The factories fill only the default that matches the type; the other defaults stay zero or
// false, so a trigger starts unset.
AnimatorControllerParameter AnimatorControllerParameter::Float(std::string name, float value) {
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = AnimatorControllerParameterType::Float;
  p.defaultFloat = value;
  return p;
}
AnimatorControllerParameter AnimatorControllerParameter::Int(std::string name, int value) {
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = AnimatorControllerParameterType::Int;
  p.defaultInt = value;
  return p;
}
AnimatorControllerParameter AnimatorControllerParameter::Bool(std::string name, bool value) {
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = AnimatorControllerParameterType::Bool;
  p.defaultBool = value;
  return p;
}
AnimatorControllerParameter AnimatorControllerParameter::Trigger(std::string name) {
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = AnimatorControllerParameterType::Trigger;
  return p;
}

// A copy is a new, editable controller: it does not share the resolved form.
AnimatorController::AnimatorController(const AnimatorController& other)
    : name(other.name), parameters(other.parameters), layers(other.layers) {}
AnimatorController& AnimatorController::operator=(const AnimatorController& other) {
  if (this != &other) {
    name = other.name;
    parameters = other.parameters;
    layers = other.layers;
    // The cached form points into the old layers' states, so it must go with them. References
    // obtained earlier from compiled() or animationClips() end here.
    compiled_.reset();
  }
  return *this;
}
AnimatorController::~AnimatorController() = default;

const std::vector<ClipPtr>& AnimatorController::animationClips() const { return compiled().clips; }

namespace detail {

namespace {
// Needs a vector sorted by hash. Stored indices are never negative, so searching for (hash, -1)
// lands on the first entry with that hash; -1 is returned when there is none.
int FindSorted(const std::vector<std::pair<int, int>>& v, int hash) {
  auto it = std::lower_bound(v.begin(), v.end(), std::make_pair(hash, -1));
  return it != v.end() && it->first == hash ? it->second : -1;
}
}  // namespace

int CompiledLayer::Find(int hash) const { return FindSorted(lookup, hash); }
int CompiledController::FindParam(int hash) const { return FindSorted(paramLookup, hash); }

namespace {

void Compile(const AnimatorController& src, CompiledController& out) {
  const std::string label = src.name.empty() ? std::string("(unnamed)") : src.name;
  for (std::size_t i = 0; i < src.parameters.size(); ++i) {
    // Types are stored in declaration order, duplicates included, so the indices in the lookup fit
    // this list directly.
    out.paramTypes.push_back(src.parameters[i].type);
    out.paramLookup.emplace_back(src.parameters[i].nameHash(), static_cast<int>(i));
  }
  // Stability decides which duplicate survives: (7,0), (3,1), (7,2) sorts to (3,1), (7,0), (7,2),
  // and the erase below then drops (7,2).
  std::stable_sort(out.paramLookup.begin(), out.paramLookup.end(),
                   [](auto& a, auto& b) { return a.first < b.first; });
  // A duplicate name keeps the first declaration.
  out.paramLookup.erase(std::unique(out.paramLookup.begin(), out.paramLookup.end(),
                                    [](auto& a, auto& b) { return a.first == b.first; }),
                        out.paramLookup.end());

  auto noteUnknown = [&](const std::string& name) {
    if (std::find(out.unknownParameters.begin(), out.unknownParameters.end(), name) == out.unknownParameters.end())
      out.unknownParameters.push_back(name);
  };

  // Requires the layer's finished lookup. Both rejections return before anything is appended, so a
  // dropped transition leaves no stray conditions behind.
  auto addTransition = [&](const CompiledLayer& layer, const AnimatorStateTransition& t, const std::string& from) {
    int dest = layer.Find(StringHash(t.destination));
    if (dest < 0) {
      Log::Warning("AnimatorController '" + label + "': transition from '" + from + "' to unknown state '" +
                   t.destination + "' ignored");
      return;
    }
    if (!t.hasExitTime && t.conditions.empty()) {
      Log::Warning("AnimatorController '" + label + "': transition from '" + from + "' to '" + t.destination +
                   "' has neither conditions nor exit time; ignored");
      return;
    }
    CompiledTransition ct;
    ct.destination = dest;
    // Conditions of all transitions share one list, and each transition owns a half-open range.
    // With five stored already, two more give [5, 7); a transition with only an exit time gets an
    // empty range.
    ct.conditionBegin = static_cast<int>(out.conditions.size());
    for (const AnimatorCondition& c : t.conditions) {
      CompiledCondition cc;
      cc.param = out.FindParam(StringHash(c.parameter));
      // The condition is kept with index -1 rather than dropped, since dropping it would make the
      // transition easier to pass. The type check sits in the else branch so that -1 never indexes
      // paramTypes.
      if (cc.param < 0) noteUnknown(c.parameter);
      else if (out.paramTypes[static_cast<std::size_t>(cc.param)] == AnimatorControllerParameterType::Trigger)
        ct.consumesTrigger = true;
      cc.mode = c.mode;
      cc.threshold = c.threshold;
      out.conditions.push_back(cc);
    }
    ct.conditionEnd = static_cast<int>(out.conditions.size());
    ct.hasExitTime = t.hasExitTime;
    ct.exitTime = t.exitTime;
    ct.hasFixedDuration = t.hasFixedDuration;
    ct.duration = std::max(0.0f, t.duration);
    ct.offset = t.offset;
    ct.canTransitionToSelf = t.canTransitionToSelf;
    out.transitions.push_back(ct);
  };

  for (const AnimatorControllerLayer& layer : src.layers) {
    CompiledLayer cl;
    cl.name = layer.name;
    cl.nameHash = StringHash(layer.name);
    cl.defaultWeight = layer.defaultWeight;
    cl.additive = layer.blendingMode == AnimatorLayerBlendingMode::Additive;
    cl.ikPass = layer.iKPass;
    // Taken before this layer's states are appended, so a state's global index is stateBegin plus
    // its index in the layer.
    cl.stateBegin = static_cast<int>(out.states.size());
    cl.stateCount = static_cast<int>(layer.states.size());
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
      const AnimatorState& s = layer.states[i];
      CompiledState cs;
      // Borrowed from the source controller, so its layers and states must not be moved or resized
      // while the compiled form is in use.
      cs.source = &s;
      std::string prefix = layer.name;
      if (!s.machine.empty()) {
        // Every enclosing machine has its own path hash ("Layer.A", "Layer.A.B").
        std::size_t start = 0;
        // For layer "Base" and machine "Actions.Climb" this hashes "Base.Actions", then
        // "Base.Actions.Climb", and leaves the latter as the prefix of the state's full path. The
        // last part has no dot after it, which ends the loop.
        while (start <= s.machine.size()) {
          std::size_t dot = s.machine.find('.', start);
          std::string part = s.machine.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
          prefix += "." + part;
          cs.machineHashes.push_back(StringHash(prefix));
          if (dot == std::string::npos) break;
          start = dot + 1;
        }
      }
      cs.fullPathHash = StringHash(prefix + "." + s.name);
      cs.shortNameHash = StringHash(s.name);
      cs.tagHash = StringHash(s.tag);
      cs.speed = s.speed;
      if (!s.speedParameter.empty()) {
        cs.speedParam = out.FindParam(StringHash(s.speedParameter));
        if (cs.speedParam < 0) noteUnknown(s.speedParameter);
      }
      cs.clip = s.motion.get();
      // Without a clip the length keeps its default of 1 second. A clip of zero or negative length
      // gives 0, so code dividing by the length has to allow for that.
      if (cs.clip) {
        cs.length = cs.clip->length > 0 ? cs.clip->length : 0;
        cs.loop = cs.clip->loop;
        if (!cs.clip->curves.empty()) out.hasCurves = true;
        if (cs.clip->hasRootMotion()) out.hasRootMotion = true;
        if (!cs.clip->events.empty()) out.hasEvents = true;
        // Clips are compared by pointer, so two separate clips with equal content are both listed.
        if (std::find(out.clips.begin(), out.clips.end(), s.motion) == out.clips.end()) out.clips.push_back(s.motion);
      }
      // Behaviour slots are numbered across all layers: after three earlier behaviours, a state
      // with two takes slots 3 and 4.
      cs.behaviourBegin = out.behaviourCount;
      cs.behaviourCount = static_cast<int>(s.behaviours.size());
      out.behaviourCount += cs.behaviourCount;
      // Both entries hold the index inside the layer, not the global one. When states in different
      // machines share a short name, it finds the earliest, and the others are reached by full
      // path.
      cl.lookup.emplace_back(cs.fullPathHash, static_cast<int>(i));
      cl.lookup.emplace_back(cs.shortNameHash, static_cast<int>(i));
      out.states.push_back(std::move(cs));
    }
    std::stable_sort(cl.lookup.begin(), cl.lookup.end(), [](auto& a, auto& b) { return a.first < b.first; });
    cl.lookup.erase(std::unique(cl.lookup.begin(), cl.lookup.end(), [](auto& a, auto& b) { return a.first == b.first; }),
                    cl.lookup.end());
    // A layer without states has -1 here; otherwise the first state stands unless the named
    // default is found.
    cl.defaultState = layer.states.empty() ? -1 : 0;
    if (!layer.defaultState.empty()) {
      int d = cl.Find(StringHash(layer.defaultState));
      if (d >= 0) cl.defaultState = d;
      else
        Log::Warning("AnimatorController '" + label + "': layer '" + layer.name + "' has no state '" +
                     layer.defaultState + "'; starting in its first state");
    }
    // Transitions need the layer's lookup, so they come after its states.
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
      // This reference stays valid because the loop appends to transitions and conditions, never
      // to states.
      CompiledState& cs = out.states[static_cast<std::size_t>(cl.stateBegin) + i];
      cs.transitionBegin = static_cast<int>(out.transitions.size());
      for (const AnimatorStateTransition& t : layer.states[i].transitions) addTransition(cl, t, layer.states[i].name);
      cs.transitionEnd = static_cast<int>(out.transitions.size());
    }
    cl.anyBegin = static_cast<int>(out.transitions.size());
    for (const AnimatorStateTransition& t : layer.anyStateTransitions) addTransition(cl, t, "Any State");
    cl.anyEnd = static_cast<int>(out.transitions.size());
    out.layers.push_back(std::move(cl));
  }
}

}  // namespace
}  // namespace detail

// The table is stored only once it is complete, so Compile must not call compiled() on its source,
// which would start another build.
const detail::CompiledController& AnimatorController::compiled() const {
  if (!compiled_) {
    auto c = std::make_shared<detail::CompiledController>();
    detail::Compile(*this, *c);
    compiled_ = std::move(c);
  }
  return *compiled_;
}

}  // namespace engine
