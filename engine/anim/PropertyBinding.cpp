/*
 * Lets clips drive component values through registered getter and setter pairs, and blends their
 * curves into as few writes as possible. The registry lists bindings by type name, and
 * CurveBinder::Bind resolves each curve once to a property and channel. A frame then runs
 * BeginLayer, Sample for the playing clips and EndLayer for each layer from the bottom up,
 * followed by Write. In each Prop, acc and layerMask belong to the layer in progress, while out
 * and outMask carry the result from layer to layer until Write consumes them.
 */
#include "engine/anim/PropertyBinding.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

struct Registry {
  std::unordered_map<std::string, std::vector<PropertyBinding>> byType;
};

void RegisterBuiltIns(Registry& r);

// Built on first use, so registration works from static initialisers in whatever order they run.
// The built-ins receive the new registry directly, because calling GetRegistry during its own
// initialisation would re-enter the static.
Registry& GetRegistry() {
  static Registry* r = [] {
    auto* reg = new Registry();  // lives for the process, like the type registry
    RegisterBuiltIns(*reg);
    return reg;
  }();
  return *r;
}

void Add(Registry& r, std::string_view typeName, PropertyBinding binding) {
  auto& list = r.byType[std::string(typeName)];
  for (auto& b : list)
    if (b.property == binding.property) {
      b = std::move(binding);
      return;
    }
  list.push_back(std::move(binding));
}

// The casts are unchecked: a binding must be registered under the type it casts to, since lookup
// by that name is what guarantees the component fits.
void RegisterBuiltIns(Registry& r) {
  Add(r, "Transform",
      {"localPosition", 3,
       [](Component& c, float* o) {
         const Vector3& p = static_cast<Transform&>(c).localPosition();
         o[0] = p.x, o[1] = p.y, o[2] = p.z;
       },
       [](Component& c, const float* v) { static_cast<Transform&>(c).SetLocalPosition({v[0], v[1], v[2]}); }});
  Add(r, "Transform",
      {"localEulerAngles", 3,
       [](Component& c, float* o) {
         Vector3 e = static_cast<Transform&>(c).localEulerAngles();
         o[0] = e.x, o[1] = e.y, o[2] = e.z;
       },
       [](Component& c, const float* v) { static_cast<Transform&>(c).SetLocalEulerAngles({v[0], v[1], v[2]}); }});
  Add(r, "Transform",
      {"localScale", 3,
       [](Component& c, float* o) {
         const Vector3& s = static_cast<Transform&>(c).localScale();
         o[0] = s.x, o[1] = s.y, o[2] = s.z;
       },
       [](Component& c, const float* v) { static_cast<Transform&>(c).SetLocalScale({v[0], v[1], v[2]}); }});
  // The object's own flag is reached through its transform.
  Add(r, "GameObject",
      {"m_IsActive", 1, [](Component& c, float* o) { o[0] = c.gameObject().activeSelf() ? 1.0f : 0.0f; },
       [](Component& c, const float* v) { c.gameObject().SetActive(v[0] > 0.5f); }});
  // Registered on the base, so types derived from Behaviour find it through the base walk. Flags
  // travel as floats, and a blended value switches them on only above 0.5.
  Add(r, "Behaviour",
      {"m_Enabled", 1, [](Component& c, float* o) { o[0] = static_cast<Behaviour&>(c).enabled() ? 1.0f : 0.0f; },
       [](Component& c, const float* v) { static_cast<Behaviour&>(c).SetEnabled(v[0] > 0.5f); }});
}

const PropertyBinding* FindIn(const Registry& r, std::string_view typeName, std::string_view property) {
  auto it = r.byType.find(std::string(typeName));
  if (it == r.byType.end()) return nullptr;
  for (const auto& b : it->second)
    if (b.property == property) return &b;
  return nullptr;
}

