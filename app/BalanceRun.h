#pragma once
// `mergesiege balance`: the bot run R times at once, each in its own process
// (this executable's autoplay) with its own data folder and seed, and their
// levels gathered into a report folder: levels.csv and a chart a measure.
#include <iosfwd>

#include "app/CommandLine.h"

// 0 when every run played its levels and the report was written; 1 otherwise
// (the report still holds what the runs played).
int RunBalance(const GameOptions& options, std::ostream& out, std::ostream& err);
