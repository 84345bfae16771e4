// The fountain as a native Wayland client of Weston and of GNOME's mutter: the same window,
// overlay, keys and close as on an X11 desktop, in the compositor's terms.
#include <X11/keysym.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "DisplayScale.h"
#include "Spawn.h"
#include "WaylandTest.h"

namespace {

// The shared libraries a process has loaded, as it maps them.
bool hasLoaded(pid_t pid, const std::string& library) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(library) != std::string::npos) return true;
    }
    return false;
}

// The count the fountain levels off at in a window of 1280 × 720 logical pixels, from 450 up.
constexpr int kLevelled = 450;

// The program's drawable area is `width` × `height` logical pixels, in the output's device
// pixels at the fixture's scale.
auto sized(int width, int height) {
    return [=](const WaylandContent& seen) {
        return seen.where.width == devicePixels(width) && seen.where.height == devicePixels(height);
    };
}

TEST_F(WaylandTest, OpensA1280By720WindowAsAWaylandClientNotThroughX11) {
    Content seen;
    ASSERT_TRUE(waitForContent(sized(1280, 720), &seen));
    // X11 was on offer (DISPLAY names the server the compositor shows on): the program made no X
    // window there, and drew through EGL, not GLX.
    EXPECT_EQ(x.topLevelWindows(), std::vector<XWindow>{output});
    EXPECT_TRUE(hasLoaded(fountain->pid(), "libEGL_mesa"));
    EXPECT_FALSE(hasLoaded(fountain->pid(), "libGLX_mesa"));
}

TEST_F(WaylandTest, OverlayShowsTheRateAndALevelledCountExactly) {
    std::string rate, count;
    Content seen;
    ASSERT_TRUE(waitForContent(
        [&](const Content& now) {
            rate = readText(now.image, kOverlayColor, 10, 20, testDisplayScale());
            count = readText(now.image, kOverlayColor, 10, 30, testDisplayScale());
            return particleCount(count).value_or(0) >= kLevelled;
        },
        &seen))
        << "last read: \"" << rate << "\", \"" << count << "\"";
    EXPECT_THAT(rate, testing::MatchesRegex("FPS: [0-9]+\\.[0-9]{7}"));
    EXPECT_GT(std::stod(rate.substr(5)), 0) << rate;
    EXPECT_TRUE(pixelsOfColor(seen.image, kOverlayColor) ==
                overlayInk(rate, count, testDisplayScale()));
    // Discs, white, rising from the spawn point.
    EXPECT_FALSE(pixelsOfColor(seen.image, kWhite).empty());
}

TEST_F(WaylandTest, FTogglesFullScreenAndBackThreeTimes) {
    ASSERT_TRUE(waitForContent(sized(1280, 720)));
    const XSession::Geometry whole = x.geometry(output);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        x.tapKey(output, XK_f);
        ASSERT_TRUE(waitForContent([&](const Content& seen) {
            return seen.where == XSession::Geometry{0, 0, whole.width, whole.height};
        }));
        x.tapKey(output, XK_F);
        ASSERT_TRUE(waitForContent(sized(1280, 720)));
    }
}

TEST_F(WaylandTest, HoldingFDownSwitchesOnce) {
    // A Wayland client repeats a held key itself, at the rate the compositor's keyboard names.
    ASSERT_TRUE(waitForContent(sized(1280, 720)));
    const XSession::Geometry whole = x.geometry(output);
    const XSession::Geometry fullScreen{0, 0, whole.width, whole.height};
    bool wentFullScreen = false, cameBack = false;
    const auto watchUntil = [&](int repaints) {
        return [&, repaints](const Content& seen) {
            wentFullScreen = wentFullScreen || seen.where == fullScreen;
            cameBack = cameBack || (wentFullScreen && sized(1280, 720)(seen));
            return frames->frames() >= repaints;
        };
    };
    x.pressKey(output, XK_f);
    // Held for 45 of the compositor's repaints, a second and a half at the program's pace: well
    // past the repeat delay of either compositor.
    const bool held = waitForContent(watchUntil(frames->frames() + 45));
    x.releaseKey(XK_f);
    ASSERT_TRUE(held);
    ASSERT_TRUE(waitForContent(watchUntil(frames->frames() + 30)));
    EXPECT_TRUE(wentFullScreen);
    EXPECT_FALSE(cameBack) << "the held key's repeats switched it back";
    x.tapKey(output, XK_F);
    EXPECT_TRUE(waitForContent(sized(1280, 720)));
}

