#pragma once
// A procedural RGBA texture: pixels written on the CPU (SetPixel / SetPixels), sent to the
// device by Apply() the next time something draws with it. Row 0 is the bottom.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/device/RenderTypes.h"

namespace engine {

struct GpuContext;

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture2D {
 public:
  static constexpr int kMaxSize = 8192;

  // Sizes outside 1..kMaxSize are clamped with an error. Starts opaque white.
  Texture2D(int width, int height);
  Texture2D(const Texture2D& other);
  Texture2D& operator=(const Texture2D&) = delete;
  ~Texture2D();

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = std::string(name); }
  int width() const { return width_; }
  int height() const { return height_; }

  TextureWrapMode wrapMode() const { return wrap_; }
  void SetWrapMode(TextureWrapMode mode);
  FilterMode filterMode() const { return filter_; }
  void SetFilterMode(FilterMode mode);

  // Outside the texture: GetPixel clamps to the edge, SetPixel writes nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // All pixels, row by row from the bottom; the wrong count is refused with an error.
  std::vector<Color> GetPixels() const;
  bool SetPixels(std::span<const Color> pixels);
  bool SetPixels32(std::span<const Color32> pixels);
  // Sends the pixels to the device before the next draw.
  void Apply();

  // The device texture, uploaded when the pixels or settings changed since the last call.
  gfx::TextureHandle Resolve(const std::shared_ptr<GpuContext>& gpu);

 private:
  void Release();

  std::string name_;
  int width_ = 1, height_ = 1;
  TextureWrapMode wrap_ = TextureWrapMode::Repeat;
  FilterMode filter_ = FilterMode::Bilinear;
  std::vector<Color32> pixels_;

  std::weak_ptr<GpuContext> gpu_;
  gfx::TextureHandle handle_;
  bool pixelsDirty_ = true;    // Apply() called since the last upload
  bool samplerDirty_ = true;   // wrap or filter changed: the device texture is remade
};

}  // namespace engine
