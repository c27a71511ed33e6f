#pragma once
// The command line's tool for people who look after board save files:
//   save dump FILE    the board's records as JSON on `out`
//   save check FILE   exit 0 when the board would take every record of FILE; otherwise
//                     each record it would leave off, and why, on `err`
// `arguments` are the words after the executable's name; the leading "save" may be left off.
#include <ostream>
#include <string>
#include <vector>

int RunSaveTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