TEST_F(WaylandTest, EscapeEndsItWithStatusZeroAndNothingPrinted) {
    ASSERT_TRUE(waitForContent(sized(1280, 720)));
    x.tapKey(output, XK_Escape);
    EXPECT_EQ(waitForExit(), std::optional<int>(0));
    EXPECT_EQ(fountain->output(), "");
    EXPECT_EQ(fountain->errors(), "");
}

TEST_F(WaylandTest, TheDecorationsCloseBoxEndsItWithStatusZeroAndNothingPrinted) {
    Content seen;
    ASSERT_TRUE(waitForContent(sized(1280, 720), &seen));
    clickTitleBar(seen, 16);  // the close box
    EXPECT_EQ(waitForExit(), std::optional<int>(0));
    EXPECT_EQ(fountain->output(), "");
    EXPECT_EQ(fountain->errors(), "");
}

// An output smaller than the window in the compositor's logical pixels (the test list gives the
// scale the program should take there): the window is 1280 × 720 logical pixels at that scale,
// and full screen is at least that, so the fountain's spawn point, 10 logical pixels above the
// window's bottom, is on the screen.
class SmallOutputTest : public WaylandTest {};

TEST_F(SmallOutputTest, TheWindowIsSizedToFitAndFullScreenKeepsTheFountainOnIt) {
    ASSERT_LT(testDisplayScale(), 1) << "the test list gives the scale that fits";
    const XSession::Geometry whole = x.geometry(output);
    // The compositor places the window under its panel, and the output's bottom edge cuts it.
    const auto fitted = [&](const Content& seen) {
        return seen.where.width == devicePixels(1280) &&
               seen.where.height == std::min(devicePixels(720), whole.height - seen.where.y);
    };
    // The count levels off where a window of 1280 × 720 logical pixels has it: a smaller one (the
    // output's size taken at the compositor's scale) has its spawn point nearer its top.
    std::string count;
    ASSERT_TRUE(waitForContent([&](const Content& seen) {
        count = readText(seen.image, kOverlayColor, 10, 30, testDisplayScale());
        return fitted(seen) && particleCount(count).value_or(0) >= kLevelled;
    })) << "last read \""
        << count << "\"";
    x.tapKey(output, XK_f);
    ASSERT_TRUE(waitForContent([&](const Content& seen) {
        return seen.where == XSession::Geometry{0, 0, whole.width, whole.height};
    }));
    // The discs launched before the switch have gone: the slowest, at 3 logical pixels a frame,
    // within 240 frames.
    const int since = frames->frames();
    int whiteNearSpawn = 0;
    EXPECT_TRUE(waitForContent([&](const Content& seen) {
        if (frames->frames() < since + 240) return false;
        count = readText(seen.image, kOverlayColor, 10, 30, testDisplayScale());
        const int spawnX = devicePixels(640), spawnY = devicePixels(710);
        const int reach = devicePixels(12);
        whiteNearSpawn = 0;
        for (int row = spawnY - reach; row <= std::min(spawnY + reach, seen.image.height - 1);
             ++row) {
            for (int column = spawnX - reach; column <= spawnX + reach; ++column) {
                if (seen.image.at(column, row) == kWhite) ++whiteNearSpawn;
            }
        }
        return particleCount(count).value_or(0) > 3 && whiteNearSpawn > 0;
    })) << "last read \""
        << count << "\", " << whiteNearSpawn << " white pixels near the spawn point";
    x.tapKey(output, XK_F);
    EXPECT_TRUE(waitForContent(fitted));
}

// The program started on the compositor with `variables` (NAME=VALUE) added, or taken out when
// given as "-NAME"; what it printed and its exit status.
struct Run {
    std::optional<int> status;
    std::string output, errors;
};

class WaylandStartTest : public WaylandTest {
protected:
    void SetUp() override { findCompositor(); }

    // Whether the program opens a window on the X server instead: one that names the program's
    // process as its own (it names it just after it appears).
    testing::AssertionResult opensAnXWindow() {
        const unsigned long pid = static_cast<unsigned long>(fountain->pid());
        if (waitUntil(
                [&] {
                    for (XWindow window : x.topLevelWindows()) {
                        if (window != output && x.cardinal(window, "_NET_WM_PID") == pid) {
                            return true;
                        }
                    }
                    return false;
                },
                [&] { return !fountain->isRunning(); })) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no X window of its own" << whatItSaid();
    }

    FountainProcess::Options with(const std::string& socketName,
                                  const std::vector<std::string>& variables) {
        FountainProcess::Options started = options(socketName);
        started.command.insert(started.command.begin() + 1, variables.begin(), variables.end());
        return started;
    }
};

bool isOneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && std::count(text.begin(), text.end(), '\n') == 1;
}

