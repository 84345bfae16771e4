#include "WaylandTest.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
    runtime = readState("runtime-dir");
    socket = readState("wayland-display");
    ASSERT_FALSE(socket.empty()) << "the compositor's fixture recorded no socket";
    // The compositor listens before its output is on the X server.
    std::vector<XWindow> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = x.topLevelWindows()).empty(); }));
    ASSERT_EQ(windows.size(), 1u) << "the compositor's output should be the X server's one window";
    output = windows[0];
    // A nested compositor draws its pointer in its output, over the program's pixels. Parked in
    // the output's bottom-right corner, it covers none of the drawable area's top row or left
    // column, which the area is found by, wherever an earlier case left it (on a close box).
    // Weston's X11 back end moves its pointer by the X pointer's motion, clamped to the output,
    // so that the two drift apart (its pointer starts in the top-left corner, over the overlay):
    // a move from the output's top-left corner to its bottom-right one takes it to that corner
    // from anywhere, and from there it follows the X pointer.
    const XSession::Geometry at = x.geometry(output);
    x.movePointer(at.x, at.y);
    x.movePointer(at.x + at.width - 1, at.y + at.height - 1);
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
    if (output == 0) {
        fountain.reset();
        frames.reset();
        return;
    }
    // Watched from before the program goes: the compositor takes a window down in a repaint.
    if (!frames) frames.emplace(x.displayName(), output);
    fountain.reset();
    // The compositor takes the window down when the client has gone, and the X server a
    // window of a process that has gone: wait for both, so the next case finds the output as
    // it was and alone. A compositor that still shows the window once it has stopped
    // repainting its output, or has repainted it as often as a change may take, keeps it.
    const int firstRepaint = frames->frames();
    int lastRepaint = firstRepaint;
    auto lastRepaintAt = std::chrono::steady_clock::now();
    std::string gaveUpBecause = "the hang guard passed";
    const auto hasGivenUp = [&] {
        const int repaint = frames->frames();
        const auto now = std::chrono::steady_clock::now();
        if (repaint != lastRepaint) lastRepaintAt = now;
        lastRepaint = repaint;
        std::ostringstream why;
        if (repaint - firstRepaint >= kFramesForAChange) {
            why << "the compositor repainted its output " << repaint - firstRepaint << " times";
        } else if (now - lastRepaintAt >= kStall) {
            why << "the compositor repainted nothing for " << kStall.count() << " s";
        }
        if (why.str().empty()) return false;
        gaveUpBecause = why.str();
        return true;
    };
    std::optional<Content> shown;
    std::vector<XWindow> windows;
    const bool isAlone = waitUntil(
        [&] {
            shown = content();
            windows = x.topLevelWindows();
            return !shown && windows == std::vector<XWindow>{output};
        },
        hasGivenUp);
    frames.reset();
    if (isAlone) return;

    std::ostringstream left;
    if (shown) left << "; the program's drawable area still shows at " << shown->where;
    if (std::find(windows.begin(), windows.end(), output) == windows.end()) {
        left << "; the compositor's output is gone";
    }
    for (XWindow window : windows) {
        if (window == output) continue;
        left << "; another window, 0x" << std::hex << window << std::dec << " at "
             << x.geometry(window) << ", whose X client is now killed";
        // The X server takes down a client's windows with it, as it does when the process ends.
        XKillClient(x.display(), window);
    }
    x.sync();
    ADD_FAILURE() << "with the program killed, waited for the compositor to take its window down "
                     "and for the compositor's output to be the X server's one window, until "
                  << gaveUpBecause << left.str();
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
    DrawingProgress progress(*frames, *fountain, kFramesForAChange, kStall, false);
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
    DrawingProgress progress(*frames, *fountain, kFramesToQuit, kStall, false);
    const std::optional<int> status =
        fountain->waitForExit([&] { return progress.hasGivenUp(); }, std::nullopt);
    if (!status) ADD_FAILURE() << "it lives on: " << progress.reason() << whatItSaid();
    return status;
}

void WaylandTest::clickTitleBar(const Content& seen, int fromRight) {
    // The title bar is 24 logical pixels high.
    const XSession::Geometry at = x.geometry(output);
    x.movePointer(at.x + seen.where.x + seen.where.width - devicePixels(fromRight),
                  at.y + seen.where.y - devicePixels(12));
    x.pressButton(1);
    x.releaseButton(1);
}

std::string WaylandTest::whatItSaid() {
    const std::string errors = fountain->errors();
    return errors.empty() ? std::string() : "; stderr: " + errors;
}
