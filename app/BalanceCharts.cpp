/*
 * Draws the balance report's PNG charts from a fixed table. Each table entry names a file, its
 * labels and one or more series, and each series has a function that picks its figure from a
 * level. WriteBalanceCharts goes through the table and has Draw open, fill and close one PLplot
 * device per chart, so a new chart needs only a new table entry.
 */
#include "app/BalanceCharts.h"

#include <plplot.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace {

struct Series {
  const char* name;
  std::function<double(const LevelFigures&)> value;
  int colour;  // PLplot's colour map 0: 1 red, 9 blue, 3 green
};

struct Chart {
  const char* file;
  const char* title;
  const char* axis;
  std::vector<Series> series;
  // Starts the y range at 1 whatever the data holds, so that share charts of different reports can
  // be compared.
  bool share = false;  // 0 to 1
};

const std::vector<Chart>& Charts() {
  static const std::vector<Chart> charts{
      {"win-rate.png", "Battles won", "share of attempts", {{"won", [](auto& l) { return l.winRate; }, 3}}, true},
      {"battle-length.png", "Battle length", "game seconds", {{"length", [](auto& l) { return l.battleSeconds; }, 9}}},
      {"castle-health.png", "Castle health left at the end", "share of its health",
       {{"health", [](auto& l) { return l.castleHealth; }, 1}}, true},
      {"board-strength.png", "Board strength at the battle", "level-1 warriors",
       {{"strength", [](auto& l) { return l.strength; }, 9}}},
      {"currency.png", "Currency before (blue) and after (red) the battle", "currency",
       {{"before", [](auto& l) { return l.balanceBefore; }, 9}, {"after", [](auto& l) { return l.balanceAfter; }, 1}}},
      {"interstitials.png", "Interstitials shown", "per attempt",
       {{"interstitials", [](auto& l) { return l.interstitials; }, 3}}},
  };
  return charts;
}

// Needs at least one level: front, back and the dereferenced maximum have no meaning on empty
// vectors. WriteBalanceCharts returns before this when there are none.
void Draw(const Chart& chart, const std::vector<LevelFigures>& levels, const std::string& file) {
  std::vector<PLFLT> x;
  for (const LevelFigures& level : levels) x.push_back(level.level);
  double top = chart.share ? 1.0 : 0.0;
  std::vector<std::vector<PLFLT>> ys;
  for (const Series& series : chart.series) {
    auto& y = ys.emplace_back();
    for (const LevelFigures& level : levels) y.push_back(series.value(level));
    // One top for all series of the chart, so before and after share a scale.
    if (!chart.share) top = std::max(top, *std::max_element(y.begin(), y.end()));
  }
  // The device, file, size and colours have to be set before plinit, which opens the device with
  // them.
  plsdev("pngcairo");
  plsfnam(file.c_str());
  plsetopt("geometry", "960x600");
  plscolbg(255, 255, 255);
  // Makes colour 15, used for the axes and labels, black so that it shows on the white background.
  plscol0(15, 0, 0, 0);
  plinit();
  plcol0(15);
  // Half a level of margin on each side: levels 1 to 20 span 0.5 to 20.5, and a single level still
  // gets an axis of width 1.
  const PLFLT left = x.front() - 0.5;
  const PLFLT right = x.back() + 0.5;
  // A tenth of headroom: a top of 200 gives an axis to 220. If all values are zero the axis ends
  // at 1, as a range of no height cannot be drawn.
  plenv(left, right, 0, top > 0 ? top * 1.1 : 1, 0, 2);
  pllab("level", chart.axis, chart.title);
  for (size_t i = 0; i < chart.series.size(); ++i) {
    plcol0(chart.series[i].colour);
    plwidth(2);
    plline(static_cast<PLINT>(x.size()), x.data(), ys[i].data());
    plpoin(static_cast<PLINT>(x.size()), x.data(), ys[i].data(), 17);
  }
  // Closes the device and so finishes the file, before the caller looks for it and the next chart
  // opens its own.
  plend();
}

}  // namespace

std::vector<std::string> WriteBalanceCharts(const std::vector<LevelFigures>& levels, const std::string& folder) {
  std::vector<std::string> files;
  if (levels.empty()) return files;
  for (const Chart& chart : Charts()) {
    const std::string file = (std::filesystem::path(folder) / chart.file).string();
    Draw(chart, levels, file);
    if (!std::filesystem::exists(file)) throw std::runtime_error("the chart " + file + " was not written");
    files.push_back(file);
  }
  return files;
}
