// The whole-program measurement, on a private Xvfb. Each run has two passes of 20 seconds.
// Side by side: the fountain and the two floor programs, and once the particle count has
// levelled off, each process's CPU time (all threads, the software renderer's included) over
// the same ten seconds. Alone: the fountain's frame intervals as the X server sees its window
// repainted (DAMAGE) over those ten seconds, its time to the first frame and its resident
// memory at 10 and 20 seconds. Prints one table row per run and the medians.
//
//   build/bench/measure [runs]
//
// FOUNTAIN_XFT_DPI sets the server's desktop scale as a desktop does (Xft.dpi: 192 is 200 %), so
// every program's window is made at it: the cost of a scaled display, side by side with 96.
// FOUNTAIN_PROGRAM and FOUNTAIN_LAUNCHER measure another build of the fountain in its place,
// such as the Windows one under Wine (README); the floors stay native. FOUNTAIN_INTERVALS names a
// file to which every frame interval of the alone pass is appended, in milliseconds, one
// a line (bench/plot.sh draws them).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FountainProcess.h"
#include "XvfbServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kLevelledAfter = 9.0;  // seconds from start: the count has levelled off
constexpr double kWindowLength = 10.0;  // seconds measured
constexpr double kSameFrame = 0.002;    // seconds: repaints closer than this are one frame

// On-CPU seconds of every thread of a process.
double cpuSeconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* directory = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(directory)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            double nanoseconds = 0;
            if (schedstat >> nanoseconds) total += nanoseconds;
        }
        closedir(directory);
    }
    return total / 1e9;
}

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

struct Program {
    Program(const char* name, std::vector<std::string> command)
        : name(name), command(std::move(command)) {}
    const char* name;
    std::vector<std::string> command;
    std::unique_ptr<FountainProcess> process;
    Window window = 0;
    Damage damage = 0;
    Clock::time_point started;
    std::vector<double> repaints;  // seconds from start
    double cpuAtStart = 0, cpuAtEnd = 0;
};

struct Run {
    double fountainCpu, clearCpu, sceneCpu;  // CPU seconds per second
    double meanMs, medianMs, p99Ms, maxMs;
    double firstFrameMs;
    double rss10, rss20;  // MB
};

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
    return values[index];
}

// A connection to the pass's X server that watches for new top-level windows and repaints.
class DamageWatch {
public:
    explicit DamageWatch(const std::string& display) {
        for (int attempt = 0; attempt < 100 && !x_; ++attempt) {
            x_ = XOpenDisplay(display.c_str());
            if (!x_) usleep(20000);
        }
        if (!x_) throw std::runtime_error("cannot open " + display);
        int error = 0;
        if (!XDamageQueryExtension(x_, &damageEvent_, &error)) {
            throw std::runtime_error("no DAMAGE extension");
        }
        XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
    }
    ~DamageWatch() { XCloseDisplay(x_); }
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    // Starts the programs one at a time, so that each new top-level window belongs to the one
    // just started, and lines their windows up side by side.
    void start(std::vector<Program>& programs) {
        for (size_t i = 0; i < programs.size(); ++i) {
            Program& program = programs[i];
            program.started = Clock::now();
            FountainProcess::Options options;
            options.command = program.command;
            program.process = std::make_unique<FountainProcess>(options);
            while (!program.window) {
                XEvent event;
                XNextEvent(x_, &event);
                // Wine's 1-pixel helper windows are not the program's.
                if (event.type == CreateNotify &&
                    event.xcreatewindow.parent == DefaultRootWindow(x_) &&
                    (event.xcreatewindow.width > 1 || event.xcreatewindow.height > 1)) {
                    program.window = event.xcreatewindow.window;
                    program.damage = XDamageCreate(x_, program.window, XDamageReportNonEmpty);
                }
                handle(event, programs);
            }
            XMoveWindow(x_, program.window, static_cast<int>(i) * 1300, 0);
            XFlush(x_);
        }
    }

