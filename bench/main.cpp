// Times a full center on the real play screen, at 640x960. Each benchmark's label gives its budget.
// The fourteen years are timed by kelvaro-autoplay.

#include "full_game.h"
#include "harness/packaged_assets.h"
#include "shell/title/cover_scene.h"
#include "support/temporary_directory.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <string_view>

namespace kelvaro {
namespace {

/// With a data directory after it: start, draw one frame and quit.
constexpr std::string_view kFirstFrameOption = "--first-frame";

/// A line of /proc/self/status.
double readMebibytes(std::string_view name) {
    // The kernel gives these values in kB, and `stod` skips the blanks before the number and stops
    // at the unit: "VmRSS:   2048 kB" gives 2.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name)) {
            return std::stod(line.substr(name.size())) / 1024;
        }
    }
    // Also the result where the file cannot be opened, as the loop then reads no line.
    return 0;
}

void returnsToTitle(benchmark::State& state) {
    // The first few fill the caches and the allocator's pools.
    constexpr int kSettlingReturns = 5;
    constexpr int kFramesPerScreen = 5;
    FullGame full;
    const auto show = [&full] {
        for (int frame = 0; frame < kFramesPerScreen; ++frame) {
            full.game.wait(0.4);
            full.game.draw();
        }
    };
    // One round trip: the play screen, the title in its place, then the play screen again from the
    // manual save that the constructor left.
    const auto goRound = [&] {
        show();
        director().runScene(CreateScene<CoverScene>());
        show();
        full.load();
    };
    for (int i = 0; i < kSettlingReturns; ++i) {
        goRound();
    }
    // Taken after the settling rounds, so the growth covers just the timed ones. Resident memory
    // can shrink too, which makes the counter negative.
    const double settled = readMebibytes("VmRSS:");
    while (state.KeepRunning()) {
        goRound();
    }
    state.counters["growth_MiB"] = readMebibytes("VmRSS:") - settled;
    // The high-water mark since the process began, so building and settling the full center count
    // towards it as well.
    state.counters["peak_MiB"] = readMebibytes("VmHWM:");
    state.SetLabel("at most 140 MiB, and flat");
}
// First, since the peak is that of the whole process.
BENCHMARK(returnsToTitle)->Iterations(50);

// Advances the game and prepares the quads of the running scene, but does not call `draw`;
// `wholeFrame` is the one that includes it. The cost of `keepBusy` is part of the measured time.
void ownWorkOfFrame(benchmark::State& state) {
    FullGame full(static_cast<int>(state.range()));
    QuadBatch batch(director().getFonts());
    while (state.KeepRunning()) {
        full.keepBusy();
        full.game.runFrames(1);
        batch.prepare(director().getViewport(), {director().getRunningScene()});
    }
    // Read once after the loop, so these counters describe the world as the last frame left it,
    // not an average.
    const auto& persons = FullGame::getWorld().aiManager->getPersons();
    state.counters["people"] = static_cast<double>(persons.size());
    state.counters["inside"] = static_cast<double>(std::count_if(
        persons.begin(), persons.end(), [](const Person* person) { return person->isInside(); }));
    state.counters["machines"] = FullGame::getWorld().gameCenter->getGameCount();
    state.SetLabel("at most 0.5 ms");
}
BENCHMARK(ownWorkOfFrame)->Arg(32)->Arg(64)->Arg(FullGame::kMostPeople)->Iterations(5000);

void wholeFrame(benchmark::State& state) {
    FullGame full;
    // Drawn before the timing starts, so that work done just for the first draw stays out of the
    // result.
    full.game.draw();
    Renderer::Statistics most;
    while (state.KeepRunning()) {
        full.keepBusy();
        full.game.runFrames(1);
        full.game.draw();
        const Renderer::Statistics& frame =
            full.game.getApplication().getRenderer().getStatistics();
        // The two maxima are kept apart and may come from different frames: 10 calls with 900
        // quads, then 12 calls with 700, give 12 and 900.
        most = {std::max(most.drawCalls, frame.drawCalls), std::max(most.quads, frame.quads)};
    }
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["quads"] = most.quads;
    state.SetLabel("at most 5 ms and 12 draw calls");
}
BENCHMARK(wholeFrame)->Iterations(500);

void loading(benchmark::State& state) {
    FullGame full;
    while (state.KeepRunning()) {
        // Includes the new screen's first frame, which `load` runs before it returns.
        full.load();
    }
    state.SetLabel("at most 50 ms");
}
BENCHMARK(loading)->Iterations(50);

void saving(benchmark::State& state) {
    // Not named in the loop, yet needed: it keeps the game running whose world the static `save`
    // writes.
    const FullGame full;
    while (state.KeepRunning()) {
        FullGame::save();
    }
    state.SetLabel("at most a frame, 33 ms");
}
BENCHMARK(saving)->Iterations(50);

// In a process of its own and an empty data directory, as on a first run.
void startToTitle(benchmark::State& state) {
    while (state.KeepRunning()) {
        // Made anew in each pass. A directory that was used before would already hold the copied
        // tables, and the start would skip that work.
        const TemporaryDirectory directory;
        // The link leads to this same program, so the child enters `main` below and takes the
        // first-frame branch.
        std::array<std::string, 3> words{"/proc/self/exe", std::string(kFirstFrameOption),
                                         directory.getPath()};
        // Three words in four places: the last pointer is null, which ends the argument list. The
        // pointers lead into `words`, which must therefore outlive the call.
        const std::array<char*, 4> line{words[0].data(), words[1].data(), words[2].data()};
        pid_t child = 0;
        int status = 0;
        // A status other than 0 covers both a failing exit code and death by a signal.
        if (posix_spawn(&child, line[0], nullptr, nullptr, line.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0) {
            state.SkipWithError("the game did not start");
        }
    }
    state.SetLabel("at most 300 ms");
}
BENCHMARK(startToTitle)->Iterations(10);

[[noreturn]] void drawFirstFrame(const std::string& dataDirectory) {
    Harness game({.assetDirectory = findPackagedAssets(), .dataDirectory = dataDirectory});
    game.runFrames(1);
    game.draw();
    // Ends the process without running destructors, so the parent's timing holds the start and not
    // the teardown.
    _exit(EXIT_SUCCESS);
}

} // namespace
} // namespace kelvaro

int main(int argc, char** argv) {
    // Checked before the benchmark library sees the arguments, since it would report this option
    // as unrecognized. The call does not return, so the child runs no benchmarks.
    if (argc == 3 && argv[1] == kelvaro::kFirstFrameOption) {
        kelvaro::drawFirstFrame(argv[2]);
    }
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
