/*
 * Compares a forced redraw of the whole gallery with a frame the driver runs and draws only on a
 * change. Each benchmark opens its own gallery before its timed loop.
 */
#include "driver/Driver.h"
#include "support/stage/Gallery.h"
#include "support/stage/StageTest.h"

#include <benchmark/benchmark.h>

namespace {

struct GalleryOnStage {
    TempDir dataDir;
    Driver driver;
    Runtime runtime{dataDir.Path()};

    GalleryOnStage() {
        UseTestContent();
        OpenGallery();
        driver.Host().Draw();
    }
};

void GalleryFullRedraw(benchmark::State& state) {
    GalleryOnStage gallery;
    for ([[maybe_unused]] auto _ : state) {
        gallery.driver.Host().Draw();
    }
}
BENCHMARK(GalleryFullRedraw)->Unit(benchmark::kMillisecond);

void GalleryIdleFrame(benchmark::State& state) {
    GalleryOnStage gallery;
    int drawn = 0;
    for ([[maybe_unused]] auto _ : state) {
        gallery.driver.RunFrames(1);
        drawn += gallery.driver.Host().DrawIfChanged() ? 1 : 0;
    }
    // A sum over all iterations, not an average: 0 means that no frame needed drawing.
    state.counters["drawn"] = drawn;
}
BENCHMARK(GalleryIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
