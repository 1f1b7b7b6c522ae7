// GlDevice: meshes, textures and glyph pages on the GPU.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/device/GlDevice.h"
#include "engine/render/device/NullDevice.h"

namespace engine::gfx {

namespace {

constexpr GLsizei kInstanceStride = sizeof(InstanceData);

GLint MinFilter(TextureFilter f) {
  switch (f) {
    case TextureFilter::Point: return GL_NEAREST;
    case TextureFilter::Bilinear: return GL_LINEAR;
    // The only filter here that reads mipmaps, so UpdateTexture has to rebuild them after each
    // upload.
    case TextureFilter::Trilinear: return GL_LINEAR_MIPMAP_LINEAR;
  }
  return GL_LINEAR;
}

GLint WrapMode(TextureWrap w) {
  switch (w) {
    case TextureWrap::Repeat: return GL_REPEAT;
    case TextureWrap::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrap::Mirror: return GL_MIRRORED_REPEAT;
  }
  return GL_REPEAT;
}

}  // namespace

// Locations 4 to 10 are the model matrix columns, colour, texture transform and emission. A
// divisor of 1 advances them per instance instead of per vertex. This binds vao without telling
// state_, so the caller has to invalidate it.
void GlDevice::SetupInstanceAttributes(GLuint vao) {
  glBindVertexArray(vao);
  for (GLuint loc = 4; loc <= 10; ++loc) {
    glEnableVertexAttribArray(loc);
    glVertexAttribDivisor(loc, 1);
  }
}

void GlDevice::BindInstances(uint32_t firstInstance) {
  // GL 3.3 has no base instance: point the per-instance attributes at this batch's slice.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // With firstInstance 3 the pointers start three strides into the buffer, so instance 0 of the
  // draw reads entry 3.
  const size_t base = static_cast<size_t>(firstInstance) * kInstanceStride;
  // GL sees a mat4 as four vec4 columns, each 16 bytes after the last.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, model) + c * 16));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                        reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                        reinterpret_cast<void*>(base + offsetof(InstanceData, uvST)));
  glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                        reinterpret_cast<void*>(base + offsetof(InstanceData, emission)));
}

// Must run before BindInstances is used for the view's batches. An empty list leaves the buffer as
// it was.
void GlDevice::UploadInstances(const std::vector<InstanceData>& instances) {
  const size_t bytes = instances.size() * sizeof(InstanceData);
  if (bytes == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Doubling keeps growth rare, and the buffer is never shrunk here.
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  // Fresh storage each time so the driver never waits for last view's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// Replaces a mesh's whole contents. Each vertex stream sits in its own block of a single buffer,
// one after another, so absent streams take no space. Streams that are present are read for n
// vertices, so they must be at least as long as positions.
void GlDevice::Upload(GlMesh& mesh, const MeshData& data) {
  const size_t n = data.positions.size();
  const size_t posBytes = n * sizeof(Vec3);
  const size_t normalBytes = data.normals.empty() ? 0 : n * sizeof(Vec3);
  const bool hasColors = !data.colors.empty() || !data.colors32.empty();
  const size_t colorBytes = hasColors ? n * sizeof(Color32) : 0;
  const size_t uvBytes = data.uv0.empty() ? 0 : n * sizeof(Vec2);
  const size_t total = posBytes + normalBytes + colorBytes + uvBytes;

  // Set before the direct binds below, so that later draws bind their vertex array again.
  state_.vao = ~0u;
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_DYNAMIC_DRAW);
  size_t offset = 0;
  // Called in stream order, as each call advances the shared offset. An absent stream is disabled,
  // because an update may drop one that the mesh had before; the shader then reads the constant
  // value for that location.
  auto attribute = [&](GLuint loc, size_t bytes, const void* src, GLint size, GLenum type, GLboolean norm) {
    if (bytes == 0) {
      glDisableVertexAttribArray(loc);
      return;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), src);
    glEnableVertexAttribArray(loc);
    // A stride of 0 means tightly packed, which relies on Vec3, Vec2 and Color32 having no
    // padding.
    glVertexAttribPointer(loc, size, type, norm, 0, reinterpret_cast<void*>(offset));
    offset += bytes;
  };
  attribute(0, posBytes, data.positions.data(), 3, GL_FLOAT, GL_FALSE);
  attribute(1, normalBytes, data.normals.data(), 3, GL_FLOAT, GL_FALSE);
  const void* colors = data.colors32.data();
  // Float colours win when both forms are given. They are packed to bytes first, and the temporary
  // may go out of scope because glBufferSubData copies before it returns.
  if (!data.colors.empty()) {
    std::vector<Color32> packed(n);
    for (size_t i = 0; i < n; ++i) packed[i] = ToColor32(data.colors[i]);
    attribute(2, colorBytes, packed.data(), 4, GL_UNSIGNED_BYTE, GL_TRUE);
  } else {
    attribute(2, colorBytes, colors, 4, GL_UNSIGNED_BYTE, GL_TRUE);
  }
  attribute(3, uvBytes, data.uv0.data(), 2, GL_FLOAT, GL_FALSE);
  // Bound while the mesh's vertex array is active, which is what ties the index buffer to it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.empty() ? nullptr : data.indices.data(), GL_DYNAMIC_DRAW);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  mesh.primitive = data.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES;
  glBindVertexArray(0);
}

