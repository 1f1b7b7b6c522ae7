#include "engine/render/RenderModule.h"

#include "engine/core/Application.h"

namespace engine {

RenderModule::RenderModule() : device_(gfx::Device::Create(gfx::Mode::Null, Screen::width(), Screen::height(), "herotown")) {}
RenderModule::~RenderModule() = default;

RenderModule* RenderModule::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<RenderModule>() : nullptr;
}

RenderModule& RenderModule::Get() {
  if (RenderModule* m = Find()) return *m;
  return Engine::Current().AddModule(std::make_unique<RenderModule>());
}

void RenderModule::SetDevice(std::unique_ptr<gfx::Device> device) {
  if (!device) return;
  device_ = std::move(device);
  Screen::SetSize(device_->width(), device_->height());
}

void RenderModule::OnPresent() {
  device_->BeginFrame(gfx::Color{0, 0, 0, 1});
  frameOpen_ = true;
}

void RenderModule::OnEndOfFrame() {
  if (!frameOpen_) return;
  device_->EndFrame();
  frameOpen_ = false;
}

}  // namespace engine
