#pragma once
// Private: particles as soft round billboards facing the camera, one
// instanced call for all of them.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gpu/ShaderProgram.h"

namespace Engine::Render {

class ParticlePass {
 public:
  ParticlePass();
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  // Returns the draw calls issued.
  int Draw(const DrawList& list);

 private:
  ShaderProgram _shader;
  int _view;
  int _projection;
  unsigned _vertexArray = 0;
  unsigned _buffer = 0;
  std::vector<float> _data;
};

}  // namespace Engine::Render
