// GlDevice: drawing views (instanced batches, sky, lines, particles) and the UI.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/device/GlDevice.h"

namespace engine::gfx {

namespace {

// Turns a view's meshes, ribbons, particles and sky into GL draw calls, and draws UI batches in
// screen space. DrawView clears the target, fills the uniform block, uploads the instance buffer
// and then walks the queue, handing each entry to the draw method for its type. The setters skip
// GL calls when state_ already holds the value, so code that changes GL directly must update or
// invalidate state_. DrawView and DrawUI do nothing but log outside a frame. The assertion pins
// the Particle layout, because DrawParticles copies the array to the GPU byte for byte.
static_assert(sizeof(Particle) == 36 && offsetof(Particle, color) == 16 && offsetof(Particle, rotation) == 32,
              "particles are uploaded as they are laid out");

// The ViewData uniform block, std140.
struct ViewBlock {
  // Member order and sizes must mirror ViewData in the shader text, because the whole struct is
  // copied into the uniform buffer in one call.
  float viewProj[16];
  float invViewProj[16];
  // Directions and positions take four floats, since std140 aligns a vec3 to 16 bytes anyway; the
  // spare w carries flags or ranges where needed.
  float cameraPos[4], camRight[4], camUp[4];
  float fogColor[4], fogParams[4];
  float ambient[4];
  float lightDir[4], lightColor[4];
  // The shader declares both point light arrays with 8 entries, so kMaxPointLights has to equal 8,
  // or the members after them are read from the wrong offsets.
  float pointPos[kMaxPointLights][4];
  float pointColor[kMaxPointLights][4];
  // Only the first value is filled, with the point light count; the other three pad it to the
  // ivec4 the shader reads.
  int32_t counts[4];
  float skyTop[4], skyHorizon[4], skyBottom[4], sunDir[4], sunColor[4];
};

// General 4x4 inverse (cofactors); returns the determinant, 0 when singular.
float Invert(const float* m, float* inv) {
  // The sixteen entries are first written as unscaled cofactors, already transposed, and divided
  // by the determinant at the end. inv must not overlap m, because m is read again after inv has
  // been partly written.
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // Expanding along m[0] to m[3] reuses four finished cofactors, so the determinant costs only
  // four more products.
  float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  // On this path inv still holds the undivided cofactors, so a caller that needs a true inverse
  // has to check the result.
  if (det == 0) return 0;
  float s = 1.0f / det;
  for (int i = 0; i < 16; ++i) inv[i] *= s;
  return det;
}

// Only the colour channels are scaled. Alpha passes through as it is, so a light's intensity never
// changes the fourth component.
void Put(float* dst, const Color& c, float scale = 1) {
  dst[0] = c.r * scale;
  dst[1] = c.g * scale;
  dst[2] = c.b * scale;
  dst[3] = c.a;
}

void Put(float* dst, Vec3 v, float w) {
  dst[0] = v.x;
  dst[1] = v.y;
  dst[2] = v.z;
  dst[3] = w;
}

// A vector too short to normalise becomes exactly zero instead of NaN. DrawLine tests for that
// zero to detect a missing side direction.
Vec3 Normalized(Vec3 v) {
  float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return len > 1e-12f ? Vec3{v.x / len, v.y / len, v.z / len} : Vec3{0, 0, 0};
}

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

// The results are the values of u_fogMode in the fog shader code, so both sides have to change
// together.
int GlDevice::FogModeFor(ShaderKind kind) {
  // An additive surface is summed onto what is behind it; mixing in the fog colour would brighten
  // the fog, so it fades to black instead.
  if (kind == ShaderKind::Additive) return 1;
  if (kind == ShaderKind::UI) return 2;
  return 0;
}

// Uniform values stay with the program object, so skipping a redundant bind loses none of them.
void GlDevice::UseProgram(ProgramId id) {
  if (state_.program == programs_[id].id) return;
  state_.program = programs_[id].id;
  glUseProgram(state_.program);
}

// The blend function is set only when the mode changes, so a glBlendFunc call made elsewhere would
// stay in force until the next change of mode.
void GlDevice::SetBlend(BlendMode mode) {
  const int m = static_cast<int>(mode);
  if (state_.blend == m) return;
  state_.blend = m;
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // The alpha channel has its own factors. Alpha mode accumulates coverage: a source of 0.5 over a
  // destination of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Additive mode leaves the destination alpha as
  // it was.
  if (mode == BlendMode::Alpha)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

// Test and write are tracked separately, but GL writes no depth while the test is disabled, so
// (false, true) stores nothing.
void GlDevice::SetDepth(bool test, bool write) {
  if (state_.depthTest != static_cast<int>(test)) {
    state_.depthTest = test;
    test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  }
  if (state_.depthWrite != static_cast<int>(write)) {
    state_.depthWrite = write;
    glDepthMask(write ? GL_TRUE : GL_FALSE);
  }
}

// Culling and winding are compared separately, so a draw that only flips the winding costs a
// single GL call.
void GlDevice::SetCull(bool cull, GLenum frontFace) {
  if (state_.cull != static_cast<int>(cull)) {
    state_.cull = cull;
    cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
  }
  // Front faces still matter without culling: lighting flips the normal on the back.
  if (state_.frontFace != frontFace) {
    state_.frontFace = frontFace;
    glFrontFace(frontFace);
  }
}

// Works on texture unit 0 alone, which the samplers are set to. Code that calls glBindTexture
// itself must set state_.texture to ~0u, or the early return here could leave the wrong texture
// bound.
void GlDevice::BindTexture(GLuint texture) {
  if (state_.texture == texture) return;
  state_.texture = texture;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// The same rule holds for vertex arrays: after a direct glBindVertexArray or a deletion,
// state_.vao has to be reset to ~0u.
void GlDevice::BindVao(GLuint vao) {
  if (state_.vao == vao) return;
  state_.vao = vao;
  glBindVertexArray(vao);
}

// Renders one camera into the frame, possibly through a smaller offscreen target. The queue refers
// to lines and particles by index, so both spans have to stay unchanged until this returns.
void GlDevice::DrawView(const View& view, std::span<const DrawItem> items, std::span<const LineStrip> lines,
                        std::span<const ParticleBatch> particles) {
  if (!inFrame_) {
    Log::Error("Render: DrawView outside BeginFrame/EndFrame is ignored");
    return;
  }
  MakeCurrent();
  RectInt vp = view.viewport;
  // An empty viewport means the whole surface.
  if (vp.w <= 0 || vp.h <= 0) vp = {0, 0, width_, height_};
  // A scaled view paints its own pixels completely, so it can be drawn small and stretched.
  const RectInt screenVp = vp;
  // Factors of zero or less, and those from 0.999 up, draw at full size, which saves the extra
  // target and the blits.
  const bool scaled = view.resolutionScale > 0 && view.resolutionScale < 0.999f &&
                      (view.clear == ClearFlags::Color || view.clear == ClearFlags::Sky);
  if (scaled) {
    // The small target is drawn from its own origin; the requested position comes back only in the
    // blit. A 1280x720 view at 0.5 renders at 640x360, and the floor of 1 keeps tiny views from
    // getting a zero-sized target.
    vp = {0, 0, std::max(1, static_cast<int>(std::lround(screenVp.w * view.resolutionScale))),
          std::max(1, static_cast<int>(std::lround(screenVp.h * view.resolutionScale)))};
    EnsureScaledTarget(vp.w, vp.h);
    glBindFramebuffer(GL_FRAMEBUFFER, scaledFbo_);
  }
  queue_.Build(view, items, lines, particles, this, scaled ? vp.h : height_);
  glViewport(vp.x, vp.y, vp.w, vp.h);
  if (view.clear != ClearFlags::None) {
    // glClear ignores the viewport but obeys the scissor, so without this the clear would wipe
    // other views on the same surface.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.w, vp.h);
    // A depth clear has no effect while depth writes are masked, and the previous draw may have
    // left them off. state_ is updated by hand because this bypasses SetDepth.
    glDepthMask(GL_TRUE);
    state_.depthWrite = 1;
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (view.clear == ClearFlags::Color || view.clear == ClearFlags::Sky) {
      // A sky view clears to the horizon colour, which shows wherever the sky itself is not drawn.
      const Color& c = view.clear == ClearFlags::Sky ? view.sky.horizon : view.clearColor;
      glClearColor(c.r, c.g, c.b, 1);
      bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    // The scissor has to be off again before drawing and before the blits at the end, since it
    // would cut both.
    glDisable(GL_SCISSOR_TEST);
  }

  ViewBlock block{};
  MultiplyColumnMajor(view.projection.m, view.view.m, block.viewProj);
  // The determinant serves twice: inside Invert for the scaling and here for its sign. A singular
  // matrix returns 0 and so takes the GL_CW branch.
  const float det = Invert(block.viewProj, block.invViewProj);
  // A mirrored camera (negative determinant) turns clockwise faces anticlockwise on screen.
  const GLenum frontFace = det >= 0 ? GL_CW : GL_CCW;
  // The matrix is column-major, so elements 0, 4, 8 form its first row, the camera's right axis in
  // world space, and 1, 5, 9 its up axis. Normalising drops any scale in the view matrix, which
  // would otherwise resize particles.
  const float* v = view.view.m;
  Put(block.cameraPos, view.cameraPosition, 1);
  Put(block.camRight, Normalized({v[0], v[4], v[8]}), 0);
  Put(block.camUp, Normalized({v[1], v[5], v[9]}), 0);
  Put(block.fogColor, view.fog.color);
  block.fogParams[0] = static_cast<float>(view.fog.mode);
  block.fogParams[1] = view.fog.start;
  block.fogParams[2] = view.fog.end;
  block.fogParams[3] = view.fog.density;
  Put(block.ambient, view.ambient);
  // The shader wants the vector towards the light, hence the negation. A zero direction stays zero
  // and adds no diffuse light.
  const Vec3 toLight = Normalized({-view.light.direction.x, -view.light.direction.y, -view.light.direction.z});
  Put(block.lightDir, toLight, view.light.enabled ? 1.0f : 0.0f);
  Put(block.lightColor, view.light.color, view.light.intensity);
  const int points = std::clamp(view.pointLightCount, 0, kMaxPointLights);
  for (int i = 0; i < points; ++i) {
    const PointLight& p = view.pointLights[i];
    // The floor also catches negative ranges: the shader compares against the squared range, so a
    // negative one would pass that test and make the falloff rise above 1.
    Put(block.pointPos[i], p.position, std::max(p.range, 1e-3f));
    Put(block.pointColor[i], p.color, p.intensity);
  }
  block.counts[0] = points;
  Put(block.skyTop, view.sky.top);
  Put(block.skyHorizon, view.sky.horizon);
  Put(block.skyBottom, view.sky.bottom);
  const Vec3 sunDir = view.sky.sunDirection;
  Put(block.sunDir, Normalized({-sunDir.x, -sunDir.y, -sunDir.z}), 0);
  // Alpha is the sun's strength here; the shader multiplies by it and skips the sun entirely at 0.
  Put(block.sunColor, view.sky.sunColor);
  glBindBuffer(GL_UNIFORM_BUFFER, viewUbo_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
  // Binding point 0 is the one BuildPrograms assigns to ViewData, so one bind serves all programs
  // that use the block.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewUbo_);

  // All instances go up before the first draw, because each batch only points at its slice of this
  // buffer. Uploading again inside the loop would replace storage that later batches still refer
  // to.
  UploadInstances(queue_.instances());

  for (const QueuedDraw& d : queue_.draws()) {
    switch (d.type) {
      // A mirrored model reverses the winding once more, so it takes the opposite of the view's
      // front face; under a mirrored camera the two flips cancel out.
      case QueuedDraw::Type::Mesh: DrawMeshBatch(d, d.mirrored ? (frontFace == GL_CW ? GL_CCW : GL_CW) : frontFace); break;
      case QueuedDraw::Type::Line:
        SetCull(d.cull, frontFace);
        DrawLine(view, lines[d.source], d);
        break;
      case QueuedDraw::Type::Particles:
        SetCull(false, frontFace);
        DrawParticles(particles[d.source], d);
        break;
      case QueuedDraw::Type::SkyBackground: DrawSkyBackground(); break;
    }
  }
  if (scaled) {
    // Colour filtered up; depth too, so a camera drawn over this one still sees the scene.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scaledFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // Colour and depth are blitted separately because GL accepts linear filtering for colour only;
    // a depth blit must use GL_NEAREST.
    glBlitFramebuffer(0, 0, vp.w, vp.h, screenVp.x, screenVp.y, screenVp.x + screenVp.w, screenVp.y + screenVp.h,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBlitFramebuffer(0, 0, vp.w, vp.h, screenVp.x, screenVp.y, screenVp.x + screenVp.w, screenVp.y + screenVp.h,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  }
}

// Draws one batch of instances that share mesh, texture and state. A mesh that no longer exists or
// has no indices is skipped without a message.
void GlDevice::DrawMeshBatch(const QueuedDraw& d, GLenum frontFace) {
  GlMesh* mesh = meshes_.Get(d.mesh.id);
  if (!mesh || mesh->indexCount == 0) return;
  // Kinds other than Lit and Sky, Additive and UI among them, share the unlit program and differ
  // through the fog mode and the queued blend and depth state.
  const ProgramId program = d.shader == ShaderKind::Lit ? kLit : d.shader == ShaderKind::Sky ? kSkyMesh : kUnlit;
  UseProgram(program);
  // The mode is sent on every draw because kinds sharing a program need different values. The
  // location is negative where the linker dropped the uniform.
  if (programs_[program].fogMode >= 0) glUniform1i(programs_[program].fogMode, FogModeFor(d.shader));
  SetBlend(d.blend);
  SetDepth(d.depthTest, d.depthWrite);
  SetCull(d.cull, frontFace);
  BindTexture(TextureFor(d.texture));
  BindVao(mesh->vao);
  // Must follow BindVao, since the attribute pointers are stored in whichever vertex array is
  // bound.
  BindInstances(d.firstInstance);
  glDrawElementsInstanced(mesh->primitive, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(d.instanceCount));
  ++stats_.drawCalls;
  stats_.instances += static_cast<int>(d.instanceCount);
  // Widening before the multiplication keeps large batches from overflowing; line meshes add no
  // triangles.
  if (mesh->primitive == GL_TRIANGLES) stats_.triangles += static_cast<int64_t>(mesh->indexCount / 3) * d.instanceCount;
}

// Builds a camera-facing ribbon on the CPU: two vertices per point, pushed half the width to
// either side, and two triangles per segment. It is rebuilt on each call because the sides depend
// on the camera position.
void GlDevice::DrawLine(const View& view, const LineStrip& line, const QueuedDraw& d) {
  const auto& pts = line.points;
  const size_t n = pts.size();
  if (n < 2) return;
  // Two points cannot enclose anything, so the loop flag needs at least three.
  const bool loop = line.loop && n > 2;
  lineVertices_.clear();
  lineIndices_.clear();
  float total = 0;
  // The full length has to be known before the first vertex, because stretched texture coordinates
  // are fractions of it.
  for (size_t i = 1; i < n; ++i) total += Length(Sub(pts[i].position, pts[i - 1].position));
  if (loop) total += Length(Sub(pts[0].position, pts[n - 1].position));
  const size_t count = loop ? n + 1 : n;  // a loop repeats its first point at the end
  // Fallback side for a first point that has no usable direction; afterwards it holds the last
  // side used, so the ribbon does not twist at such points.
  Vec3 lastSide{0, 1, 0};
  float along = 0;
  for (size_t k = 0; k < count; ++k) {
    const size_t i = k % n;
    const Vec3 p = pts[i].position;
    if (k > 0) along += Length(Sub(p, pts[(k - 1) % n].position));
    // Direction along the line here, from the neighbours on either side.
    size_t prev = k == 0 ? (loop ? n - 1 : 0) : (k - 1) % n;
    // On a loop of 4 points, k = 4 is point 0 again with neighbours 3 and 1, the same as k = 0, so
    // both ends get the same side and the seam closes. On an open line the end points use
    // themselves as the missing neighbour.
    size_t next = k + 1 < count ? (k + 1) % n : (loop ? 1 % n : i);
    Vec3 tangent = Sub(pts[next].position, pts[prev].position);
    // The cross product is perpendicular to both the line and the direction to the camera, which
    // turns the flat side of the ribbon towards the viewer.
    Vec3 side = Normalized(Cross(tangent, Sub(view.cameraPosition, p)));
    if (side.x == 0 && side.y == 0 && side.z == 0) side = lastSide;  // looking straight down the line
    lastSide = side;
    const float half = pts[i].width * 0.5f;
    // Tiling repeats the texture per world unit, while the other mode runs from 0 to 1 over the
    // whole line. If all points coincide the length is 0 and u stays 0 instead of dividing by it.
    const float u = line.textureMode == LineTextureMode::Tile ? along : (total > 0 ? along / total : 0);
    const Color32 c = ToColor32(pts[i].color);
    lineVertices_.push_back({p.x + side.x * half, p.y + side.y * half, p.z + side.z * half, u, 0, c});
    lineVertices_.push_back({p.x - side.x * half, p.y - side.y * half, p.z - side.z * half, u, 1, c});
    if (k > 0) {
      // b is the first vertex of the previous point. For k = 1 it is 0, giving triangles 0, 2, 1
      // and 1, 2, 3.
      uint32_t b = static_cast<uint32_t>(2 * (k - 1));
      lineIndices_.insert(lineIndices_.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
    }
  }
  const size_t vbytes = lineVertices_.size() * sizeof(LineVertex);
  const size_t ibytes = lineIndices_.size() * sizeof(uint32_t);
  // The vertex array must be bound first, because the element buffer binding below is recorded in
  // it.
  BindVao(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), lineVertices_.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, lineEbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), lineIndices_.data(), GL_STREAM_DRAW);

  const ProgramId program = d.shader == ShaderKind::Lit ? kLit : d.shader == ShaderKind::Sky ? kSkyMesh : kUnlit;
  UseProgram(program);
  if (programs_[program].fogMode >= 0) glUniform1i(programs_[program].fogMode, FogModeFor(d.shader));
  SetBlend(d.blend);
  SetDepth(d.depthTest, d.depthWrite);
  // Ribbons face the camera but their winding depends on the line's direction.
  SetCull(false, state_.frontFace);
  BindTexture(TextureFor(d.texture));
  BindInstances(d.firstInstance);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(lineIndices_.size()), GL_UNSIGNED_INT, nullptr, 1);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int64_t>(lineIndices_.size() / 3);
}

// Draws the batch as instanced quads that the vertex shader turns to the camera. Tint and texture
// transform are uniforms since the whole batch shares one material.
void GlDevice::DrawParticles(const ParticleBatch& batch, const QueuedDraw& d) {
  const size_t count = batch.particles.size();
  if (count == 0) return;
  UseProgram(kParticles);
  const Program& p = programs_[kParticles];
  glUniform1i(p.fogMode, FogModeFor(d.shader));
  const Material& m = batch.material;
  glUniform4f(p.tint, m.color.r, m.color.g, m.color.b, m.color.a);
  glUniform4f(p.uvST, m.textureOffset.x, m.textureOffset.y, m.textureScale.x, m.textureScale.y);
  SetBlend(d.blend);
  SetDepth(d.depthTest, d.depthWrite);
  BindTexture(TextureFor(d.texture));
  BindVao(particleVao_);
  const size_t bytes = count * sizeof(Particle);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  // Capacity at least doubles when it grows: with 1000 bytes held, a need of 1100 allocates 2000.
  // This spares repeated growth when counts creep upwards.
  if (bytes > particleCapacity_) particleCapacity_ = std::max(bytes, particleCapacity_ * 2);
  // Passing nullptr requests fresh storage, so the driver need not wait for draws still reading
  // the previous particles.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch.particles.data());
  const GLsizei stride = sizeof(Particle);
  // Attribute 4 reads four floats from position, so the particle's size, which directly follows
  // it, arrives as w.
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Particle, position)));
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Particle, color)));
  glVertexAttribPointer(6, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Particle, rotation)));
  // Each instance is a strip of four corners, hence the two triangles per particle counted below.
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
  ++stats_.drawCalls;
  stats_.instances += static_cast<int>(count);
  stats_.triangles += static_cast<int64_t>(2 * count);
}

