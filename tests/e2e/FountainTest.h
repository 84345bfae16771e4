#pragma once

// The fixture shared by the end-to-end tests: the real fountain, started fresh for each test,
// and an X client to drive and watch it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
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
    // Starts the program and waits for its window to appear.
    void SetUp() override {
        ASSERT_TRUE(programWindows().empty()) << "a window was left over from another test";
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

    // Full screen means the screen's size; where the window system puts the drawable (with no
    // window manager, freeglut leaves it a pixel off the corner) is its own business.
    bool isFullScreen() {
        return waitUntil(
            [&] {
                const auto where = x.geometry(window);
                return where.width == x.screenWidth() && where.height == x.screenHeight();
            },
            std::chrono::seconds(5));
    }

    XSession x;
    std::optional<FountainProcess> fountain;
    XWindow window = 0;
};