    // Records the repaints that arrive within about a millisecond.
    void poll(std::vector<Program>& programs) {
        pollfd connection{ConnectionNumber(x_), POLLIN, 0};
        if (!XPending(x_)) ::poll(&connection, 1, 1);
        while (XPending(x_)) {
            XEvent event;
            XNextEvent(x_, &event);
            handle(event, programs);
        }
    }

private:
    void handle(XEvent& event, std::vector<Program>& programs) {
        if (event.type != damageEvent_ + XDamageNotify) return;
        const auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
        for (Program& program : programs) {
            if (program.damage == notify->damage) {
                program.repaints.push_back(Seconds(Clock::now() - program.started).count());
                XDamageSubtract(x_, program.damage, None, None);
            }
        }
    }

    Display* x_ = nullptr;
    int damageEvent_ = 0;
};

// Frame-interval figures over the measured seconds, from a program's repaint times; each
// interval is also appended to `intervalsFile` when one is named.
void frameStatistics(const std::vector<double>& repaints, Run& run, const char* intervalsFile) {
    run.firstFrameMs = repaints.empty() ? -1 : repaints.front() * 1000;
    std::vector<double> frames;
    for (double t : repaints) {
        if (frames.empty() || t - frames.back() > kSameFrame) frames.push_back(t);
    }
    std::vector<double> intervals;
    for (size_t i = 1; i < frames.size(); ++i) {
        if (frames[i - 1] >= kLevelledAfter && frames[i] <= kLevelledAfter + kWindowLength) {
            intervals.push_back((frames[i] - frames[i - 1]) * 1000);
        }
    }
    if (intervals.empty()) throw std::runtime_error("no frames seen");
    if (intervalsFile != nullptr && *intervalsFile) {
        std::ofstream out(intervalsFile, std::ios::app);
        for (double interval : intervals) out << interval << "\n";
    }
    double sum = 0;
    for (double interval : intervals) sum += interval;
    run.meanMs = sum / intervals.size();
    run.medianMs = percentile(intervals, 0.5);
    run.p99Ms = percentile(intervals, 0.99);
    run.maxMs = *std::max_element(intervals.begin(), intervals.end());
}

// One pass: the fountain alone (frame intervals, first frame and memory on an otherwise idle
// server) or side by side with both floors (CPU, all three over the same seconds).
// The desktop's DPI the pass runs at (FOUNTAIN_XFT_DPI), 96 unless set.
int desktopDotsPerInch() {
    const char* set = std::getenv("FOUNTAIN_XFT_DPI");
    return set == nullptr ? 96 : std::atoi(set);
}