// Refused data or a full table gives the empty handle. In the latter case the new GL objects are
// deleted, since nothing else refers to them.
MeshHandle GlDevice::CreateMesh(const MeshData& data) {
  if (!CheckMesh(data, "CreateMesh")) return {};
  MakeCurrent();
  GlMesh mesh;
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glGenBuffers(1, &mesh.ebo);
  SetupInstanceAttributes(mesh.vao);
  Upload(mesh, data);
  uint32_t id = meshes_.Add(mesh);
  if (!id) {
    Log::Error("Render: CreateMesh refused: too many meshes");
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ebo);
  }
  return {id};
}

// Contents change under the same handle, so existing references stay valid. Attached LODs are not
// touched.
bool GlDevice::UpdateMesh(MeshHandle handle, const MeshData& data) {
  GlMesh* mesh = meshes_.Get(handle.id);
  if (!mesh) {
    Log::Error("Render: UpdateMesh refused: the mesh does not exist");
    return false;
  }
  if (!CheckMesh(data, "UpdateMesh")) return false;
  MakeCurrent();
  Upload(*mesh, data);
  return true;
}

// The list replaces the earlier one. Entries without a mesh are skipped, and those beyond the
// fixed array are dropped silently.
void GlDevice::AttachLods(MeshHandle handle, std::span<const MeshLod> lods) {
  GlMesh* mesh = meshes_.Get(handle.id);
  if (!mesh) return;
  mesh->lodCount = 0;
  for (const MeshLod& lod : lods)
    if (lod.mesh && mesh->lodCount < static_cast<int>(std::size(mesh->lods))) mesh->lods[mesh->lodCount++] = lod;
}

// The last matching entry wins, so LODs must be attached from the largest radius limit to the
// smallest. With limits 100, 40 and 10, a radius of 30 passes the first two and picks the second.
// Without a match the mesh itself is used.
MeshHandle GlDevice::Select(MeshHandle handle, float pixelRadius) const {
  const GlMesh* mesh = meshes_.Get(handle.id);
  if (!mesh) return handle;
  MeshHandle chosen = handle;
  for (int i = 0; i < mesh->lodCount; ++i)
    if (pixelRadius <= mesh->lods[i].maxPixelRadius) chosen = mesh->lods[i].mesh;
  return chosen;
}

// A mesh owns its LODs and takes them with it, so a LOD mesh should not be shared between meshes.
void GlDevice::DestroyMesh(MeshHandle handle) {
  GlMesh* mesh = meshes_.Get(handle.id);
  if (!mesh) return;
  MakeCurrent();
  // The recursive calls remove entries from meshes_, so the loop works on a copy and the pointer
  // is fetched again afterwards.
  const GlMesh copy = *mesh;
  for (int i = 0; i < copy.lodCount; ++i) DestroyMesh(copy.lods[i].mesh);
  mesh = meshes_.Get(handle.id);
  glDeleteVertexArrays(1, &mesh->vao);
  glDeleteBuffers(1, &mesh->vbo);
  glDeleteBuffers(1, &mesh->ebo);
  // GL may hand out the deleted name again, and a stale cached value would then suppress a needed
  // bind.
  state_.vao = ~0u;
  meshes_.Remove(handle.id);
}

