/*
 * Drives one hit text from its age on the fixed clock, which sets its scale, its fade and its end.
 */
#include "hero/Hit.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

using namespace engine;

void Hit::Start() { startTime = Time::fixedTime(); }

void Hit::Update() {
  currentTime = Time::fixedTime() - startTime;
  if (currentTime > lifespan) {
    Destroy(&gameObject());
    return;
  }
  if (currentTime > fadeTime) {
    // With the defaults, alpha is 1 at 0.75 s, 0.4 at 1.2 s and 0 at 1.5 s, just as the lifespan
    // ends.
    const float alpha = (fadeTime - (currentTime - fadeTime)) / fadeSpeed;
    for (const Ref<Text>& t : {yellow, black})
      if (t) t->color.a = alpha;
  }
  Transform& self = transform();
  if (self.localScale().x < maxSize) {
    const float s = (currentTime + 0.01f) * 3;
    self.SetLocalScale({s, s, s});
  }
  self.SetPosition(self.position() + Vector3::up * (speed * Time::deltaTime()));
  if (Ref<Camera> cam = Camera::main()) self.LookAt(cam->transform().position(), Vector3::up);
  for (const Ref<Text>& t : {yellow, black})
    if (t) t->text = text;
}
