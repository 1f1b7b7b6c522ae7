#pragma once
// A damped one-dimensional spring: it gives a thrown rope's wave its decaying amplitude.
namespace com::tarvel::games {

class qvSpring {
 public:
  float strength = 0, damper = 0, target = 0, velocity = 0, value = 0;

  // Semi-implicit Euler: the velocity first, then the value with the new velocity.
  void Update(float deltaTime) {
    velocity += (strength * (target - value) - damper * velocity) * deltaTime;
    value += velocity * deltaTime;
  }
  void Reset() {
    velocity = 0;
    value = 0;
  }
  void SetValue(float v) { value = v; }
  void SetTarget(float t) { target = t; }
  void SetDamper(float d) { damper = d; }
  void SetStrength(float s) { strength = s; }
  void SetVelocity(float v) { velocity = v; }
  float Value() const { return value; }
};

}  // namespace com::tarvel::games
