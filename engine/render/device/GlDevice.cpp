// GlDevice: SDL window or offscreen EGL context, the frame target, frames and capture.
#include "engine/render/device/GlDevice.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::gfx {

namespace {
constexpr int kMinGlVersion = 33;  // epoxy's major * 10 + minor
}

// When Init fails, the half-built device is destroyed on return. The destructor therefore has to
// cope with a device that stopped at any step of Init.
std::unique_ptr<GlDevice> GlDevice::Open(Mode mode, int width, int height, const std::string& title,
                                         std::string* error) {
  std::unique_ptr<GlDevice> device(new GlDevice());
  if (!device->Init(mode, width, height, title, error)) return nullptr;
  return device;
}

bool GlDevice::Init(Mode mode, int width, int height, const std::string& title, std::string* error) {
  mode_ = mode;
  width = std::max(width, 1);
  height = std::max(height, 1);
  const bool offscreen = mode == Mode::Offscreen;
  // A running SDL video subsystem keeps the driver it started with, so the mode must match it.
  // This return comes before sdlVideo_ is set, so the destructor leaves the other user's video
  // subsystem alone.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* current = SDL_GetCurrentVideoDriver();
    const bool isOffscreen = current && std::strcmp(current, "offscreen") == 0;
    if (offscreen != isOffscreen) {
      *error = std::string("SDL video is already running with the '") + (current ? current : "?") + "' driver";
      return false;
    }
  } else if (offscreen) {
    // Chosen before SDL starts video; a hint rather than the environment so a later window
    // in the same process still gets the real driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  // SDL counts subsystem starts, so this call is also made when video is already running. It takes
  // a reference of its own, which the destructor gives back.
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) {
    *error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  // Set as soon as the reference is held, so that every later failure in this method still
  // releases it through the destructor.
  sdlVideo_ = true;
  if (!offscreen) {
    // With no display SDL quietly picks its offscreen driver: a window nobody can see. Say
    // so instead, so the caller can go headless on purpose (unless that driver was asked for).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // With SDL_VIDEODRIVER unset, a "dummy" driver fails here. With SDL_VIDEODRIVER=dummy the
    // names match and the window is created.
    if (invisible && !(asked && std::strcmp(asked, driver) == 0)) {
      *error = std::string("no display (SDL found only its '") + driver + "' video driver)";
      return false;
    }
  }

  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, offscreen ? 0 : 1);
  // Frames are drawn into our own target; the window only receives the finished picture.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    *error = std::string("cannot create a window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    *error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (epoxy_gl_version() < kMinGlVersion || !epoxy_is_desktop_gl()) {
    *error = "OpenGL 3.3 core is not available (got " + std::to_string(epoxy_gl_version()) + ")";
    return false;
  }
  // The render target is measured in pixels, which can differ from window units on a high-DPI
  // display: an 800 x 600 window at scale 2 has a 1600 x 1200 drawable. Offscreen keeps the size
  // asked for.
  if (!offscreen) {
    SDL_GL_SetSwapInterval(1);
    SDL_GL_GetDrawableSize(window_, &width, &height);
  }
  // InitGl only generates the names of the frame target. ResizeTarget gives them storage, so it
  // has to come second.
  if (!InitGl(error)) return false;
  ResizeTarget(width, height);
  const GLubyte* name = glGetString(GL_RENDERER);
  renderer_ = name ? reinterpret_cast<const char*>(name) : "OpenGL";
  return true;
}

