#pragma once
// Demo scene: carries its object around a vertical circle and spins it, so trails and
// moving lights have something to follow.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

namespace content {

class DemoOrbit : public engine::Behaviour {
  ENGINE_COMPONENT(DemoOrbit, engine::Behaviour)
 public:
  engine::Vector3 centre;
  float radius = 3;
  float degreesPerSecond = 90;
  float height = 0;       // up and down by this much
  float spin = 0;         // degrees per second about the object's own up

  void Update() override;

 private:
  float angle_ = 0;
};

// Demo scene: slides the "_MainTex" offset of the object's renderer, as the route line does.
class DemoScroll : public engine::Behaviour {
  ENGINE_COMPONENT(DemoScroll, engine::Behaviour)
 public:
  float speed = 1;  // texture lengths per second

  void Update() override;

 private:
  float offset_ = 0;
};

// Demo scene: turns the camera about a point with the on-screen joystick, WASD or a pad's
// left stick ("Horizontal" round, "Vertical" up and down).
class DemoLook : public engine::Behaviour {
  ENGINE_COMPONENT(DemoLook, engine::Behaviour)
 public:
  engine::Vector3 target;
  float degreesPerSecond = 60;

  void Update() override;

 private:
  float pitch_ = 0;
};

// Demo scene: a radial fill showing how far a looping sound is through its clip.
class DemoSoundMeter : public engine::Behaviour {
  ENGINE_COMPONENT(DemoSoundMeter, engine::Behaviour)
 public:
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::Image> fill;

  void Update() override;
};

}  // namespace content