void GlDevice::DrawSkyBackground() {
  // Drawn after the opaque scene on the far plane, so only uncovered pixels are shaded.
  UseProgram(kSkyBackground);
  SetBlend(BlendMode::Opaque);
  SetDepth(true, false);
  // Winding does not matter for this triangle; the stored value is kept to avoid a state change,
  // with GL_CW standing in when none has been set yet.
  SetCull(false, state_.frontFace ? state_.frontFace : GL_CW);
  // The vertex shader derives its corners from gl_VertexID, but a core profile still needs some
  // vertex array bound.
  BindVao(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  ++stats_.triangles;
}

// Draws the batch's commands in order with depth off, so later ones cover earlier ones. The
// viewport is reset to the full surface because DrawView may have left a smaller one.
void GlDevice::DrawUI(const UiBatch& batch) {
  if (!inFrame_) {
    Log::Error("Render: DrawUI outside BeginFrame/EndFrame is ignored");
    return;
  }
  if (batch.empty()) return;
  MakeCurrent();
  // Glyph commands store page numbers that only mean something in the atlas they were laid out
  // with. With foreign fonts the text is skipped, the other commands still draw, and the error is
  // logged once.
  const bool ownFonts = batch.fonts() == nullptr || batch.fonts() == &fonts_;
  if (!ownFonts) {
    if (!foreignFontsReported_) Log::Error("Render: UI text laid out with another device's fonts is not drawn");
    foreignFontsReported_ = true;
  }
  glViewport(0, 0, width_, height_);
  UseProgram(kUi);
  glUniform2f(programs_[kUi].screen, static_cast<float>(width_), static_cast<float>(height_));
  SetBlend(BlendMode::Alpha);
  SetDepth(false, false);
  SetCull(false, state_.frontFace ? state_.frontFace : GL_CW);
  BindVao(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(UiVertex)),
               batch.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices().size() * sizeof(uint32_t)),
               batch.indices().data(), GL_STREAM_DRAW);
  bool scissor = false;
  for (const UiCommand& cmd : batch.commands()) {
    if (cmd.indexCount == 0) continue;
    if (cmd.fontPage >= 0 && !ownFonts) continue;
    // FontPageTexture may create or refresh a page and invalidates state_.texture when it does, so
    // the bind around it still takes effect.
    BindTexture(cmd.fontPage >= 0 ? FontPageTexture(cmd.fontPage) : TextureFor(cmd.texture));
    // The local flag toggles the scissor test only between clipped and unclipped commands, while
    // the rectangle is set for each clipped one.
    if (cmd.clipped) {
      if (!scissor) glEnable(GL_SCISSOR_TEST);
      scissor = true;
      glScissor(cmd.clip.x, cmd.clip.y, cmd.clip.w, cmd.clip.h);
    } else if (scissor) {
      glDisable(GL_SCISSOR_TEST);
      scissor = false;
    }
    // With a bound element buffer the pointer argument is a byte offset: a firstIndex of 6 becomes
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(cmd.firstIndex) * sizeof(uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += cmd.indexCount / 3;
  }
  // If the last command was clipped, the test would otherwise stay on and cut later clears and
  // draws.
  if (scissor) glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gfx