TextureHandle GlDevice::CreateTexture(int width, int height, const uint8_t* rgba, TextureFilter filter,
                                      TextureWrap wrap) {
  if (!CheckTexture(width, height, "CreateTexture")) return {};
  MakeCurrent();
  GlTexture tex;
  tex.filter = filter;
  glGenTextures(1, &tex.id);
  glBindTexture(GL_TEXTURE_2D, tex.id);
  state_.texture = ~0u;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(filter));
  // Magnification has no mipmap modes, so Trilinear falls back to linear here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(wrap));
  uint32_t id = textures_.Add(tex);
  if (!id) {
    Log::Error("Render: CreateTexture refused: too many textures");
    glDeleteTextures(1, &tex.id);
    return {};
  }
  // The entry has to exist first, because UpdateTexture finds it by handle. It stores the size
  // afterwards, and a new GlTexture must not already carry this size, or no storage would be
  // allocated.
  UpdateTexture({id}, width, height, rgba);
  return {id};
}

// Null pixels are replaced by zeros, so the texture never shows undefined memory.
bool GlDevice::UpdateTexture(TextureHandle handle, int width, int height, const uint8_t* rgba) {
  GlTexture* tex = textures_.Get(handle.id);
  if (!tex) {
    Log::Error("Render: UpdateTexture refused: the texture does not exist");
    return false;
  }
  if (!CheckTexture(width, height, "UpdateTexture")) return false;
  MakeCurrent();
  std::vector<uint8_t> blank;
  if (!rgba) {
    blank.assign(static_cast<size_t>(width) * height * 4, 0);
    rgba = blank.data();
  }
  glBindTexture(GL_TEXTURE_2D, tex->id);
  state_.texture = ~0u;
  // An unchanged size reuses the existing storage; a new size has to allocate it again.
  if (tex->width == width && tex->height == height)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (tex->filter == TextureFilter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
  tex->width = width;
  tex->height = height;
  return true;
}

void GlDevice::DestroyTexture(TextureHandle handle) {
  GlTexture* tex = textures_.Get(handle.id);
  if (!tex) return;
  MakeCurrent();
  glDeleteTextures(1, &tex->id);
  state_.texture = ~0u;
  textures_.Remove(handle.id);
}

// Always yields a texture that can be bound, so shaders can multiply by the sample without a
// special case for untextured draws.
GLuint GlDevice::TextureFor(TextureHandle handle) {
  if (!handle) return whiteTexture_;
  GlTexture* tex = textures_.Get(handle.id);
  return tex ? tex->id : whiteTexture_;  // a destroyed texture draws white, like a missing one
}

// Brings GPU copies of glyph pages up to date on demand, when a UI command first needs them.
GLuint GlDevice::FontPageTexture(int page) {
  const auto& pages = fonts_.pages();
  if (page < 0 || page >= static_cast<int>(pages.size())) return whiteTexture_;
  // fontPages_ is indexed by page number, so asking for page 2 first also creates 0 and 1. Those
  // receive their pixels when they are requested themselves.
  while (static_cast<int>(fontPages_.size()) <= page) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Coverage lives in red; read it as white with that alpha so UI shading needs no branch.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    fontPages_.push_back(id);
    // ~0u marks the page as not uploaded, so the version check below sends it on first use.
    fontPageVersions_.push_back(~0u);
    state_.texture = ~0u;
  }
  const FontAtlas::Page& p = pages[page];
  // The whole page is sent again when its version differs, so glyphs added to the atlas appear
  // once the version changes.
  if (fontPageVersions_[page] != p.version) {
    glBindTexture(GL_TEXTURE_2D, fontPages_[page]);
    state_.texture = ~0u;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, p.width, p.height, 0, GL_RED, GL_UNSIGNED_BYTE, p.alpha.data());
    fontPageVersions_[page] = p.version;
  }
  return fontPages_[page];
}

}  // namespace engine::gfx
