#pragma once

// The fixture shared by the end-to-end tests: the real fountain, started fresh for each test,
// and an X client to drive and watch it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Colors.h"
#include "FountainProcess.h"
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

// The program ended by itself with status 0 and printed nothing on either stream.
inline void expectQuietExitWithStatusZero(
    FountainProcess& fountain, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    EXPECT_EQ(fountain.waitForExit(timeout), std::optional<int>(0));
    EXPECT_EQ(fountain.output(), "");
    EXPECT_EQ(fountain.errors(), "");
}

class FountainTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programWindows().empty()) << "a window was left over from another test";
        start();
    }

    // Starts the program and waits for its window to appear.
    void start() {
        fountain.emplace(options());
        ASSERT_TRUE(waitUntil([&] { return !programWindows().empty(); }, startTimeout()))
            << "no window appeared; stderr: " << fountain->errors();
        window = programWindows().front();
    }

    // The mapped top-level windows bigger than a pixel: a program's own, not the 1-pixel
    // helper windows Wine keeps on the screen.
    std::vector<XWindow> programWindows() {
        std::vector<XWindow> found;
        for (XWindow candidate : x.topLevelWindows()) {
            const XSession::Geometry where = x.geometry(candidate);
            if (where.width > 1 || where.height > 1) found.push_back(candidate);
        }
        return found;
    }

    virtual FountainProcess::Options options() { return {}; }
    virtual std::chrono::milliseconds startTimeout() { return std::chrono::seconds(10); }

    // The overlay's two lines as the window shows them now.
    std::pair<std::string, std::string> readOverlay() {
        const XSession::Image shot = x.capture(window);
        return {readText(shot, kOverlayColor, 10, 20), readText(shot, kOverlayColor, 10, 30)};
    }

    void TearDown() override {
        fountain.reset();
        waitUntil([&] { return programWindows().empty(); });
    }

    bool hasGeometry(const XSession::Geometry& expected) {
        return waitUntil([&] { return x.geometry(window) == expected; }, std::chrono::seconds(5));
    }

    // Full screen: the drawable area covers the whole screen from its top-left corner.
    bool isFullScreen() { return hasGeometry({0, 0, x.screenWidth(), x.screenHeight()}); }

    // Waits for `condition` as long as the program keeps making progress: fails only when
    // `progress` (a reading of what the program shows) stands still for `stall`, or the
    // program ends. A slow machine gets there later; a stuck program does not get there.
    template <typename Reading>
    bool waitWhileProgressing(const std::function<bool()>& condition,
                              const std::function<Reading()>& progress,
                              std::chrono::milliseconds stall = std::chrono::seconds(20)) {
        Reading last = progress();
        auto lastChange = std::chrono::steady_clock::now();
        while (!condition()) {
            if (!fountain->isRunning()) return false;
            const Reading now = progress();
            if (!(now == last)) {
                last = now;
                lastChange = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - lastChange > stall) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    XSession x;
    std::optional<FountainProcess> fountain;
    XWindow window = 0;
};

// The suites say which runs a case belongs to; the test list picks runs by suite, never by case.
//   FountainTest     the program's behaviour: on the bare X server, and the Windows build under
//                    Wine
//   DesktopTest      the window's behaviour that every desktop must get right: also under each
//                    window manager the test list starts
//   X11DesktopTest   the same, for what only an X11 program meets (not under Wine)
//   X11FountainTest  the Linux program's behaviour on the bare X server only
class DesktopTest : public FountainTest {};
class X11DesktopTest : public FountainTest {};
class X11FountainTest : public FountainTest {};
