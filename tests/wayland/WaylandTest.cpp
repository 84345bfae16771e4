#include "WaylandTest.h"

#include <cstdlib>
#include <fstream>

#include "DisplayScale.h"

namespace {

// The top-left pixel of the overlay's first glyph, F, relative to the drawable area: the font's
// own ink for the line, so that finding the overlay finds the area.
std::pair<int, int> firstInkOfOverlay() {
    const PixelSet ink = textInk("F", 10, 20, testDisplayScale());
    int column = ink.begin()->first, row = ink.begin()->second;
    for (const auto& [x, y] : ink) {
        column = std::min(column, x);
        row = std::min(row, y);
    }
    return {column, row};
}

bool isProgramsColor(uint32_t pixel) {
    return pixel == kBlack || pixel == kWhite || pixel == kOverlayColor;
}

// The compositor's fixture's folder (tests/xvfb.sh), which the test list names.
std::string stateFolder() {
    const char* folder = std::getenv("FOUNTAIN_COMPOSITOR_STATE");
    return folder != nullptr ? folder : "";
}

std::string readState(const std::string& file) {
    std::ifstream in(stateFolder() + "/" + file);
    std::string value;
    in >> value;
    return value;
}

}  // namespace

void WaylandTest::findCompositor() {
    runtime = stateFolder() + "/runtime";
    socket = readState("wayland-display");
    ASSERT_FALSE(socket.empty()) << "the compositor's fixture recorded no socket";
    // The compositor listens before its output is on the X server.
    std::vector<XWindow> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = x.topLevelWindows()).empty(); }));
    ASSERT_EQ(windows.size(), 1u) << "the compositor's output should be the X server's one window";
    output = windows[0];
}

void WaylandTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(findCompositor());
    frames.emplace(x.displayName(), output);
    fountain.emplace(options(socket));
    ASSERT_TRUE(
        waitUntil([&] { return content().has_value(); }, [&] { return !fountain->isRunning(); }))
        << (fountain->isRunning() ? "no overlay appeared" : "it ended without a window")
        << whatItSaid();
}

void WaylandTest::TearDown() {
    fountain.reset();
    frames.reset();
    if (output == 0) return;
    // The compositor takes the window down when the client has gone, and the X server a
    // window of a process that has gone: wait for both, so the next case finds the output as
    // it was and alone.
    waitUntil([&] {
        return !content().has_value() && x.topLevelWindows() == std::vector<XWindow>{output};
    });
}

FountainProcess::Options WaylandTest::options(const std::string& socketName) {
    FountainProcess::Options options;
    options.command = {"env", "WAYLAND_DISPLAY=" + socketName, "XDG_RUNTIME_DIR=" + runtime,
                       "LIBGL_ALWAYS_SOFTWARE=1"};
    const std::vector<std::string> program = fountainCommand();
    options.command.insert(options.command.end(), program.begin(), program.end());
    options.unsetVariables = {"FOUNTAIN_WINDOW_SYSTEM"};
    return options;
}

std::optional<WaylandTest::Content> WaylandTest::content(std::optional<XWindow> window) {
    const XSession::Image shot = x.capture(window.value_or(output));
    int left = shot.width, top = shot.height;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) != kOverlayColor) continue;
            left = std::min(left, x);
            top = std::min(top, y);
        }
    }
    if (left == shot.width) return std::nullopt;
    const auto [inkColumn, inkRow] = firstInkOfOverlay();
    Content found;
    found.where.x = left - inkColumn;
    found.where.y = top - inkRow;
    if (found.where.x < 0 || found.where.y < 0) return std::nullopt;
    // The program draws only black, white and the overlay's colour; the compositor's
    // decoration and desktop around it are neither.
    int right = found.where.x, bottom = found.where.y;
    while (right < shot.width && isProgramsColor(shot.at(right, found.where.y))) ++right;
    while (bottom < shot.height && isProgramsColor(shot.at(found.where.x, bottom))) ++bottom;
    found.where.width = right - found.where.x;
    found.where.height = bottom - found.where.y;
    found.image.width = found.where.width;
    found.image.height = found.where.height;
    for (int y = found.where.y; y < bottom; ++y) {
        for (int x = found.where.x; x < right; ++x) found.image.pixels.push_back(shot.at(x, y));
    }
    return found;
}

testing::AssertionResult WaylandTest::waitForContent(
    const std::function<bool(const Content&)>& condition, Content* seen) {
    DrawingProgress progress(*frames, *fountain, kFramesForAChange, std::chrono::seconds(20),
                             false);
    std::optional<Content> last;
    const bool met = waitUntil(
        [&] {
            last = content();
            return last && condition(*last);
        },
        [&] { return !fountain->isRunning() || progress.hasGivenUp(); }, std::nullopt);
    if (seen != nullptr && last) *seen = *last;
    if (met) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << (fountain->isRunning() ? progress.reason() : "the program ended");
    if (last) failure << "; last seen at " << last->where;
    if (const char* path = std::getenv("FOUNTAIN_SCREENSHOT")) writePpm(x.capture(output), path);
    return failure << whatItSaid();
}

std::optional<int> WaylandTest::waitForExit() {
    DrawingProgress progress(*frames, *fountain, kFramesToQuit, std::chrono::seconds(20), false);
    const std::optional<int> status =
        fountain->waitForExit([&] { return progress.hasGivenUp(); }, std::nullopt);
    if (!status) ADD_FAILURE() << "it lives on: " << progress.reason() << whatItSaid();
    return status;
}

std::string WaylandTest::whatItSaid() {
    const std::string errors = fountain->errors();
    return errors.empty() ? std::string() : "; stderr: " + errors;
}
