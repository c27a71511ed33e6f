// The music loop: the synthesis itself (65 ms or so, which a board opening at
// the start waited for on the main thread), what a board opening pays once it
// is rendered (every return from battle), and the check a window's game makes
// each frame while the loop is still being rendered in the background.
#include <benchmark/benchmark.h>

#include "content/audio/MusicLoop.h"

namespace {

void RenderMusicLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Content::Audio::RenderMusicLoop());
}
BENCHMARK(RenderMusicLoop)->Unit(benchmark::kMillisecond);

void MusicLoopOnceRendered(benchmark::State& state) {
  Content::Audio::MusicLoop();
  for (auto _ : state) benchmark::DoNotOptimize(Content::Audio::MusicLoop());
}
BENCHMARK(MusicLoopOnceRendered);

void IsTheLoopStillBeingRendered(benchmark::State& state) {
  Content::Audio::PrepareMusicLoop();
  for (auto _ : state) benchmark::DoNotOptimize(Content::Audio::MusicLoopIsBeingRendered());
}
BENCHMARK(IsTheLoopStillBeingRendered);

}  // namespace
