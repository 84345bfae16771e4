// The real program on X servers of its own: started as a fresh server's only client, losing
// its server while it runs, on servers that offer no OpenGL it can use, and on one that
// refuses the user.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FountainProcess.h"
#include "FrameWatch.h"
#include "Spawn.h"
#include "XSession.h"
#include "XvfbServer.h"

namespace {

// The program on `display`, with `variables` (NAME=VALUE) added to its environment.
FountainProcess::Options on(const std::string& display,
                            const std::vector<std::string>& variables = {}) {
    FountainProcess::Options options;
    options.command = {"env", "DISPLAY=" + display};
    options.command.insert(options.command.end(), variables.begin(), variables.end());
    const std::vector<std::string> program = fountainCommand();
    options.command.insert(options.command.end(), program.begin(), program.end());
    return options;
}

// Whether the program has loaded Mesa's driver, which it does once its window library is
// connected and makes the GL context: seen from outside without connecting to the server.
// Mesa up to 24.1 (Debian 12) loads it as dri/<name>_dri.so; from 24.2 on (Debian 13) its GLX
// library brings in the drivers' one shared library, libgallium-<version>.so.
bool hasLoadedItsGLDriver(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const size_t name = line.rfind('/');
        if (name == std::string::npos) continue;
        const std::string file = line.substr(name + 1);
        if (file.find("_dri.so") != std::string::npos || file.rfind("libgallium-", 0) == 0) {
            return true;
        }
    }
    return false;
}

// Whether the server's audit trail (-audit 4) shows a client of process `pid` leaving.
bool sawClientLeave(const std::string& auditTrail, pid_t pid) {
    std::ifstream trail(auditTrail);
    std::map<std::string, bool> isTheProcess;  // by client number
    const std::string process = "pid=" + std::to_string(pid) + " ";
    std::string line;
    while (std::getline(trail, line)) {
        const size_t at = line.find(": client ");
        if (at == std::string::npos) continue;
        std::istringstream words(line.substr(at + 9));
        std::string client, event;
        words >> client >> event;
        if (event == "connected") isTheProcess[client] = line.find(process) != std::string::npos;
        if (event == "disconnected" && isTheProcess[client]) return true;
    }
    return false;
}

// Writes an authority file of one MIT-MAGIC-COOKIE-1 entry with a fresh cookie: given to a
// server with -auth, the server lets in only the clients that present that cookie.
void writeAuthority(const std::string& path) {
    std::random_device random;
    std::string cookie;
    for (int i = 0; i < 16; ++i) cookie += static_cast<char>(random() & 0xFF);
    std::ofstream out(path, std::ios::binary);
    const auto field = [&](const std::string& bytes) {
        out.put(static_cast<char>(bytes.size() >> 8)).put(static_cast<char>(bytes.size() & 0xFF));
        out << bytes;
    };
    out.put('\x01').put('\x00');  // family: local (256), big-endian
    field("localhost");
    field("0");
    field("MIT-MAGIC-COOKIE-1");
    field(cookie);
}

bool isOneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && std::count(text.begin(), text.end(), '\n') == 1;
}

TEST(FountainOnItsOwnServerTest, StartsEveryTimeAsAFreshServersOnlyClient) {
    // An X server resets when its last client leaves; a program that connects and leaves
    // before its window library connects meets the reset.
    // Most starts slip through the reset by chance; the server's own audit trail shows the
    // fault every time: it must not see the program leave before the window is up.
    const std::string auditTrail =
        testing::TempDir() + "fountain-fresh-server-" + std::to_string(getpid()) + ".log";
    for (int start = 0; start < 20; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        XvfbServer server("1280x800x24", {"-audit", "4"}, auditTrail);
        FountainProcess fountain(on(server.display()));
        // Stay off the server until the program is connected for good: a second client would
        // hold off the very reset the start must survive.
        ASSERT_TRUE(waitUntil(
            [&] { return !fountain.isRunning() || hasLoadedItsGLDriver(fountain.pid()); }));
        ASSERT_TRUE(fountain.isRunning()) << "it ended: " << fountain.errors();
        XSession x(server.display());
        EXPECT_TRUE(waitUntil([&] { return !x.topLevelWindows().empty(); },
                              [&] { return !fountain.isRunning(); }));
        EXPECT_FALSE(sawClientLeave(auditTrail, fountain.pid()))
            << "the program left the server while it started";
        EXPECT_EQ(fountain.errors(), "");
    }
    std::remove(auditTrail.c_str());
}

TEST(FountainOnItsOwnServerTest, LosingTheServerEndsItWithOneLineSayingSo) {
    auto server = std::make_unique<XvfbServer>("1280x800x24");
    const std::string display = server->display();
    FountainProcess fountain(on(display));
    {
        XSession x(display);
        ASSERT_TRUE(waitUntil([&] { return !x.topLevelWindows().empty(); },
                              [&] { return !fountain.isRunning(); }));
    }
    server.reset();
    const std::optional<int> status = fountain.waitForExit();
    ASSERT_TRUE(status) << "still running without its server";
    EXPECT_NE(*status, 0);
    EXPECT_EQ(fountain.output(), "");
    EXPECT_EQ(fountain.errors(),
              "fountain: lost the connection to the X display \"" + display + "\"\n");
}

