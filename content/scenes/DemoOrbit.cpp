/*
 * Four independent behaviours that each do one small job per frame: move an object on a path,
 * scroll a texture, turn the camera from input, and show a sound's progress.
 */
#include "content/scenes/DemoOrbit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "kits/vin/VirtualInput.h"

namespace content {

using namespace engine;

void DemoOrbit::Update() {
  angle_ = Mathf::Repeat(angle_ + degreesPerSecond * Time::deltaTime(), 360);
  const float a = angle_ * Mathf::Deg2Rad;
  // Height runs through two waves per turn. At 45 degrees with radius 4 and height 0.6 the offset
  // is about (2.83, 0.6, 2.83).
  transform().SetPosition(centre + Vector3(std::sin(a) * radius, std::sin(a * 2) * height, std::cos(a) * radius));
  if (spin != 0) transform().Rotate(Vector3(0, spin * Time::deltaTime(), 0));
}

void DemoScroll::Update() {
  Ref<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  offset_ = Mathf::Repeat(offset_ - speed * Time::deltaTime(), 1);
  renderer->material()->SetMainTextureOffset({offset_, 0});
}

void DemoLook::Update() {
  // Unscaled: looking round works whatever the game's time does.
  const float step = degreesPerSecond * Time::unscaledDeltaTime();
  const float round = kit::vin::GetAxis("Horizontal"), up = kit::vin::GetAxis("Vertical");
  if (round != 0) transform().RotateAround(target, Vector3::up, -round * step);
  // Up and down within limits, so the camera never turns over the top.
  const float tilt = Mathf::Clamp(pitch_ + up * step, -20, 35) - pitch_;
  // `tilt` is what the clamp leaves of the step: from pitch 34 a step of 3 gives 1. Pitch counts
  // from the starting view.
  if (tilt != 0) {
    pitch_ += tilt;
    transform().RotateAround(target, transform().right(), tilt);
  }
}

void DemoSoundMeter::Update() {
  if (!source || !fill) return;
  const AudioClipPtr& clip = source->clip();
  const float length = clip ? clip->length() : 0;
  // The length test avoids dividing by zero.
  fill->SetFillAmount(source->isPlaying() && length > 0 ? source->time() / length : 0);
}

}  // namespace content
