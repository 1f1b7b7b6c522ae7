#pragma once
// Properties clips may animate, registered per component type. The engine registers the
// transform pose and the active/enabled flags; other modules add their own (colours,
// alpha, fill) so a clip can drive them without the animator knowing those types.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

class GameObject;
struct AnimationClip;
class AnimationCurve;

struct PropertyBinding {
  std::string property;  // "localPosition", "m_Color", "m_FillAmount"
  int channels = 1;      // 1..4; curves pick one with ".x/.y/.z/.w" or ".r/.g/.b/.a"
  void (*get)(Component& component, float* out) = nullptr;
  void (*set)(Component& component, const float* in) = nullptr;
};

class PropertyBindings {
 public:
  // `typeName` is a component type name ("Image"), or "GameObject" for properties of the
  // object itself. A later registration of the same property replaces the earlier one.
  static void Register(std::string_view typeName, PropertyBinding binding);
  // Looks through the type and its bases.
  static const PropertyBinding* Find(const TypeInfo& type, std::string_view property);
  static const PropertyBinding* Find(std::string_view typeName, std::string_view property);
};

namespace detail {

// Resolves clip curves on an object and blends them into property writes. Properties a
// clip does not animate are never touched.
class CurveBinder {
 public:
  void Clear();
  // The clip's slot (a clip bound twice shares its slot); −1 when it has no curve.
  int Bind(GameObject& root, const AnimationClip& clip, const LogContext& owner);
  bool empty() const { return props_.empty(); }

  void BeginLayer();
  void Sample(int slot, float clipTime, float weight, bool additive);
  // Blends the layer onto the layers below. `runWeight` is the sum of the weights sampled.
  void EndLayer(float layerWeight, bool additive, float runWeight);
  // Writes every property some layer set this frame, where its value changed. With
  // `release`, a property no playing clip animates any more goes back to its rest value.
  void Write(bool release);

 private:
  struct Prop {
    Ref<Component> target;
    const PropertyBinding* binding = nullptr;
    float defaults[4] = {};
    float out[4] = {};
    float acc[4] = {};
    float accWeight[4] = {};
    std::uint8_t outMask = 0;
    std::uint8_t layerMask = 0;
    bool queued = false;
    bool live = false;  // written by the last Write
  };
  struct Channel {
    int prop;
    int channel;
    const AnimationCurve* curve;
    float reference;  // value at the first key, the rest pose of an additive layer
  };
  struct Slot {
    const AnimationClip* clip;
    std::vector<Channel> channels;
  };
  std::vector<Prop> props_;
  std::vector<Slot> slots_;
  std::vector<int> touched_;
  std::vector<int> written_;
  std::vector<int> live_;
};

}  // namespace detail
}  // namespace engine
