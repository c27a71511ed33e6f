#pragma once
// Draws a frame's draw list into the bound framebuffer with OpenGL 3.3 core:
// lit instanced meshes with flat ground shadows, particles, world-space
// canvases, then the screen-space interface on top. Needs a current context.
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/FontAtlas.h"

namespace Engine::Render {

class Renderer {
 public:
  // Throws std::runtime_error when the font is missing or a shader fails.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Draw(const DrawList& list, int width, int height);
  // The GL draw calls the last Draw issued.
  int LastDrawCalls() const { return _lastDrawCalls; }
  const FontAtlas& Font() const { return _font; }

 private:
  struct Passes;
  FontAtlas _font;
  std::unique_ptr<Passes> _passes;
  int _lastDrawCalls = 0;
};

}  // namespace Engine::Render
