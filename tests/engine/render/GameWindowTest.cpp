#include "engine/platform/GameWindow.h"

#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/GraphicsContext.h"

namespace {

using Engine::Platform::GameWindow;

// SDL's own offscreen video driver makes a real window and context with no
// display to show them on.
std::unique_ptr<GameWindow> OpenOffscreenWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::unique_ptr<GameWindow> window;
  try {
    window = std::make_unique<GameWindow>();
  } catch (const Engine::Platform::GraphicsUnavailableError&) {
  }
  unsetenv("SDL_VIDEODRIVER");
  return window;
}

// GL_FRAMEBUFFER_DEFAULT for a buffer the window has, GL_NONE for one it has not.
GLint WindowBuffer(GLenum attachment) {
  GLint kind = -1;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
  return kind;
}

// The game draws into its own framebuffer and only copies the colour into the
// window's: depth and stencil there would be memory nothing ever uses.
TEST(GameWindowTest, TheWindowsOwnBufferHoldsColourOnly) {
  const auto window = OpenOffscreenWindow();
  if (!window) GTEST_SKIP() << "no OpenGL window can be made here";
  EXPECT_EQ(WindowBuffer(GL_BACK_LEFT), GL_FRAMEBUFFER_DEFAULT);
  EXPECT_EQ(WindowBuffer(GL_DEPTH), GL_NONE);
  EXPECT_EQ(WindowBuffer(GL_STENCIL), GL_NONE);
}

}  // namespace
