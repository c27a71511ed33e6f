#pragma once
// Private to the renderer's sources: the OpenGL 3.3 core API, with prototypes
// straight from libGL (Mesa exports them; no loader is needed).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