// Sets the X resources on the server's root window, as xrdb would: Xlib reads them as it
// connects. The connection stays open, so the server keeps them until the pass ends.
std::unique_ptr<Display, int (*)(Display*)> loadResources(const std::string& display,
                                                          const std::string& resources) {
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()),
                                                           XCloseDisplay);
    if (!connection) throw std::runtime_error("cannot open " + display);
    Display* x = connection.get();
    XChangeProperty(x, DefaultRootWindow(x), XInternAtom(x, "RESOURCE_MANAGER", False),
                    XInternAtom(x, "STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    XSync(x, False);
    return connection;
}

Run measureOnce(bool isSideBySide) {
    // Three windows of 1280 × 720 logical pixels side by side, at the desktop's scale.
    const int dotsPerInch = desktopDotsPerInch();
    XvfbServer xvfb(std::to_string(3900 * dotsPerInch / 96) + "x" +
                    std::to_string(760 * dotsPerInch / 96) + "x24");
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    const auto resources =
        loadResources(xvfb.display(), "Xft.dpi:\t" + std::to_string(dotsPerInch) + "\n");
    DamageWatch watch(xvfb.display());
    std::vector<Program> programs;
    programs.reserve(3);
    programs.emplace_back("fountain", fountainCommand());
    if (isSideBySide) {
        programs.emplace_back("floor_clear", std::vector<std::string>{FLOOR_CLEAR_EXECUTABLE});
        programs.emplace_back("floor_scene", std::vector<std::string>{FLOOR_SCENE_EXECUTABLE});
    }
    watch.start(programs);

    const Clock::time_point start = programs.front().started;
    auto at = [&](double seconds) {
        return start + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
    };
    const Clock::time_point windowStart = at(kLevelledAfter);
    const Clock::time_point windowEnd = at(kLevelledAfter + kWindowLength);
    const Clock::time_point rss10At = at(10), rss20At = at(20);
    const pid_t fountain = programs.front().process->pid();
    bool isWindowStarted = false, isWindowEnded = false;
    Run run{};
    while (!isWindowEnded || Clock::now() < rss20At) {
        const Clock::time_point now = Clock::now();
        if (!isWindowStarted && now >= windowStart) {
            for (Program& p : programs) p.cpuAtStart = cpuSeconds(p.process->pid());
            isWindowStarted = true;
        }
        if (!isWindowEnded && now >= windowEnd) {
            for (Program& p : programs) p.cpuAtEnd = cpuSeconds(p.process->pid());
            isWindowEnded = true;
        }
        if (run.rss10 == 0 && now >= rss10At) run.rss10 = residentMegabytes(fountain);
        watch.poll(programs);
    }
    run.rss20 = residentMegabytes(fountain);

    auto cpuRate = [](const Program& p) { return (p.cpuAtEnd - p.cpuAtStart) / kWindowLength; };
    run.fountainCpu = cpuRate(programs[0]);
    if (isSideBySide) {
        run.clearCpu = cpuRate(programs[1]);
        run.sceneCpu = cpuRate(programs[2]);
    }
    // The intervals worth drawing are the alone pass's: side by side, three programs share the
    // CPU.
    frameStatistics(programs[0].repaints, run,
                    isSideBySide ? nullptr : std::getenv("FOUNTAIN_INTERVALS"));
    return run;  // the programs, then the server, stop as they go out of scope
}

double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::printf(
        "| run | fountain CPU s/s | ÷ scene floor | ÷ clear floor | frame mean / median / p99 / "
        "max ms | first frame ms | RSS 10 s / 20 s MB |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) {
        const Run sideBySide = measureOnce(true);
        Run r = measureOnce(false);
        r.fountainCpu = sideBySide.fountainCpu;
        r.clearCpu = sideBySide.clearCpu;
        r.sceneCpu = sideBySide.sceneCpu;
        results.push_back(r);
        std::printf(
            "| %d | %.3f | %.3f | %.3f | %.2f / %.2f / %.2f / %.2f | %.0f | %.1f / %.1f |\n", i + 1,
            r.fountainCpu, r.fountainCpu / r.sceneCpu, r.fountainCpu / r.clearCpu, r.meanMs,
            r.medianMs, r.p99Ms, r.maxMs, r.firstFrameMs, r.rss10, r.rss20);
        std::fflush(stdout);
    }
    auto pick = [&](auto field) {
        std::vector<double> values;
        for (const Run& r : results) values.push_back(field(r));
        return median(values);
    };
    std::printf(
        "| median | %.3f | %.3f | %.3f | %.2f / %.2f / %.2f / %.2f | %.0f | %.1f / %.1f |\n",
        pick([](const Run& r) { return r.fountainCpu; }),
        pick([](const Run& r) { return r.fountainCpu / r.sceneCpu; }),
        pick([](const Run& r) { return r.fountainCpu / r.clearCpu; }),
        pick([](const Run& r) { return r.meanMs; }), pick([](const Run& r) { return r.medianMs; }),
        pick([](const Run& r) { return r.p99Ms; }), pick([](const Run& r) { return r.maxMs; }),
        pick([](const Run& r) { return r.firstFrameMs; }),
        pick([](const Run& r) { return r.rss10; }), pick([](const Run& r) { return r.rss20; }));
    return 0;
}
