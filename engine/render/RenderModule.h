#pragma once
// The renderer's place in the frame: owns the device (window, offscreen or null) and draws
// the world for every camera in OnPresent. The UI module draws canvases after it, and the
// frame is finished (presented, captured) in OnEndOfFrame.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/device/Device.h"

namespace engine {

class RenderModule : public Module {
 public:
  // The module of the current engine; made (with a null device) on first use.
  static RenderModule& Get();
  static RenderModule* Find();

  RenderModule();
  ~RenderModule() override;
  int order() const override { return 100; }

  gfx::Device& device() { return *device_; }
  // The app installs the window or offscreen device; tests keep the null one.
  void SetDevice(std::unique_ptr<gfx::Device> device);

  void OnPresent() override;
  void OnEndOfFrame() override;

 private:
  std::unique_ptr<gfx::Device> device_;
  bool frameOpen_ = false;
};

}  // namespace engine
