// PNG output for frame captures.
#include "engine/render/device/Image.h"

#include "engine/core/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "stb_image_write.h"
#pragma GCC diagnostic pop

namespace engine::gfx {

bool WritePng(const std::string& path, const Image& image) {
  // The size test keeps the encoder from reading past the buffer: a 2 x 2 image needs 2 * 2 * 4 =
  // 16 bytes. A larger buffer passes, and the extra bytes are ignored.
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    Log::Error("Render: cannot write '" + path + "': the image is empty");
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    Log::Error("Render: cannot write '" + path + "'");
    return false;
  }
  return true;
}

}  // namespace engine::gfx