TEST_F(WaylandStartTest, ACompositorThatIsNotThereEndsItWithOneLineWhenWaylandIsAskedFor) {
    fountain.emplace(with("wayland-nowhere", {"FOUNTAIN_WINDOW_SYSTEM=wayland"}));
    const std::optional<int> status = fountain->waitForExit();
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(fountain->output(), "");
    const std::string errors = fountain->errors();
    EXPECT_EQ(
        errors.rfind("fountain: cannot connect to the Wayland compositor \"wayland-nowhere\": ", 0),
        0u)
        << errors;
    EXPECT_TRUE(isOneLine(errors)) << errors;
    EXPECT_EQ(x.topLevelWindows(), std::vector<XWindow>{output}) << "it opened an X window";
}

TEST_F(WaylandStartTest, ASessionWhoseCompositorIsNotThereFallsBackToX11) {
    fountain.emplace(with("wayland-nowhere", {}));
    EXPECT_TRUE(opensAnXWindow());
    fountain.reset();
}

TEST_F(WaylandStartTest, ASessionWithNeitherItsCompositorNorXEndsItWithOneLineNamingBoth) {
    fountain.emplace(with("wayland-nowhere", {"-u", "DISPLAY"}));
    const std::optional<int> status = fountain->waitForExit();
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, 1);
    const std::string errors = fountain->errors();
    EXPECT_EQ(
        errors.rfind("fountain: cannot connect to the Wayland compositor \"wayland-nowhere\": ", 0),
        0u)
        << errors;
    EXPECT_THAT(errors, testing::HasSubstr("; nor to X11: no X display: DISPLAY is not set"));
    EXPECT_TRUE(isOneLine(errors)) << errors;
}

TEST_F(WaylandStartTest, ACompositorThatDoesNotAnswerIsTakenForNone) {
    // A socket that takes connections and never answers, as a stopped compositor's does.
    const std::string silent = "wayland-silent";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = runtime + "/" + silent;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    unlink(path.c_str());
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listening, 8), 0);

    fountain.emplace(with(silent, {"FOUNTAIN_WINDOW_SYSTEM=wayland"}));
    const std::optional<int> status = fountain->waitForExit();
    ASSERT_TRUE(status) << "still waiting for the compositor";
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(fountain->errors(),
              "fountain: cannot connect to the Wayland compositor \"" + silent +
                  "\": it did not answer within 5 seconds; WAYLAND_DISPLAY must name a running "
                  "compositor that lets this user connect\n");

    // Where the session has an X display too, the program opens its window there.
    fountain.emplace(with(silent, {}));
    EXPECT_TRUE(opensAnXWindow());
    fountain.reset();
    close(listening);
    unlink(path.c_str());
}

// The frames the program has committed to its window's surface, as libwayland logs the requests
// it sends and the events it gets, one a line ("-> wl_surface@28.commit()", "wl_callback@39.done(
// 22062866)"; an object is interface#id from libwayland 1.23 on). The window's surface is the one
// given its xdg_surface; the decorations' surfaces commit on their own and are not frames.
struct Frames {
    int committed = 0;
    // Committed after the compositor last said it had shown a frame of the surface.
    int sinceLastShown = 0;
};

Frames framesIn(const std::string& log) {
    Frames frames;
    std::string surface;                   // "wl_surface@28"
    std::set<std::string> frameCallbacks;  // "wl_callback@39", asked of that surface
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        std::replace(line.begin(), line.end(), '#', '@');
        const size_t given = line.find(".get_xdg_surface(new id xdg_surface@");
        if (given != std::string::npos) {
            const size_t from = line.find("wl_surface@", given);
            surface = line.substr(from, line.find(')', from) - from);
            continue;
        }
        const size_t created = line.find("(new id wl_callback@");
        if (created != std::string::npos) {
            const size_t from = created + std::string("(new id ").size();
            const std::string callback = line.substr(from, line.find(')', from) - from);
            const bool forAFrame =
                !surface.empty() && line.find("-> " + surface + ".frame(") != std::string::npos;
            if (forAFrame) {
                frameCallbacks.insert(callback);
            } else {
                frameCallbacks.erase(callback);  // the id is used again, for something else
            }
            continue;
        }
        if (surface.empty()) continue;
        if (line.find("-> " + surface + ".commit()") != std::string::npos) {
            ++frames.committed;
            ++frames.sinceLastShown;
            continue;
        }
        const size_t done = line.find(".done(");
        const size_t callback = line.find("wl_callback@");
        if (done != std::string::npos && callback != std::string::npos && callback < done &&
            line.find("->") == std::string::npos &&
            frameCallbacks.count(line.substr(callback, done - callback)) != 0) {
            frames.sinceLastShown = 0;
        }
    }
    return frames;
}

