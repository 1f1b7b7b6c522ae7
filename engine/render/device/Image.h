#pragma once
// An RGBA8 picture, rows top-down, as frame captures come back; PNG writing.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gfx {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, first row is the top of the picture

  bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
  // Pixel (x, y) with y counted from the top; nullptr outside the picture.
  const uint8_t* At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  }
};

// Writes a PNG; on failure logs why and returns false.
bool WritePng(const std::string& path, const Image& image);

}  // namespace engine::gfx
