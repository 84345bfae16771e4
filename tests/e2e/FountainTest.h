#pragma once

// The fixture shared by the end-to-end tests: the real fountain, started fresh for each test,
// and an X client to drive and watch it.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Colors.h"
#include "FountainProcess.h"
#include "FrameWatch.h"
#include "GlyphText.h"
#include "XSession.h"

// The count in a "Particles: <n>" line, if that is what the line says.
inline std::optional<int> particleCount(const std::string& line) {
    const std::string label = "Particles: ";
    if (line.rfind(label, 0) != 0 || line.size() == label.size() ||
        line.size() > label.size() + 9 ||
        line.find_first_not_of("0123456789", label.size()) != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(line.substr(label.size()));
}

// Whether a program is getting on while a test waits for it. It has given up once it has drawn
// `frameBudget` more repaints, or has stopped drawing: no repaint for `stall`. A program whose
// frames cost it seconds of work (under memcheck, say) can also be slowed past any clock by a
// busy machine; when `workIsProgress`, its processor time counts as getting on too, and it has
// stopped once it spent `stall` of that without a repaint, or `stall` went by in which it
// neither drew nor ran. Processor time is what a busy machine rations, so such a program is not
// taken for one that has stopped. A program that merely ticks over without drawing (its window
// gone) uses a little of it all the while: for any other program only a repaint counts.
class DrawingProgress {
public:
    DrawingProgress(FrameWatch& frames, FountainProcess& program, int frameBudget,
                    std::chrono::seconds stall, bool workIsProgress)
        : frames_(frames),
          program_(program),
          frameBudget_(frameBudget),
          stall_(stall),
          workIsProgress_(workIsProgress),
          firstFrame_(frames.frames()),
          lastFrame_(firstFrame_),
          lastUsed_(program.cpuTime()),
          usedAtLastFrame_(lastUsed_) {}

    bool hasGivenUp() {
        const auto now = std::chrono::steady_clock::now();
        const int frame = frames_.frames();
        const std::chrono::milliseconds used = program_.cpuTime();
        const bool drew = frame != lastFrame_;
        if (drew) usedAtLastFrame_ = used;
        if (drew || (workIsProgress_ && used != lastUsed_)) lastActiveAt_ = now;
        lastFrame_ = frame;
        lastUsed_ = used;
        std::ostringstream why;
        if (frame - firstFrame_ >= frameBudget_) {
            why << "it drew " << frame - firstFrame_ << " repaints, and the wait was over";
        } else if (workIsProgress_ && used - usedAtLastFrame_ >= stall_) {
            why << "it used " << std::chrono::duration<double>(used - usedAtLastFrame_).count()
                << " s of processor time without drawing";
        } else if (now - lastActiveAt_ >= stall_) {
            why << "it " << (workIsProgress_ ? "neither drew nor ran" : "drew nothing") << " for "
                << stall_.count() << " s";
        }
        reason_ = why.str();
        return !reason_.empty();
    }

    // Why it gave up, for the failure message.
    const std::string& reason() const { return reason_; }

private:
    FrameWatch& frames_;
    FountainProcess& program_;
    const int frameBudget_;
    const std::chrono::seconds stall_;
    const bool workIsProgress_;
    const int firstFrame_;
    int lastFrame_;
    std::chrono::milliseconds lastUsed_;
    std::chrono::milliseconds usedAtLastFrame_;
    std::chrono::steady_clock::time_point lastActiveAt_ = std::chrono::steady_clock::now();
    std::string reason_;
};

class FountainTest : public testing::Test {
protected:
    void SetUp() override {
        for (pid_t earlier : startedPrograms) {
            ASSERT_TRUE(windowsOfProcess(earlier).empty())
                << "a window was left over from another test: " << windowsOnScreen();
        }
        start();
    }

    // Starts the program and waits for its window to appear, however long the start takes
    // (Wine's first start in a new prefix, a busy machine): only the program ending first, or
    // the hang guard, fails it.
    void start() {
        frames.reset();
        fountain.emplace(options());
        startedPrograms.push_back(fountain->pid());
        std::optional<XWindow> found;
        ASSERT_TRUE(waitUntil([&] { return (found = ownWindow()).has_value(); },
                              [&] { return !fountain->isRunning(); }))
            << (fountain->isRunning() ? "no window named" : "it ended before a window named")
            << " its process, " << fountain->pid()
            << ", as its own; on the screen: " << windowsOnScreen() << whatItSaid();
        window = *found;
        frames.emplace(x.displayName(), window);
    }

    // The mapped top-level windows bigger than a pixel that name process `pid` as theirs
    // (_NET_WM_PID), not counting the 1-pixel helper windows Wine keeps on the screen. Only a
    // window's own word tells whose it is: other programs share the screen, Wine's own
    // processes among them, and some name no process at all (xmessage, which a desktop's
    // start-up helper may leave on it). Both the Linux program and Wine name the process the
    // test started, which Wine's loader goes on to be.
    std::vector<XWindow> windowsOfProcess(pid_t pid) {
        std::vector<XWindow> found;
        for (XWindow candidate : x.topLevelWindows()) {
            const XSession::Geometry where = x.geometry(candidate);
            if ((where.width > 1 || where.height > 1) &&
                x.cardinal(candidate, "_NET_WM_PID") == std::optional<unsigned long>(pid)) {
                found.push_back(candidate);
            }
        }
        return found;
    }

    // The program's window, once it has one and has said it is its own: it may map the window
    // before it names its process, and another program's window may come and go before it.
    std::optional<XWindow> ownWindow() {
        const std::vector<XWindow> own = windowsOfProcess(fountain->pid());
        if (own.empty()) return std::nullopt;
        return own.front();
    }

    // Every window on the screen with what it says of itself, for a failure message.
    std::string windowsOnScreen() {
        std::ostringstream said;
        for (XWindow candidate : x.topLevelWindows()) {
            said << "\n  0x" << std::hex << candidate << std::dec << " " << x.geometry(candidate)
                 << " class " << x.windowClass(candidate).value_or(XSession::WindowClass{}) << " \""
                 << x.title(candidate) << "\" process ";
            const std::optional<unsigned long> pid = x.cardinal(candidate, "_NET_WM_PID");
            if (pid) {
                said << *pid;
            } else {
                said << "unnamed";
            }
        }
        return said.str().empty() ? "nothing" : said.str();
    }

    // Ends the program, if it still runs, and waits for its windows to be gone.
    bool endProgram() {
        frames.reset();
        if (!fountain) return true;
        const pid_t pid = fountain->pid();
        fountain.reset();
        return waitUntil([&] { return windowsOfProcess(pid).empty(); });
    }

    virtual FountainProcess::Options options() { return {}; }

    // The overlay's two lines as the window shows them now.
    std::pair<std::string, std::string> readOverlay() {
        const XSession::Image shot = x.capture(window);
        return {readText(shot, kOverlayColor, 10, 20), readText(shot, kOverlayColor, 10, 30)};
    }

    void TearDown() override { endProgram(); }

    // Waits for `condition` while the program draws: fails, saying why, when the program ends,
    // stops drawing, or draws `frameBudget` repaints without the condition coming true (see
    // DrawingProgress). The budget is in the program's own frames, so a slow machine gives it
    // longer; it is generous, since a window manager's part in a change runs beside the
    // program's frames.
    static constexpr int kFramesForAChange = 300;
    testing::AssertionResult waitWhileDrawing(const std::function<bool()>& condition,
                                              int frameBudget = kFramesForAChange) {
        DrawingProgress progress = givesUpAfter(frameBudget);
        if (waitUntil(
                condition, [&] { return !fountain->isRunning() || progress.hasGivenUp(); },
                std::nullopt)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << (fountain->isRunning() ? progress.reason() : "the program ended") << whatItSaid();
    }

    // The program's standard error so far, for a failure message, when it said anything: a
    // crash under Wine, say, of the program or of a process it leans on.
    std::string whatItSaid() {
        const std::string errors = fountain->errors();
        return errors.empty() ? std::string() : "; stderr: " + errors;
    }

    DrawingProgress givesUpAfter(int frameBudget) {
        return DrawingProgress(*frames, *fountain, frameBudget, stall, workIsProgress);
    }

    // Lets the program draw `count` more repaints (at least half as many frames): long
    // enough for anything a key or a resize set off in it to have been carried out, so that
    // "nothing changed" is judged after the program had every chance to change it.
    static constexpr int kFramesToSettle = 30;
    testing::AssertionResult waitForFrames(int count = kFramesToSettle) {
        const int until = frames->frames() + count;
        return waitWhileDrawing([&] { return frames->frames() >= until; }, count + 1);
    }

    // The program ended by itself with status 0 and printed nothing on either stream. It
    // fails as soon as the program proves it will not end: a few frames take whatever the
    // request needs to arrive, kFramesToQuit more show that it did not end the program, and so
    // does a program that lives on without drawing (its window gone) for `stall`.
    static constexpr int kFramesToQuit = 150;
    void expectQuietExitWithStatusZero() {
        EXPECT_EQ(waitForExit(), std::optional<int>(0));
        EXPECT_EQ(fountain->output(), "");
        EXPECT_EQ(fountain->errors(), "");
    }

    // The program's exit status once it has ended by itself, or nothing (saying why) once it
    // has shown it will not: it drew kFramesToQuit more frames, or stopped getting on.
    std::optional<int> waitForExit() {
        DrawingProgress progress = givesUpAfter(kFramesToQuit);
        const std::optional<int> status =
            fountain->waitForExit([&] { return progress.hasGivenUp(); }, std::nullopt);
        if (!status) ADD_FAILURE() << "it lives on: " << progress.reason() << whatItSaid();
        return status;
    }

    // Moves the window somewhere of the user's choosing, away from where it opened (with a
    // window manager the frame goes there), and returns where it is then; under a Wine that does
    // not follow a move from outside, where Wine put it.
    XSession::Geometry placeWhereTheUserWants();

    testing::AssertionResult hasGeometry(const XSession::Geometry& expected) {
        return waitWhileDrawing([&] { return x.geometry(window) == expected; });
    }

    // Full screen: the drawable area covers the whole screen from its top-left corner.
    testing::AssertionResult isFullScreen() {
        return hasGeometry({0, 0, x.screenWidth(), x.screenHeight()});
    }

    XSession x;
    std::optional<FountainProcess> fountain;
    // Every program the tests of this run started, whose windows must be gone before the next.
    static inline std::vector<pid_t> startedPrograms;
    XWindow window = 0;
    std::optional<FrameWatch> frames;  // the program's window's repaints
    // How long the program may go without drawing before a wait takes it for stuck, and whether
    // its work counts as getting on (see DrawingProgress).
    std::chrono::seconds stall{20};
    bool workIsProgress = false;
};

// The suites say which runs a case belongs to; the test list picks runs by suite, never by case.
//   FountainTest     the program's behaviour: on the bare X server, and the Windows build under
//                    Wine
//   DesktopTest      the window's behaviour that every desktop must get right: also under each
//                    window manager the test list starts
//   X11DesktopTest   the same, for what only an X11 program meets (not under Wine)
//   X11FountainTest  the Linux program's behaviour on the bare X server only
//   TwoMonitorDesktopTest  the window on a desktop of two monitors side by side: only there
class DesktopTest : public FountainTest {};

// Whether the program runs under a Wine that takes no notice of its window moved or resized by
// another X client where no window manager runs, as the tests do: Wine 10 keeps its own idea of
// the window's place and size then (the program reads its old place, and is never told of the
// new size), where Wine 8 follows. A Windows user moves the window through Windows itself.
inline bool isUnderWineThatIgnoresOutsideChanges() {
    const char* launcher = std::getenv("FOUNTAIN_LAUNCHER");
    if (launcher == nullptr || *launcher == '\0') return false;
    static const bool isIgnoring = [&] {
        FILE* version = popen((std::string(launcher) + " --version").c_str(), "r");
        if (version == nullptr) return false;
        int major = 0;
        const bool isRead = std::fscanf(version, "wine-%d", &major) == 1;
        pclose(version);
        return isRead && major >= 10;
    }();
    return isIgnoring;
}

inline XSession::Geometry FountainTest::placeWhereTheUserWants() {
    if (!isUnderWineThatIgnoresOutsideChanges()) {
        const XSession::Geometry placed = x.geometry(window);
        x.moveTo(window, 200, 150);
        EXPECT_TRUE(waitWhileDrawing([&] { return !(x.geometry(window) == placed); }))
            << "it stayed at " << placed;
    }
    return x.geometry(window);
}
class X11DesktopTest : public FountainTest {};
// The program on the bare X server, where the test plays what a window manager would do.
class X11FountainTest : public FountainTest {
protected:
    // F and F again: full screen, then the window at `place`.
    testing::AssertionResult goesFullScreenAndBackTo(const XSession::Geometry& place) {
        x.tapKey(window, XK_f);
        if (!isFullScreen()) {
            return testing::AssertionFailure() << "not full screen: " << x.geometry(window);
        }
        x.tapKey(window, XK_f);
        if (!hasGeometry(place)) {
            return testing::AssertionFailure()
                   << "back at " << x.geometry(window) << ", not " << place;
        }
        return testing::AssertionSuccess();
    }
};
class TwoMonitorDesktopTest : public FountainTest {};