// "localPosition.x" → ("localPosition", 0); a name without a channel letter is channel 0.
std::pair<std::string_view, int> SplitChannel(std::string_view property) {
  auto dot = property.rfind('.');
  // Only a single letter after the last dot can be a channel: "m_Color.a" gives ("m_Color", 3),
  // while "a.size" stays whole with channel 0.
  if (dot == std::string_view::npos || dot + 2 != property.size()) return {property, 0};
  switch (property[dot + 1]) {
    case 'x': case 'r': return {property.substr(0, dot), 0};
    case 'y': case 'g': return {property.substr(0, dot), 1};
    case 'z': case 'b': return {property.substr(0, dot), 2};
    case 'w': case 'a': return {property.substr(0, dot), 3};
    default: return {property, 0};
  }
}

bool IsTypeNamed(const TypeInfo& type, std::string_view name) {
  for (const TypeInfo* t = &type; t; t = t->base)
    if (t->name == name) return true;
  return false;
}

}  // namespace

void PropertyBindings::Register(std::string_view typeName, PropertyBinding binding) {
  // CurveBinder keeps four floats per property and passes them to get and set, so a larger count
  // would run past its arrays.
  binding.channels = std::clamp(binding.channels, 1, 4);
  Add(GetRegistry(), typeName, std::move(binding));
}

const PropertyBinding* PropertyBindings::Find(std::string_view typeName, std::string_view property) {
  return FindIn(GetRegistry(), typeName, property);
}

const PropertyBinding* PropertyBindings::Find(const TypeInfo& type, std::string_view property) {
  // The most derived type is tried first, so its own registration hides a base's property of the
  // same name.
  for (const TypeInfo* t = &type; t; t = t->base)
    if (const PropertyBinding* b = FindIn(GetRegistry(), t->name, property)) return b;
  return nullptr;
}

namespace detail {

// Nothing is written back, so animated properties keep their last values. Slot numbers handed out
// by Bind are no longer valid afterwards.
void CurveBinder::Clear() {
  live_.clear();
  props_.clear();
  slots_.clear();
  touched_.clear();
  written_.clear();
}

int CurveBinder::Bind(GameObject& root, const AnimationClip& clip, const LogContext& owner) {
  if (clip.curves.empty()) return -1;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].clip == &clip) return static_cast<int>(i);
  Slot slot{&clip, {}};
  for (const ClipCurve& curve : clip.curves) {
    auto [propertyName, channel] = SplitChannel(curve.property);
    Transform* t = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path).get();
    Component* target = nullptr;
    const PropertyBinding* binding = nullptr;
    if (t) {
      if (curve.type == "GameObject") {
        target = t;
        binding = PropertyBindings::Find("GameObject", propertyName);
      } else {
        for (auto& c : t->gameObject().components()) {
          // The first component of the named type, or of one derived from it, takes the curve;
          // later matches on the same object are not considered.
          if (!IsTypeNamed(c->GetType(), curve.type)) continue;
          target = c.get();
          binding = PropertyBindings::Find(c->GetType(), propertyName);
          break;
        }
      }
    }
    // The channel test keeps a curve such as "localPosition.w", channel 3 of a three-channel
    // property, from being bound. A curve that fails is skipped and the clip's others still bind.
    if (!target || !binding || channel >= binding->channels) {
      Log::Warning("Animator '" + owner.name + "': clip '" + clip.name + "' animates '" + curve.type + "." +
                       curve.property + "' on '" + (curve.path.empty() ? root.name() : curve.path) +
                       "', which is missing",
                   owner);
      continue;
    }
    int index = -1;
    // Curves for the same property share one Prop, across channels and across clips, which is what
    // lets their values blend.
    for (std::size_t i = 0; i < props_.size(); ++i)
      if (props_[i].target.get() == target && props_[i].binding == binding) index = static_cast<int>(i);
    if (index < 0) {
      Prop p;
      p.target = Ref<Component>(target);
      p.binding = binding;
      // The rest value is whatever the component holds when the property is first bound, so
      // binding has to come before anything animates it.
      binding->get(*target, p.defaults);
      props_.push_back(p);
      index = static_cast<int>(props_.size()) - 1;
    }
    const auto& keys = curve.curve.keys();
    float reference = keys.empty() ? 0.0f : keys.front().value;
    slot.channels.push_back({index, channel, &curve.curve, reference});
  }
  if (slot.channels.empty()) return -1;
  slots_.push_back(std::move(slot));
  return static_cast<int>(slots_.size()) - 1;
}

