/*
 * Builds one framebuffer or, with several samples, a multisampled one to draw in and a plain one
 * to read from. Bind selects the first, MarkDrawn carries the drawn rectangle into the second, and
 * Finished picks the one that reading and copying use. With several samples, whatever is not
 * passed to MarkDrawn is therefore missing from the finished picture.
 */
#include "engine/platform/FrameTarget.h"

// Has to come before the GL headers, which declare the framebuffer functions only when it is
// defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "engine/platform/GraphicsContext.h"

namespace Engine::Platform {

FrameTarget::FrameTarget(int width, int height, int samples)
    : _width(width), _height(height), _samples(samples) {
  if (_samples > 1) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The tests below use the reduced count: 8 asked with a limit of 4 gives 4, and a limit of 1
    // makes a plain target with no resolve buffers.
    _samples = std::min(_samples, static_cast<int>(most));
  }
  // Colour and depth go through the same choice because attachments with different sample counts
  // make a framebuffer incomplete.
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
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // A constructor that throws never gets its destructor run, so the GL objects are given back
    // here.
    Release();
    throw GraphicsUnavailableError("Drawing is unavailable: the frame's framebuffer is incomplete");
  }
}

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_colorBuffer);
  glDeleteRenderbuffers(1, &_depthBuffer);
  glDeleteFramebuffers(1, &_resolveFramebuffer);
  glDeleteRenderbuffers(1, &_resolveColorBuffer);
  // GL ignores deletes of name 0, so resolve buffers that were not made need no test above, and
  // calling this again does no harm.
  _framebuffer = _colorBuffer = _depthBuffer = _resolveFramebuffer = _resolveColorBuffer = 0;
}

void FrameTarget::Bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _width, _height);
}

void FrameTarget::MarkDrawn(const Render::ScreenRect& area) {
  // Without a resolve copy, the framebuffer drawn into is already the finished one.
  if (_resolveFramebuffer == 0 || area.Empty()) return;
  // The scissor test clips blits too, so one left on from drawing would cut the copied area.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
  // Both rectangles are the same because a multisampled blit cannot scale. The resolve copy stays
  // bound for drawing afterwards, so Bind is needed before the next drawing.
  glBlitFramebuffer(area.left, area.bottom, area.right, area.top, area.left, area.bottom, area.right, area.top,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTarget::BindForReading() {
  glBindFramebuffer(GL_FRAMEBUFFER, Finished());
  glViewport(0, 0, _width, _height);
}

void FrameTarget::CopyTo(unsigned framebuffer) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Finished());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine::Platform
