/*
 * Opens an EGL context without a surface and draws into a FrameTarget inside it. Egl owns the
 * display and the context, so Open has to succeed before the first FrameTarget is made, and the
 * target has to go before Egl does. Resize replaces the target alone and keeps the context.
 */
#include "engine/platform/OffscreenContext.h"

#define GL_GLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <fmt/format.h>

#include "engine/platform/DriverResidency.h"

namespace Engine::Platform {

// OffscreenContext holds this before Open runs, so when a step of Open throws, the destructor
// still runs and undoes as much as was reached.
struct OffscreenContext::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;

  ~Egl() {
    if (display == EGL_NO_DISPLAY) return;
    // Destroying a context that is still current only marks it for deletion, so it is released
    // first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    eglTerminate(display);
  }

  [[noreturn]] static void Fail(const char* step) {
    // eglGetError reports the thread's latest EGL call, so Fail has to follow the failed call with
    // no other in between.
    throw GraphicsUnavailableError(
        fmt::format("Offscreen rendering is unavailable: {} failed (EGL error 0x{:x})", step, eglGetError()));
  }

  void Open() {
    // Listed before the first EGL call, so that libraries loaded by the steps below count as new.
    const DriverResidency driver;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) Fail("eglGetPlatformDisplayEXT lookup");
    display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) Fail("opening the surfaceless display");
    EGLint major = 0;
    EGLint minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE) {
      // Forgetting the display makes the destructor return early: there is nothing initialised to
      // terminate.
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
    // Finding no match still counts as success, with a count of 0, so both are checked.
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) != EGL_TRUE || count == 0)
      Fail("eglChooseConfig");
    // EGL starts out bound to OpenGL ES, so desktop OpenGL has to be chosen before the context is
    // created.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) Fail("eglBindAPI");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) Fail("eglCreateContext");
    // With no surface there is no default framebuffer to draw into, which is why a FrameTarget is
    // needed.
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) Fail("eglMakeCurrent");
    // Comes last to include what any step above loaded.
    driver.KeepNewlyLoaded();
  }
};

OffscreenContext::OffscreenContext(int width, int height, int samples)
    : _egl(std::make_unique<Egl>()), _samples(samples) {
  _egl->Open();
  _frame = std::make_unique<FrameTarget>(width, height, samples);
}

OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::BindTarget() { _frame->Bind(); }

void OffscreenContext::Present() { glFinish(); }

void OffscreenContext::BindForReading() { _frame->BindForReading(); }

void OffscreenContext::Resize(int width, int height) {
  if (width == Width() && height == Height()) return;
  // The old target goes first, so that two are never held at once.
  _frame.reset();
  _frame = std::make_unique<FrameTarget>(width, height, _samples);
}

}  // namespace Engine::Platform
