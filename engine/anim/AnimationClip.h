#pragma once
// Clips as content writes them: length, looping, events, root motion and simple property
// curves. Characters are built from primitives, so a clip drives logic and procedural poses.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// Calls the named operation on every component of the animated object that has it.
// `normalizedTime` is the moment in the clip as a fraction of its length (0 = start,
// 1 = end), so events stay put when a clip's length is tuned. Events passed in one step
// fire in the order listed, so list them by time.
struct AnimationEvent {
  float normalizedTime = 0;
  std::string functionName;
  OpArg parameter;  // none, int, float, bool, string or object, passed to the operation
};

// One animated channel: `path` is a child of the animated object ("" = the object itself,
// "Arm/Hand" below it), `type` the component type ("Transform", "GameObject", or any type
// a module registered properties for), `property` a registered property with an optional
// channel (".x/.y/.z/.w" or ".r/.g/.b/.a"). Keys are in clip seconds.
struct ClipCurve {
  std::string path;
  std::string type = "Transform";
  std::string property;
  AnimationCurve curve;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;    // the animator's looping flag
  WrapMode wrapMode = WrapMode::Default;  // the clip player's wrap; Default follows `loop`
  std::vector<AnimationEvent> events;
  // Root motion at speed 1: velocity in the object's local space (m/s) and turn about up (deg/s).
  Vector3 rootVelocity;
  float rootTurnSpeed = 0;
  std::vector<ClipCurve> curves;

  bool hasRootMotion() const { return rootVelocity.sqrMagnitude() > 0 || rootTurnSpeed != 0; }
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

inline ClipPtr MakeClip(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

}  // namespace engine