TEST(FountainOnItsOwnServerTest, NoUsableOpenGLEndsItWithOneLineSayingSo) {
    struct Case {
        const char* server;
        std::vector<std::string> serverOptions;
        std::vector<std::string> environment;
    };
    const Case cases[] = {
        {"without GLX", {"-extension", "GLX"}, {}},
        {"refusing indirect GL", {}, {"LIBGL_ALWAYS_INDIRECT=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        XvfbServer server("1280x800x24", c.serverOptions);
        FountainProcess fountain(on(server.display(), c.environment));
        const std::optional<int> status = fountain.waitForExit();
        ASSERT_TRUE(status) << "still running";
        EXPECT_EQ(*status, 1);
        EXPECT_EQ(fountain.output(), "");
        const std::string errors = fountain.errors();
        const std::string says = "fountain: the X display \"" + server.display() +
                                 "\" offers no OpenGL this program can use (";
        EXPECT_EQ(errors.rfind(says, 0), 0u) << errors;
        EXPECT_TRUE(isOneLine(errors)) << errors;
    }
}

TEST(FountainOnItsOwnServerTest, AServerThatRefusesTheUserEndsItWithOneLineSayingSo) {
    // The server wants a cookie; the user's authority file has none. Xlib prints the server's
    // reason itself: it belongs in the program's one line, not on a line of its own.
    const std::string base = testing::TempDir() + "fountain-refusing-" + std::to_string(getpid());
    writeAuthority(base + ".server");
    std::ofstream(base + ".user").close();
    {
        XvfbServer server("1280x800x24", {"-auth", base + ".server"});
        FountainProcess fountain(on(server.display(), {"XAUTHORITY=" + base + ".user"}));
        const std::optional<int> status = fountain.waitForExit();
        ASSERT_TRUE(status) << "still running";
        EXPECT_EQ(*status, 1);
        EXPECT_EQ(fountain.output(), "");
        const std::string errors = fountain.errors();
        const std::string says = "fountain: cannot open the X display \"" + server.display() + "\"";
        EXPECT_EQ(errors.rfind(says, 0), 0u) << errors;
        EXPECT_NE(errors.find("Authorization required, but no authorization protocol specified"),
                  std::string::npos)
            << errors;
        EXPECT_TRUE(isOneLine(errors)) << errors;
    }
    std::remove((base + ".server").c_str());
    std::remove((base + ".user").c_str());
}

TEST(FountainOnItsOwnServerTest, StartsWhereAWindowManagerHasExitedAsOnABareServer) {
    // A manager that has crashed, or been ended, leaves the root naming its check window, and
    // the hints it supported (full screen among them).
    for (const char* manager : {"openbox", "fluxbox", "icewm"}) {
        SCOPED_TRACE(manager);
        XvfbServer server("1280x800x24");
        // Held for the whole case: the server must not reset, which would clear the root's
        // properties, when the manager leaves.
        XSession x(server.display());
        const std::string home =
            testing::TempDir() + "fountain-exited-manager-" + std::to_string(getpid());
        const pid_t pid = spawn({"env", "DISPLAY=" + server.display(), "HOME=" + home, manager});
        ASSERT_TRUE(waitUntil([&] { return x.hasWindowManager(); }));
        // Ended as by a crash: asked to end, fluxbox may wait for an event before it does.
        kill(pid, SIGKILL);
        ASSERT_EQ(waitpid(pid, nullptr, 0), pid);
        // The server destroys the manager's windows once it sees the connection closed.
        ASSERT_TRUE(waitUntil([&] { return !x.hasWindowManager(); }));
        ASSERT_TRUE(x.namedWindowManager()) << "the manager took its check window's name away";
        x.focusFollowsPointer();

        FountainProcess fountain(on(server.display()));
        std::vector<XWindow> windows;
        ASSERT_TRUE(waitUntil(
            [&] {
                windows = x.topLevelWindows();
                return windows.size() == 1 &&
                       x.geometry(windows[0]) == XSession::Geometry{0, 0, 1280, 720};
            },
            [&] { return !fountain.isRunning(); }))
            << "not placed as on a bare server: " << fountain.errors();
        // A change is carried out within a few frames: 90 of them show it did not come.
        FrameWatch frames(server.display(), windows[0]);
        const auto reaches = [&](const XSession::Geometry& expected) {
            const int until = frames.frames() + 90;
            return waitUntil([&] { return x.geometry(windows[0]) == expected; },
                             [&] { return !fountain.isRunning() || frames.frames() > until; });
        };
        // Full screen as on a bare server too, from where the user has put the window: the
        // whole screen from its corner, and back.
        const XSession::Geometry moved{30, 40, 1280, 720};
        x.moveTo(windows[0], moved.x, moved.y);
        ASSERT_TRUE(reaches(moved)) << x.geometry(windows[0]);
        x.tapKey(windows[0], XK_f);
        EXPECT_TRUE(reaches({0, 0, 1280, 800})) << x.geometry(windows[0]);
        x.tapKey(windows[0], XK_f);
        EXPECT_TRUE(reaches(moved)) << x.geometry(windows[0]);
        ASSERT_TRUE(fountain.isRunning());
        EXPECT_EQ(fountain.errors(), "");
    }
}

}  // namespace
