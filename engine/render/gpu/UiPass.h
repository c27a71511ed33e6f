#pragma once
// Private: canvas triangles, textured from the font atlas where they carry
// uvs. World-space canvases are depth-tested against the scene; screen-space
// ones are drawn over everything in order. Each pass uploads all its canvases
// at once and draws the canvases that share a placement in one call.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/gpu/ShaderProgram.h"

namespace Engine::Render {

class UiPass {
 public:
  explicit UiPass(const FontAtlas& font);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Each returns the draw calls issued.
  int DrawWorld(const DrawList& list);
  int DrawScreen(const DrawList& list);

 private:
  void BeginLayers();
  int DrawLayers(const std::vector<UiLayer>& layers, const Matrix4x4& toClip);

  ShaderProgram _shader;
  int _toClip;
  int _atlasSampler;
  unsigned _vertexArray = 0;
  unsigned _buffer = 0;
  unsigned _atlas = 0;
  std::vector<UiVertex> _vertices;  // every layer of a pass, kept from frame to frame
};

}  // namespace Engine::Render
