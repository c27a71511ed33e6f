#pragma once
// The balance report's charts: one PNG a measure, level on the x axis, drawn
// with PLplot's cairo PNG driver.
#include <string>
#include <vector>

#include "app/BalanceReport.h"

// Writes the charts into `folder` and returns their file names; throws a
// std::runtime_error when the plotting library cannot write PNG files.
std::vector<std::string> WriteBalanceCharts(const std::vector<LevelFigures>& levels, const std::string& folder);
