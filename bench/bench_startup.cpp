// Start-up as the user waits for it: a fresh process from its start to the
// first painted frame of a window that is ready, for the program
// (tabro --benchmark-startup) and, in the same run, for a bare Qt main window
// (bare_main_window); each reports the heap in use and its resident
// anonymous memory at that frame. Runs offscreen unless a display is given.
//
// The warm benchmarks rebuild the window inside one running process and so
// leave out everything a fresh process pays first (libraries, fonts,
// platform); their names say so.
#include "app/frmcmain.h"
#include "benchapplication.h"
#include "sheets/frmchart1.h"
#include "state/globals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// What one fresh process reported at its first frame.
struct FirstFrame {
    double seconds = 0; // from the start of the process to the report
    double heapBytes = 0;
    double privateKb = 0;
    bool ok = false;
};

FirstFrame startAndWaitForFirstFrame(const char *program, const std::vector<const char *> &args)
{
    FirstFrame frame;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return frame;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const char *arg : args)
        argv.push_back(const_cast<char *>(arg));
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return frame;
    }
    std::string output;
    char buffer[256];
    for (ssize_t n; output.find('\n') == std::string::npos &&
                    (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    frame.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    unsigned long long heap = 0;
    long privateKb = 0;
    frame.ok = std::sscanf(output.c_str(), "first-frame heap-bytes=%llu private-kb=%ld", &heap,
                           &privateKb) == 2 &&
               WIFEXITED(status) && WEXITSTATUS(status) == 0;
    frame.heapBytes = double(heap);
    frame.privateKb = double(privateKb);
    return frame;
}

void freshProcess(benchmark::State &state, const char *program,
                  const std::vector<const char *> &args)
{
    chooseDisplay();
    FirstFrame last;
    for (auto _ : state) {
        last = startAndWaitForFirstFrame(program, args);
        if (!last.ok) {
            state.SkipWithError("the program did not report its first frame");
            return;
        }
        state.SetIterationTime(last.seconds);
    }
    state.counters["heap_MB"] = last.heapBytes / (1024.0 * 1024.0);
    state.counters["private_MB"] = last.privateKb / 1024.0;
}

void BM_FreshProcessToFirstFrame_Program(benchmark::State &state)
{
    freshProcess(state, TABRO_PROGRAM, {"--benchmark-startup"});
}

void BM_FreshProcessToFirstFrame_BareMainWindow(benchmark::State &state)
{
    freshProcess(state, BARE_MAIN_WINDOW_PROGRAM, {});
}

void fresh(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(5);
}

BENCHMARK(BM_FreshProcessToFirstFrame_BareMainWindow)->Apply(fresh);
BENCHMARK(BM_FreshProcessToFirstFrame_Program)->Apply(fresh);

// The formatting of the three sheets alone, on a sheet window that already exists.
void BM_WarmProcess_InitializeSheets(benchmark::State &state)
{
    benchApplication("bench_startup");
    Globals globals;
    frmCMain window(globals);
    window.show();
    for (auto _ : state) {
        window.sheetWindow()->InitializeSheets();
        benchmark::DoNotOptimize(globals.ActiveSheet);
    }
}
BENCHMARK(BM_WarmProcess_InitializeSheets)->Unit(benchmark::kMillisecond);

// The main window built and started again in a process that has built it
// before (libraries loaded, fonts and glyphs cached).
void BM_WarmProcess_MainWindowRebuilt(benchmark::State &state)
{
    benchApplication("bench_startup");
    for (auto _ : state) {
        Globals globals;
        auto window = std::make_unique<frmCMain>(globals);
        window->show();
        window->Startup();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WarmProcess_MainWindowRebuilt)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
