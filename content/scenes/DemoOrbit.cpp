#include "content/scenes/DemoOrbit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"

namespace content {

using namespace engine;

void DemoOrbit::Update() {
  angle_ = Mathf::Repeat(angle_ + degreesPerSecond * Time::deltaTime(), 360);
  const float a = angle_ * Mathf::Deg2Rad;
  transform().SetPosition(centre + Vector3(std::sin(a) * radius, std::sin(a * 2) * height, std::cos(a) * radius));
  if (spin != 0) transform().Rotate(Vector3(0, spin * Time::deltaTime(), 0));
}

void DemoScroll::Update() {
  Ref<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  offset_ = Mathf::Repeat(offset_ - speed * Time::deltaTime(), 1);
  renderer->material()->SetMainTextureOffset({offset_, 0});
}

}  // namespace content
