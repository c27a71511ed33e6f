/*
 * Reads and writes the screen size held by the current runtime; a width or height of zero or less
 * is stored as 1, so 0 by 720 becomes 1 by 720.
 */
#include "engine/core/Screen.h"

#include "engine/core/Runtime.h"

namespace Engine {

int Screen::Width() { return Runtime::Current().ScreenData().width; }
int Screen::Height() { return Runtime::Current().ScreenData().height; }
void Screen::SetSize(int width, int height) {
  auto& screen = Runtime::Current().ScreenData();
  screen.width = width > 0 ? width : 1;
  screen.height = height > 0 ? height : 1;
}

}  // namespace Engine
