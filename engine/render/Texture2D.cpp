/*
 * Holds a texture's pixels on the CPU and mirrors them to a device texture on demand. Pixel writes
 * touch only the CPU array; Apply and the sampler setters just raise dirty flags, and Resolve acts
 * on them when a handle is asked for. The device context is held weakly, so a texture does not
 * keep it alive.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GpuContext.h"

namespace engine {

namespace {
// Turns 0 into 1 and 9000 into 8192, so the pixel array is never empty and GetPixel has a valid
// range to clamp to.
int ClampSize(int v, const char* what) {
  if (v >= 1 && v <= Texture2D::kMaxSize) return v;
  Log::Error(std::string("Texture2D: ") + what + " " + std::to_string(v) + " out of range, using " +
             std::to_string(std::clamp(v, 1, Texture2D::kMaxSize)));
  return std::clamp(v, 1, Texture2D::kMaxSize);
}
gfx::TextureWrap ToGfx(TextureWrapMode m) {
  switch (m) {
    case TextureWrapMode::Clamp: return gfx::TextureWrap::Clamp;
    case TextureWrapMode::Mirror: return gfx::TextureWrap::Mirror;
    default: return gfx::TextureWrap::Repeat;
  }
}
gfx::TextureFilter ToGfx(FilterMode m) {
  switch (m) {
    case FilterMode::Point: return gfx::TextureFilter::Point;
    case FilterMode::Trilinear: return gfx::TextureFilter::Trilinear;
    default: return gfx::TextureFilter::Bilinear;
  }
}
}  // namespace

// Members initialise in declaration order, so pixels_ is sized from the clamped width_ and
// height_, not the arguments.
Texture2D::Texture2D(int width, int height)
    : width_(ClampSize(width, "width")),
      height_(ClampSize(height, "height")),
      pixels_(static_cast<size_t>(width_) * height_, Color32(255, 255, 255, 255)) {}

// The copy takes no handle, since two owners would each destroy the same device texture; its dirty
// flags start true and its first Resolve uploads.
Texture2D::Texture2D(const Texture2D& o)
    : name_(o.name_), width_(o.width_), height_(o.height_), wrap_(o.wrap_), filter_(o.filter_), pixels_(o.pixels_) {}

Texture2D::~Texture2D() { Release(); }

void Texture2D::Release() {
  if (auto gpu = gpu_.lock(); gpu && gpu->device && handle_) gpu->device->DestroyTexture(handle_);
  handle_ = {};
  gpu_.reset();
}

void Texture2D::SetWrapMode(TextureWrapMode mode) {
  if (mode == wrap_) return;
  wrap_ = mode;
  samplerDirty_ = true;
}

void Texture2D::SetFilterMode(FilterMode mode) {
  if (mode == filter_) return;
  filter_ = mode;
  samplerDirty_ = true;
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // In a 4x4 texture, (-1, 9) clamps to (0, 3), which is index 3 * 4 + 0 = 12.
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (const Color32& p : pixels_) out.push_back(p);
  return out;
}

bool Texture2D::SetPixels(std::span<const Color> pixels) {
  // Checked before any write, so a refused call leaves the pixels as they were.
  if (pixels.size() != pixels_.size()) {
    Log::Error("Texture2D '" + name_ + "': SetPixels needs " + std::to_string(pixels_.size()) + " pixels, got " +
               std::to_string(pixels.size()));
    return false;
  }
  for (size_t i = 0; i < pixels.size(); ++i) pixels_[i] = Color32(pixels[i]);
  return true;
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Error("Texture2D '" + name_ + "': SetPixels32 needs " + std::to_string(pixels_.size()) + " pixels, got " +
               std::to_string(pixels.size()));
    return false;
  }
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
  return true;
}

void Texture2D::Apply() { pixelsDirty_ = true; }

gfx::TextureHandle Texture2D::Resolve(const std::shared_ptr<GpuContext>& gpu) {
  if (!gpu || !gpu->device) return {};
  static_assert(sizeof(Color32) == 4, "pixels are uploaded as RGBA bytes");
  const auto* bytes = reinterpret_cast<const uint8_t*>(pixels_.data());
  const bool sameDevice = gpu_.lock() == gpu;
  // Filter and wrap are passed only on creation, so a change to either skips this in-place update
  // and remakes the texture.
  if (sameDevice && handle_ && !samplerDirty_) {
    if (pixelsDirty_) gpu->device->UpdateTexture(handle_, width_, height_, bytes);
    pixelsDirty_ = false;
    return handle_;
  }
  // Release clears gpu_ as well, so it has to run before the new context is stored.
  if (sameDevice) Release();
  gpu_ = gpu;
  handle_ = gpu->device->CreateTexture(width_, height_, bytes, ToGfx(filter_), ToGfx(wrap_));
  // The new texture was made from the current pixels, so a pending Apply is met too.
  pixelsDirty_ = samplerDirty_ = false;
  return handle_;
}

}  // namespace engine
