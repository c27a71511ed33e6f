#pragma once
// A framebuffer of the game's own, which keeps its pixels from one frame to
// the next (a window's back buffer does not after a swap), so that a frame can
// be drawn only where it changed. Multisampled on request, with a
// single-sampled copy that the finished frame is resolved into to be read or
// shown. Each frame resolves only the part it drew: a software rasteriser's
// multisampled scissor can touch samples just outside the part it cuts to,
// and those are cleared again before they are next drawn and resolved.
// A driver may give more samples than asked: llvmpipe's only multisampled
// count is four, so two asked for are four drawn, about three times the
// rasterising of one (every sample's coverage, depth, stencil and blending;
// the fragment program still runs once a pixel).
// Needs a current context.
#include "engine/render/ScreenArea.h"

namespace Engine::Platform {

class FrameTarget {
 public:
  // Throws GraphicsUnavailableError when the driver cannot make it.
  FrameTarget(int width, int height, int samples);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // For drawing and reading, with the viewport over all of it.
  void Bind();
  // After drawing a frame: the part it drew, resolved into the single-sampled copy.
  void MarkDrawn(const Render::ScreenRect& area);
  // Binds the finished frame for reading.
  void BindForReading();
  // Copies the finished frame into another framebuffer of the same size (0: a window's).
  void CopyTo(unsigned framebuffer);

 private:
  void Release();
  unsigned Finished() const { return _resolveFramebuffer != 0 ? _resolveFramebuffer : _framebuffer; }

  int _width;
  int _height;
  int _samples;
  unsigned _framebuffer = 0;
  unsigned _colorBuffer = 0;
  unsigned _depthBuffer = 0;
  // The single-sampled copy a multisampled frame is resolved into.
  unsigned _resolveFramebuffer = 0;
  unsigned _resolveColorBuffer = 0;
};

}  // namespace Engine::Platform
