#include "engine/platform/GameWindow.h"

#include <SDL.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <fmt/format.h>

#include "engine/platform/DriverResidency.h"

namespace Engine::Platform {
namespace {
SDL_Window* AsWindow(void* window) { return static_cast<SDL_Window*>(window); }

[[noreturn]] void Fail(const char* step) {
  throw GraphicsUnavailableError(fmt::format("Cannot open the game window: {} failed: {}", step, SDL_GetError()));
}
}  // namespace

GameWindow::GameWindow(const WindowOptions& options) : _samples(options.samples) {
  const DriverResidency driver;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video start-up");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Frames are drawn into the game's own framebuffer, depth and stencil included, and only their
  // colour is copied into the window's: a depth or stencil buffer of its own would never be used.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  // Touch screens should give touch events, and mice should not pretend to be fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  const auto open = [&options] {
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  };
  // The game's own framebuffer is multisampled: the window's needs no samples of its own.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  _window = open();
  if (_window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("creating the window");
  }
  _context = SDL_GL_CreateContext(AsWindow(_window));
  if (_context == nullptr) {
    SDL_DestroyWindow(AsWindow(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("creating the OpenGL 3.3 core context");
  }
  SDL_GL_MakeCurrent(AsWindow(_window), _context);
  driver.KeepNewlyLoaded();
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  try {
    _frame = std::make_unique<FrameTarget>(Width(), Height(), _samples);
  } catch (const GraphicsUnavailableError&) {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(AsWindow(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
}

GameWindow::~GameWindow() {
  _frame.reset();
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(AsWindow(_window));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GameWindow::Width() const {
  int width = 0;
  SDL_GL_GetDrawableSize(AsWindow(_window), &width, nullptr);
  return width;
}

int GameWindow::Height() const {
  int height = 0;
  SDL_GL_GetDrawableSize(AsWindow(_window), nullptr, &height);
  return height;
}

void GameWindow::BindTarget() {
  const int width = Width();
  const int height = Height();
  // A minimised window has no pixels: its frame waits at the last size.
  const bool resized = width != _frame->Width() || height != _frame->Height();
  if (resized && width > 0 && height > 0) {
    _frame.reset();
    _frame = std::make_unique<FrameTarget>(width, height, _samples);
  }
  _frame->Bind();
}

void GameWindow::Present() {
  _frame->CopyTo(0);
  SDL_GL_SwapWindow(AsWindow(_window));
}

void GameWindow::BindForReading() { _frame->BindForReading(); }

float GameWindow::PixelsPerPointX() const {
  int points = 0;
  SDL_GetWindowSize(AsWindow(_window), &points, nullptr);
  return points > 0 ? static_cast<float>(Width()) / static_cast<float>(points) : 1.0f;
}

float GameWindow::PixelsPerPointY() const {
  int points = 0;
  SDL_GetWindowSize(AsWindow(_window), nullptr, &points);
  return points > 0 ? static_cast<float>(Height()) / static_cast<float>(points) : 1.0f;
}

}  // namespace Engine::Platform
