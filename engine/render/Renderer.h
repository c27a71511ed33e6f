#pragma once
// Draws a frame's draw list into the bound framebuffer with OpenGL 3.3 core:
// lit instanced meshes with flat ground shadows, particles, world-space
// canvases, then the screen-space interface on top. Needs a current context.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/ScreenArea.h"

namespace Engine::Render {

class Renderer {
 public:
  // Throws std::runtime_error when the font is missing or a shader fails.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Draw(const DrawList& list, int width, int height);
  // Works out what the list draws (its geometry uploaded, what the camera sees), ahead of drawing it.
  void Prepare(const DrawList& list);
  // Draws the list last prepared, only within each of `parts`: the rest of the
  // bound framebuffer keeps its pixels. Inside them, the pixels are those a whole draw gives.
  void DrawPrepared(const DrawList& list, int width, int height, const ScreenParts& parts);
  // Per mesh instance of the list last prepared: the ball round what it
  // draws of itself, and round its shadow; none for what is not seen.
  const std::vector<Sphere>& MeshReach() const;
  const std::vector<Sphere>& MeshShadowReach() const;
  // Per mesh instance of the list last prepared: the geometry it draws with.
  const std::vector<std::uint64_t>& MeshGeometries() const;
  // The geometries of the opaque instances in the order they are drawn.
  const std::vector<std::uint64_t>& OpaqueOrder() const;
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