bool GlDevice::InitGl(std::string* error) {
  if (!BuildPrograms(error)) return false;
  // Rows are taken as tightly packed. With GL's default alignment of 4, a row of 5 bytes would be
  // read as if it were padded to 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Equal depth passes, so a fragment at the far plane (1.0) still shows over a buffer cleared to
  // 1.0. GL_LESS would reject it.
  glDepthFunc(GL_LEQUAL);

  glGenFramebuffers(1, &fbo_);
  glGenRenderbuffers(1, &colorRb_);
  glGenRenderbuffers(1, &depthRb_);

  glGenBuffers(1, &viewUbo_);
  glGenBuffers(1, &instanceVbo_);

  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps. With level 0 alone the texture would be
  // incomplete and would not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // A core profile refuses to draw without a bound vertex array, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &emptyVao_);

  // Lines: one streamed buffer of camera-facing ribbons.
  glGenVertexArrays(1, &lineVao_);
  glGenBuffers(1, &lineVbo_);
  glGenBuffers(1, &lineEbo_);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  // The element buffer binding is stored in the bound vertex array, so the array must be bound
  // first. The GL_ARRAY_BUFFER binding is not stored; each glVertexAttribPointer call captures it
  // instead.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, lineEbo_);
  const GLsizei lineStride = sizeof(LineVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, lineStride, reinterpret_cast<void*>(offsetof(LineVertex, x)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, lineStride, reinterpret_cast<void*>(offsetof(LineVertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, lineStride,
                        reinterpret_cast<void*>(offsetof(LineVertex, color)));
  SetupInstanceAttributes(lineVao_);

  // Particles: a unit quad instanced per particle.
  const float quad[8] = {-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &quadVbo_);
  glGenBuffers(1, &particleVbo_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // A divisor of 1 advances these attributes once per particle, while location 0 steps through the
  // four quad corners. Their pointers are not set here, so they must be set before this vertex
  // array is drawn.
  for (GLuint loc : {4u, 5u, 6u}) {
    glEnableVertexAttribArray(loc);
    glVertexAttribDivisor(loc, 1);
  }

  // UI: one streamed buffer per frame.
  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glGenBuffers(1, &uiEbo_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
  const GLsizei uiStride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);

  // Attributes a mesh leaves out read these constants: white colour, up normal.
  glVertexAttrib3f(1, 0, 1, 0);
  // These values belong to the context, not to a vertex array, so setting them once covers each
  // vertex array that leaves the attribute disabled.
  glVertexAttrib4f(2, 1, 1, 1, 1);
  glVertexAttrib2f(3, 0, 0);

  // GL holds an error flag until it is read, so a single check at the end covers the whole setup.
  GLenum err = glGetError();
  if (err != GL_NO_ERROR) {
    *error = "GL setup failed with error " + std::to_string(err);
    return false;
  }
  return true;
}

// Teardown runs in reverse order of creation: GL objects while the context is current, then the
// context, the window and SDL video. GL ignores deletion of name 0, so members that InitGl never
// reached do no harm.
GlDevice::~GlDevice() {
  if (context_) {
    SDL_GL_MakeCurrent(window_, context_);
    for (GLsync& fence : frameFences_) WaitForFence(fence);
    meshes_.ForEach([](GlMesh& m) {
      glDeleteVertexArrays(1, &m.vao);
      glDeleteBuffers(1, &m.vbo);
      glDeleteBuffers(1, &m.ebo);
    });
    textures_.ForEach([](GlTexture& t) { glDeleteTextures(1, &t.id); });
    if (!fontPages_.empty()) glDeleteTextures(static_cast<GLsizei>(fontPages_.size()), fontPages_.data());
    for (Program& p : programs_)
      if (p.id) glDeleteProgram(p.id);
    const GLuint buffers[] = {viewUbo_, instanceVbo_, lineVbo_, lineEbo_, quadVbo_, particleVbo_, uiVbo_, uiEbo_};
    glDeleteBuffers(static_cast<GLsizei>(std::size(buffers)), buffers);
    const GLuint vaos[] = {emptyVao_, lineVao_, particleVao_, uiVao_};
    glDeleteVertexArrays(static_cast<GLsizei>(std::size(vaos)), vaos);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteRenderbuffers(1, &colorRb_);
    glDeleteRenderbuffers(1, &depthRb_);
    glDeleteFramebuffers(1, &fbo_);
    if (scaledFbo_) {
      glDeleteRenderbuffers(1, &scaledColorRb_);
      glDeleteRenderbuffers(1, &scaledDepthRb_);
      glDeleteFramebuffers(1, &scaledFbo_);
    }
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Another context may have been made current since the last call. After switching back, the cached
// state is dropped so that nothing recorded before the switch is relied on.
void GlDevice::MakeCurrent() {
  if (SDL_GL_GetCurrentContext() != context_) {
    SDL_GL_MakeCurrent(window_, context_);
    state_ = {};
  }
}

// Offscreen has no swap to pace, so any interval is accepted there without effect. In a window,
// false means the driver refused the interval.
bool GlDevice::SetVSync(int interval) {
  if (mode_ != Mode::Window) return true;
  MakeCurrent();
  return SDL_GL_SetSwapInterval(interval) == 0;
}

void GlDevice::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  MakeCurrent();
  if (mode_ == Mode::Window) {
    SDL_SetWindowSize(window_, width, height);
    // The size is read back because the drawable can differ from the request, through display
    // scaling or the window manager.
    SDL_GL_GetDrawableSize(window_, &width, &height);
  }
  ResizeTarget(width, height);
}

// BeginFrame calls this for each window frame, so an unchanged size must cost nothing. A real
// change replaces the storage and loses the old picture.
void GlDevice::ResizeTarget(int width, int height) {
  if (width == width_ && height == height_ && fbo_) return;
  width_ = width;
  height_ = height;
  AllocateTarget(fbo_, colorRb_, depthRb_, width, height, "frame");
}

// Colour and depth-stencil storage of one render target; leaves that target bound.
void GlDevice::AllocateTarget(GLuint fbo, GLuint color, GLuint depth, int width, int height, const char* what) {
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  // The packed format holds 24 depth bits and 8 stencil bits in one buffer, so one attachment
  // serves both.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error(std::string("Render: the ") + what + " target of " + std::to_string(width) + " x " +
               std::to_string(height) + " is incomplete");
}

// The target is created on first use and reallocated whenever the size differs in either
// direction. AllocateTarget leaves the scaled target bound, hence the return to the frame target
// at the end.
void GlDevice::EnsureScaledTarget(int width, int height) {
  if (scaledFbo_ && width == scaledWidth_ && height == scaledHeight_) return;
  if (!scaledFbo_) {
    glGenFramebuffers(1, &scaledFbo_);
    glGenRenderbuffers(1, &scaledColorRb_);
    glGenRenderbuffers(1, &scaledDepthRb_);
  }
  scaledWidth_ = width;
  scaledHeight_ = height;
  AllocateTarget(scaledFbo_, scaledColorRb_, scaledDepthRb_, width, height, "scaled");
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void GlDevice::BeginFrame(const Color& clearColor) {
  MakeCurrent();
  stats_ = {};
  // Glyph pages are only dropped here, never while a frame's UI refers to them.
  fonts_.TrimIfFull();
  if (mode_ == Mode::Window) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // A minimised window can report a zero-sized drawable. The last target size is kept then.
    if (w > 0 && h > 0) ResizeTarget(w, h);
  }
  state_ = {};
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
  // glClear obeys the scissor box and the write masks. If an earlier draw had left depth writes
  // off, the old depth values would survive into this frame.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  inFrame_ = true;
}

// Does nothing without a matching BeginFrame, so a second call neither swaps again nor takes
// another fence slot.
void GlDevice::EndFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  MakeCurrent();
  if (mode_ == Mode::Window) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Blits are clipped by the scissor box too, so a leftover clip rectangle would cut the
    // picture.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  } else {
    // A bounded number of frames in flight, as a swap chain keeps them: the oldest is drawn
    // before this one is handed over, so memory stays the same however many are drawn.
    GLsync& fence = frameFences_[nextFence_];
    // With two slots, frame 0 fills slot 0 and frame 1 fills slot 1. Frame 2 comes back to slot 0
    // and waits for frame 0 before storing its own fence there.
    nextFence_ = (nextFence_ + 1) % kFramesInFlight;
    WaitForFence(fence);
    fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Without a swap, nothing else here pushes the commands to the driver, and they could sit in
    // its buffer.
    glFlush();
  }
  GLenum err = glGetError();
  if (err != GL_NO_ERROR && !glErrorReported_) {
    glErrorReported_ = true;  // once: a broken driver would flood the log every frame
    Log::Error("Render: GL error " + std::to_string(err) + " during the frame");
  }
}

// Each try waits up to 1,000,000,000 ns, one second, and a timeout simply tries again. Any other
// result, including a failed wait, ends the loop. The flush bit matters because a fence that was
// never submitted would never signal. Clearing the slot marks it empty.
void GlDevice::WaitForFence(GLsync& fence) {
  if (!fence) return;
  while (glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000) == GL_TIMEOUT_EXPIRED) {
  }
  glDeleteSync(fence);
  fence = nullptr;
}

// Reads the frame target rather than the window, so it works in both modes and also after
// EndFrame. glReadPixels waits until the drawing is finished.
Image GlDevice::CaptureFrame() {
  Image image;
  MakeCurrent();
  image.width = width_;
  image.height = height_;
  // The cast comes first so that the product is computed in size_t and not in int.
  image.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  scratch_.resize(image.rgba.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // GL rows run bottom-up; a picture's run top-down. Alpha in the target is only blending
  // residue, so the picture is opaque.
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    uint8_t* dst = image.rgba.data() + static_cast<size_t>(y) * row;
    // At a height of 480, picture row 0 comes from GL row 479 and row 479 from GL row 0.
    std::memcpy(dst, scratch_.data() + static_cast<size_t>(height_ - 1 - y) * row, row);
    for (size_t i = 3; i < row; i += 4) dst[i] = 255;
  }
  return image;
}

}  // namespace engine::gfx
