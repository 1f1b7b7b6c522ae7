#pragma once
// Sprites: a texture region with its pixel size and slicing border, shared by the images
// that show it. The registry makes the built-in shapes on the render device at start and
// takes content's own pixels; an unknown name gives the white square with one warning.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/device/RenderTypes.h"

namespace engine {

namespace gfx {
class Device;
}

struct Sprite {
  std::string name;
  gfx::TextureHandle texture;
  Rect uv{0, 0, 1, 1};  // region of the texture, v up
  Vector2 size;         // pixels
  Vector4 border;       // slicing border in pixels: left, bottom, right, top
  float pixelsPerUnit = 100;
};

// The registry of the current engine.
class Sprites {
 public:
  static constexpr const char* kWhite = "UISprite";
  static std::shared_ptr<const Sprite> Get(std::string_view name);
  // rgba: width * height * 4 bytes, first row at the bottom. Registering a name again
  // replaces its pixels; images already showing it follow.
  static std::shared_ptr<const Sprite> Register(std::string_view name, int width, int height, const std::uint8_t* rgba,
                                                const Vector4& border = {}, float pixelsPerUnit = 100);
  static bool Has(std::string_view name);
};

class SpriteRegistry {
 public:
  SpriteRegistry();
  std::shared_ptr<const Sprite> Get(std::string_view name);
  std::shared_ptr<const Sprite> Register(std::string_view name, int width, int height, const std::uint8_t* rgba,
                                         const Vector4& border, float pixelsPerUnit);
  bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
  // Puts every sprite's texture on this device (again, after the device was replaced).
  void Bind(gfx::Device& device);

 private:
  struct Entry {
    std::shared_ptr<Sprite> sprite;
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
  };
  void Upload(Entry& entry);
  void MakeBuiltIns();

  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> warned_;
  gfx::Device* device_ = nullptr;
  int deviceMode_ = -1;
};

}  // namespace engine