void CurveBinder::BeginLayer() { touched_.clear(); }

void CurveBinder::Sample(int slot, float clipTime, float weight, bool additive) {
  if (slot < 0 || weight <= 0) return;
  for (const Channel& ch : slots_[static_cast<std::size_t>(slot)].channels) {
    Prop& p = props_[static_cast<std::size_t>(ch.prop)];
    // An empty layerMask means this is the property's first sample in the layer. It is listed
    // once, and each channel's sums are reset when first used, so untouched properties cost
    // nothing.
    if (p.layerMask == 0) touched_.push_back(ch.prop);
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << ch.channel);
    if (!(p.layerMask & bit)) {
      p.acc[ch.channel] = 0;
      p.accWeight[ch.channel] = 0;
      p.layerMask |= bit;
    }
    float v = ch.curve->Evaluate(clipTime);
    p.acc[ch.channel] += weight * (additive ? v - ch.reference : v);
    p.accWeight[ch.channel] += weight;
  }
}

void CurveBinder::EndLayer(float layerWeight, bool additive, float runWeight) {
  for (int index : touched_) {
    Prop& p = props_[static_cast<std::size_t>(index)];
    for (int c = 0; c < 4; ++c) {
      const std::uint8_t bit = static_cast<std::uint8_t>(1u << c);
      if (!(p.layerMask & bit)) continue;
      // The first layer to set a channel blends from the rest value, later ones from the result so
      // far.
      float below = (p.outMask & bit) ? p.out[c] : p.defaults[c];
      if (additive) {
        p.out[c] = below + layerWeight * p.acc[c];
      } else {
        // States of the layer that do not animate the channel pull it towards its rest value.
        float value = p.acc[c] + std::max(0.0f, runWeight - p.accWeight[c]) * p.defaults[c];
        // Weights that sum past 1 are averaged: values 4 and 6 at weight 1 each give 10 / 2 = 5.
        if (runWeight > 1.0f) value /= runWeight;
        p.out[c] = below + (value - below) * layerWeight;
      }
      p.outMask |= bit;
    }
    p.layerMask = 0;
    // Several layers may touch a property, but it must enter written_ only once per frame.
    if (!p.queued) {
      p.queued = true;
      written_.push_back(index);
    }
  }
  touched_.clear();
}

void CurveBinder::Write(bool release) {
  if (release) {
    for (int index : live_) {
      Prop& p = props_[static_cast<std::size_t>(index)];
      p.live = false;
      // A queued property was animated this frame: the loop below writes it and marks it live
      // again, so resetting it here would only cause a needless jump to rest.
      if (p.queued) continue;
      Component* target = p.target.get();
      if (!target) continue;
      float current[4] = {};
      p.binding->get(*target, current);
      bool changed = false;
      for (int c = 0; c < p.binding->channels; ++c) changed = changed || current[c] != p.defaults[c];
      if (changed) p.binding->set(*target, p.defaults);
    }
    live_.clear();
  }
  for (int index : written_) {
    Prop& p = props_[static_cast<std::size_t>(index)];
    p.queued = false;
    const std::uint8_t mask = p.outMask;
    // Cleared before the target is checked, so the next frame starts from the rest value whatever
    // happens to this write.
    p.outMask = 0;
    Component* target = p.target.get();
    if (!target) continue;
    float current[4] = {};
    float want[4] = {};
    // Compared with the component's present value rather than the last one written, so outside
    // changes are overwritten and setters do not run when nothing differs.
    p.binding->get(*target, current);
    bool changed = false;
    for (int c = 0; c < p.binding->channels; ++c) {
      // An animated property is owned whole: channels no clip sets hold their rest value.
      want[c] = (mask & (1u << c)) ? p.out[c] : p.defaults[c];
      if (want[c] != current[c]) changed = true;
    }
    if (changed) p.binding->set(*target, want);
    if (release && !p.live) {
      p.live = true;
      live_.push_back(index);
    }
  }
  written_.clear();
}

}  // namespace detail
}  // namespace engine