TEST_F(WaylandStartTest, MinimisedItDrawsNothingAndRestoredItDrawsAgain) {
    frames.emplace(x.displayName(), output);
    fountain.emplace(with(socket, {"WAYLAND_DEBUG=1"}));
    Content seen;
    ASSERT_TRUE(waitForContent(sized(1280, 720), &seen));
    clickTitleBar(seen, 80);  // the minimise button
    ASSERT_TRUE(waitUntil([&] { return !content(); }, [&] { return !fountain->isRunning(); }))
        << "it was not minimised" << whatItSaid().substr(0, 2000);
    // The program draws at most two frames ahead of what the compositor has shown. Minimised,
    // the compositor shows nothing once it has played its minimising animation (mutter's lasts
    // a quarter of a second, and it calls back for its frames); from there on the program draws
    // at most those two, for as long as it updates some 45 times.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const Frames minimised = framesIn(fountain->errors());
    EXPECT_GT(minimised.committed, 0) << "no frame of the window's surface in its log";
    EXPECT_LE(minimised.sinceLastShown, 2) << "drawn while minimised";
    ASSERT_TRUE(fountain->isRunning());

    // Both compositors' window switchers bring it back, and it draws again and takes keys.
    x.pressKey(output, XK_Super_L);
    x.tapKey(output, XK_Tab);
    x.releaseKey(XK_Super_L);
    ASSERT_TRUE(waitForContent(sized(1280, 720)));
    const int restored = framesIn(fountain->errors()).committed;
    EXPECT_TRUE(waitForContent([&](const Content&) {
        return framesIn(fountain->errors()).committed >= restored + 10;
    })) << "it stays still";
    x.tapKey(output, XK_Escape);
    const std::optional<int> status = waitForExit();
    const std::string said = fountain->errors();
    EXPECT_EQ(status, std::optional<int>(0))
        << said.substr(said.size() - std::min<size_t>(said.size(), 3000));
}

TEST_F(WaylandStartTest, TellsTheCompositorItsApplicationId) {
    // The compositor matches the window to the menu entry of that name, for its name and icon.
    // libwayland's own log of the requests the program sends shows what the compositor gets
    // (an object as interface@id before libwayland 1.23, interface#id from it on).
    frames.emplace(x.displayName(), output);
    fountain.emplace(with(socket, {"WAYLAND_DEBUG=1"}));
    ASSERT_TRUE(waitForContent(sized(1280, 720))) << whatItSaid().substr(0, 2000);
    const std::string requests = fountain->errors();
    EXPECT_THAT(requests,
                testing::ContainsRegex(
                    "xdg_toplevel[@#][0-9]+\\.set_app_id\\(\"org\\.example\\.fountain\"\\)"));
    fountain.reset();
}

TEST_F(WaylandStartTest, AWindowSystemSettingThatNamesNeitherEndsItWithOneLine) {
    fountain.emplace(with(socket, {"FOUNTAIN_WINDOW_SYSTEM=mir"}));
    const std::optional<int> status = fountain->waitForExit();
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(fountain->errors(),
              "fountain: FOUNTAIN_WINDOW_SYSTEM must be \"wayland\", \"x11\" or \"offscreen\", not "
              "\"mir\"\n");
}

TEST_F(WaylandStartTest, LosingTheCompositorEndsItWithOneLineSayingSo) {
    // A compositor of the test's own beside the fixture's, on the same X server.
    const std::string lost = "wayland-lost";
    const pid_t weston = spawn(
        {"env", "XDG_RUNTIME_DIR=" + runtime, "weston", "--backend=x11-backend.so", "--use-pixman",
         "--no-config", "--socket=" + lost, "--width=1400", "--height=800", "--idle-time=0"},
        {}, -1, -1);
    std::optional<XWindow> itsOutput;
    ASSERT_TRUE(waitUntil([&] {
        for (XWindow window : x.topLevelWindows()) {
            if (window != output) itsOutput = window;
        }
        return itsOutput.has_value() && access((runtime + "/" + lost).c_str(), F_OK) == 0;
    }));
    fountain.emplace(with(lost, {"FOUNTAIN_WINDOW_SYSTEM=wayland"}));
    const bool drew = waitUntil([&] { return content(*itsOutput).has_value(); },
                                [&] { return !fountain->isRunning(); });
    kill(weston, SIGKILL);
    waitpid(weston, nullptr, 0);
    ASSERT_TRUE(drew) << "it showed nothing" << whatItSaid();
    const std::optional<int> status = fountain->waitForExit();
    ASSERT_TRUE(status) << "still running without its compositor";
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(fountain->output(), "");
    EXPECT_EQ(fountain->errors(),
              "fountain: lost the connection to the Wayland compositor \"" + lost + "\"\n");
}

}  // namespace
