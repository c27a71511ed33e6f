#include "engine/platform/OffscreenContext.h"

#define GL_GLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/DriverResidency.h"

namespace Engine::Platform {

struct OffscreenContext::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;

  ~Egl() {
    if (display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    eglTerminate(display);
  }

  [[noreturn]] static void Fail(const char* step) {
    throw GraphicsUnavailableError(
        fmt::format("Offscreen rendering is unavailable: {} failed (EGL error 0x{:x})", step, eglGetError()));
  }

  void Open() {
    const DriverResidency driver;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) Fail("eglGetPlatformDisplayEXT lookup");
    display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) Fail("opening the surfaceless display");
    EGLint major = 0;
    EGLint minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE) {
      display = EGL_NO_DISPLAY;
      Fail("eglInitialize");
    }
    // Without the pbuffer bit the surfaceless platform matches no config.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                       EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                                       EGL_DEPTH_SIZE,   24,              EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) != EGL_TRUE || count == 0)
      Fail("eglChooseConfig");
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) Fail("eglBindAPI");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) Fail("eglCreateContext");
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) Fail("eglMakeCurrent");
    driver.KeepNewlyLoaded();
  }
};

OffscreenContext::OffscreenContext(int width, int height, int samples)
    : _egl(std::make_unique<Egl>()), _width(width), _height(height), _samples(samples) {
  _egl->Open();
  CreateTarget();
}

OffscreenContext::~OffscreenContext() { DeleteTarget(); }

void OffscreenContext::CreateTarget() {
  if (_samples > 1) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    _samples = std::min(_samples, static_cast<int>(most));
  }
  const auto storage = [this](GLenum format) {
    if (_samples > 1)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, _width, _height);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, format, _width, _height);
  };
  if (_samples > 1) {
    glGenRenderbuffers(1, &_resolveColorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _resolveColorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
    glGenFramebuffers(1, &_resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColorBuffer);
  }
  glGenRenderbuffers(1, &_colorBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
  storage(GL_RGBA8);
  glGenRenderbuffers(1, &_depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
  storage(GL_DEPTH24_STENCIL8);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw GraphicsUnavailableError("Offscreen rendering is unavailable: the framebuffer is incomplete");
}

void OffscreenContext::DeleteTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_colorBuffer);
  glDeleteRenderbuffers(1, &_depthBuffer);
  glDeleteFramebuffers(1, &_resolveFramebuffer);
  glDeleteRenderbuffers(1, &_resolveColorBuffer);
  _framebuffer = _colorBuffer = _depthBuffer = _resolveFramebuffer = _resolveColorBuffer = 0;
}

void OffscreenContext::BindTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _width, _height);
}

void OffscreenContext::Present() { glFinish(); }

void OffscreenContext::BindForReading() {
  BindTarget();
  if (_resolveFramebuffer == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
}

void OffscreenContext::Resize(int width, int height) {
  if (width == _width && height == _height) return;
  DeleteTarget();
  _width = width;
  _height = height;
  CreateTarget();
}

}  // namespace Engine::Platform
