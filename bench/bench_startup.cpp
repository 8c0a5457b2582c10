// Start-up as the user waits for it, on fresh processes of the program
// (tabro --benchmark-startup) and, in the same run, of a bare Qt main window
// (bare_main_window):
//  - ToFirstFrame: from the start of the process until the window's first
//    frame is painted and handed to the window system;
//  - ToReadyFrame: until the first frame after start-up (the sheets built,
//    the wait panel gone), when the window takes work; the bare window is
//    ready at its first frame. ProgramWithLargestDocument starts the program
//    with the largest workbook (tabro max.grd) and is ready at the first
//    frame after the document is open.
// The bare window with one line of text (BareMainWindowWithText) shows what
// loading the fonts alone costs; the plain Qt peer (PlainPeerWindow: menus, a
// toolbar with a font box, three 26 x 26 QTableWidget sheets) what a window
// of the program's parts costs in plain Qt. Each reports the heap in use and
// the resident anonymous memory at its frame.
//
// Runs offscreen unless a display is given, so under a window system:
//     Xvfb :5 -screen 0 1920x1080x24 & DISPLAY=:5 openbox &
//     DISPLAY=:5 build/bench/bench_startup
// On a shared machine, --benchmark_enable_random_interleaving=true mixes the
// repetitions of the program and of the bare window in time.
//
// The warm benchmarks rebuild the window inside one running process and so
// leave out everything a fresh process pays first (libraries, fonts,
// platform); their names say so.
#include "benchapplication.h"
#include "gui/kit/globals.h"
#include "gui/mainwindow/frmcmain.h"
#include "gui/sheets/frmchart1.h"
#include "largestworkbook.h"

#include <QFile>
#include <QTemporaryDir>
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

// What one fresh process reported at one of its frames.
struct Frame {
    double seconds = 0; // from the start of the process to the report
    double heapBytes = 0;
    double privateKb = 0;
    bool ok = false;
};

// The frames one fresh process reported: its first and the ready one.
struct StartupFrames {
    Frame first;
    Frame ready;
};

// Reads one report line, "<name> heap-bytes=<n> private-kb=<n>", and stamps
// it with the time it arrived.
Frame readFrame(int fd, std::string &pending, const char *name,
                std::chrono::steady_clock::time_point started)
{
    Frame frame;
    char buffer[256];
    for (ssize_t n;
         pending.find('\n') == std::string::npos && (n = read(fd, buffer, sizeof buffer)) > 0;)
        pending.append(buffer, std::size_t(n));
    frame.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::size_t end = pending.find('\n');
    if (end == std::string::npos)
        return frame;
    const std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    const std::string format = std::string(name) + " heap-bytes=%llu private-kb=%ld";
    unsigned long long heap = 0;
    long privateKb = 0;
    frame.ok = std::sscanf(line.c_str(), format.c_str(), &heap, &privateKb) == 2;
    frame.heapBytes = double(heap);
    frame.privateKb = double(privateKb);
    return frame;
}

StartupFrames startAndWaitUntilReady(const char *program, const std::vector<const char *> &args)
{
    StartupFrames frames;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return frames;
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
        return frames;
    }
    std::string pending;
    frames.first = readFrame(pipeEnds[0], pending, "first-frame", started);
    frames.ready = readFrame(pipeEnds[0], pending, "ready", started);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    frames.first.ok = frames.first.ok && exited;
    frames.ready.ok = frames.ready.ok && exited;
    return frames;
}

void freshProcess(benchmark::State &state, Frame StartupFrames::*frameTimed, const char *program,
                  const std::vector<const char *> &args)
{
    chooseDisplay();
    Frame last;
    for (auto _ : state) {
        last = startAndWaitUntilReady(program, args).*frameTimed;
        if (!last.ok) {
            state.SkipWithError("the program did not report its frames");
            return;
        }
        state.SetIterationTime(last.seconds);
    }
    state.counters["heap_MB"] = last.heapBytes / (1024.0 * 1024.0);
    state.counters["private_MB"] = last.privateKb / 1024.0;
}

void BM_FreshProcessToFirstFrame_Program(benchmark::State &state)
{
    freshProcess(state, &StartupFrames::first, TABRO_PROGRAM, {"--benchmark-startup"});
}

void BM_FreshProcessToReadyFrame_Program(benchmark::State &state)
{
    freshProcess(state, &StartupFrames::ready, TABRO_PROGRAM, {"--benchmark-startup"});
}

// tabro max.grd: until the first frame after the largest workbook is open.
void BM_FreshProcessToReadyFrame_ProgramWithLargestDocument(benchmark::State &state)
{
    benchApplication("bench_startup");
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("max.grd"));
    static const QByteArray pathBytes = QFile::encodeName(path);
    QString error;
    if (!QFile::exists(path) && !largest::save(path, &error)) {
        state.SkipWithError(error.toLocal8Bit().constData());
        return;
    }
    freshProcess(state, &StartupFrames::ready, TABRO_PROGRAM,
                 {"--benchmark-startup", pathBytes.constData()});
}

void BM_FreshProcessToFirstFrame_BareMainWindow(benchmark::State &state)
{
    freshProcess(state, &StartupFrames::first, BARE_MAIN_WINDOW_PROGRAM, {});
}

void BM_FreshProcessToFirstFrame_BareMainWindowWithText(benchmark::State &state)
{
    freshProcess(state, &StartupFrames::first, BARE_MAIN_WINDOW_PROGRAM, {"--text"});
}

void BM_FreshProcessToReadyFrame_PlainPeerWindow(benchmark::State &state)
{
    freshProcess(state, &StartupFrames::ready, PLAIN_PEER_WINDOW_PROGRAM, {});
}

void fresh(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(15);
}

BENCHMARK(BM_FreshProcessToFirstFrame_BareMainWindow)->Apply(fresh);
BENCHMARK(BM_FreshProcessToFirstFrame_BareMainWindowWithText)->Apply(fresh);
BENCHMARK(BM_FreshProcessToFirstFrame_Program)->Apply(fresh);
BENCHMARK(BM_FreshProcessToReadyFrame_Program)->Apply(fresh);
BENCHMARK(BM_FreshProcessToReadyFrame_ProgramWithLargestDocument)->Apply(fresh);
BENCHMARK(BM_FreshProcessToReadyFrame_PlainPeerWindow)->Apply(fresh);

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
