#pragma once
// One line of an automation script, as the parser understood it.
#include <string>
#include <vector>

namespace Automation {

enum class CommandKind {
  WaitSeconds,  // wait SECONDS
  WaitFrames,   // wait-frames N
  Press,        // press X Y
  Move,         // move X Y
  Release,      // release
  Tap,          // tap X Y
  TapWorld,     // tap-world X Y Z
  DragWorld,    // drag-world X1 Y1 Z1 X2 Y2 Z2
  DragCell,     // drag-cell I J
  Click,        // click NAME
  Deploy,       // deploy KIND X Z COUNT
  Sweep,        // sweep KIND X1 Z1 X2 Z2 COUNT
  WaitOutcome,  // wait-outcome SECONDS
  Screenshot,   // screenshot FILE
  Dump,         // dump [FILE]
  Quit,         // quit
};

struct ScriptCommand {
  int line = 0;      // 1-based line in the script
  std::string text;  // the line as written, without its comment
  CommandKind kind = CommandKind::Quit;
  std::vector<double> numbers;  // coordinates, seconds, counts or cell indices
  std::string argument;         // an element name, a file or a warrior kind; may be empty for dump
};

}  // namespace Automation
